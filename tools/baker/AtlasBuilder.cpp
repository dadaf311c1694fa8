/*
 * Reserves a slot for each picture with room for its border, lets RectPacker place the slots, then
 * draws the pictures and records their places in the document that goes with the pages.
 */
#include "tools/baker/AtlasBuilder.h"

#include "tools/baker/RectPacker.h"

namespace baker {

BuiltAtlas AtlasBuilder::build(std::string_view atlas, double scale, const std::vector<AtlasInput>& pictures,
                               int maxSide) {
    std::vector<PackSize> sizes;
    for (const auto& picture : pictures) {
        // A 192 x 192 picture asks for a 196 x 196 slot; adding the padding to the slot's corner
        // below gives the picture's own corner, which the document records.
        sizes.push_back({picture.image.width() + 2 * padding, picture.image.height() + 2 * padding});
    }
    auto packing = RectPacker::pack(sizes, maxSide, padding);
    BuiltAtlas built;
    built.document.scale = scale;
    for (std::size_t page = 0; page < packing.pages.size(); ++page) {
        built.pages.emplace_back(packing.pages[page].width, packing.pages[page].height);
        built.document.pages.push_back(AtlasDocument::pageFile(atlas, static_cast<int>(page)));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& place = packing.places[i];
        const auto& image = pictures[i].image;
        int x = place.x + padding, y = place.y + padding;
        built.pages[static_cast<std::size_t>(place.page)].drawExtruded(image, x, y, padding);
        built.document.pictures.push_back(
            {pictures[i].name, place.page, x, y, image.width(), image.height(), pictures[i].scale});
    }
    return built;
}

}  // namespace baker
