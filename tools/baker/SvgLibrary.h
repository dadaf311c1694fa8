// The shared definitions of assets/pictures/library/*.svg (filters, ramps, symbols), and the making of a source
// self-contained by copying in the definitions it refers to.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

class SvgLibrary {
public:
    // Every *.svg of `folder`, in name order. Throws BakeError for an unreadable file or an id defined twice.
    static SvgLibrary load(const std::filesystem::path& folder);
    // Adds the <defs> children of one file; `label` names it in messages.
    void add(std::string_view label, std::string_view svg);

    // `source` with the definitions it needs, directly or through other definitions, put at the top of its root.
    // An id the source defines itself wins over the library's. Throws BakeError "LABEL: no definition of #id".
    std::string compose(std::string_view source, std::string_view label) const;

    // What a piece of SVG refers to by `url(#id)` or `href="#id"`, and the ids it defines.
    static std::set<std::string> references(std::string_view svg);
    static std::set<std::string> ids(std::string_view svg);
    // The other files a source draws in with <image href="...">, relative to its folder.
    static std::vector<std::string> imageFiles(std::string_view svg);

private:
    struct Definition {
        std::string text;
        std::set<std::string> references;
        std::size_t order = 0;
        std::string file;
    };
    std::map<std::string, Definition, std::less<>> definitions_;
};

}  // namespace baker
