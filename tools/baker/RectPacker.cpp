#include "tools/baker/RectPacker.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <stb_rect_pack.h>

namespace baker {
namespace {

// Packs `chosen` onto one page of the given size and its overhang round it; false when not all fit, with what did
// fit marked in `rects`.
bool tryPage(const std::vector<PackSize>& all, const std::vector<int>& chosen, PackSize page, int overhang,
             std::vector<stbrp_rect>& rects) {
    const int width = page.width + 2 * overhang, height = page.height + 2 * overhang;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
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

struct Split {
    std::vector<int> large, rest;
};

// Finds pages for shares of the rectangles.
struct Pager {
    const std::vector<PackSize>& all;
    std::vector<PackSize> candidates;
    int overhang;

    // The least area a page of `page`'s size must have, with its overhang, for `chosen`.
    bool mayHold(const std::vector<int>& chosen, PackSize page) const {
        const int w = page.width + 2 * overhang, h = page.height + 2 * overhang;
        std::int64_t area = 0;
        for (int index : chosen) {
            const auto& r = all[static_cast<std::size_t>(index)];
            if (r.width > w || r.height > h) return false;
            area += std::int64_t(r.width) * r.height;
        }
        return area <= std::int64_t(w) * h;
    }

    // The smallest candidate page that holds all of `chosen`, packed into `rects`; none when no page does.
    std::optional<PackSize> smallest(const std::vector<int>& chosen, std::vector<stbrp_rect>& rects) const {
        for (auto page : candidates) {
            if (mayHold(chosen, page) && tryPage(all, chosen, page, overhang, rects)) return page;
        }
        return std::nullopt;
    }

    // Rectangles longer than half the page can leave most of it empty, as a picture as wide as the page leaves
    // the whole width beside it: when a page for them and one for the rest save a quarter of the area, they
    // are the two pages.
    std::optional<Split> split(const std::vector<int>& chosen, PackSize page) const {
        Split split;
        for (int index : chosen) {
            const auto& r = all[static_cast<std::size_t>(index)];
            const bool large = r.width - 2 * overhang > page.width / 2 || r.height - 2 * overhang > page.height / 2;
            (large ? split.large : split.rest).push_back(index);
        }
        if (split.large.empty() || split.rest.empty()) return std::nullopt;
        std::vector<stbrp_rect> rects;
        const auto large = smallest(split.large, rects), rest = smallest(split.rest, rects);
        if (!large || !rest) return std::nullopt;
        const auto area = [](PackSize p) { return std::int64_t(p.width) * p.height; };
        if (4 * (area(*large) + area(*rest)) > 3 * area(page)) return std::nullopt;
        return split;
    }
};

}  // namespace

Packing RectPacker::pack(const std::vector<PackSize>& rectangles, int maxSide, int overhang) {
    Packing packing;
    packing.places.resize(rectangles.size());
    std::vector<int> left(rectangles.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    const Pager pager{rectangles, candidatePages(maxSide), overhang};
    std::vector<stbrp_rect> rects;
    auto place = [&](PackSize page) {
        packing.pages.push_back(page);
        const int number = static_cast<int>(packing.pages.size()) - 1;
        std::vector<int> rest;
        for (const auto& rect : rects) {
            if (rect.was_packed) {
                packing.places[static_cast<std::size_t>(rect.id)] = {number, rect.x - overhang, rect.y - overhang};
            } else {
                rest.push_back(rect.id);
            }
        }
        std::sort(rest.begin(), rest.end());
        left = std::move(rest);
    };
    while (!left.empty()) {
        for ([[maybe_unused]] int index : left)
            assert(fits(rectangles[static_cast<std::size_t>(index)], maxSide, overhang));
        const auto page = pager.smallest(left, rects);
        if (!page) {
            // A full page, and what it could not hold goes on to the next.
            tryPage(rectangles, left, {maxSide, maxSide}, overhang, rects);
            place({maxSide, maxSide});
            continue;
        }
        if (auto split = pager.split(left, *page)) {
            // The large ones first: each page is packed again from its own share.
            left = split->large;
            place(*pager.smallest(left, rects));
            left = split->rest;
            place(*pager.smallest(left, rects));
            continue;
        }
        pager.smallest(left, rects);
        place(*page);
    }
    return packing;
}

}  // namespace baker
