// Locale files as a damaged or foreign asset folder might hold them: the language is chosen with the file
// as its document, and every text it holds is filled in, given its plural forms and decoded as the screens
// do. The input is the file, a NUL byte, then the language tag asked for.
#include <cstdint>
#include <string>

#include "Broken.h"
#include "SplitInput.h"
#include "engine/text/Utf8.h"
#include "game/core/Language.h"
#include "game/screens/GoalRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::SplitInput input(data, size);
    const std::string file(input.file);
    core::Language language([&file](std::string_view) { return &file; }, "", "en_US");
    if (!language.changeLanguage(input.rest)) return 0;
    const std::string& chosen = language.language();
    bool known = false;
    for (std::string_view locale : core::Texts::locales) known = known || locale == chosen;
    if (!known) fuzz::broken("a language without a locale file");
    for (const xml::Element& element : language.languageTextsXML()->children) {
        const std::string text = language.languageTexts(element.name);
        for (int n : {0, 1, 2, 5, 21}) (void)engine::text::decodeUtf8(screens::setEnding(text, n));
        (void)core::fillIn(text, "12", "3");
    }
    return 0;
}
