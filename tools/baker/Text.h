// Splitting and trimming of the plain-text tables the baker reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker::text {

std::vector<std::string> split(std::string_view line, char separator);
std::string_view trim(std::string_view text);
// False when `text` is not wholly a number.
bool toInt(std::string_view text, int& out);
bool toDouble(std::string_view text, double& out);

}  // namespace baker::text
