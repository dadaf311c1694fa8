// The rules of a map page that need no display: which levels a page holds, its colours, the words of the
// level labels, the tilt of a column, and where avatars stand beside a stop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display/Geometry.h"

namespace map {

constexpr int levelsPerPage = 30;
constexpr int firstPage = 1, lastPage = 7;
constexpr float pageWidth = 2048, pageHeight = 1024;

// The page of a level (from 1), held between the first and the last page.
int pageOfLevel(int level);
// The slot (0 to 29) of a level on its page.
int slotOfLevel(int level);
// The first level of a page.
inline int firstLevelOf(int page) {
    return (page - 1) * levelsPerPage + 1;
}
// A page number held between 1 and 7.
int heldPage(int page);

// Marks, stars and the sign lean with the road: the columns that run upwards are tilted.
float columnTilt(int slot);

struct PageColours {
    uint32_t text, road;
};
PageColours pageColours(int page);

// The word after "31." on a label, by the level's type code; Russian has words of its own.
std::string_view labelWord(int typeCode, std::string_view language);
// "31.Set".
std::string labelText(int level, int typeCode, std::string_view language);

// The slot of the first level beyond the last one offered, or none (100) when that lies past this page.
constexpr int noSlot = 100;
int maxLevelSlot(int page, int levelMax);

// The scale of what the map sizes to the screen: the stage's height over 830 rows on a landscape stage,
// else the layout unit (the stage's width over 730), which would blow things up on a wide stage.
float screenScale(float stageWidth, float stageHeight, float iScale);

// Which side of the road an avatar stands on: the icon stands on the other side.
float avatarSide(int slot);
// Where the player's avatar stands at a stop whose road point is `road`.
engine::Point playerAnchor(int slot, engine::Point road);
// Where a friend's avatar stands; moved aside on the player's own level so that both show.
engine::Point friendAnchor(int slot, engine::Point road, bool onPlayersLevel);
// Where a walk inside a page ends.
engine::Point walkEnd(int slot, engine::Point road);

}  // namespace map
