// Where the editor's board and panels stand for a stage size: one of four classes by the stage's shape,
// worked out from the size alone. In the tall class the panels stand in a row below the board; in the
// others in a column left of it.
#pragma once

namespace editor {

struct PanelPlace {
    float x = 0, y = 0, scale = 1;
};

struct EditorPlan {
    enum class Shape { Tall, Portrait, Square, Wide };
    Shape shape = Shape::Wide;
    float unit = 1;  // the layout unit: the application's, or the stage height / 830 in the two wider classes
    float boardScale = 1;
    int sx = 0, sy = 0;  // the board layer's place, in whole pixels
    PanelPlace moves, targets, colours;
};

// `appUnit` is the application's unit (stage width / 730); `leftItem` the leftmost column holding a piece.
EditorPlan planEditor(float width, float height, float appUnit, int leftItem);

}  // namespace editor
