// A small asset folder with every file that start-up loads: one-colour pictures, atlases and fonts that
// name them, the game's own locale files and silent sounds. Tests take files out or spoil them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class AssetFixture {
public:
    explicit AssetFixture(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    void remove(const std::string& file) const;
    void spoil(const std::string& file) const;

private:
    void picture(const std::string& file, int w, int h) const;
    void atlas(const std::string& name, const std::vector<std::string>& pictures) const;
    void font(const std::string& name) const;
    void sound(const std::string& file) const;
    void text(const std::string& file, const std::string& content) const;

    std::filesystem::path folder_;
};
