// The player's picture on the current level and the friends' pictures on theirs. Friends on one level form a
// stack that fans out when the pointer rests on its first picture and folds again when the pointer leaves.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace map {

class MapScene;

// A person's picture in its frame; the picture lies just above the frame and passes touches to it.
struct Portrait {
    engine::ImagePtr button;
    engine::DisplayPtr picture;
    std::string id, gameName;
    float scale0 = 0.75f;
    double delay = 0.2;
    bool player = false;
};
using PortraitPtr = std::shared_ptr<Portrait>;

class Avatars {
public:
    static constexpr int friendsLevelsSize = 500;
    static constexpr float playerRestScale = 1.4f;

    explicit Avatars(MapScene& page) : page_(page) {}

    void placeAvatar();
    void placeFriends();
    void clearAvatars();
    void onAvatarOver(const PortraitPtr& portrait);
    void closeLevel(int level);
    // Back to rest after the pointer left it.
    void rest(const PortraitPtr& portrait);
    // The portrait whose frame is `object`, or null.
    PortraitPtr portraitOf(const engine::DisplayObject* object) const;

    const PortraitPtr& avatar() const { return avatar_; }
    // The friends' stacks by 0-based level.
    const std::vector<PortraitPtr>& stackOn(int level) const;
    std::optional<int> openedLevel() const { return openedLevel_; }
    PortraitPtr avatarTouched;

private:
    PortraitPtr makePortrait(const std::string& id, const std::string& name, float restScale);
    void avatarOnLoad(const std::weak_ptr<Portrait>& portrait);
    void makeNameField();
    int friendLevel(const std::string& id, int levelOfFriend) const;

    MapScene& page_;
    PortraitPtr avatar_;
    std::vector<PortraitPtr> friends_;
    std::map<int, std::vector<PortraitPtr>> friendsLevels_;
    std::map<const engine::DisplayObject*, int> fButtons_;
    std::shared_ptr<engine::TextField> nameField_;
    std::optional<int> openedLevel_;
    engine::Rect openedLevelRectangle_;

    friend class LevelTaps;
};

}  // namespace map
