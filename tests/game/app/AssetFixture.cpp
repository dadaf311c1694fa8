/*
 * Builds a complete set of tiny game assets in a folder that the caller provides, and lets a test
 * damage it afterwards. The constructor does all the writing: it makes the subfolders, then has
 * one helper for each kind of file write the pictures, atlases, fonts and sounds. Atlases and
 * fonts are pairs, an image and a text that names it, so both go through the picture and text
 * helpers. The folder's path is the only state, so removing or spoiling a file takes effect only
 * if it happens before the game loads it.
 */
#include "AssetFixture.h"

#include <fstream>

#include <fmt/format.h>

// A copy of its own: the game links the local server, which has one too.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "game/core/AssetQueues.h"

namespace {

// The one size behind pictures, atlas cells, glyphs and font metrics, so that images and the texts
// describing them agree.
constexpr int side = 8;

// The image writer may hand over an image in several pieces; each is appended to the stream that
// comes in as context.
void writeBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::ofstream*>(context);
    out->write(static_cast<const char*>(data), size);
}

}  // namespace

AssetFixture::AssetFixture(const std::filesystem::path& folder) : folder_(folder) {
    // Must come first: an output stream creates no folders, and its failure to open would go
    // unnoticed here.
    for (const char* sub : {"locale", "mp3", "holydays/valentine"}) std::filesystem::create_directories(folder_ / sub);
    for (const char* file : {"loadlogo.png", "store_android.png", "store_ios.png", "texture.png", "textures.png"})
        picture(file, side, side);
    picture("gameback2.jpg", side, side);
    std::string loose = "<loose>";
    for (const char* name : {"loadlogo", "store_android", "store_ios", "texture", "textures"})
        loose += fmt::format("<picture name=\"{0}\" file=\"{0}.png\" scale=\"1\"/>", name);
    text("loose.xml", loose + "<picture name=\"gameback2\" file=\"gameback2.jpg\" scale=\"1\"/></loose>");
    atlas("menu", {"map0", "giftiz_logo", "title"});
    atlas("wins", {"linepink", "ikonLife", "close2", "game_icon1", "game_icon2"});
    atlas("items", {"box"});
    atlas("invite", {"invite_popup"});
    atlas("holydays/valentine/items", {"box", "val_heart"});
    for (int page = 2; page <= 7; ++page) atlas(fmt::format("border{}", page), {"frame"});
    for (const char* name : {"gold", "goldjapan", "goldcurrency", "goldn", "red1"}) font(name);
    // Follows the game's own list, so a sound added there gets its file without a change here.
    for (std::string_view name : core::soundNames) sound(fmt::format("mp3/{}.mp3", name));
    sound("holydays/valentine/prize.mp3");
    const std::string particles =
        "<particles><maxParticles value=\"10\"/><particleLifeSpan value=\"1\"/><texture name=\"texture.png\"/>"
        "</particles>";
    text("particles.pex", particles);
    text("particled.pex", particles);
    // The copy throws if a target exists already, so the folder has to be a fresh one.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_DIR) / "assets/locale")) {
        if (entry.path().extension() == ".xml")
            std::filesystem::copy_file(entry.path(), folder_ / "locale" / entry.path().filename());
    }
}

void AssetFixture::picture(const std::string& file, int w, int h) const {
    // Every byte is 255, which makes each pixel opaque white. The cast comes first so that the
    // product is computed as size_t.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 255);
    std::ofstream out(folder_ / file, std::ios::binary);
    if (file.ends_with(".jpg")) {
        stbi_write_jpg_to_func(writeBytes, &out, w, h, 4, rgba.data(), 90);
    } else {
        stbi_write_png_to_func(writeBytes, &out, w, h, 4, rgba.data(), w * 4);
    }
}

void AssetFixture::atlas(const std::string& name, const std::vector<std::string>& pictures) const {
    // The text names the image without its folder, while the image is written beside the text:
    // "holydays/valentine/items" names "items.png" in that same folder.
    const std::string image = std::filesystem::path(name).filename().string() + ".png";
    picture((std::filesystem::path(name).parent_path() / image).string(), side * static_cast<int>(pictures.size()),
            side);
    std::string xml = fmt::format("<atlas image=\"{}\" scale=\"1\">", image);
    // The pictures stand side by side: the third of three starts at x = 16 in an image 24 wide.
    for (size_t i = 0; i < pictures.size(); ++i)
        xml +=
            fmt::format("<picture name=\"{}\" x=\"{}\" y=\"0\" w=\"{}\" h=\"{}\"/>", pictures[i], i * side, side, side);
    text(name + ".xml", xml + "</atlas>");
}

void AssetFixture::font(const std::string& name) const {
    picture(name + ".png", side, side);
    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\ncommon lineHeight={1} base={1} scaleW={1} scaleH={1} "
        "pages=1\npage id=0 file=\"{0}.png\"\n",
        name, side);
    // All 95 characters share the one cell at 0, 0, so any ASCII text can be laid out.
    for (int c = 32; c < 127; ++c)
        text += fmt::format("char id={} x=0 y=0 width={} height={} xoffset=0 yoffset=0 xadvance={} page=0\n", c, side,
                            side, side);
    // The local string hides the method of the same name, hence this->.
    this->text(name + ".fnt", text);
}

void AssetFixture::sound(const std::string& file) const {
    // Two frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz.
    std::vector<char> bytes(2 * 417, 0);
    // A frame takes 144 * 128000 / 44100 bytes, rounded down to 417, so the second header has to
    // start exactly there for a decoder to find it. The rest stays zero.
    for (size_t at : {size_t(0), size_t(417)}) {
        bytes[at] = static_cast<char>(0xFF), bytes[at + 1] = static_cast<char>(0xFB);
        bytes[at + 2] = static_cast<char>(0x90), bytes[at + 3] = 0x64;
    }
    std::ofstream(folder_ / file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AssetFixture::text(const std::string& file, const std::string& content) const {
    std::ofstream(folder_ / file) << content;
}

void AssetFixture::remove(const std::string& file) const {
    // Removing a name that does not exist reports nothing, so it must match a file written by the
    // constructor.
    std::filesystem::remove(folder_ / file);
}

void AssetFixture::spoil(const std::string& file) const {
    // The file stays in place with unusable content, so loading gets past opening it and fails on
    // what it reads.
    std::ofstream(folder_ / file, std::ios::trunc) << "\x01\x02 not what it claims to be";
}
