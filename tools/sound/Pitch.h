// Note names (C4 is middle C, key 60) and the names of the drum kit's keys.
#pragma once

#include <optional>
#include <string_view>

namespace sound {

// "A4", "F#3", "Bb5", or a key number written "k60"; nothing when the word is none of these.
std::optional<int> parseKey(std::string_view word);
// A drum of the General MIDI kit by our short name ("kick", "woodhi"), or a key as above.
std::optional<int> parseDrum(std::string_view word);
double keyToHertz(double key);

}  // namespace sound
