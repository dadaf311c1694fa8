// Server tokens: random, handed to the player once, and kept only as their hash.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// 32 random bytes as 64 hex digits.
std::string newToken();
// The token's BLAKE2b-256 hash as hex: what the database keeps and looks up.
std::string tokenHash(std::string_view token);

}  // namespace standin
