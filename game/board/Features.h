// The board's features besides the pieces: flying fragments and cage layers, sauce, belts, portals, and
// the records of how pieces fall and enter.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/Card.h"

namespace board {

// A fragment or a cage layer: a picture with a velocity in board units per sub-step.
struct Half {
    explicit Half(std::string picture) : texture(std::move(picture)) {}
    std::string texture;
    double x = 0, y = 0, vx = 0, vy = 0;
    double scaleX = 0.72, scaleY = 0.7, angle = 0, alpha = 1;
    // Pivot as fractions of the picture's size; centred unless set.
    double pivotFX = 0.5, pivotFY = 0.5;
    bool visible = true;
    bool onDisplay = false;  // in the board's drawing order
};
using HalfPtr = std::shared_ptr<Half>;

struct Sous {
    int rep = 1;  // layers: 1 shows "sous_4", 2 shows "sous_5"
    std::string texture() const { return rep == 1 ? "sous_4" : "sous_5"; }
};

struct Portal {
    int tx = 0, ty = 0, direction = 0;
    bool entry = true;
    int tx2 = 0, ty2 = 0, idx = 0, idy = 0;  // on an entry: the exit cell and the offset to it
    std::shared_ptr<Portal> exit;
    int exitDirection() const { return exit ? exit->direction : 0; }
};
using PortalPtr = std::shared_ptr<Portal>;

struct Conveyer {
    int tx = 0, ty = 0, direction = 0, dx = 0, dy = 0;
    int frame = 0;
    CardPtr card;
    PortalPtr portalEnter, portalExit;
    bool straight() const { return direction < 4; }
};
using ConveyerPtr = std::shared_ptr<Conveyer>;

// The belt step of a direction code 0 to 11.
std::array<int, 2> conveyerStep(int direction);
// The step of a portal's mouth side.
std::array<int, 2> portalStep(int direction);

// One picture of the floor under the blockers and pieces: a cell's square, a cell's sauce, a belt or a
// portal's mouth. The build lists the floor bottom first: the squares from the last cell back to the first,
// each under the sauce its cell code gives, then the level's sauce, belt and portal entries as they come.
struct FloorItem {
    enum class Kind { Square, Sauce, Belt, Portal };
    Kind kind = Kind::Square;
    int row = 0, column = 0;
    ConveyerPtr belt;
    PortalPtr portal;
};

struct PortalPair {
    PortalPtr entry, exit;
    int entryColumn = 0, entryRow = 0, entryDirection = 0;
    int exitColumn = 0, exitRow = 0, exitDirection = 0;
    // Falling pieces pass a pair whose entry faces down and whose exit faces up.
    bool falling() const { return entryDirection == 1 && exitDirection == 3; }
};

// How a cell is fed; every field may be unset.
struct FallLink {
    std::optional<bool> edge;
    bool opened = false;
    int top = 0;     // negative row offset of the feeding cell; 0 unset
    int bottom = 0;  // positive row offset of the cell fed; 0 unset
    bool left = false, right = false, leftDown = false, rightDown = false;
    bool hasOd = false, hasId = false;
    int odx = 0, ody = 0, idx = 0, idy = 0;
    bool edgeTrue() const { return edge && *edge; }
};

struct SpawnRule {
    int module = -1, begin = 0, end = -1;
    int type = 0;
    std::vector<int> types;
    int move = -1;
};

// A grid of values indexed [row][column].
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns) : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns)) {}
    T& at(int row, int column) { return cells_[static_cast<size_t>(row * columns_ + column)]; }
    const T& at(int row, int column) const { return cells_[static_cast<size_t>(row * columns_ + column)]; }
    bool contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    void fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }

private:
    int rows_ = 0, columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace board
