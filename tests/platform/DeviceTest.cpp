/*
 * Checks the facts built for a device kind, a language list and an optional screen size, and the
 * language list read from the locale variables. The facts are judged through small helpers that
 * search their texts and work out the screen's diagonal, so the cases state what a reader of the
 * facts would conclude. The locale cases change the process's real environment, which a scoped
 * helper puts back after each row.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/Device.h"

using platform::deviceFactsFor;

namespace {

double diagonalInches(const platform::DeviceFacts& facts) {
    return std::hypot(facts.screenWidth / facts.dotsPerInch, facts.screenHeight / facts.dotsPerInch);
}
bool isPhone(const platform::DeviceFacts& facts) {
    return facts.manufacturer.find("Android") != std::string::npos ||
           facts.manufacturer.find("iOS") != std::string::npos;
}
bool installed(const platform::DeviceFacts& facts) {
    return facts.programAddress.find("app:") != std::string::npos;
}

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        // The old value is copied into a string before the variable changes, because the pointer
        // from getenv may not outlive the next setenv. A variable that was not set is kept as
        // nullopt, so it is later unset rather than left empty.
        if (const char* old = std::getenv(name)) {
            saved_.emplace_back(name, old);
        } else {
            saved_.emplace_back(name, std::nullopt);
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() {
        // Newest first matters when one name was set twice: the value saved first is then put back
        // last, and that is the original one.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? ::setenv(it->first.c_str(), it->second->c_str(), 1) : ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(DeviceFacts, EachKindIsWhatTheGameTellsApart) {
    struct Case {
        const char* kind;
        const char* manufacturerHas;
        bool phone, installed;
    };
    for (auto c : {Case{"android", "Android", true, true}, Case{"ios", "iOS", true, true},
                   Case{"web", "", false, false}, Case{"developer", "", false, false}}) {
        SCOPED_TRACE(c.kind);
        auto facts = deviceFactsFor(c.kind, {"fr-FR", "fr"});
        EXPECT_EQ(facts.kind, c.kind);
        // An empty text is found in any string, so for web and developer it is the isPhone check
        // that tells the manufacturer apart.
        EXPECT_NE(facts.manufacturer.find(c.manufacturerHas), std::string::npos);
        EXPECT_EQ(isPhone(facts), c.phone);
        EXPECT_EQ(installed(facts), c.installed);
        EXPECT_EQ(facts.languages, (std::vector<std::string>{"fr-FR", "fr"}));
        if (c.phone) {
            EXPECT_EQ(facts.screenWidth, 1280);
            EXPECT_EQ(facts.screenHeight, 720);
            EXPECT_GT(diagonalInches(facts), 6.0);  // a phone that big plays in landscape
        }
    }
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(deviceFactsFor("web", {}).programAddress.rfind("http", 0), 0u);  // a page has a web address
    EXPECT_EQ(deviceFactsFor("toaster", {}).kind, "");
}

TEST(DeviceFacts, AGivenSizeMakesAPhoneOfThatShape) {
    struct Case {
        const char* kind;
        int width, height;
        bool landscape;  // above 6 inches
    };
    // Tall sizes are phones held upright, however many pixels; wide ones keep the built-in 6.7 inches.
    for (auto c : {Case{"android", 720, 1280, false}, Case{"ios", 1440, 2560, false}, Case{"android", 375, 667, false},
                   Case{"ios", 1280, 720, true}, Case{"android", 800, 480, true}, Case{"android", 900, 900, true}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        auto facts = deviceFactsFor(c.kind, {"fr"}, {c.width, c.height});
        EXPECT_EQ(facts.screenWidth, c.width);
        EXPECT_EQ(facts.screenHeight, c.height);
        // The density has to follow the pixels. 1440x2560 has a diagonal of about 2937 pixels and
        // stays within 6 inches only above some 489 dots per inch, while 800x480, about 933
        // pixels, passes 6 inches only below about 155. A square counts as landscape.
        EXPECT_EQ(diagonalInches(facts) > 6.0, c.landscape) << diagonalInches(facts);
        EXPECT_EQ(facts.languages, std::vector<std::string>{"fr"});
    }
    // The default window's size changes nothing, and a page or a desktop keeps its facts.
    const auto sized = deviceFactsFor("android", {}, {1280, 720}), plain = deviceFactsFor("android", {});
    EXPECT_DOUBLE_EQ(sized.dotsPerInch, plain.dotsPerInch);
    for (const char* kind : {"web", "developer"}) {
        const auto page = deviceFactsFor(kind, {}, {720, 1280}), unsized = deviceFactsFor(kind, {});
        EXPECT_EQ(page.screenWidth, unsized.screenWidth) << kind;
        EXPECT_EQ(page.screenHeight, unsized.screenHeight) << kind;
        EXPECT_EQ(page.dotsPerInch, unsized.dotsPerInch) << kind;
    }
}

TEST(DeviceFacts, SystemLanguagesFollowTheLocaleVariablesInOrder) {
    struct Case {
        const char *language, *all, *messages, *lang;
        std::vector<std::string> expected;
    };
    // LANGUAGE comes first and may list several, with empty entries skipped. After it comes the
    // first non-empty one of LC_ALL, LC_MESSAGES and LANG. Encoding and modifier are cut off,
    // repeats are dropped, and POSIX adds nothing: "it::it_IT" with LANG "it" gives it, it-IT.
    std::vector<Case> cases = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de-DE"}},
        {"fr_FR:fr:en", nullptr, nullptr, "de_DE.UTF-8", {"fr-FR", "fr", "en", "de-DE"}},
        {nullptr, "tr_TR.UTF-8@latin", "ja_JP", "de_DE", {"tr-TR"}},
        {"", "", "ru_RU", "C.UTF-8", {"ru-RU"}},
        {"it::it_IT", nullptr, nullptr, "it", {"it", "it-IT"}},
        {nullptr, nullptr, nullptr, "POSIX", {}},
    };
    for (auto& c : cases) {
        // Made anew for each row, so its destructor restores the variables before the next row.
        // All four are set or unset, or the machine's own locale would leak into the result.
        Environment environment;
        environment.set("LANGUAGE", c.language);
        environment.set("LC_ALL", c.all);
        environment.set("LC_MESSAGES", c.messages);
        environment.set("LANG", c.lang);
        EXPECT_EQ(platform::systemLanguages(), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
    }
}
