// Every text key that the code names is in all eight shipped locale files. Keys put together at run time
// ("shopTab" + tab + "Title") and those in tables are asked for by the tours of ShippedPicturesTest, which
// fail on a key that a locale lacks.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/xml/Xml.h"
#include "game/core/Texts.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The calls that take a text key (not their definitions); the key is any whole string literal in the call's
// statement.
const std::regex keyCall(R"((?:^|[^:])\b(?:languageTexts|createLanguageSpriteByKey|kit_?\.text)\()");
// A key the code only uses after asking whether the language has it.
const std::regex optionalKey(R"rx(hasOwn\("([A-Za-z0-9_-]+)"\))rx");
// A literal that is no part of a sum.
const std::regex wholeLiteral(R"rx((^|[^+\s])\s*"([A-Za-z0-9_-]+)"\s*(?=[^+\s]|$))rx");

struct Keys {
    std::set<std::string> named, optional;
};

void scan(const std::string& source, Keys& keys) {
    for (std::sregex_iterator it(source.begin(), source.end(), optionalKey), end; it != end; ++it)
        keys.optional.insert((*it)[1]);
    for (std::sregex_iterator it(source.begin(), source.end(), keyCall), end; it != end; ++it) {
        const size_t from = static_cast<size_t>(it->position() + it->length());
        const std::string statement = source.substr(from, source.find(';', from) - from);
        for (std::sregex_iterator lit(statement.begin(), statement.end(), wholeLiteral); lit != end; ++lit)
            keys.named.insert((*lit)[2]);
    }
}

Keys codeKeys() {
    Keys keys;
    for (const char* folder : {"game", "connection"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
            if (entry.path().extension() == ".cpp") scan(readText(entry.path()), keys);
        }
    }
    return keys;
}

std::set<std::string> localeKeys(std::string_view locale) {
    const fs::path file = fs::path(ASSETS_DIR) / "locale" / (std::string(locale) + ".xml");
    const auto document = xml::parse(readText(file));
    std::set<std::string> keys;
    if (!document.ok()) return keys;
    for (const xml::Element& element : document.root->children) keys.insert(element.name);
    return keys;
}

TEST(ShippedTexts, TheScanFindsWholeKeysOnly) {
    Keys keys;
    scan(R"(kit_.text("buttonPlay"); languageTexts("shopItem-" + name); createLanguageSpriteByKey({1, 2}, "tab" + n);
            if (texts().hasOwn("extra")) x = languageTexts("extra") + "\n";
            ContainerPtr TextSprites::createLanguageSpriteByKey(Box b) { return make(b, "gold"); })",
         keys);
    EXPECT_THAT(keys.named, testing::UnorderedElementsAre("buttonPlay", "extra"));
    EXPECT_THAT(keys.optional, testing::ElementsAre("extra"));
}

TEST(ShippedTexts, EveryKeyTheCodeNamesIsInEveryLocale) {
    const Keys keys = codeKeys();
    ASSERT_GT(keys.named.size(), 30u) << "the scan found too few keys to be reading the code";
    for (std::string_view locale : core::Texts::locales) {
        const std::set<std::string> shipped = localeKeys(locale);
        ASSERT_FALSE(shipped.empty()) << locale << ".xml is not baked or does not parse";
        for (const std::string& key : keys.named) {
            EXPECT_TRUE(keys.optional.contains(key) || shipped.contains(key)) << key << " is not in " << locale;
        }
    }
}

}  // namespace
