// Reads a folder's pictures.tsv: a header naming the columns, then one row per picture.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/baker/PictureRow.h"

namespace baker {

class PictureTable {
public:
    // `folder` holds pictures.tsv and the sources it names. Throws BakeError naming the file and line at fault.
    static std::vector<PictureRow> read(const std::filesystem::path& folder);
    static std::vector<PictureRow> parse(std::string_view text, const std::filesystem::path& folder);
    // Every assets/pictures/*/pictures.tsv, folders in name order.
    static std::vector<PictureRow> readAll(const std::filesystem::path& picturesRoot);
};

}  // namespace baker
