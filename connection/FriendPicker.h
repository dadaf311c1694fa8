// The friend picker: a popup that lists the friends who do not play yet, six a page, with a search field, a
// select-all box and a tick on each line, and hands the chosen ids to its host. It knows nothing of the game:
// the host gives it the friends, a locale document and two callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "connection/FriendList.h"
#include "engine/Engine.h"
#include "engine/animation/Group.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/xml/Xml.h"

namespace connection {

class FriendPicker : public engine::Container {
public:
    static constexpr float width = 550, height = 500;
    static constexpr float pageStep = 530, holderX = 95, holderY = 146, linePitch = 34, lineX = 7;
    static constexpr double pageSlide = 0.5;
    static constexpr float closeWide = 510, closeSmall = 448;

    FriendPicker(engine::Engine& engine, platform::Http& http);
    ~FriendPicker() override;

    // Set by the host before invite().
    const xml::Element* languageTextsXML = nullptr;
    const xml::Element* languageTextsEnXML = nullptr;
    // The font of the picker's own texts: the one that draws the language of languageTextsXML.
    std::string textFont = "gold";
    std::vector<std::string> friendsIds, friendsNames, friendsAvatars;
    std::function<void()> unloadFunction;
    std::function<void(const std::vector<std::string>&)> inviteFunction;

    // Shows the popup with its texts and lists the friends, every box ticked.
    void invite();
    void showFriends();
    // A key's text in the locale document, else in the English one, else "".
    std::string languageTexts(const std::string& key) const;

    const FriendList& list() const { return list_; }
    const engine::ButtonPtr& closeButton() const { return close_; }
    // The controls, for the host's Back key and for tests.
    void onSend();
    void onClose();
    void onSelectAll();
    void onLine(size_t line);
    void onPrevious();
    void onNext();
    void searchFocus(bool in);
    void searchChanged(const std::string& text);
    // The name of the field that has the keyboard, "" when none has it.
    std::string focusName() const;
    const engine::ContainerPtr& holder() const { return holder_; }

private:
    void build();
    engine::TextFieldPtr text(float w, float h, float size, engine::text::HAlign align);
    void setTexts();
    void slideHolder();
    void onKey(engine::Event& event);
    void onText(engine::Event& event);
    std::string placeholder() const { return languageTexts("textSearch"); }

    engine::Engine& engine_;
    platform::Http& http_;
    engine::animation::Group animations_;
    FriendList list_;
    xml::Element builtIn_;
    engine::ContainerPtr popup_, window_, holder_;
    engine::ButtonPtr send_, previous_, next_, close_, selectAll_, search_;
    engine::ImagePtr allBox_;
    engine::TextFieldPtr cap_, cap1_, selectAllText_, searchText_;
    std::vector<engine::ImagePtr> lineBoxes_;
    std::string typed_;
    bool searching_ = false;
    platform::Handle keys_, texts_;
};

}  // namespace connection
