/*
 * Builds the popup once and refills its lines whenever the friends or the search text change. The
 * host sets the texts, friends and callbacks, then calls invite(), which resets the search and the
 * ticks and draws the list through showFriends(). FriendList holds the lines, ticks and page,
 * while lineBoxes_ holds the matching check boxes under the same indexes, so both must be rebuilt
 * together. Keys and typed text arrive from the stage and count only while the search field has
 * the focus.
 */
#include "connection/FriendPicker.h"

#include "connection/AvatarClip.h"
#include "engine/display/Stage.h"
#include "engine/text/Utf8.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace connection {

namespace {

using engine::text::HAlign;

constexpr uint32_t titleColour = 0xffffff, nameColour = 0xfff4d6;
constexpr float titleSize = 26, lineTextSize = 17, controlSize = 18, letterSpacing = -1;

// The picker's own texts until the host hands over its locale document.
xml::Element builtInTexts() {
    xml::Element root{"locale"};
    for (auto [key, text] : {std::pair{"popUpTextInviteFriends", "Invite friends"},
                             {"buttonSend", "Send"},
                             {"textSelectAll", "Select all"},
                             {"textSearch", "Search..."}}) {
        root.children.push_back(xml::Element{key, text});
    }
    return root;
}

engine::Texture picture(engine::Engine& engine, const char* name) {
    return engine.assets().texture(name);
}

}  // namespace

FriendPicker::FriendPicker(engine::Engine& engine, platform::Http& http)
    : engine_(engine), http_(http), animations_(engine.clock()), builtIn_(builtInTexts()) {
    build();
    // Prepared once loaded: the built-in texts, no friends, the popup hidden until the host calls.
    languageTextsXML = &builtIn_;
    popup_->setVisible(false);
    invite();
}

FriendPicker::~FriendPicker() {
    // Text input is switched on in the engine, not in the picker, so a picker destroyed in
    // mid-search has to switch it off.
    if (searching_) engine_.setTextInput(false);
}

// The text stays on one line and shrinks to fit its box. The field takes no touches itself, so a
// caption does not get in the way of the button it labels.
engine::TextFieldPtr FriendPicker::text(float w, float h, float size, HAlign align) {
    auto field = std::make_shared<engine::TextField>(w, h, "", engine_.assets().font("gold"), size, titleColour);
    engine::text::TextFormat format = field->format();
    format.hAlign = align;
    format.wordWrap = false;
    format.autoScale = true;
    field->setFormat(format);
    field->setTouchable(false);
    return field;
}

void FriendPicker::build() {
    popup_ = std::make_shared<engine::Container>();
    addChild(popup_);
    popup_->addChild(std::make_shared<engine::Image>(picture(engine_, "invite_popup")));
    cap_ = text(300, 40, titleSize, HAlign::Center);
    cap_->setPosition(125, 17);
    popup_->addChild(cap_);

    search_ = std::make_shared<engine::Button>(picture(engine_, "invite_search"));
    search_->setScaleWhenDown(1);
    // focusName() reports this name while the field has the focus.
    search_->setName("search_txt");
    search_->setPosition(165, 78);
    search_->onTriggered([this] { searchFocus(true); });
    searchText_ = text(180, 26, controlSize, HAlign::Left);
    searchText_->setPosition(12, 2);
    search_->contents()->addChild(searchText_);
    popup_->addChild(search_);

    selectAll_ = std::make_shared<engine::Button>(picture(engine_, "invite_check_2"));
    selectAll_->setPosition(102, 117);
    selectAll_->onTriggered([this] { onSelectAll(); });
    allBox_ = selectAll_->background();
    popup_->addChild(selectAll_);
    selectAllText_ = text(200, 24, controlSize, HAlign::Left);
    selectAllText_->setPosition(128, 115);
    popup_->addChild(selectAllText_);

    // Lines of the other pages wait beside the window, out of sight.
    window_ = std::make_shared<engine::Container>();
    // The window starts 6 above holderY and the holder 6 below the window's top, so the first line
    // still sits at holderY while the clip leaves some room above it.
    window_->setPosition(holderX, holderY - 6);
    // The clip is 6 * 34 + 8 = 212 high and 362 wide; the lines of the next page start at 7 + 530
    // = 537, outside it.
    window_->setClipRect(engine::Rect{0, 0, 362, 6 * linePitch + 8});
    holder_ = std::make_shared<engine::Container>();
    holder_->setY(6);
    window_->addChild(holder_);
    popup_->addChild(window_);

    previous_ = std::make_shared<engine::Button>(picture(engine_, "invite_prev"));
    previous_->setPivot(previous_->width() / 2, previous_->height() / 2);
    previous_->setPosition(130, 400);
    previous_->onTriggered([this] { onPrevious(); });
    next_ = std::make_shared<engine::Button>(picture(engine_, "invite_next"));
    next_->setPivot(next_->width() / 2, next_->height() / 2);
    next_->setPosition(420, 400);
    next_->onTriggered([this] { onNext(); });
    send_ = std::make_shared<engine::Button>(picture(engine_, "invite_send"));
    send_->setPosition(195, 376);
    send_->onTriggered([this] { onSend(); });
    cap1_ = text(140, 40, titleSize, HAlign::Center);
    cap1_->setPosition(10, 2);
    send_->contents()->addChild(cap1_);
    close_ = std::make_shared<engine::Button>(picture(engine_, "invite_close"));
    close_->setPivot(close_->width() / 2, close_->height() / 2);
    close_->setPosition(closeWide, 30);
    close_->onTriggered([this] { onClose(); });
    for (auto& control : {previous_, next_, send_, close_}) popup_->addChild(control);

    engine::Stage& stage = engine_.stage();
    keys_ = stage.listen(engine::EventType::Key, [this](engine::Event& event) { onKey(event); });
    texts_ = stage.listen(engine::EventType::Text, [this](engine::Event& event) { onText(event); });
}

// An empty text counts as missing in the first document, so the English one is asked. The warning
// is kept for a key that the first document lacks and the English one cannot supply; an element
// that is present but empty gives "" silently.
std::string FriendPicker::languageTexts(const std::string& key) const {
    if (!languageTextsXML) return "";
    if (const xml::Element* found = languageTextsXML->child(key); found && !found->text.empty()) return found->text;
    if (languageTextsEnXML) {
        if (const xml::Element* english = languageTextsEnXML->child(key)) return english->text;
    }
    if (!languageTextsXML->child(key)) platform::logWarning("friend picker: no text {}", key);
    return "";
}

void FriendPicker::setTexts() {
    // When the font is not loaded, the fields keep the one they have.
    if (auto font = engine_.assets().font(textFont)) {
        for (const auto& field : {cap_, cap1_, selectAllText_, searchText_}) field->setFont(font);
    }
    cap_->setText(languageTexts("popUpTextInviteFriends"));
    cap1_->setText(languageTexts("buttonSend"));
    selectAllText_->setText(languageTexts("textSelectAll"));
    engine::text::TextFormat format = selectAllText_->format();
    format.letterSpacing = letterSpacing;
    selectAllText_->setFormat(format);
    typed_.clear();
    searchText_->setText(placeholder());
}

void FriendPicker::invite() {
    popup_->setVisible(true);
    setTexts();
    // The filter and the select-all state are reset before showFriends(), since its list() call
    // applies both to the new friends.
    list_.setFilter("");
    if (!list_.allTicked()) list_.toggleAll();
    allBox_->setTexture(picture(engine_, "invite_check_2"));
    list_.setFriends(friendsIds, friendsNames, friendsAvatars);
    showFriends();
}

void FriendPicker::showFriends() {
    // list() goes back to page 0, so the holder returns to X 0 as well. The lines are made anew
    // with their avatars, so each call starts the picture requests again.
    list_.list();
    holder_->setX(0);
    holder_->removeChildren();
    lineBoxes_.clear();
    const auto& lines = list_.lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        auto line = std::make_shared<engine::Container>();
        const size_t page = k / FriendList::perPage;
        line->setPosition(lineX + pageStep * static_cast<float>(page),
                          linePitch * static_cast<float>(k % FriendList::perPage));
        line->addChild(std::make_shared<engine::Image>(picture(engine_, "friend_line")));
        auto box =
            std::make_shared<engine::Button>(picture(engine_, lines[k].ticked ? "invite_check_2" : "invite_check_1"));
        box->setPosition(1.5f, 6);
        // The captured index stays right because the boxes are replaced whenever the list is made
        // again.
        box->onTriggered([this, k] { onLine(k); });
        lineBoxes_.push_back(box->background());
        line->addChild(box);
        auto avatar = std::make_shared<AvatarClip>(engine_.assets(), http_, lines[k].avatar, 1, false);
        avatar->setPosition(22, 1.5f);
        line->addChild(avatar);
        auto name = text(280, 26, lineTextSize, HAlign::Left);
        name->setColor(nameColour);
        engine::text::TextFormat format = name->format();
        format.letterSpacing = letterSpacing;
        name->setFormat(format);
        name->setText(FriendList::shown(lines[k].name));
        name->setPosition(56, 3);
        line->addChild(name);
        holder_->addChild(line);
    }
}

void FriendPicker::onSelectAll() {
    list_.toggleAll();
    const char* frame = list_.allTicked() ? "invite_check_2" : "invite_check_1";
    allBox_->setTexture(picture(engine_, frame));
    for (const engine::ImagePtr& box : lineBoxes_) box->setTexture(picture(engine_, frame));
}

void FriendPicker::onLine(size_t line) {
    list_.toggle(line);
    if (line < lineBoxes_.size())
        lineBoxes_[line]->setTexture(
            picture(engine_, list_.lines()[line].ticked ? "invite_check_2" : "invite_check_1"));
}

void FriendPicker::slideHolder() {
    // A second press during a slide would otherwise leave two tweens pulling at X. The target
    // comes from the page number, not from where the holder is, so quick presses still end on a
    // whole page: page 2 gives -1060.
    animations_.stopTweensOf(holder_.get());
    animations_.tween(holder_, pageSlide, engine::animation::Easing::EaseOut)
        ->to(engine::Property::X, -pageStep * static_cast<float>(list_.page));
}

void FriendPicker::onPrevious() {
    list_.previousPage();
    slideHolder();
}

void FriendPicker::onNext() {
    list_.nextPage();
    slideHolder();
}

void FriendPicker::onSend() {
    const std::vector<std::string> ids = list_.chosen();
    // With nothing ticked the picker stays open and neither callback runs.
    if (ids.empty()) return;
    // The host unloads the picker first; the ids are kept here, not in the picker.
    auto invite = inviteFunction;
    if (unloadFunction) unloadFunction();
    if (invite) invite(ids);
}

void FriendPicker::onClose() {
    if (unloadFunction) unloadFunction();
}

// The placeholder sits in the same field as the typed words, so it is taken out on entry and put
// back on leaving if nothing was typed; typed_ stays empty meanwhile, so the placeholder is not
// used as a filter.
void FriendPicker::searchFocus(bool in) {
    if (in == searching_) return;
    searching_ = in;
    engine_.setTextInput(in);
    if (in && typed_.empty()) searchText_->setText("");
    if (!in && typed_.empty()) searchText_->setText(placeholder());
}

std::string FriendPicker::focusName() const {
    return searching_ && search_ ? search_->name() : "";
}

// Runs for each edit of the search text, so every change starts again from the first page and sets
// all ticks back to the select-all state.
void FriendPicker::searchChanged(const std::string& text) {
    typed_ = text;
    searchText_->setText(text);
    holder_->setX(0);
    list_.setFilter(text);
    showFriends();
}

void FriendPicker::onKey(engine::Event& event) {
    if (!searching_ || !event.key || !event.key->down) return;
    if (event.key->code == platform::keys::Backspace) {
        std::u32string characters = engine::text::decodeUtf8(typed_);
        // Removes one whole code point, so a letter of several bytes goes at once; on an empty
        // field the list is just drawn again.
        if (!characters.empty()) characters.pop_back();
        searchChanged(engine::text::encodeUtf8(characters));
        event.stopImmediatePropagation();
    } else if (event.key->code == platform::keys::Enter) {
        searchFocus(false);
        // Backspace and Enter are kept from the listeners after this one, while Escape below is
        // let through.
        event.stopImmediatePropagation();
    } else if (event.key->code == platform::keys::Escape) {
        // The host's Back key closes the picker all the same.
        searchFocus(false);
    }
}

void FriendPicker::onText(engine::Event& event) {
    if (!searching_ || !event.text) return;
    searchChanged(typed_ + *event.text);
}

}  // namespace connection
