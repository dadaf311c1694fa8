// The upload to the local level server, and a test run that downloads the levels again, over the game's
// own baked assets and real requests on loopback.
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "../../../connection/ServerFixture.h"
#include "../EditorRun.h"
#include "game/editor/LevelUpload.h"
#include "game/levels/Levels.h"

namespace {

constexpr int level12 = 12;

// Requests are answered in real time: the game's time goes on meanwhile, a frame every few milliseconds.
bool waitFor(EditorRun& run, const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        run.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

}  // namespace

TEST(EditorUpload, TheLocalServerKeepsTheLevelsForTestRuns) {
    harness::ServerFixture server;
    EditorRun run;
    std::string host = server.address();
    host.pop_back();  // the setting names the host without the last slash
    run.settings.set("level_host", host);
    run.fakeServer = false;
    run.start(ASSETS_DIR, level12);
    run.key('1', true);  // a pack of one layer
    run.tap(run.cellPoint({0, 3}));
    run.key(editor::EditorKeys::E);
    ASSERT_TRUE(waitFor(run, [&] { return run.message().ends_with(editor::LevelUpload::savedText); })) << run.message();
    const levels::LevelArray uploaded = run.app().handOver.levelEdited.at(level12);
    EXPECT_NE(uploaded, *levels::Levels::builtIn().find(level12));
    run.stop();

    // A run from the test page reads every level of the document, the edited one with the rest.
    run.settings.set("test_address_marker", "localhost/tobrello");
    run.start(ASSETS_DIR, -1, "web");
    ASSERT_TRUE(run.app().mode.testServer);
    ASSERT_TRUE(waitFor(run, [&] { return run.app().handOver.levelEdited.contains(level12); }));
    EXPECT_EQ(run.app().handOver.levelEdited.at(level12), uploaded);
    EXPECT_EQ(run.app().handOver.levelEdited.size(), 218u);
}
