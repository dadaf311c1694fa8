/*
 * Copies the real pictures, atlases and fonts of five names into the fixture's temporary folder.
 */
#include "EditorFixture.h"

#include <filesystem>

namespace fs = std::filesystem;

EditorFixture::EditorFixture() {
    for (const std::string name : {"items", "wins", "menu", "goldn", "gold"}) {
        for (const auto& file : fs::directory_iterator(ASSETS_DIR)) {
            const std::string base = file.path().filename().string();
            // A name like goldn.png matches both "goldn" and "gold", so the second copy must
            // overwrite.
            if (base.rfind(name, 0) == 0 &&
                (file.path().extension() == ".png" || base == name + ".xml" || base == name + ".fnt"))
                fs::copy_file(file.path(), folder.path() / base, fs::copy_options::overwrite_existing);
        }
    }
}
