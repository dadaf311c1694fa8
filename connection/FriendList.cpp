/*
 * Turns three parallel lists into the filtered lines that the picker pages through, and keeps a
 * tick for each line. setFriends() only stores the lists; the lines change when list() runs, which
 * rebuilds them and so drops ticks set one by one.
 */
#include "connection/FriendList.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace connection {

namespace {

std::string lower(std::string text) {
    // Only A to Z are folded, so the bytes of other UTF-8 letters pass unchanged and an accented
    // capital does not match its small letter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}

std::string at(const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string();
}

}  // namespace

void FriendList::setFriends(std::vector<std::string> ids, std::vector<std::string> names,
                            std::vector<std::string> avatars) {
    ids_ = std::move(ids);
    names_ = std::move(names);
    avatars_ = std::move(avatars);
}

void FriendList::setFilter(const std::string& text) {
    filter_ = lower(text);
    list();
}

void FriendList::list() {
    page = 0;
    lines_.clear();
    for (size_t i = 0; i < ids_.size() && lines_.size() < static_cast<size_t>(mostLines); ++i) {
        const std::string name = at(names_, i);
        if (name.empty()) continue;
        if (!filter_.empty() && lower(name).find(filter_) == std::string::npos) continue;
        lines_.push_back(Line{ids_[i], name, at(avatars_, i), all_});
    }
    const int count = static_cast<int>(lines_.size());
    // Rounds up and counts from zero: 13 lines give 18 / 6 - 1 = 2, and no lines give -1, raised
    // to 0.
    pages_ = std::max(0, (count + perPage - 1) / perPage - 1);
}

void FriendList::previousPage() {
    page = std::max(0, page - 1);
}

void FriendList::nextPage() {
    page = std::min(pages_, page + 1);
}

void FriendList::toggleAll() {
    all_ = !all_;
    for (Line& line : lines_) line.ticked = all_;
}

void FriendList::toggle(size_t line) {
    if (line < lines_.size()) lines_[line].ticked = !lines_[line].ticked;
}

std::vector<std::string> FriendList::chosen() const {
    std::vector<std::string> ids;
    // Friends hidden by the filter have no line, so they are not sent.
    for (const Line& line : lines_) {
        if (ids.size() >= static_cast<size_t>(mostSent)) break;
        if (line.ticked) ids.push_back(line.id);
    }
    return ids;
}

std::string FriendList::shown(const std::string& name) {
    // Counted in characters, not bytes, so the cut cannot split a UTF-8 sequence.
    const std::u32string characters = engine::text::decodeUtf8(name);
    if (characters.size() <= longestName) return name;
    return engine::text::encodeUtf8(characters.substr(0, shortName)) + "..";
}

}  // namespace connection
