// The XML that tells the game where each picture lies on an atlas's pages:
//   <atlas image="items.png" scale="2"><picture name="Item1" x="2" y="2" w="192" h="192"/>...</atlas>
// or, for an atlas of several pages, <atlas scale="2"><page image="items.png"><picture .../></page>...</atlas>.
// A picture baked at another resolution than its atlas carries its own scale="...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct AtlasPicture {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // texture pixels, without the padding
    double scale = 1;
};

struct AtlasDocument {
    double scale = 1;
    std::vector<std::string> pages;  // the PNG file of each page
    std::vector<AtlasPicture> pictures;

    std::string toXml() const;
    // Throws BakeError when `xml` is not such a document.
    static AtlasDocument fromXml(std::string_view xml);
    // "items.png", "items-2.png", ...
    static std::string pageFile(std::string_view atlas, int page);
};

}  // namespace baker
