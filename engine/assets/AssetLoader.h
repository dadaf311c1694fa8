// Loads the baked assets in queues with progress, and hands them out by name: the file name without folder
// and extension ("mp3/click.mp3" is the sound "click", "items.xml" the atlas "items").
//
// What a file becomes goes by its extension and, for XML, by its root element:
//   .png .jpg            a texture
//   .xml <atlas>         an atlas, with its page pictures
//   .xml <loose>         each listed <picture name file scale/> as a texture of that name
//   .fnt                 a bitmap font, with its page pictures
//   .pex                 a particle description (and its text)
//   .mp3                 a sound, decoded by the platform
//   other .xml, .txt     text, kept as it is (read it with xml::parse when needed)
// Files come through platform::Files, so answers arrive on later frames; pictures decode on the platform's
// workers, side by side where it has threads. A file that cannot be read or
// understood is reported by name in the queue's errors and does not stop the rest.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Atlas.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/text/BitmapFont.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Workers.h"

namespace engine {

class AssetLoader {
public:
    AssetLoader(platform::Files& files, platform::Audio& audio, platform::Workers& workers);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // How the pictures of a file are held once loaded: decoded, or packed, as the file's bytes until first drawn,
    // for pictures that may not be drawn for a long while. A packed picture costs neither the decoding nor the
    // memory of its pixels at its load; the renderer decodes it when it first draws it.
    enum class Hold { Decoded, Packed };
    // Adds a path of the asset folder to the next queue.
    void enqueue(std::string path, Hold hold = Hold::Decoded);
    int queued() const { return static_cast<int>(queue_.size()); }
    using Progress = std::function<void(double fraction)>;
    using Done = std::function<void(const std::vector<std::string>& errors)>;
    // Loads what is queued. `progress` runs after each file with the share done (reaching 1 at the end),
    // then `done` once. A second load while one runs waits for it; an empty queue finishes at once.
    void load(Progress progress, Done done);
    bool loading() const { return loading_; }
    // Reads and decodes, ahead of time, the pictures of `paths` (picture files, and the pages of atlases and fonts)
    // for a later load of the same paths, which then finds them done. They are held until loaded or until the
    // handle is dropped; nothing but the time it takes changes for that later load.
    [[nodiscard]] platform::Handle prefetch(const std::vector<std::string>& paths);

    // Empty or null when nothing of that name was loaded. A texture is looked for among the loose pictures,
    // then in every atlas.
    Texture texture(std::string_view name) const;
    // Whether texture(name) would find a picture; texture() itself logs what it does not find.
    bool hasTexture(std::string_view name) const;
    AtlasPtr atlas(std::string_view name) const;
    text::FontPtr font(std::string_view name) const;
    std::shared_ptr<platform::Sound> sound(std::string_view name) const;
    const std::string* text(std::string_view name) const;
    const particles::ParticleDescription* particles(std::string_view name) const;
    // Forgets everything of that name.
    void remove(std::string_view name);

    // Parks the pictures that have waited `parkAfter` seconds since they were loaded without being drawn: their
    // pixels go, their file's bytes stay, and the renderer decodes them again when it first draws them. Called
    // now and then with the clock's time.
    void parkUnused(double now);
    static constexpr double parkAfter = 5;

    // After a lost GPU context: reads every picture file again into its texture source, then `done`.
    void restoreTextures(std::function<void()> done);
    bool restoring() const { return restoring_ > 0; }

    // The short name of a path.
    static std::string nameOf(std::string_view path);

private:
    struct Batch;
    struct Prefetched;
    using Pages = std::map<std::string, std::shared_ptr<TextureSource>>;
    using Made = std::function<std::string(Pages&)>;
    void start(std::shared_ptr<Batch> batch);
    void startNext();
    void loadFile(const std::shared_ptr<Batch>& batch, const std::string& path);
    Hold holdOf(const std::shared_ptr<Batch>& batch, const std::string& path) const;
    void onBytes(const std::shared_ptr<Batch>& batch, const std::string& path, std::vector<uint8_t> bytes);
    void onXml(const std::shared_ptr<Batch>& batch, const std::string& path, std::string text);
    void finishFile(const std::shared_ptr<Batch>& batch, const std::string& path, std::string error);
    // Reads a file; the answer is dropped when the loader is gone.
    void read(const std::string& path, std::function<void(platform::FileResult)> done);
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
    // Decodes picture bytes on a worker into premultiplied pixels; dropped, like a read, when the loader is gone.
    // The answer has the file's bytes too.
    void decode(std::vector<uint8_t> bytes, std::function<void(DecodedPicture, Bytes)> done);
    // Runs `work` on the workers and then `answer`, unless the loader is gone by then.
    void onWorkers(std::function<void()> work, std::function<void()> answer);
    // Keeps a pending read or decode until its answer comes.
    void keep(int id, platform::Handle handle);
    void prefetchPicture(const std::string& path, int owner);
    // The prefetched picture of `path`, handed on a later turn, or false when there is none.
    bool takePrefetched(const std::string& path, std::function<void(DecodedPicture, Bytes)> done);
    using SourceDone = std::function<void(std::shared_ptr<TextureSource>, std::string)>;
    void readPicture(const std::string& path, float scale, Hold hold, SourceDone done);
    // A packed picture: its size from the file's header, its pixels left in the file's bytes.
    void readPacked(const std::string& path, float scale, SourceDone done);
    // Keeps track of a new source, for a lost context (and, when it holds pixels, for parking).
    void track(const std::shared_ptr<TextureSource>& source, Bytes bytes);
    // Reads every picture of `files` (beside `path`), then lets `made` build from them.
    void loadPages(const std::shared_ptr<Batch>& batch, const std::string& path, std::vector<std::string> files,
                   std::vector<float> scales, Made made);
    static std::string folderOf(const std::string& path);

    platform::Files& files_;
    platform::Audio& audio_;
    platform::Workers& workers_;
    std::vector<std::string> queue_;
    std::set<std::string, std::less<>> packedNext_;  // paths of the next queue that load packed
    std::vector<std::shared_ptr<Batch>> waiting_;
    bool loading_ = false;
    int restoring_ = 0;
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, AtlasPtr, std::less<>> atlases_;
    std::map<std::string, text::FontPtr, std::less<>> fonts_;
    std::map<std::string, std::shared_ptr<platform::Sound>, std::less<>> sounds_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, particles::ParticleDescription, std::less<>> particles_;
    std::vector<std::weak_ptr<TextureSource>> sources_;
    struct Parkable {
        std::weak_ptr<TextureSource> source;
        double since = -1;  // first seen by parkUnused
    };
    std::vector<Parkable> parkable_;
    std::map<int, platform::Handle> pending_;
    std::map<std::string, std::shared_ptr<Prefetched>, std::less<>> prefetched_;
    int nextPrefetch_ = 0;
    int nextRead_ = 0;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace engine
