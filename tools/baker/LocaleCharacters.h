// The characters that the texts of the locale files hold, each with the first file it comes from, for the
// fonts that must draw them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using CharacterSources = std::map<char32_t, std::string>;

// Line breaks and tabs are left out: no font draws them. Throws BakeError naming a file that is missing or malformed.
CharacterSources localeCharacters(const std::filesystem::path& folder, const std::vector<std::string>& locales);
void addCharacters(CharacterSources& into, std::u32string_view text, std::string_view source);

}  // namespace baker
