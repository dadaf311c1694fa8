/*
 * Reads values out of a parsed reply tree without changing it. Searches by name return pointers
 * into that tree, so the root must outlive them, while texts and numbers come back as copies. Bad
 * content raises no error here: a missing element gives null, none or an empty list, and an
 * unreadable number becomes a value within the caller's bounds.
 */
#include "connection/SoapReply.h"

#include <algorithm>
#include <charconv>

namespace connection {

namespace {

// An element is added before its children, and the search goes on below a match, so nested matches
// are found too.
void collect(const xml::Element& element, std::string_view name, std::vector<const xml::Element*>& found) {
    if (element.localName() == name) found.push_back(&element);
    for (const xml::Element& child : element.children) collect(child, name, found);
}

}  // namespace

std::vector<const xml::Element*> findAll(const xml::Element& root, std::string_view name) {
    std::vector<const xml::Element*> found;
    collect(root, name, found);
    return found;
}

const xml::Element* findFirst(const xml::Element& root, std::string_view name) {
    if (root.localName() == name) return &root;
    return root.find(name);
}

std::optional<std::string> childValue(const xml::Element& element, std::string_view name) {
    const xml::Element* child = element.child(name);
    if (!child) return std::nullopt;
    return xml::trim(child->text);
}

// With bounds 0 to 999, "12.7" gives 12, "12a" gives 0, "5000" gives 999 and "-5" is raised to 0.
int replyNumber(std::string_view text, int least, int most) {
    const std::string trimmed = xml::trim(text);
    std::string_view digits = trimmed;
    // std::from_chars accepts a leading minus but no plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty()) return std::clamp(0, least, most);
    // On overflow from_chars leaves value at 0, so the sign has to pick the bound.
    if (error == std::errc::result_out_of_range) {
        value = digits.starts_with('-') ? least : most;
    } else if (error != std::errc() || (end != digits.data() + digits.size() && *end != '.')) {
        value = 0;  // not a number; a decimal fraction is cut off
    }
    return static_cast<int>(std::clamp<long long>(value, least, most));
}

std::vector<std::string> commaList(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last comma counts even when empty: "a,,b" gives three parts and "a," two,
    // so positions in the list stay true.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::vector<std::pair<std::string, std::string>> itemPairs(const xml::Element& map) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const xml::Element* item : map.childrenNamed("item"))
        pairs.emplace_back(item->childText("key"), item->childText("value"));
    return pairs;
}

std::string faultText(const xml::Element& root) {
    std::string text, reasons;
    for (const xml::Element* fault : findAll(root, "Fault")) {
        for (const xml::Element& child : fault->children) {
            if (child.name == "faultstring") text += xml::trim(child.text);
        }
        if (const xml::Element* reason = fault->child("Reason")) {
            for (const xml::Element* line : reason->childrenNamed("Text")) reasons += xml::trim(line->text);
        }
    }
    // Texts of several faults run together without a separator; reasons count only when no
    // faultstring had any text.
    return text.empty() ? reasons : text;
}

bool hasFault(const xml::Element& root) {
    return findFirst(root, "Fault") != nullptr;
}

}  // namespace connection
