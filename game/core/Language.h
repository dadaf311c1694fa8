// The language of the game: the locale chosen from a language tag (or forced by a launch parameter), and its
// locale documents, taken from the asset loader once the first queue has brought them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/Xml.h"
#include "game/core/Texts.h"

namespace core {

class Language {
public:
    // The text of a loaded file by its short name ("en_US"), or null.
    using DocumentSource = std::function<const std::string*(std::string_view name)>;
    // `forced` is the launch parameter `language` ("" when not given); `deviceLanguage` what the
    // platform reports until the first choice.
    Language(DocumentSource documents, std::string forced, std::string deviceLanguage);

    // Chooses the locale for `tag` (the forced one wins) and takes its documents when they are loaded;
    // when they are not, the texts held before stay and only the code changes. Returns false then.
    bool changeLanguage(std::string_view tag);
    // The locale that changeLanguage(tag) would choose.
    std::string localeFor(std::string_view tag) const;

    // The chosen locale code, or the device's language before the first choice.
    const std::string& language() const { return language_; }
    const Texts& texts() const { return texts_; }
    bool loaded() const { return texts_.loaded(); }
    std::string languageTexts(std::string_view key) const { return texts_.text(key); }
    // The chosen locale's document, for the parts that read their own keys from it; null before any.
    const xml::Element* languageTextsXML() const { return current_ ? &*current_ : nullptr; }

private:
    std::optional<xml::Element> read(std::string_view code) const;

    DocumentSource documents_;
    std::string forced_;
    std::string language_;
    Texts texts_;
    std::optional<xml::Element> current_;
};

}  // namespace core
