/*
 * Turns the stage's key and text events into actions on the map page. Back, Backspace and Escape
 * go to backRouting; every other press runs through the table from rows(), where the first row
 * that fits both the code and its condition acts. Between presses it keeps the level number being
 * typed, a paste that is still awaited and, in the page itself, menuCounter, which backRouting
 * compares with two settings. Full screen is the one action taken on key release.
 */
#include "game/map/MapKeys.h"

#include <algorithm>

#include "game/levels/Levels.h"
#include "game/map/MapScene.h"
#include "game/map/PageRules.h"
#include "platform/Log.h"

namespace map {

namespace {
namespace keys = platform::keys;
constexpr int BracketLeft = 219, Backslash = 220, BracketRight = 221;
constexpr int V = 86, A = 65, F = 70, L = 76;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36, F8 = 119;
// A text field of this name keeps its own Backspace.
constexpr std::string_view typingField = "_txt";
// A typed number stops growing here: no level lies beyond it.
constexpr int mostTyped = 99999;
using Key = platform::KeyEvent;

bool isBack(int code) {
    return code == keys::Back || code == keys::Backspace || code == keys::Escape;
}
}  // namespace

// The lambdas hold this object by bare pointer, so the handles must be dropped before it dies;
// MapScene::stopListening does that by clearing the list passed in here.
void MapKeys::listen(std::vector<platform::Handle>& handles) {
    auto& stage = page_.context.engine.stage();
    handles.push_back(stage.listen(engine::EventType::Key, [this](engine::Event& e) {
        if (!e.key) return;
        if (!e.key->down) {
            keyUpHandler(*e.key);
        } else if (keyDownHandler(*e.key)) {
            // A press that was used here must not reach the stage listeners that come after this
            // one.
            e.stopImmediatePropagation();
        }
    }));
    handles.push_back(stage.listen(engine::EventType::Text, [this](engine::Event& e) {
        // Text arrives here only as a paste: the map never turns typing on.
        if (e.text && pasteWaiting_) pasteHandler(*e.text);
    }));
}

// A typed level opens up to levelLast; console and debug modes lift that limit. With levelLast at
// 40, typing 41 is refused in ordinary play.
bool MapKeys::entryAllowed() const {
    const auto& mode = page_.context.mode;
    return setLevelN <= page_.context.player.levelLast() || mode.enableConsole || mode.debug;
}

// Keys obey the same limits as the page's buttons: no slide in a direction whose button is hidden,
// on a page that takes no touch or during a walk. A button that has not been made yet also
// refuses.
bool MapKeys::canSlide(bool back) const {
    const auto& button = back ? page_.backButton : page_.nextButton;
    return button && button->visible() && page_.touchable() && !page_.walking();
}

// The order of rows is part of the rules. Where a code stands in several rows, the narrower
// condition comes first: Ctrl+V before V, Shift+Home before Home, the start screen's Left and
// Right before the page slides. The table is made anew for each press and its conditions are asked
// only when their row is reached, so they see the current state.
std::vector<MapKeys::Row> MapKeys::rows() {
    MapScene& p = page_;
    MapHost& host = p.host;
    auto always = [](const Key&) { return true; };
    auto shift = [](const Key& k) { return k.shift; };
    auto ctrl = [](const Key& k) { return k.ctrl; };
    auto page = [&p](const Key&) { return pageOfLevel(p.context.player.levelLast()); };
    return {
        {{BracketLeft, Backslash, BracketRight}, always, [](const Key&) {}},
        {{V}, ctrl, [this](const Key&) { startPaste(); }},
        {{V}, always, [&host](const Key&) { host.showVersion(); }},
        {{A}, always, [&host](const Key&) { host.toggleAntiAliasing(); }},
        {{F}, shift, [&host](const Key&) { host.showFrameStatistics(); }},
        {{L},
         always,
         [this](const Key&) {
             // L starts a number from zero and drops one half typed. Each digit then shifts it by
             // ten: L, 1, 2 gives 0, then 1, then 1 × 10 + 2 = 12. The cap is applied at each
             // digit, so the product stays far below the range of int.
             setLevel = true;
             setLevelN = 0;
         }},
        {{keys::Space, keys::Enter},
         [this](const Key&) { return !setLevel; },
         [&host](const Key&) {
             if (host.splashShown()) host.hideSplash();
         }},
        {{keys::Space, keys::Enter},
         [this](const Key&) { return setLevel && entryAllowed(); },
         [this, &p](const Key&) {
             // Typing ends here even when the lookup finds no such level. The lookup is handed
             // levelEdited to fill, so it has to come before startLevel.
             setLevel = false;
             if (levels::Levels::builtIn().find(setLevelN, &p.context.handOver.levelEdited))
                 p.context.shell.startLevel(setLevelN, true);
         }},
        {{keys::Digit0, keys::Digit0 + 1, keys::Digit0 + 2, keys::Digit0 + 3, keys::Digit0 + 4, keys::Digit0 + 5,
          keys::Digit0 + 6, keys::Digit0 + 7, keys::Digit0 + 8, keys::Digit0 + 9},
         [this](const Key&) { return setLevel; },
         [this](const Key& k) { setLevelN = std::min(mostTyped, setLevelN * 10 + (k.code - keys::Digit0)); }},
        {{F, keys::F11}, [](const Key& k) { return k.code == keys::F11 || k.ctrl; }, [](const Key&) {}},
        {{F8},
         shift,
         [&host, &p](const Key&) {
             host.clearOptions();
             p.context.shell.showError("Local storage cleared");
         }},
        {{PageDown}, [this](const Key&) { return canSlide(true); }, [&p](const Key&) { p.backMap(); }},
        {{PageUp}, [this](const Key&) { return canSlide(false); }, [&p](const Key&) { p.nextMap(); }},
        {{Home}, shift, [&host](const Key&) { host.rearmVideoOffer(); }},
        {{Home}, [this](const Key&) { return canSlide(true); }, [&p](const Key&) { p.backMap(1); }},
        {{End}, [this](const Key&) { return canSlide(false); }, [&p, page](const Key& k) { p.nextMap(page(k)); }},
        {{keys::Left},
         [&host](const Key&) { return host.startScreenShown(); },
         [&host](const Key&) { host.stepStartScreen(-1); }},
        {{keys::Left}, [this](const Key&) { return canSlide(true); }, [&p](const Key&) { p.backMap(); }},
        {{keys::Right},
         [&host](const Key&) { return host.startScreenShown(); },
         [&host](const Key&) { host.stepStartScreen(1); }},
        {{keys::Right}, [this](const Key&) { return canSlide(false); }, [&p](const Key&) { p.nextMap(); }},
        {{keys::Space, keys::Enter},
         [this](const Key&) { return setLevel && !entryAllowed(); },
         [&host](const Key&) {
             if (host.startScreenShown()) host.pressPlay();
         }},
        {{keys::Search},
         [&p, &host](const Key&) {
             return p.context.mode.isAndroid && host.splashShown() && p.context.mode.enableKeys;
         },
         [&host](const Key&) { host.logOut(); }},
        {{keys::Search},
         [&p](const Key&) { return p.context.mode.isAndroid && !p.context.player.guest(); },
         [&p](const Key&) { p.context.shell.openShop(3); }},
        {{keys::Menu}, [&p](const Key&) { return p.context.mode.isAndroid; }, [&p](const Key&) { ++p.menuCounter; }},
    };
}

// Returns false when no row has the code or no condition holds, and the event then travels on. A
// row with an empty action still consumes its key.
bool MapKeys::keyDownHandler(const platform::KeyEvent& key) {
    if (isBack(key.code)) return backRouting(key);
    for (const Row& row : rows()) {
        if (std::find(row.codes.begin(), row.codes.end(), key.code) == row.codes.end() || !row.when(key)) continue;
        row.act(key);
        return true;
    }
    return false;
}

// One press undoes one thing, so each step returns as soon as it has acted. A consumed press sets
// menuCounter back to 0; the two paths that return false leave the count as it was.
bool MapKeys::backRouting(const platform::KeyEvent& key) {
    MapScene& p = page_;
    MapHost& host = p.host;
    const auto consumed = [&p] {
        p.menuCounter = 0;
        return true;
    };
    constexpr Closable order[] = {Closable::VideoOffer,  Closable::Shop,      Closable::StartScreen,
                                  Closable::InviteAward, Closable::GiftAward, Closable::FriendPicker,
                                  Closable::DailyPrize,  Closable::Banner,    Closable::Help,
                                  Closable::Promotion};
    for (Closable what : order) {
        if (!host.isOpen(what)) continue;
        // Backspace in the picker's text field has to delete a letter, so it passes on unconsumed.
        // Back and Escape still close the picker.
        if (what == Closable::FriendPicker && key.code == keys::Backspace &&
            host.keyboardFocus().find(typingField) != std::string::npos)
            return false;
        host.close(what);
        return consumed();
    }
    const auto& mode = p.context.mode;
    // Without a splash screen to go to, a hidden top bar would leave the page for good.
    if (!host.splashShown() && (mode.isMobile || mode.debug) && host.splashExists()) {
        host.hideTopBar(MapHost::hideTopBarSeconds);
        return consumed();
    }
    const auto& settings = p.context.settings;
    // On a phone with a splash screen this is reached only while the splash is up, and the Back
    // press that slid the top bar away has zeroed the counter, so only what is counted after it
    // matters. The comparison is exact: one count too many misses it.
    if (p.menuCounter == settings.integer("map_reset_count")) {
        host.hiddenReset();
        return consumed();
    }
    if (p.menuCounter == settings.integer("map_quiet_count")) return consumed();
    // A dimmed page has a filter, or with software rendering (no filter) no touch.
    if (host.splashShown() || (!p.filter() && p.touchable())) {
        platform::logInfo("exit");
        host.leaveKeyToSystem();
        return false;
    }
    // Reached with no overlay open while the page is dimmed or takes no touch; Back then only
    // lifts the dimming.
    p.context.shell.unfade();
    return consumed();
}

// The press itself is swallowed by a row with an empty action, and the switch waits for the
// release. Ctrl must still be held when F goes up.
void MapKeys::keyUpHandler(const platform::KeyEvent& key) {
    if ((key.code == F && key.ctrl) || key.code == keys::F11) page_.host.toggleFullScreen(key.alt);
}

void MapKeys::startPaste() {
    // The text can come by two ways, the clipboard's answer below or a Text event. The flag lets
    // the first one through, and pasteHandler clears it so that the second is dropped.
    pasteWaiting_ = true;
    // The answer may come after this object is gone. The weak pointer expires together with alive_
    // and is tested first, before the member pasteWaiting_ is read.
    page_.context.engine.platform().clipboard().getText([this, alive = std::weak_ptr<bool>(alive_)](std::string text) {
        if (alive.lock() && pasteWaiting_) pasteHandler(text);
    });
}

void MapKeys::pasteHandler(const std::string& text) {
    pasteWaiting_ = false;
    page_.context.shell.startPosition(text);
}

}  // namespace map
