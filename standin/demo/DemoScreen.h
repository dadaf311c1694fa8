// Where the demonstration services show themselves: a modal panel, plainly headed "Demonstration" with the
// service's name, that asks the player what the service should do (log in, cancel, fail; send, share; close
// an advert; watch or skip a video), and short notes at the foot of the screen for what a real service would
// do out of sight. Everything lies on the engine's layer above the game. While a panel asks, the game takes
// no input: touches end on the panel's veil, and keys, typing and the wheel stop here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/TextField.h"

namespace standin {

// How the game shows that a panel holds it: the game's own modal dimming, as under its pop-ups.
struct GameDimming {
    // Dims the game unless it is dimmed already; true when it dimmed it now.
    std::function<bool()> dim;
    // Gives back what `dim` dimmed.
    std::function<void()> undim;
};

class DemoScreen {
public:
    struct Choice {
        std::string label;
        std::function<void()> picked;
    };
    static constexpr const char* heading = "Demonstration";
    static constexpr double noteSeconds = 2.5;

    // Without a dimming of the game's own, the panel's veil darkens everything under it. The screen must be
    // made before the game's scenes listen to keys, so that its hold comes first.
    explicit DemoScreen(engine::Engine& engine, GameDimming dimming = {});
    ~DemoScreen();

    // Shows a panel for `service` with `text` and the choices; picking one closes the panel and then runs it.
    void ask(const std::string& service, const std::string& text, std::vector<Choice> choices);
    // A video of `seconds`: the panel counts down, then closes and runs `watched`; Skip runs `skipped`.
    void play(const std::string& service, int seconds, std::function<void()> watched, std::function<void()> skipped);
    // A line at the foot of the screen for a moment. One that comes before the game has its pictures and its
    // font waits for them, the latest only.
    void note(const std::string& service, const std::string& text);
    static constexpr double noteWait = 0.25;

    bool asking() const { return panel_ != nullptr; }
    // The panel's body text and its choices' labels, and the note at the foot, for tests.
    std::string shownText() const;
    std::string shownNote() const;
    std::vector<std::string> shownChoices() const;
    // Picks a choice of the panel by its label, as a tap on its button would.
    bool pick(const std::string& label);

private:
    engine::ContainerPtr makePanel(const std::string& service, const std::string& text);
    void addChoices(std::vector<Choice> choices);
    void close();
    engine::TextFieldPtr text(float w, float h, float size, const std::string& value);
    engine::DisplayPtr bandOf(float w, float h);
    void layout();
    bool canDraw() const;
    void showNote(const std::string& said);
    void holdGame();

    engine::Engine& engine_;
    engine::ContainerPtr panel_, sheet_, notes_;
    engine::TextFieldPtr body_, noteWords_;
    std::vector<Choice> choices_;
    GameDimming dimming_;
    bool dimmedHere_ = false;  // the panel dimmed the game and gives it back when it closes
    platform::Handle countdown_, resize_, noteTimer_, holding_, noteWaiting_;
    std::vector<platform::Handle> held_;
    std::string waitingNote_;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace standin
