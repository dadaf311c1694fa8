#include "tools/baker/RectPacker.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

#include <stb_rect_pack.h>

namespace baker {
namespace {

// Packs `chosen` onto one page of the given size; false when not all fit, with what did fit marked in `placed`.
bool tryPage(const std::vector<PackSize>& all, const std::vector<int>& chosen, PackSize page,
             std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(page.width));
    stbrp_context context;
    stbrp_init_target(&context, page.width, page.height, nodes.data(), page.width);
    rects.clear();
    for (int index : chosen) {
        stbrp_rect rect{};
        rect.id = index;
        rect.w = all[static_cast<std::size_t>(index)].width;
        rect.h = all[static_cast<std::size_t>(index)].height;
        rects.push_back(rect);
    }
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Power-of-two pages from small to large, each shape once; the squarer of two of equal area first.
std::vector<PackSize> candidatePages(int maxSide) {
    std::vector<PackSize> pages;
    for (int w = 16; w <= maxSide; w *= 2) {
        for (int h = 16; h <= maxSide; h *= 2) pages.push_back({w, h});
    }
    std::stable_sort(pages.begin(), pages.end(), [](PackSize a, PackSize b) {
        auto areaA = std::int64_t(a.width) * a.height, areaB = std::int64_t(b.width) * b.height;
        if (areaA != areaB) return areaA < areaB;
        return std::abs(a.width - a.height) < std::abs(b.width - b.height);
    });
    return pages;
}

}  // namespace

Packing RectPacker::pack(const std::vector<PackSize>& rectangles, int maxSide) {
    Packing packing;
    packing.places.resize(rectangles.size());
    std::vector<int> left(rectangles.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    auto candidates = candidatePages(maxSide);
    std::vector<stbrp_rect> rects;
    while (!left.empty()) {
        std::int64_t area = 0;
        int widest = 0, tallest = 0;
        for (int index : left) {
            const auto& r = rectangles[static_cast<std::size_t>(index)];
            assert(fits(r, maxSide));
            area += std::int64_t(r.width) * r.height;
            widest = std::max(widest, r.width);
            tallest = std::max(tallest, r.height);
        }
        bool done = false;
        for (auto page : candidates) {
            if (std::int64_t(page.width) * page.height < area || page.width < widest || page.height < tallest) continue;
            if (tryPage(rectangles, left, page, rects)) {
                packing.pages.push_back(page);
                done = true;
                break;
            }
        }
        if (!done) {
            // A full page, and what it could not hold goes on to the next.
            tryPage(rectangles, left, {maxSide, maxSide}, rects);
            packing.pages.push_back({maxSide, maxSide});
        }
        std::vector<int> rest;
        int page = static_cast<int>(packing.pages.size()) - 1;
        for (const auto& rect : rects) {
            if (rect.was_packed) {
                packing.places[static_cast<std::size_t>(rect.id)] = {page, rect.x, rect.y};
            } else {
                rest.push_back(rect.id);
            }
        }
        std::sort(rest.begin(), rest.end());
        left = std::move(rest);
    }
    return packing;
}

}  // namespace baker
