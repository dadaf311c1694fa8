// STAND-IN LEVEL. A window with the real application, map and screens, and a stand-in level (buttons that
// end it as a win or a fail), so that every screen can be opened and driven by real clicks before the level
// scene is in the build. Not a test: run it
// by hand, e.g. `VIEWER_FRIENDS=5 VIEWER_TOKEN=t screen-viewer --device developer --size 720x1280`: the
// player then has five friends to invite and a server token that opens the shop; VIEWER_SOCIAL=id logs the player
// in under that social id before the screens are made.
#include <cstdio>
#include <cstdlib>

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "game/App.h"
#include "game/CommandLine.h"
#include "game/Factories.h"
#include "game/TobrelloGame.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/Levels.h"
#include "game/screens/EndScreen.h"
#include "game/screens/LevelHooks.h"
#include "platform/native/Paths.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr core::TextBox buttonLabel{.w = 150, .h = 60, .size = 44};
constexpr float buttonW = 150, buttonH = 70, gap = 20;

engine::ButtonPtr labelledButton(core::GameContext& context, const std::string& text, uint32_t colour) {
    auto quad = std::make_shared<engine::Quad>(buttonW, buttonH, colour);
    auto button = std::make_shared<engine::Button>(engine::Texture::white());
    // A plain white texture is stretched to the button's size and tinted, so the buttons need no
    // artwork of their own.
    button->background()->setSize(buttonW, buttonH);
    button->background()->setColor(colour);
    auto label = context.sprites.createLanguageSpriteDefault(buttonLabel, text);
    // The label box is 60 high and the button 70, so it is moved down by 5 to sit in the middle.
    label->setPosition(0, (buttonH - buttonLabel.h) / 2);
    button->contents()->addChild(label);
    return button;
}

// Lays buttons out in rows across the stage.
void grid(const std::vector<engine::ButtonPtr>& buttons, float w, float top) {
    // A stage 720 wide gives (720 - 20) / 170, so four buttons to a row. The lower limit of 1
    // keeps the division below from failing on a very narrow stage.
    const int perRow = std::max(1, static_cast<int>((w - gap) / (buttonW + gap)));
    for (size_t i = 0; i < buttons.size(); ++i) {
        // With four to a row the fifth button, i = 4, goes to row 1, column 0, which is x = 20 and
        // y = top + 90.
        const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
        buttons[i]->setPosition(gap + column * (buttonW + gap), top + row * (buttonH + gap));
    }
}

// Has both roles of a level: the scene that the application shows and the hooks that the screens
// call. The buttons and exitLevel lead to end, which makes up a result and hands it on.
class StandInLevel : public core::Scene, public screens::LevelHooks {
public:
    explicit StandInLevel(core::GameContext& context) : Scene(context.engine.clock()), context_(context) {
        background_ = std::make_shared<engine::Image>(context.engine.assets().texture("gameback2"));
        addChild(background_);
        // Zero stars means a fail, and also picks the red colour below.
        const std::vector<std::pair<std::string, int>> ends = {{"win 3", 3}, {"win 1", 1}, {"fail", 0}};
        for (const auto& [text, stars] : ends) {
            auto button = labelledButton(context, text, stars ? 0x2e8b3a : 0xa32a2a);
            // The number is copied into the handler, because the list of ends is gone once the
            // constructor returns.
            button->onTriggered([this, stars = stars] { end(stars); });
            addChild(button);
            buttons_.push_back(button);
        }
        on(engine::EventType::AddedToStage, [this](engine::Event&) { onResize(); });
    }
    bool isLevel() const override { return true; }
    void onResize() override {
        const float w = context_.engine.stage().stageWidth(), h = context_.engine.stage().stageHeight();
        // The larger of the two ratios makes the picture cover the whole stage; it may run over
        // one edge, but leaves no empty strip.
        background_->setScale(std::max(w / background_->texture().width(), h / background_->texture().height()));
        grid(buttons_, w, h * 0.5f);
    }
    void end(int stars) {
        // A level ends once: further clicks on the buttons must not hand in a second result.
        if (over_) return;
        over_ = true;
        core::LevelResult result;
        result.level = context_.handOver.level;
        // For a number that is not among the built-in levels the goals and star scores keep their
        // defaults, and the result is still sent.
        if (auto* array = levels::Levels::builtIn().find(result.level)) {
            const levels::LevelHeader header = levels::readHeader(*array);
            result.starScores = header.starScores;
            for (int g = 0; g < 3; ++g) {
                result.goalTypes[g] = header.goals[g].type;
                // A win leaves nothing to do in the three goals. A fail leaves 4 in the first and
                // third and 0 in the second, so the end screen gets met and unmet goals together.
                result.goalCounters[g] = stars ? 0 : (g == 1 ? 0 : 4);
            }
        }
        result.win = stars > 0;
        result.stars = stars;
        // Two stars take starScores[1] + 10, just over that star's score. A fail has a fixed
        // score, as its index would be -1.
        result.score = stars ? result.starScores[stars - 1] + 10 : 900;
        result.history = std::to_string(result.level) + "|1|18|7";
        context_.shell.finishLevel(result);
        // The shell hears of the result before the end screen opens. If there is no end screen of
        // this type, the cast gives null and nothing is shown.
        if (auto end = std::dynamic_pointer_cast<screens::EndScreen>(context_.overlays.endScreen)) end->show(result);
    }
    void setWaitHelp(bool) override {}
    // Leaving a running level counts as a fail and opens the end screen; only a level that is over
    // goes back to the map.
    void exitLevel() override {
        if (over_) {
            showMapScene();
        } else {
            end(0);
        }
    }
    std::string historyCurrent() const override { return "1|1|18|7|112|203"; }
    std::vector<std::vector<int>> historyPositions() const override { return {}; }
    int prizeCounter() const override { return 0; }
    void showMapScene() override { context_.shell.showMap(0); }
    void recreateGame() override { context_.shell.showLevel(); }

private:
    // Held by reference, so the context has to outlive the scene.
    core::GameContext& context_;
    engine::ImagePtr background_;
    std::vector<engine::ButtonPtr> buttons_;
    bool over_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const game::CommandLineResult parsed = game::parseCommandLine(argc, argv);
    // Without a parsed line there is only text to print and an exit code to pass on.
    if (!parsed.line) {
        std::fprintf(stderr, "%s\n", parsed.output.c_str());
        return parsed.exitCode;
    }
    const game::CommandLine& line = *parsed.line;
    core::Settings settings = core::Settings::defaults();
    platform::PlatformConfig config;
    config.device = game::deviceFactsOf(line, platform::systemLanguages());
    config.assetFolder = platform::assetFolderFor(platform::executablePath());
    config.dataFolder = line.dataDir.empty() ? platform::defaultDataFolder() : line.dataDir;
    config.width = line.width;
    config.height = line.height;
    std::string error;
    auto window = platform::createSdlPlatform(config, error);
    if (!window) {
        std::fprintf(stderr, "screen-viewer: %s\n", error.c_str());
        return 1;
    }
    core::Factories factories = game::gameFactories();
    // VIEWER_FRIENDS=0 is not the same as leaving it out: 0 empties the list of friends, while -1,
    // used when it is missing, leaves the list alone.
    const char* friendsGiven = std::getenv("VIEWER_FRIENDS");
    const char* tokenGiven = std::getenv("VIEWER_TOKEN");
    // Without VIEWER_FRIENDS the player keeps the friends the server and the social network give.
    const int friends = friendsGiven ? std::atoi(friendsGiven) : -1;
    const std::string token = tokenGiven ? tokenGiven : "";
    const char* socialGiven = std::getenv("VIEWER_SOCIAL");
    const std::string social = socialGiven ? socialGiven : "";
    // The real factory is copied into the wrapper before being replaced, so the call at the end
    // does not come back here. The player is changed first, so that the map is built with these
    // values.
    factories.map = [realMap = factories.map, friends, token, social](core::GameContext& context, int page) {
        auto& player = context.player;
        // The list is refilled only when its length differs, so coming back to the map does not
        // undo changes made to the friends in it.
        if (friends >= 0 && static_cast<int>(player.toInvite.size()) != friends) {
            player.toInvite.clear();
            for (int i = 0; i < friends; ++i)
                player.toInvite.push_back({"friend-" + std::to_string(i), "Friend", "", 0});
        }
        if (!token.empty()) player.serverToken = token;
        // A player who already has a social id keeps it.
        if (!social.empty() && player.fb_id.empty()) {
            player.fb_id = social;
            player.playerName = "Mika Tanaka";
        }
        return realMap(context, page);
    };
    factories.level = [](core::GameContext& context) { return std::make_shared<StandInLevel>(context); };
    // The factories are moved in, so both replacements have to be made before this line.
    game::TobrelloGame game(*window, settings, line, std::move(factories));
    return window->run();
}
