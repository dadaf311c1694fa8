// The pixels behind one or more textures: a picture file, an atlas page, or a render target of a filter.
//
// Pixels are held premultiplied until the renderer uploads them; after that only the size is kept.
// A lost GPU context invalidates the upload; the asset loader reads the file again and refills the same
// source, so every texture and image that uses it keeps working.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Pixels.h"

namespace engine {

class TextureSource {
public:
    TextureSource(int pixelWidth, int pixelHeight, float scale = 1);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    // Texture pixels per logical pixel.
    float scale() const { return scale_; }
    // Where the pixels came from, to read them again after a lost context (empty: made in memory).
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    // Straight-alpha RGBA rows, top row first; premultiplied here. Resizes the source to the given size.
    void setStraightPixels(int width, int height, Pixels rgba);
    void setStraightPixels(int width, int height, const std::vector<uint8_t>& rgba);
    void setPremultipliedPixels(int width, int height, Pixels rgba);
    void setPremultipliedPixels(int width, int height, const std::vector<uint8_t>& rgba);
    // Straight-alpha RGBA made premultiplied in place; touches nothing else, so it may run on any thread.
    static void premultiply(Pixels& rgba);
    bool hasPixels() const { return !pixels_.empty(); }
    const Pixels& pixels() const { return pixels_; }
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
    // The file's bytes of a decoded picture, kept while it waits to be drawn so that it can be parked.
    void setFile(Bytes file) { file_ = std::move(file); }
    // Called by the renderer before the GPU takes its copy of the pixels: the file's bytes are not wanted then,
    // and a large picture is held twice for a moment as it is.
    void releaseFile() { file_.reset(); }
    // Lets the pixels go while the picture is not drawn, keeping its file's bytes (these, or those of setFile)
    // to decode it again when it is.
    void park(Bytes encoded = nullptr);
    bool parked() const { return encoded_ != nullptr; }
    // Decodes the file's bytes of a parked picture into pixels again (on the calling thread); false when they
    // cannot be decoded any more.
    bool unpark();
    // Called by the renderer once the pixels are on the GPU: they are let go.
    void uploaded(unsigned glName, int contextGeneration);
    // The GPU's name for this texture when it is valid in `contextGeneration`, else 0.
    unsigned glName(int contextGeneration) const { return generation_ == contextGeneration ? gl_ : 0; }
    // Keeps the pixels after upload (small pictures made in memory that nothing could read again).
    void setKeepPixels(bool keep) { keep_ = keep; }
    // Nearest-pixel sampling instead of smooth (pixel art, the statistics font).
    bool smooth() const { return smooth_; }
    void setSmooth(bool s) { smooth_ = s; }

    // GPU names of sources that died, with their context generation, for the renderer to delete.
    struct Dead {
        unsigned glName;
        int generation;
    };
    static std::vector<Dead> takeDead();

private:
    int w_, h_;
    float scale_;
    std::string path_;
    Pixels pixels_;
    Bytes encoded_, file_;
    unsigned gl_ = 0;
    int generation_ = -1;
    bool keep_ = false, smooth_ = true;
};

}  // namespace engine
