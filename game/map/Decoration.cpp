/*
 * Holds the map's decoration as constant data and hands it out by page. Small helpers build Place
 * values, which stay formulas until Place::at() gets the real page size and drawn picture size, so
 * one table fits pages and pictures of differing sizes. decorationOf() filters the table into a
 * fresh list, while starPoints() returns a reference to lists that live as long as the program.
 * Both tables are built on first use and never change afterwards.
 */
#include "game/map/Decoration.h"

#include <array>
#include <numbers>

namespace map {

namespace {

// A fixed distance in pixels from the page's left or top edge, whatever the sizes: at(-10) starts
// the picture ten pixels outside the page.
constexpr Place at(float offset) {
    return {0, 0, offset};
}
// A share of the page plus pixels; the picture's own size plays no part. On a page 2000 wide,
// share(0.15f) gives 300 and share(1, -450) gives 1550.
constexpr Place share(float page, float offset = 0) {
    return {page, 0, offset};
}
// Lines up the picture's far edge with the page's far edge by taking off its full drawn size. With
// a page 1000 high and a picture drawn 300 high, bottom() gives 700, and bottom(20) gives 720,
// which pushes 20 pixels of it out of the page.
constexpr Place bottom(float offset = 0) {
    return {1, -1, offset};
}
// Negative because a positive turn is clockwise; this one lays the picture over to the left.
constexpr float quarterTurnBack = -std::numbers::pi_v<float> / 2;

using R = DecorationRow;

// The whole table; pages 1 to 7 in order.
const std::vector<DecorationRow>& table() {
    // Designated initialisers must name the fields in the order DecorationRow declares them, or
    // the table doesn't compile. Fields left out keep their defaults: a row without x and y sits
    // at 0, 0, and one without depth still has parallax switched on, at depth 0. Within a page the
    // order of rows is the drawing order, so moving a row changes which picture covers which. The
    // picture names are views of string literals and so stay valid in copied rows.
    static const std::vector<DecorationRow> rows = {
        R{.page = 1, .picture = "sakura1", .x = share(0.15f), .y = at(0), .depth = -45},
        R{.page = 1, .picture = "sakura8", .x = share(0.6f), .y = bottom(), .depth = -45},
        R{.page = 1, .picture = "sakura2", .x = share(0.37f), .y = at(0), .depth = -35},
        R{.page = 1, .picture = "sakura7", .x = share(0.75f), .y = at(-10), .depth = -30},
        R{.page = 1, .picture = "sakura4", .x = share(0.95f), .y = at(110), .depth = -30},

        R{.page = 2, .picture = "2over1", .x = share(1, -450), .y = share(1, -500), .scale = 1.3f, .depth = -60},
        R{.page = 2, .picture = "2over1", .x = at(-220), .y = share(1, -500), .scale = 1.3f, .depth = -50},
        R{.page = 2, .picture = "2over3", .x = share(0.3f), .y = at(0), .depth = -35},
        R{.page = 2, .picture = "2over2", .x = share(0.6f), .y = bottom(), .depth = -35},

        R{.page = 3, .picture = "3over5", .x = share(0.1f), .y = bottom(), .depth = -25},
        R{.page = 3, .picture = "3over5", .x = share(0.6f), .y = bottom(), .depth = -25},
        R{.page = 3, .picture = "3over5", .x = share(0.8f), .y = bottom(), .depth = -55},
        R{.page = 3, .picture = "3over1", .x = at(0), .y = bottom(), .depth = -60},
        R{.page = 3, .picture = "3over2", .x = {0.5f, -0.5f, -100}, .y = bottom(), .depth = -60},
        R{.page = 3, .picture = "3over4", .x = share(0.3f), .y = at(0), .depth = -35},
        R{.page = 3, .picture = "3over3", .x = share(0.6f), .y = bottom(), .depth = -35},

        R{.page = 4, .picture = "4over3", .x = share(0.1f), .y = bottom(), .depth = -25},
        R{.page = 4, .picture = "4over3", .x = share(0.35f), .y = bottom(), .depth = -25},
        R{.page = 4, .picture = "4over3", .x = share(0.65f), .y = bottom(), .depth = -55},
        R{.page = 4, .picture = "4over1", .x = at(-10), .y = at(90), .depth = -30},
        R{.page = 4, .picture = "4over4", .x = at(-20), .y = bottom(20), .depth = -30},
        R{.page = 4,
          .picture = "4over4",
          .x = {1, -0.5f, -100},
          .y = share(0.4f),
          .scale = 0.7f,
          .mirrored = true,
          .depth = -60},
        R{.page = 4,
          .picture = "4over4",
          .x = {0.5f, -0.5f, -100},
          .y = share(1, 60),
          .turn = quarterTurnBack,
          .depth = -60},
        R{.page = 4, .picture = "4over5", .x = share(0.3f), .y = at(0), .depth = -35},
        R{.page = 4, .picture = "4over6", .x = share(0.6f), .y = bottom(), .depth = -35},

        R{.page = 5,
          .picture = "5over1",
          .x = at(-10),
          .y = share(0.7f),
          .depth = -50,
          .motion = Motion::Bob,
          .amount = 14,
          .seconds = 5.15f},
        R{.page = 5,
          .picture = "5over1",
          .x = share(1, 300),
          .y = share(0.6f),
          .scale = 1.3f,
          .mirrored = true,
          .depth = 50,
          .motion = Motion::Bob,
          .amount = 5,
          .seconds = 2.15f},
        R{.page = 5,
          .picture = "5over2",
          .x = share(0.4f),
          .y = share(1, -280),
          .scale = 1.3f,
          .depth = -30,
          .motion = Motion::Bob,
          .amount = 7,
          .seconds = 2.15f},
        R{.page = 5, .picture = "5over3", .x = share(0.3f), .y = at(0), .depth = -25},
        R{.page = 5, .picture = "5over4", .x = share(0.7f), .y = bottom(), .depth = -25},
        R{.page = 5, .picture = "5over5", .motion = Motion::Pulse},
        R{.page = 5, .picture = "5over6", .motion = Motion::Pulse},

        R{.page = 6, .picture = "6over5", .parallax = false, .motion = Motion::Drop},
        R{.page = 6,
          .picture = "6over2",
          .x = at(-17),
          .y = at(965),
          .depth = -25,
          .motion = Motion::Swim,
          .amount = 0.12f,
          .pivotSet = true,
          .pivot = {-17, 6}},
        R{.page = 6,
          .picture = "6over3",
          .x = at(-17),
          .y = at(50),
          .depth = -25,
          .motion = Motion::Swim,
          .amount = 0.2f,
          .pivotSet = true,
          .pivot = {-17, 60}},
        R{.page = 6,
          .picture = "6over4",
          .x = share(1, -10),
          .y = bottom(70),
          .depth = -15,
          .motion = Motion::Swim,
          .amount = 0.15f,
          .pivotSet = true,
          .pivot = {17, 60},
          .pivotRight = true},

        R{.page = 7, .picture = "7over1", .x = at(0), .y = bottom(), .depth = -20},
        R{.page = 7,
          .picture = "7over2",
          .x = share(0.4f),
          .y = bottom(),
          .depth = -35,
          .motion = Motion::Bob,
          .amount = -40,
          .seconds = 5.15f},
        R{.page = 7, .picture = "7over3", .x = share(0.5f), .y = bottom(60), .depth = -35},
        R{.page = 7, .picture = "7over4", .x = {1, -1, -70}, .y = bottom(), .depth = -20},
        R{.page = 7, .picture = "7over11", .x = at(0), .y = at(0), .depth = -35},
        R{.page = 7, .picture = "7over12", .x = share(0.2f), .y = at(0), .depth = -35},
        R{.page = 7, .picture = "7over13", .x = share(0.4f), .y = at(0), .depth = -35},
        R{.page = 7, .picture = "7over14", .x = share(0.65f), .y = at(0), .depth = -35},
        R{.page = 7, .picture = "7over15", .x = share(0.89f), .y = at(0), .depth = -35},
        R{.page = 7, .picture = "7over21", .x = share(0.1f), .y = bottom(), .depth = -45},
        R{.page = 7, .picture = "7over22", .x = share(0.6f), .y = bottom(), .depth = -45},
    };
    return rows;
}

}  // namespace

// Copies the matching rows in table order, so the caller may keep or change its list without
// touching the table. A page number without rows, such as 0 or 8, gives an empty list.
std::vector<DecorationRow> decorationOf(int page) {
    std::vector<DecorationRow> rows;
    for (const DecorationRow& row : table())
        if (row.page == page) rows.push_back(row);
    return rows;
}

// Accepts group 0 or 1. The points are plain pixels and not Place formulas, so they don't follow a
// change of page size.
const std::vector<engine::Point>& starPoints(int group) {
    // Spread over the sky and between the columns of the road, some partly beyond the page's edges.
    static const std::array<std::vector<engine::Point>, 2> groups = {{
        {{-20, 420},
         {330, 40},
         {700, 120},
         {1010, 300},
         {1340, 60},
         {1660, 410},
         {2060, 220},
         {380, 980},
         {1030, 760},
         {1690, 1010},
         {1990, 640}},
        {{120, 60},
         {430, 300},
         {760, 990},
         {720, 430},
         {1150, 140},
         {1360, 420},
         {1380, 980},
         {1700, 80},
         {2000, 460},
         {-10, 760},
         {1050, 1040}},
    }};
    // at() checks the index and throws std::out_of_range for a group that doesn't exist. A
    // negative group turns into a huge size_t in the cast and ends in the same exception.
    return groups.at(static_cast<size_t>(group));
}

}  // namespace map
