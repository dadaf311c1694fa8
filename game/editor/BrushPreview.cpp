/*
 * Builds a small picture for a brush code and keeps it beside the pointer. show starts a fresh
 * container, has fill put the images for the code into it through add, hangs it on the scene and
 * places it with moveTo. Images stack in the order they are added, so later ones cover earlier
 * ones. Until the first show there is no picture, and moveTo does nothing.
 */
#include "game/editor/BrushPreview.h"

#include "engine/display/Image.h"
#include "game/editor/Brushes.h"

namespace editor {

namespace {

constexpr float offScale = 2;
constexpr float smallScale = 0.4f, randomScale = 0.6f;
// Places inside the container, which show scales by 0.4: the fire at x 64 ends up 25.6 from the
// container's origin.
constexpr float fireX = 64, fireY = 5;
constexpr float randomPlaces[][2] = {{25, 85}, {85, 85}, {85, 25}, {25, 25}};
constexpr float smallBombPlaces[][2] = {{5, 65}, {25, 65}, {45, 65}, {65, 65}};

// Brushes drawn from pictures of their own; each row lists its pictures from the bottom up.
struct Look {
    int brush;
    const char* first;
    const char* second;
    bool crossed;  // the "off" ring over it: a brush that takes away
};

constexpr Look looks[] = {
    {brush::PlaceholderNoSauce, "box", nullptr, false},
    {brush::Sauce1, "sous_4", nullptr, false},
    {brush::Sauce2, "sous_5", nullptr, false},
    {brush::LiftSauce, "sous_4", nullptr, true},
    {brush::Cage, "cage_back", "cage_front", false},
    {brush::LiftCage, "cage_back", "cage_front", true},
    {brush::Belt, "travo1", nullptr, false},
    {brush::LiftBelt, "travo1", nullptr, true},
};

}  // namespace

void BrushPreview::add(const std::string& name, float x, float y, float size) {
    auto image = std::make_shared<engine::Image>(items_ ? items_->texture(name) : engine::Texture{});
    image->setPosition(x, y);
    image->setScale(size);
    image->setTouchable(false);
    picture_->addChild(image);
}

void BrushPreview::fill(int code) {
    // Comes before the isPiece test, which code 9 passes too although the brush table has no
    // picture for it.
    if (code == brush::RandomPiece) {
        for (int i = 0; i < 4; ++i)
            add("Item" + std::to_string(i + 2), randomPlaces[i][0], randomPlaces[i][1], randomScale);
        return;
    }
    if (code == brush::Erase) return add("off", 0, 0, offScale);
    if (brush::isPiece(code)) {
        if (!brushPicture(code).empty()) add(brushPicture(code), 0, 0);
        return;
    }
    // Comes before the isBomb test, which also accepts -9 and would ask for "bombpart9".
    if (code == brush::RandomBomb) {
        add("bombpart5", 0, 0);
        for (int i = 0; i < 4; ++i)
            add("bombpart" + std::to_string(i + 1), smallBombPlaces[i][0], smallBombPlaces[i][1], smallScale);
        return;
    }
    if (brush::isBomb(code)) {
        add("bombpart" + std::to_string(-code), 0, 0);
        return add("bombfire", fireX, fireY);
    }
    for (const Look& look : looks) {
        if (look.brush != code) continue;
        add(look.first, 0, 0);
        if (look.second) add(look.second, 0, 0);
        if (look.crossed) add("off", 0, 0, offScale);
    }
}

void BrushPreview::show(engine::Container& scene, int code, engine::Point pointer) {
    if (picture_) picture_->removeFromParent();
    picture_ = std::make_shared<engine::Container>();
    picture_->setScale(scale);
    picture_->setTouchable(false);
    fill(code);
    scene.addChild(picture_);
    moveTo(pointer);
}

void BrushPreview::moveTo(engine::Point pointer) {
    if (!picture_) return;
    picture_->setPosition(pointer.x + offset, pointer.y + offset);
    // A pointer y of -30 puts the picture at 0 and hides it; -29 puts it at 1 and shows it.
    picture_->setVisible(picture_->y() > 0);
}

}  // namespace editor
