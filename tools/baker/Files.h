// Whole-file reads and writes; writes leave a file untouched when its bytes would not change, so timestamps stay.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

// Empty when the file is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
// Throws BakeError naming the file when it cannot be written; makes missing folders.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
// True when the file was written.
bool writeIfChanged(const std::filesystem::path& path, std::string_view bytes);

}  // namespace baker
