/*
 * Gathers the characters of the locale texts into a map that remembers one source file for each,
 * which lets a later message say where a character is needed.
 */
#include "tools/baker/LocaleCharacters.h"

#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/Utf8.h"
#include "tools/baker/XmlScanner.h"

namespace baker {

void addCharacters(CharacterSources& into, std::u32string_view text, std::string_view source) {
    for (char32_t c : text) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        // emplace leaves an existing entry alone, so the order of `locales` decides which file is
        // named.
        into.emplace(c, std::string(source));
    }
}

CharacterSources localeCharacters(const std::filesystem::path& folder, const std::vector<std::string>& locales) {
    CharacterSources found;
    for (const auto& locale : locales) {
        auto file = locale + ".xml";
        auto xml = readFile(folder / file);
        // Thrown outside the try block, so that the file name is not put in front twice.
        if (!xml) throw BakeError("locale " + file + ": cannot be read");
        try {
            XmlScanner scanner(*xml);
            for (const auto& entry : scanner.children(scanner.root())) {
                addCharacters(found, utf8::decode(scanner.text(entry.contentBegin, entry.contentEnd)), file);
            }
        } catch (const BakeError& error) {
            throw BakeError("locale " + file + ": " + error.what());
        }
    }
    return found;
}

}  // namespace baker
