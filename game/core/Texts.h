// The texts of the game in the chosen language: choosing the locale from a language tag, and the text of a key
// with the English text as fallback. "NNN" and "MMM" stay in the texts for their callers to fill in.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/xml/Xml.h"

namespace core {

class Texts {
public:
    // The locale codes there are files for.
    static constexpr std::string_view locales[] = {"en_US", "ru_RU", "fr_FR", "de_DE",
                                                   "es_ES", "it_IT", "tr_TR", "jp_JP"};

    // The locale for a tag such as "en", "pt-BR" or "fr_FR"; "en_US" when no rule matches.
    static std::string chooseLocale(std::string_view tag);

    // Takes the chosen locale's document and the English one (element per key under the root).
    void load(std::string locale, const xml::Element& current, const xml::Element& english);
    bool loaded() const { return loaded_; }
    const std::string& locale() const { return locale_; }

    // The key's text in the chosen language, else in English, else "" (also before anything is loaded).
    std::string text(std::string_view key) const;
    // Whether the chosen language itself has a text for the key (not the English fallback).
    bool hasOwn(std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    static Table tableOf(const xml::Element& root);
    Table current_, english_;
    std::string locale_ = "en_US";
    bool loaded_ = false;
};

// Puts `value` in place of every "NNN" (and `second` in place of "MMM").
std::string fillIn(std::string text, std::string_view value, std::string_view second = "");

}  // namespace core
