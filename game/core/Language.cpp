/*
 * Turns a language tag into a locale code, then parses that locale's document and the English one
 * from the injected source and hands both to the texts. Only the code changes unless both parse,
 * so a broken English document holds back the other locales too.
 */
#include "game/core/Language.h"

#include "platform/Log.h"

namespace core {

Language::Language(DocumentSource documents, std::string forced, std::string deviceLanguage)
    : documents_(std::move(documents)), forced_(std::move(forced)), language_(std::move(deviceLanguage)) {}

std::optional<xml::Element> Language::read(std::string_view code) const {
    const std::string* text = documents_ ? documents_(code) : nullptr;
    if (!text) return std::nullopt;
    xml::Document document = xml::parse(*text);
    if (!document.ok()) {
        platform::logError("locale/{}.xml: {}", code, document.error);
        return std::nullopt;
    }
    return std::move(document.root);
}

std::string Language::localeFor(std::string_view tag) const {
    return Texts::chooseLocale(forced_.empty() ? tag : forced_);
}

bool Language::changeLanguage(std::string_view tag) {
    language_ = localeFor(tag);
    auto current = read(language_);
    // When English itself is chosen, its document is parsed once and copied.
    auto english = language_ == "en_US" ? current : read("en_US");
    if (!current || !english) return false;
    texts_.load(language_, *current, *english);
    current_ = std::move(current);
    return true;
}

}  // namespace core
