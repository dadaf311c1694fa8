// One page of the world map, thirty levels on one road: the scene the player chooses levels in. It is
// built once when it joins the stage (at rest, or for the avatar's walk after a win), fits its view to the
// stage on every resize, and lets its decoration drift against the pan. Its parts: the view (Map), the
// avatars, the taps and slides, the walk, the keys and the decoration.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Atlas.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GameContext.h"
#include "game/map/Map.h"
#include "game/map/MapHost.h"
#include "game/map/SlotTable.h"

namespace map {

class Avatars;
class LevelTaps;
class PageSlides;
class AvatarWalk;
class MapKeys;
class PageDecoration;

class MapScene : public core::Scene, public MapOwner {
public:
    static constexpr float minViewScale = 0.1f, maxViewScale = 3.5f;

    MapScene(core::GameContext& context, MapHost& host, int page = 1);
    ~MapScene() override;

    // Scene.
    void onResize() override;
    bool isMap() const override { return true; }
    int mapPage() const override { return mapN; }
    void onFade() override;
    void checkLevel() override;
    void onShopAsked() override;
    void dispose() override;

    // MapOwner.
    void parallax(bool zoom = false) override;
    float topPadding() const override;
    void setFrameRate(int fps) override;
    void swipe(int direction) override;

    // A dimmed page is one still picture: after the page changed under it (the player's or friends' pictures
    // came), the picture is taken again.
    void retakeStill();

    // Navigation.
    void placeAvatar();
    void moveAvatar();
    void nextMap(int n = -1);
    void backMap(int n = -1);
    // The top bar has slid in over the page: the invite award waits for this moment.
    void onMapReady();
    // The lock draws nothing on the page; a tap on the locked level only clicks.
    void updateLocked() {}

    // Stops listening to touches, keys, paste and the wheel (a slide starts, or the page goes).
    void stopListening();
    void playSound(std::string_view name) const;
    float stageWidth() const;
    float stageHeight() const;
    // The level the player can play now, 0-based, and whether a walk is under way.
    int currentLevel() const;
    bool walking() const { return host.mapState().transitionLevel != 0; }
    bool levelOnPage(int zeroBasedLevel) const;
    engine::Texture menuTexture(std::string_view name) const;
    engine::Texture borderTexture(std::string_view name) const;

    core::GameContext& context;
    MapHost& host;
    const SlotTable& slots;

    const int mapN;
    int level = 0;
    int maxLevel = 100;
    float mapWidth = 2048, mapHeight = 1024;
    uint32_t textColor = 0xffffff, roadColor = 0xffffff;
    std::shared_ptr<Map> map;
    engine::ImagePtr road;
    engine::ButtonPtr title;
    engine::ImagePtr redCircle, yellowDraw;
    engine::QuadPtr yellowMask;
    engine::ImagePtr construction;
    engine::ButtonPtr backButton, nextButton;
    std::map<const engine::DisplayObject*, int> iButtons;
    std::vector<engine::DisplayPtr> icons;  // by slot, as drawn
    std::vector<engine::DisplayPtr> pImages;
    std::vector<float> zImages;
    float mapX0 = 0;
    engine::particles::ParticleSystemPtr snow1, snow2, fire1, fire2;
    int menuCounter = 0;
    bool built = false;

    std::unique_ptr<Avatars> avatars;
    std::unique_ptr<LevelTaps> taps;
    std::unique_ptr<PageSlides> slides;
    std::unique_ptr<AvatarWalk> walk;
    std::unique_ptr<MapKeys> keys;
    std::unique_ptr<PageDecoration> decoration;

private:
    void addedHandler();
    void makeMarks(int slot, bool pulse);
    void makeIcons();
    void greyOut(engine::Image& icon);
    void makeStars();
    void makeButtons();
    void listenAll();
    void restOrWalk();
    void fitFirst();
    void onWheel(const engine::Event& event);

    engine::AtlasPtr menu_, border_;
    std::vector<platform::Handle> listeners_;
};

}  // namespace map
