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

// Keeps stored values in a public map, so a test can plant a value without going through Options
// and can look at exactly what Options wrote.
class MemoryStore : public platform::Store {
public:
    // A key that was never set gives nullopt, not an empty text, so a caller can tell the two
    // apart and knows when to fall back on its default.
    std::optional<std::string> get(std::string_view key) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    // The view is copied into a string of the map's own, because the characters behind it may be
    // gone once the call returns.
    void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
    void remove(std::string_view key) override { values.erase(std::string(key)); }
    void flush() override {}
    std::map<std::string, std::string> values;
};

}  // namespace

// override reads a whole settings text and set takes one key with its raw value. Both answer with
// an empty string on success and with a message on failure, which is why results are compared with
// "" here.
TEST(Settings, OverridesAndErrorsNameTheKey) {
    Settings settings = Settings::defaults();
    EXPECT_EQ(settings.text("game_host"), "");
    EXPECT_EQ(settings.override("game_host = \"http://127.0.0.1:9/\"\nlocal_server_port = 8080", "test.toml"), "");
    EXPECT_EQ(settings.text("game_host"), "http://127.0.0.1:9/");
    EXPECT_EQ(settings.integer("local_server_port"), 8080);

    // Messages are searched for a fragment instead of being compared whole, so the wording around
    // it may change without breaking the test.
    EXPECT_NE(settings.override("no_such_key = 1", "test.toml").find("unknown setting no_such_key"), std::string::npos);
    EXPECT_NE(settings.override("local_server_port = \"x\"", "test.toml").find("must be a whole number"),
              std::string::npos);
    EXPECT_NE(settings.override("app_id = 5", "test.toml").find("must be a text"), std::string::npos);
    // A key given twice in one text is refused, and the line named is that of the repeat, here 2.
    EXPECT_NE(settings.override("app_id = \"a\"\napp_id = \"b\"", "test.toml").find("test.toml:2"), std::string::npos);
    EXPECT_EQ(settings.set("app_id", "other"), "");
    EXPECT_EQ(settings.text("app_id"), "other");
    // set takes its value without quotes, as "other" above shows, but the value must still fit the
    // type of the key.
    EXPECT_NE(settings.set("local_server_port", "abc"), "");
    // A launch argument sets its own key only.
    EXPECT_NE(settings.set("local_server_port", "1\ngame_host = \"x\""), "");
    // Still the address from the first override: the second line inside the value was not read as
    // an assignment.
    EXPECT_EQ(settings.text("game_host"), "http://127.0.0.1:9/");
    // An unknown key throws where game_host, known but unset, gave an empty text, so a misspelled
    // key in the code can't pass for an empty setting.
    EXPECT_THROW(settings.text("missing"), std::logic_error);
}

// Only the flat grammar settings files are written in reaches the TOML reader; anything else is refused with
// its line and what is wrong, and leaves the settings as they were.
TEST(Settings, RefusesWhatSettingsFilesNeverHold) {
    using namespace std::string_literals;
    struct Case {
        // A std::string and not a const char*, because one case holds a zero byte that would cut a
        // C string short. That case carries the s suffix, which keeps its full length.
        std::string text;
        int line;
        const char* what;
    };
    const Case refused[] = {
        {"game_host = \"x\"\n[servers]", 2, "section"},
        {"a = 1\n [[\n\"\"", 2, "section"},
        {"\"game_host\" = \"x\"", 1, "without quotes"},
        {"game_host", 1, "\"=\""},
        {"game_host = ", 1, "no value"},
        {"p = {", 1, "text in double quotes or a whole number"},
        {"a = 1\np=[}", 2, "text in double quotes or a whole number"},
        {"fan_page = '''x'''", 1, "text in double quotes or a whole number"},
        {"fan_page = \"\"\"x\"\"\"", 1, "after the value"},
        {"local_server_port = 1.5", 1, "whole number"},
        {"local_server_port = 1_000", 1, "whole number"},
        {"local_server_port = 0x10", 1, "whole number"},
        {"local_server_port = 010", 1, "zero"},
        {"local_server_port = 1234567890123456789", 1, "digits"},
        {"local_server_port = true", 1, "whole number"},
        {"\nc = 1979-05-27", 2, "whole number"},
        {"c=3-----m--e 2#", 1, "whole number"},
        {"app_id = \"x\" 5", 1, "after the value"},
        {"app_id = \"x", 1, "not closed"},
        {"app_id = \"x\n\"", 1, "not closed"},
        {"a = \"\\\xce\xa9\"", 1, "backslash"},
        {"a = \"\\u00e9\"", 1, "backslash"},
        {"a = \"\\", 1, "backslash"},
        {"\xce\xa4 = 1", 1, "comment or name = value"},
        {"a.b = 1", 1, "\"=\""},
        {"# \xce\xa9\napp_id = \"\\\"\" \xce\xa4", 2, "after the value"},
        {"app_id = \"\0\""s, 1, "control"},
        {"# a\rb", 1, "control"},
        {"app_id = \"\x7f\"", 1, "control"},
        {"app_id = \"\xc3\"", 1, "UTF-8"},
        {"# \xc0\xaf", 1, "UTF-8"},
        {"# \xed\xa0\x80", 1, "UTF-8"},
        {"# \xf4\x90\x80\x80", 1, "UTF-8"},
        {"\xef\xbb\xbf"
         "app_id = \"x\"",
         1, "comment or name = value"},
    };
    // One object goes through all the cases, so anything a refused text left behind would still be
    // there for the check after the loop.
    Settings settings = Settings::defaults();
    for (const Case& c : refused) {
        const std::string error = settings.override(c.text, "test.toml");
        EXPECT_NE(error.find(fmt::format("test.toml:{}: ", c.line)), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << c.text << ": " << error;
    }
    // Several refused texts gave app_id a value, some with the mistake after it, as in "x" 5. The
    // default surviving shows that none of them was applied in part.
    EXPECT_EQ(settings.text("app_id"), "tobrello");

    // Comments, blanks, Windows line ends, escapes and any well-formed character inside texts and comments.
    EXPECT_EQ(settings.override("# caf\xc3\xa9\r\n\t\r\n  app_id=\"\xce\xa9 \\\"\\t\"# \xf0\x9f\x8d\xa3\r\n"
                                "local_server_port = -0#\nmap_reset_count = +7\t\nmap_quiet_count = 123456789012345678",
                                "test.toml"),
              "");
    // After C++ has read the literal, the settings text holds a backslash before the quote and
    // before the t. These come back as a plain quote and a tab.
    EXPECT_EQ(settings.text("app_id"), "\xce\xa9 \"\t");
    // Minus zero reads as 0, and a # right after the digit starts a comment without a space
    // between.
    EXPECT_EQ(settings.integer("local_server_port"), 0);
    EXPECT_EQ(settings.integer("map_reset_count"), 7);
    // Eighteen digits are accepted while the nineteen in the refused list are not. The value is
    // far beyond 32 bits, so integer must return a 64-bit type.
    EXPECT_EQ(settings.integer("map_quiet_count"), 123456789012345678);
    EXPECT_EQ(settings.override("", "test.toml"), "");
}

// The language part decides first: "en-RU" stays English. The region counts when the language is
// unknown, so "xx-FR" gives French, and when neither helps, as with "zh-CN" or an empty tag,
// English is taken. Case matters: "tr" is Turkish but "TR" is not recognised.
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
    // The Spanish document has the element shareWallValentines but leaves it empty, so the
    // fallback is tested for an empty text and not just for an absent one.
    auto es = xml::parse("<locale><level> Nivel </level><shareWallValentines/></locale>");
    auto en = xml::parse("<locale><level>Level</level><shareWallValentines>Love</shareWallValentines></locale>");
    texts.load("es_ES", *es.root, *en.root);
    // The spaces around " Nivel " in the document are trimmed.
    EXPECT_EQ(texts.text("level"), "Nivel");
    EXPECT_EQ(texts.text("shareWallValentines"), "Love");
    // hasOwn asks about the chosen locale alone, so it is false here although text has just found
    // the English wording.
    EXPECT_FALSE(texts.hasOwn("shareWallValentines"));
    EXPECT_EQ(texts.text("missing"), "");
    // NNN takes the first value and MMM the second.
    EXPECT_EQ(fillIn("Collect NNN points in MMM seconds", "500", "60"), "Collect 500 points in 60 seconds");
}

TEST(Options, DefaultsAreStoredAndKeysFollowThePlayer) {
    MemoryStore store;
    Options options(store, "app");
    EXPECT_EQ(options.get("enableSound", "1"), "1");
    // Reading with a default also writes that default to the store, whereas the read without one
    // below leaves no trace there.
    EXPECT_EQ(store.values.at("enableSound"), "1");
    EXPECT_EQ(options.get("missing"), std::nullopt);
    EXPECT_FALSE(store.values.contains("missing"));
    // The key is the prefix, the player's id and the ending joined, so a guest with an empty id
    // shares the plain "app_token".
    EXPECT_EQ(options.userKey("", "_token"), "app_token");
    EXPECT_EQ(options.userKey("42", "_token"), "app42_token");

    // A negative number, no number, one above the limit of 1000 (and too big for 32 bits), and
    // digits with a letter behind them: each gives the default 5, not a clamped or partly read
    // value.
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
    // Clearing player 42 removes the remembered id and the token, but keeps the name and the
    // settings that aren't tied to a player.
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
    // The diagonal is sqrt(1280² + 720²), about 1469 dots, and 1469 / 200 is about 7.3.
    phone.dotsPerInch = 200;  // a diagonal of about 7.3 inches
    RunMode mode = RunMode::derive(phone, settings, {});
    EXPECT_TRUE(mode.isAndroid && mode.isMobile && mode.isLocal);
    EXPECT_FALSE(mode.debug);
    EXPECT_TRUE(mode.phoneLandscape());
    EXPECT_EQ(mode.levelMax, 209);
    EXPECT_EQ(mode.marketType, "google_play");

    // About 1469 / 6, or 245 dots per inch. Landscape needs a diagonal strictly above six inches,
    // so this pins the edge of the rule.
    phone.dotsPerInch = std::hypot(1280.0, 720.0) / 6;  // exactly six inches is portrait
    EXPECT_FALSE(RunMode::derive(phone, settings, {}).phoneLandscape());

    platform::DeviceFacts desktop;
    // No manufacturer or screen is set here, so the file address is the one fact given. It is
    // enough to turn debug on, which the app:/ address above did not do.
    desktop.programAddress = "file:///home/player/tobrello";
    mode = RunMode::derive(desktop, settings, {});
    EXPECT_TRUE(mode.debug);
    EXPECT_EQ(mode.levelMax, 161);

    platform::DeviceFacts page;
    page.programAddress = "http://127.0.0.1/play/";
    // The query has no leading question mark, and console stands without a value: being present is
    // enough to switch the console on.
    mode = RunMode::derive(page, settings, parseQuery("console&language=fr_FR"));
    EXPECT_FALSE(mode.debug || mode.testServer);
    EXPECT_TRUE(mode.enableConsole);
    EXPECT_EQ(mode.marketType, "facebook");
}

TEST(RunMode, ReadsAQuery) {
    // A plus must become a space before %2B is decoded. In the other order "a%2Bb" would end up as
    // "a b" instead of "a+b".
    const LaunchParameters parameters = parseQuery("?replay=a%2Bb&x&edit=12&name=A+B&=skip");
    EXPECT_EQ(parameters.at("replay"), "a+b");
    EXPECT_EQ(parameters.at("x"), "");
    EXPECT_EQ(parameters.at("edit"), "12");
    EXPECT_EQ(parameters.at("name"), "A B");
    // Five pairs went in and four remain: x is kept with an empty value, but the pair with an
    // empty name is dropped.
    EXPECT_EQ(parameters.size(), 4u);
}
