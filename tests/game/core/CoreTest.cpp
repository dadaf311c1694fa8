// Settings, locale choice, options and run modes: what the game decides before anything is on screen.
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/core/Options.h"
#include "game/core/RunMode.h"
#include "game/core/Settings.h"
#include "game/core/Texts.h"

using namespace core;

namespace {

class MemoryStore : public platform::Store {
public:
    std::optional<std::string> get(std::string_view key) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
    void remove(std::string_view key) override { values.erase(std::string(key)); }
    void flush() override {}
    std::map<std::string, std::string> values;
};

}  // namespace

TEST(Settings, OverridesAndErrorsNameTheKey) {
    Settings settings = Settings::defaults();
    EXPECT_EQ(settings.text("game_host"), "");
    EXPECT_EQ(settings.override("game_host = \"http://127.0.0.1:9/\"\nlocal_server_port = 8080", "test.toml"), "");
    EXPECT_EQ(settings.text("game_host"), "http://127.0.0.1:9/");
    EXPECT_EQ(settings.integer("local_server_port"), 8080);

    EXPECT_NE(settings.override("no_such_key = 1", "test.toml").find("unknown setting no_such_key"), std::string::npos);
    EXPECT_NE(settings.override("local_server_port = \"x\"", "test.toml").find("must be integer"), std::string::npos);
    EXPECT_NE(settings.override("game_host = ", "test.toml").find("test.toml:1"), std::string::npos);
    // What the TOML reader assumes it never meets is refused with its line: a NUL byte anywhere, a character past
    // ASCII outside texts and comments, a table header. Inside texts and comments such characters are welcome.
    using namespace std::string_literals;
    const std::pair<std::string, int> refused[] = {{"game_host = \"x\"\n[\0"s, 2},
                                                   {"\xce\xa4", 1},
                                                   {"# \xce\xa9\napp_id = \"\\\"\" \xce\xa4", 2},
                                                   {"a = 1\n [[\n\"\"", 2},
                                                   {"g=1\"\xd0\x8b", 1},
                                                   {"a = 1\np=[}", 2},
                                                   {"p = {", 1},
                                                   {"g=0='\xcd\x8c", 1},
                                                   {"\"\"\"\\\xef\xbb\xbf", 1},
                                                   {"a = \"\\\xce\xa9\"", 1},
                                                   {"c=3-----m--e 2#", 1},
                                                   {"\nc = 1979-05-27", 2},
                                                   {"p=\"\"\"\\\n\xef\xb3\xbf", 1}};
    for (const auto& [text, line] : refused)
        EXPECT_NE(settings.override(text, "test.toml").find(fmt::format("test.toml:{}: a NUL byte", line)),
                  std::string::npos)
            << text;
    EXPECT_EQ(
        settings.override("# caf\xc3\xa9\napp_id = \"\xce\xa9\" # \xce\xa9\nfan_page = '''\xce\xa9\n'''", "test.toml"),
        "");
    EXPECT_EQ(settings.text("app_id"), "\xce\xa9");
    EXPECT_EQ(settings.set("app_id", "other"), "");
    EXPECT_EQ(settings.text("app_id"), "other");
    EXPECT_NE(settings.set("local_server_port", "abc"), "");
    EXPECT_THROW(settings.text("missing"), std::logic_error);
}

TEST(Texts, ChoosesTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "es_ES"}, {"en-GB", "en_US"}, {"de-CH", "de_DE"}, {"zh-CN", "en_US"}, {"en-RU", "en_US"},
        {"xx-FR", "fr_FR"}, {"ja", "jp_JP"},    {"ja-JP", "jp_JP"}, {"it_IT", "it_IT"}, {"uk", "ru_RU"},
        {"", "en_US"},      {"TR", "en_US"},    {"tr", "tr_TR"},
    };
    for (auto [tag, locale] : cases) EXPECT_EQ(Texts::chooseLocale(tag), locale) << tag;
}

TEST(Texts, FallsBackToEnglish) {
    Texts texts;
    EXPECT_EQ(texts.text("level"), "");
    auto es = xml::parse("<locale><level> Nivel </level><shareWallValentines/></locale>");
    auto en = xml::parse("<locale><level>Level</level><shareWallValentines>Love</shareWallValentines></locale>");
    texts.load("es_ES", *es.root, *en.root);
    EXPECT_EQ(texts.text("level"), "Nivel");
    EXPECT_EQ(texts.text("shareWallValentines"), "Love");
    EXPECT_FALSE(texts.hasOwn("shareWallValentines"));
    EXPECT_EQ(texts.text("missing"), "");
    EXPECT_EQ(fillIn("Collect NNN points in MMM seconds", "500", "60"), "Collect 500 points in 60 seconds");
}

TEST(Options, DefaultsAreStoredAndKeysFollowThePlayer) {
    MemoryStore store;
    Options options(store, "app");
    EXPECT_EQ(options.get("enableSound", "1"), "1");
    EXPECT_EQ(store.values.at("enableSound"), "1");
    EXPECT_EQ(options.get("missing"), std::nullopt);
    EXPECT_FALSE(store.values.contains("missing"));
    EXPECT_EQ(options.userKey("", "_token"), "app_token");
    EXPECT_EQ(options.userKey("42", "_token"), "app42_token");

    for (const char* absurd : {"-3", "abc", "99999999999", "12x"}) {
        store.values["app_lifes"] = absurd;
        EXPECT_EQ(options.integer("app_lifes", 5, 1000), 5) << absurd;
    }
    store.values["app_lifes"] = "3";
    EXPECT_EQ(options.integer("app_lifes", 5, 1000), 3);

    store.values["app_fb_id"] = "42";
    store.values["app42_token"] = "t";
    store.values["app42_name"] = "n";
    store.values["enableMusic"] = "0";
    options.clear("42");
    EXPECT_FALSE(store.values.contains("app_fb_id"));
    EXPECT_FALSE(store.values.contains("app42_token"));
    EXPECT_TRUE(store.values.contains("app42_name"));
    EXPECT_TRUE(store.values.contains("enableMusic"));
}

TEST(RunMode, DerivedFromTheDevice) {
    const Settings settings = Settings::defaults();
    platform::DeviceFacts phone;
    phone.manufacturer = "Android Linux";
    phone.programAddress = "app:/tobrello";
    phone.screenWidth = 1280;
    phone.screenHeight = 720;
    phone.dotsPerInch = 200;  // a diagonal of about 7.3 inches
    RunMode mode = RunMode::derive(phone, settings, {});
    EXPECT_TRUE(mode.isAndroid && mode.isMobile && mode.isLocal);
    EXPECT_FALSE(mode.debug);
    EXPECT_TRUE(mode.phoneLandscape());
    EXPECT_EQ(mode.levelMax, 209);
    EXPECT_EQ(mode.marketType, "google_play");

    phone.dotsPerInch = std::hypot(1280.0, 720.0) / 6;  // exactly six inches is portrait
    EXPECT_FALSE(RunMode::derive(phone, settings, {}).phoneLandscape());

    platform::DeviceFacts desktop;
    desktop.programAddress = "file:///home/player/tobrello";
    mode = RunMode::derive(desktop, settings, {});
    EXPECT_TRUE(mode.debug);
    EXPECT_EQ(mode.levelMax, 161);

    platform::DeviceFacts page;
    page.programAddress = "http://127.0.0.1/play/";
    mode = RunMode::derive(page, settings, parseQuery("console&language=fr_FR"));
    EXPECT_FALSE(mode.debug || mode.testServer);
    EXPECT_TRUE(mode.enableConsole);
    EXPECT_EQ(mode.marketType, "facebook");
}

TEST(RunMode, ReadsAQuery) {
    const LaunchParameters parameters = parseQuery("?replay=a%2Bb&x&edit=12&name=A+B&=skip");
    EXPECT_EQ(parameters.at("replay"), "a+b");
    EXPECT_EQ(parameters.at("x"), "");
    EXPECT_EQ(parameters.at("edit"), "12");
    EXPECT_EQ(parameters.at("name"), "A B");
    EXPECT_EQ(parameters.size(), 4u);
}
