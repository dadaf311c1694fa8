// A level opened in the editor's plain board, without a window: its working array, header and board.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/editor/EditorBoard.h"
#include "game/editor/LevelFields.h"
#include "game/levels/LevelArray.h"

struct EditedLevel {
    // A level of the given size: header values, then the cells, then any block values.
    static levels::LevelArray make(std::vector<int> header, int width, int height, std::vector<int> cells,
                                   std::vector<int> blocks = {});

    explicit EditedLevel(levels::LevelArray level) : array(std::move(level)), board(array, fields) {
        fields.read(array);
        board.build();
    }

    levels::LevelArray array;
    editor::LevelFields fields;
    editor::EditorBoard board;
};
