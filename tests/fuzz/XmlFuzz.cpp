// Any bytes as the XML reader of outside text gets them: a document it accepts keeps within the limits it
// was given (depth and element count), and the lookups on it answer.
#include <cstdint>
#include <string_view>

#include "Broken.h"
#include "engine/xml/Xml.h"

namespace {

constexpr xml::Limits tight{1 << 16, 6, 200};

int depthOf(const xml::Element& element, size_t& count) {
    ++count;
    int deepest = 0;
    for (const xml::Element& child : element.children) deepest = std::max(deepest, depthOf(child, count));
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const xml::Document document = xml::parse(text, tight);
    if (!document.ok()) {
        if (document.error.empty()) fuzz::broken("a refused document without a reason");
        return 0;
    }
    size_t count = 0;
    if (depthOf(*document.root, count) > tight.maxDepth) fuzz::broken("a document deeper than its limit");
    if (count > tight.maxElements) fuzz::broken("a document with more elements than its limit");
    const xml::Element& root = *document.root;
    if (const xml::Element* found = root.find(root.localName())) (void)found->childText("a");
    (void)root.attribute("id");
    (void)root.childrenNamed("item");
    return 0;
}
