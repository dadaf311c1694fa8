// The program's command line: what it accepts, and the one-line errors for what it does not.
#include <gtest/gtest.h>

#include "game/CommandLine.h"

using namespace game;

namespace {

// Takes the list by value so that it can put a program name in front, where argv[0] stands in a
// real call; the tests pass only what follows it.
CommandLineResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tobrello");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, ReadsEveryOptionAndTheLaunchParameters) {
    const auto result = parse({"--device", "web", "--size", "720x1280", "--data", "/tmp/d", "--settings", "s.toml",
                               "--offline", "--demo-services", "language=fr_FR", "replay=ab=c"});
    // Stops the test here on failure, because the next line dereferences the optional.
    ASSERT_TRUE(result.line) << result.output;
    const CommandLine& line = *result.line;
    EXPECT_EQ(line.device, "web");
    EXPECT_EQ(line.width, 720);
    EXPECT_EQ(line.height, 1280);
    EXPECT_TRUE(line.sizeGiven);
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.settingsFile, "s.toml");
    EXPECT_TRUE(line.offline && line.demoServices);
    EXPECT_EQ(line.parameters.at("language"), "fr_FR");
    // Only the first equals sign parts name from value, so the value keeps its own.
    EXPECT_EQ(line.parameters.at("replay"), "ab=c");

    // An empty list is valid and gives the defaults.
    const auto plain = parse({});
    ASSERT_TRUE(plain.line);
    EXPECT_EQ(plain.line->device, "android");
    EXPECT_EQ(plain.line->width, 1280);
    EXPECT_FALSE(plain.line->offline);
}

// Both leave the line empty, as a mistake does; the exit code of 0 is what tells them apart.
TEST(CommandLine, HelpAndVersionEndTheProgramWell) {
    const auto help = parse({"--help"});
    EXPECT_FALSE(help.line);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--device"), std::string::npos);
    const auto version = parse({"--version"});
    EXPECT_FALSE(version.line);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("28.07.2016"), std::string::npos);
}

TEST(CommandLine, MistakesGetOneLineThatNamesThem) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
    // Each case pairs arguments with the text its error must quote. "12x34" has the right form and
    // is still refused, "800by600" lacks the "x", and "=x" has nothing before its equals sign.
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--device", "phone"}, "phone"},
        {{"--size", "12x34"}, "12x34"},
        {{"--size", "800by600"}, "800by600"},
        {{"lang=fr"}, "lang"},
        {{"stray"}, "stray"},
        {{"=x"}, "=x"},
    };
    for (const Case& c : cases) {
        const auto result = parse(c.args);
        EXPECT_FALSE(result.line) << c.named;
        EXPECT_NE(result.exitCode, 0) << c.named;
        EXPECT_NE(result.output.find(c.named), std::string::npos) << result.output;
        // Even a line break at the end of the message would fail this.
        EXPECT_EQ(result.output.find('\n'), std::string::npos) << result.output;
    }
}
