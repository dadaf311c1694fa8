/*
 * Collects shared SVG definitions by id and copies into a source those it needs. load feeds the
 * files to add, which records each definition with its text, the ids it refers to and its
 * position; compose follows those references from the source outwards and inserts what it found.
 * References and ids are found by plain text search, while XmlScanner is used where element bounds
 * matter.
 */
#include "tools/baker/SvgLibrary.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/XmlScanner.h"

namespace baker {
namespace {

constexpr auto npos = std::string_view::npos;

// The characters that end an unquoted or quoted value, so the closing quote or bracket of
// url('#a') stays out of the id.
bool idChar(char c) {
    return c != ')' && c != '"' && c != '\'' && c != ' ' && c != '>' && c != '\n';
}

std::string_view idAt(std::string_view svg, std::size_t at) {
    auto end = at;
    while (end < svg.size() && idChar(svg[end])) ++end;
    return svg.substr(at, end - at);
}

// Calls `found` with what follows each `prefix`, when the quoted or bare value begins with `lead`.
template <typename Found>
void eachValue(std::string_view svg, std::string_view prefix, Found&& found) {
    // The prefix "href=" also matches inside "xlink:href=", so both spellings are found by one
    // search.
    for (auto at = svg.find(prefix); at != npos; at = svg.find(prefix, at + 1)) {
        auto value = at + prefix.size();
        if (value < svg.size() && (svg[value] == '"' || svg[value] == '\'')) ++value;
        found(value);
    }
}

}  // namespace

std::set<std::string> SvgLibrary::references(std::string_view svg) {
    std::set<std::string> found;
    auto take = [&](std::size_t at) {
        // The "#" must come first: "#glow" is a reference into the library or the source, while
        // "other.svg#glow" is not taken.
        if (at < svg.size() && svg[at] == '#' && !idAt(svg, at + 1).empty()) found.emplace(idAt(svg, at + 1));
    };
    eachValue(svg, "url(", take);
    eachValue(svg, "href=", take);
    return found;
}

std::set<std::string> SvgLibrary::ids(std::string_view svg) {
    std::set<std::string> found;
    // The whitespace before the name keeps attributes that merely end in "id", such as "data-id=",
    // from counting as ids.
    for (auto prefix : {" id=", "\tid=", "\nid="}) {
        eachValue(svg, prefix, [&](std::size_t at) {
            if (!idAt(svg, at).empty()) found.emplace(idAt(svg, at));
        });
    }
    return found;
}

std::vector<std::string> SvgLibrary::imageFiles(std::string_view svg) {
    std::vector<std::string> files;
    eachValue(svg, "href=", [&](std::size_t at) {
        auto file = idAt(svg, at);
        // References within the document and embedded data name no file, so they are left out.
        if (!file.empty() && file[0] != '#' && file.substr(0, 5) != "data:") files.emplace_back(file);
    });
    return files;
}

void SvgLibrary::add(std::string_view label, std::string_view svg) {
    try {
        XmlScanner scanner(svg);
        for (const auto& block : scanner.children(scanner.root())) {
            // Only children of a defs block directly under the root are shared; those without an
            // id are skipped, as nothing could refer to them.
            if (block.name != "defs") continue;
            for (const auto& child : scanner.children(block)) {
                auto id = child.attribute("id");
                if (id.empty()) continue;
                if (auto old = definitions_.find(id); old != definitions_.end()) {
                    throw BakeError(fmt::format("#{} is defined in both {} and {}", id, old->second.file, label));
                }
                auto text = svg.substr(child.begin, child.end - child.begin);
                // The map's size before the insertion serves as a running number: the first
                // definition gets 0, the next 1, across all files added.
                definitions_.emplace(
                    id, Definition{std::string(text), references(text), definitions_.size(), std::string(label)});
            }
        }
    } catch (const BakeError& error) {
        // The duplicate error thrown above passes through here as well, so it too gains the
        // library file's name in front.
        throw BakeError(fmt::format("library {}: {}", label, error.what()));
    }
}

SvgLibrary SvgLibrary::load(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    if (error) throw BakeError("library " + folder.string() + ": " + error.message());
    // Name order fixes the definitions' running numbers, and with them the composed text that
    // render keys are made from.
    std::sort(files.begin(), files.end());
    SvgLibrary library;
    for (const auto& file : files) {
        auto text = readFile(file);
        if (!text) throw BakeError("library " + file.filename().string() + ": cannot be read");
        library.add(file.filename().string(), *text);
    }
    return library;
}

std::string SvgLibrary::compose(std::string_view source, std::string_view label) const {
    auto own = ids(source);
    std::set<std::string> wanted;
    std::deque<std::string> queue;
    for (const auto& id : references(source)) queue.push_back(id);
    while (!queue.empty()) {
        auto id = std::move(queue.front());
        queue.pop_front();
        // Skipping ids already taken also ends cycles: if a refers to b and b back to a, the queue
        // runs a, b, a and the last is dropped. The source's own ids are skipped here even when a
        // library definition is what refers to them.
        if (own.contains(id) || wanted.contains(id)) continue;
        auto found = definitions_.find(id);
        if (found == definitions_.end()) throw BakeError(fmt::format("{}: no definition of #{}", label, id));
        wanted.insert(id);
        for (const auto& next : found->second.references) queue.push_back(next);
    }
    if (wanted.empty()) return std::string(source);

    std::vector<const Definition*> copied;
    for (const auto& id : wanted) copied.push_back(&definitions_.find(id)->second);
    // The set is ordered by id; this restores the order in which the library declared them.
    std::sort(copied.begin(), copied.end(), [](auto* a, auto* b) { return a->order < b->order; });
    // The prefix is declared here too: a library definition may use xlink where the source does not.
    std::string defs = "<defs xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
    for (const auto* definition : copied) defs += definition->text;
    defs += "</defs>";

    XmlElement root;
    try {
        root = XmlScanner(source).root();
    } catch (const BakeError& error) {
        throw BakeError(fmt::format("{}: {}", label, error.what()));
    }
    // Everything up to the root's content is kept as it is, so the new defs block becomes the
    // root's first child.
    std::string out(source.substr(0, root.contentBegin));
    out += defs;
    out += source.substr(root.contentBegin);
    return out;
}

}  // namespace baker
