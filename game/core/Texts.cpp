/*
 * Picks a locale for a language tag and answers text keys from two tables, the chosen language's
 * and the English one. load fills both tables; until then a lookup gives an empty string without a
 * warning. An empty entry in the chosen language counts as missing, so the English text takes its
 * place.
 */
#include "game/core/Texts.h"

#include "platform/Log.h"

namespace core {

namespace {

struct Rule {
    std::string_view part;
    std::string_view locale;
};

// By the language part first, then by the country part; the first match wins.
constexpr Rule languageRules[] = {{"ru", "ru_RU"}, {"uk", "ru_RU"}, {"be", "ru_RU"}, {"fr", "fr_FR"},
                                  {"tr", "tr_TR"}, {"de", "de_DE"}, {"es", "es_ES"}, {"pt", "es_ES"},
                                  {"it", "it_IT"}, {"ja", "jp_JP"}, {"jp", "jp_JP"}};
constexpr Rule countryRules[] = {{"FR", "fr_FR"}, {"TR", "tr_TR"}, {"DE", "de_DE"}, {"ES", "es_ES"},
                                 {"PT", "es_ES"}, {"IT", "it_IT"}, {"JP", "jp_JP"}};

std::string_view match(const auto& rules, std::string_view part) {
    for (const Rule& rule : rules) {
        if (rule.part == part) return rule.locale;
    }
    return {};
}

void replaceAll(std::string& text, std::string_view mark, std::string_view value) {
    // The search goes on behind the inserted value, so a value that itself contains the mark does
    // not loop forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

}  // namespace

std::string Texts::chooseLocale(std::string_view tag) {
    // The underscore wins over the hyphen as separator; without either, the whole tag is the
    // language. "en-FR" has no rule for "en", so the country "FR" gives "fr_FR", while "pt-BR" is
    // settled by "pt" as "es_ES".
    const size_t split = tag.find('_') != std::string_view::npos ? tag.find('_') : tag.find('-');
    const std::string_view language = tag.substr(0, split);
    const std::string_view country = split == std::string_view::npos ? std::string_view() : tag.substr(split + 1);
    if (auto locale = match(languageRules, language); !locale.empty()) return std::string(locale);
    if (auto locale = match(countryRules, country); !locale.empty()) return std::string(locale);
    return "en_US";
}

Texts::Table Texts::tableOf(const xml::Element& root) {
    Table table;
    // emplace keeps the first of two elements with the same name.
    for (const xml::Element& element : root.children) table.emplace(element.name, xml::trim(element.text));
    return table;
}

void Texts::load(std::string locale, const xml::Element& current, const xml::Element& english) {
    locale_ = std::move(locale);
    current_ = tableOf(current);
    english_ = tableOf(english);
    loaded_ = true;
}

std::string Texts::text(std::string_view key) const {
    auto own = current_.find(key);
    if (own != current_.end() && !own->second.empty()) return own->second;
    // Every file carries every key, an empty one where the language has no text; a key that is not there at
    // all is a text the locale files lack.
    if (loaded_ && own == current_.end()) platform::logWarning("no text {} in locale {}", key, locale_);
    if (auto fallback = english_.find(key); fallback != english_.end()) return fallback->second;
    return {};
}

bool Texts::hasOwn(std::string_view key) const {
    auto own = current_.find(key);
    return own != current_.end() && !own->second.empty();
}

std::string fillIn(std::string text, std::string_view value, std::string_view second) {
    // The first value goes in before "MMM" is looked for, so an "MMM" inside it is replaced too.
    replaceAll(text, "NNN", value);
    replaceAll(text, "MMM", second);
    return text;
}

}  // namespace core
