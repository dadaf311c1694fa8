// How every reply of the game server is read, whatever its namespace prefixes, wrappers, order or blanks:
// elements are found by local name anywhere, children are read by local name, comma lists are split, and
// associative arrays are the `item` pairs of key and value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/Xml.h"

namespace connection {

// Every element named `name` (any prefix), the root included, depth first in document order.
std::vector<const xml::Element*> findAll(const xml::Element& root, std::string_view name);
// The first such element, or null.
const xml::Element* findFirst(const xml::Element& root, std::string_view name);

// The text of the child `name`, trimmed; none when there is no such child.
std::optional<std::string> childValue(const xml::Element& element, std::string_view name);

// A whole number from a reply; anything that is no number reads as 0, and the value is held within [least, most].
int replyNumber(std::string_view text, int least, int most);
// A text split at ","; the empty text gives one empty element.
std::vector<std::string> commaList(std::string_view text);
// The key and value of each `item` child of `map`, in document order.
std::vector<std::pair<std::string, std::string>> itemPairs(const xml::Element& map);

// The text of a SOAP fault anywhere in the document: its unqualified faultstring children, or the texts of
// its Reason when it has none; "" when there is no fault.
std::string faultText(const xml::Element& root);
bool hasFault(const xml::Element& root);

}  // namespace connection
