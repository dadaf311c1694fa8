// Numbers in the text of asset files, read the same way in every locale and without exceptions.
#pragma once

#include <string_view>

namespace engine {

// The whole text must be the number; false (and `out` untouched) otherwise.
bool parseInt(std::string_view text, int& out);
bool parseFloat(std::string_view text, float& out);

}  // namespace engine
