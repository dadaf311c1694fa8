/*
 * Draws a modal panel with choices, and short notes, on the engine's layer above the game. ask and
 * play both go through makePanel, which closes any earlier panel, builds the new one and holds the
 * game; addChoices then adds the buttons. A picked choice or a finished video first passes through
 * close, which ends the countdown and the hold and gives back the dimming, and only then runs its
 * callback. panel_ is the shared sign that a panel is up. Notes have timers of their own and share
 * only the layout.
 */
#include "standin/demo/DemoScreen.h"

#include <algorithm>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace standin {

namespace {

constexpr float sheetWidth = 500, sheetHeight = 490;
constexpr float bandHeight = 80, bodyWidth = 400, bodyHeight = 230, buttonWidth = 240, buttonHeight = 80;
constexpr float dimAlpha = 0.55f;
constexpr const char* bandPicture = "linepink";
constexpr uint32_t bandColour = 0xdd377f;

}  // namespace

DemoScreen::DemoScreen(engine::Engine& engine, GameDimming dimming) : engine_(engine), dimming_(std::move(dimming)) {
    engine::Stage& stage = engine.stage();
    resize_ = stage.listen(engine::EventType::Resize, [this](engine::Event&) { layout(); });
    // Stopping the event here keeps it from stage listeners added later; without a panel it passes
    // on.
    for (engine::EventType type : {engine::EventType::Key, engine::EventType::Text, engine::EventType::Wheel}) {
        held_.push_back(stage.listen(type, [this](engine::Event& event) {
            if (panel_) event.stopImmediatePropagation();
        }));
    }
}

// The engine's layer also holds the panel and the note, so they must be taken off it here. A
// countdown tick that still comes sees alive_ false and returns before touching this object.
DemoScreen::~DemoScreen() {
    *alive_ = false;
    holding_.reset();
    if (panel_) panel_->removeFromParent();
    if (notes_) notes_->removeFromParent();
}

engine::TextFieldPtr DemoScreen::text(float w, float h, float size, const std::string& value) {
    auto field = std::make_shared<engine::TextField>(w, h, value, engine_.assets().font("gold"), size);
    engine::text::TextFormat format = field->format();
    format.wordWrap = true;
    format.autoScale = true;
    field->setFormat(format);
    field->setTouchable(false);
    return field;
}

engine::DisplayPtr DemoScreen::bandOf(float w, float h) {
    // A service may speak before the game's pictures are in (the push service at start): its note then has a
    // plain band of the same colour.
    engine::AssetLoader& assets = engine_.assets();
    engine::QuadPtr band = assets.hasTexture(bandPicture) ? std::make_shared<engine::Image>(assets.texture(bandPicture))
                                                          : std::make_shared<engine::Quad>(1, 1, bandColour);
    band->setSize(w, h);
    return band;
}

engine::ContainerPtr DemoScreen::makePanel(const std::string& service, const std::string& body) {
    // A panel still open is replaced without running any of its choices.
    close();
    engine::AssetLoader& assets = engine_.assets();
    // The veil must stay the first child, because layout casts child 0 to a Quad without a check.
    panel_ = std::make_shared<engine::Container>();
    // The dimmed game takes no touches while the panel asks.
    panel_->addChild(std::make_shared<engine::Quad>(1, 1, 0x000000));
    sheet_ = std::make_shared<engine::Container>();
    sheet_->addChild(std::make_shared<engine::Image>(assets.texture("paperFriends1")));
    auto band = bandOf(sheetWidth + 40, bandHeight);
    band->setPosition(-20, 18);
    sheet_->addChild(band);
    auto title = text(sheetWidth - 20, bandHeight - 10, 34, std::string(heading) + ": " + service);
    title->setPosition(10, 23);
    sheet_->addChild(title);
    body_ = text(bodyWidth, bodyHeight, 28, body);
    body_->setPosition((sheetWidth - bodyWidth) / 2, 115);
    sheet_->addChild(body_);
    panel_->addChild(sheet_);
    engine_.layerAbove().addChild(panel_);
    layout();
    holdGame();
    return panel_;
}

// Calls dim at once and again on each frame. dim returns true only when it has dimmed the game
// now, so dimmedHere_ stays false over a game that someone else dimmed, and close then leaves that
// dimming alone. Once set, the flag lasts until close, however often the game is dimmed again.
void DemoScreen::holdGame() {
    if (!dimming_.dim) return;
    auto keepDimmed = [this] {
        if (panel_ && dimming_.dim()) dimmedHere_ = true;
    };
    keepDimmed();
    // Whatever the game closes under the panel (the video offer's strip slides away) must not undim it.
    holding_ = engine_.onFrame([keepDimmed](double) { keepDimmed(); });
}

void DemoScreen::addChoices(std::vector<Choice> choices) {
    choices_ = std::move(choices);
    // Centres the row on the sheet. Three choices give a step of 240 * 0.62 + 8 = 156.8 and a left
    // edge of (500 - 470.4 + 8) / 2 = 18.8; the + 8 takes off the gap after the last button.
    const float scale = choices_.size() > 2 ? 0.62f : 0.8f;
    const float step = buttonWidth * scale + 8;
    const float left = (sheetWidth - step * static_cast<float>(choices_.size()) + 8) / 2;
    for (size_t i = 0; i < choices_.size(); ++i) {
        auto button = std::make_shared<engine::Button>(engine_.assets().texture("pinkButton"));
        button->setScale(scale);
        button->setPosition(left + step * static_cast<float>(i), sheetHeight - 60 - buttonHeight * scale);
        auto label = text(200, 60, 36, choices_[i].label);
        label->setPosition(20, 10);
        button->contents()->addChild(label);
        button->onTriggered([this, label = choices_[i].label] { pick(label); });
        sheet_->addChild(button);
    }
}

void DemoScreen::layout() {
    const engine::Stage& stage = engine_.stage();
    const float w = stage.stageWidth(), h = stage.stageHeight();
    if (panel_) {
        auto dim = std::static_pointer_cast<engine::Quad>(panel_->childAt(0));
        dim->setSize(w, h);
        // With the game's own dimming the veil is see-through, but it still covers the stage to
        // catch touches.
        dim->setAlpha(dimming_.dim ? 0 : dimAlpha);
        // Shrinks the sheet to nine tenths of a small stage and never enlarges it: a stage 400 by
        // 800 gives 0.72, so 360 wide at x 20.
        const float scale = std::min({1.0f, w * 0.9f / sheetWidth, h * 0.9f / sheetHeight});
        sheet_->setScale(scale);
        sheet_->setPosition((w - sheetWidth * scale) / 2, (h - sheetHeight * scale) / 2);
    }
    if (notes_) notes_->setPosition((w - notes_->width()) / 2, h - notes_->height() - 12);
}

void DemoScreen::ask(const std::string& service, const std::string& body, std::vector<Choice> choices) {
    makePanel(service, body);
    addChoices(std::move(choices));
}

void DemoScreen::play(const std::string& service, int seconds, std::function<void()> watched,
                      std::function<void()> skipped) {
    makePanel(service, "");
    auto film = std::make_shared<engine::Image>(engine_.assets().texture("video"));
    film->setPosition((sheetWidth - film->width()) / 2, 120);
    sheet_->addChild(film);
    // The words move under the film and end at 340, above the Skip button, whose top is 490 - 60 -
    // 64 = 366.
    body_->setY(240);
    body_->setBox(bodyWidth, 100);
    // Shared, because show and the timer each hold their own copy of the captures but must see one
    // count.
    auto left = std::make_shared<int>(seconds);
    auto show = [this, left] { body_->setText("A video plays: " + std::to_string(*left) + " s left"); };
    show();
    addChoices({{"Skip", std::move(skipped)}});
    // With 3 seconds the panel shows 3, 2 and 1, and the third tick closes it and runs watched.
    // Skip goes through close, which resets this timer, so watched does not follow.
    countdown_ = engine_.timers().every(1, [this, left, show, watched = std::move(watched), alive = alive_] {
        if (!*alive) return;
        if (--*left > 0) {
            show();
            return;
        }
        close();
        watched();
    });
}

bool DemoScreen::canDraw() const {
    return engine_.assets().hasTexture(bandPicture) && engine_.assets().font("gold");
}

void DemoScreen::note(const std::string& service, const std::string& line) {
    const std::string said = std::string(heading) + " " + service + ": " + line;
    if (!canDraw()) {
        // The services start with the game, before its first pictures are in.
        waitingNote_ = said;
        // One timer serves every waiting note, since it reads waitingNote_ only when it can draw.
        if (!noteWaiting_.active()) {
            noteWaiting_ = engine_.timers().every(noteWait, [this] {
                if (!canDraw()) return;
                noteWaiting_.reset();
                showNote(waitingNote_);
            });
        }
        return;
    }
    noteWaiting_.reset();  // a later note takes the place of one that waited
    showNote(said);
}

std::string DemoScreen::shownNote() const {
    // noteWords_ outlives the note it belonged to, so notes_ decides whether one is showing.
    return notes_ && noteWords_ ? noteWords_->text() : "";
}

void DemoScreen::showNote(const std::string& said) {
    if (notes_) notes_->removeFromParent();
    notes_ = std::make_shared<engine::Container>();
    notes_->addChild(bandOf(620, 56));
    auto words = text(580, 44, 24, said);
    noteWords_ = words;
    words->setPosition(20, 6);
    notes_->addChild(words);
    notes_->setTouchable(false);
    engine_.layerAbove().addChild(notes_);
    layout();
    // This removes whatever notes_ holds when it fires, so a new note must replace the earlier
    // note's timer or it would vanish too soon.
    noteTimer_ = engine_.timers().after(noteSeconds, [this] {
        notes_->removeFromParent();
        notes_.reset();
    });
}

void DemoScreen::close() {
    countdown_.reset();
    // The hold ends before undim, so that no frame dims the game again.
    holding_.reset();
    if (dimmedHere_) {
        dimmedHere_ = false;
        dimming_.undim();
    }
    if (!panel_) return;
    panel_->removeFromParent();
    // Freed after the event that closed it: a button's own handler may be running.
    auto closing = std::move(panel_);
    engine_.clock().own().delay(0, [closing] { closing->dispose(); });
    sheet_.reset();
    body_.reset();
}

std::string DemoScreen::shownText() const {
    return body_ ? body_->text() : "";
}

std::vector<std::string> DemoScreen::shownChoices() const {
    std::vector<std::string> labels;
    if (panel_)
        for (const Choice& choice : choices_) labels.push_back(choice.label);
    return labels;
}

bool DemoScreen::pick(const std::string& label) {
    if (!panel_) return false;
    const auto found =
        std::find_if(choices_.begin(), choices_.end(), [&](const Choice& c) { return c.label == label; });
    if (found == choices_.end()) return false;
    // The callback is copied out because the list is cleared before it runs. That order matters:
    // the callback may call ask, whose new choices would be lost if the clearing came afterwards.
    // With equal labels the first one is picked.
    auto picked = found->picked;
    close();
    choices_.clear();
    if (picked) picked();
    return true;
}

}  // namespace standin
