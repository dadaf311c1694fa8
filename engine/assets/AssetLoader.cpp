/*
 * Turns queued paths into named assets through chains of callbacks, one batch at a time. load()
 * moves the queue into a Batch, start() passes each path to loadFile(), and the file's extension
 * or XML root picks the route from there. Each route has to end in exactly one finishFile() for
 * its path, because that count alone ends the batch and lets startNext() take the one waiting
 * behind it. Pictures, loose or as pages, go through readPicture(), which takes them packed,
 * prefetched or freshly decoded. Callbacks from the platform check alive_ before they touch the
 * loader, and the loader's maps change only in such callbacks or in direct calls.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Numbers.h"
#include "engine/xml/Xml.h"
#include "platform/Log.h"

namespace engine {

// One load() call's work, kept alive by the callbacks that hold it. The batch is over when
// finished equals paths.size(), so a path queued twice counts twice and paths must not change once
// loading starts.
struct AssetLoader::Batch {
    std::vector<std::string> paths;
    std::set<std::string, std::less<>> packed;
    Progress progress;
    Done done;
    size_t finished = 0;
    std::vector<std::string> errors;
};

// A picture on its way to a load that may or may not have asked yet. Either ready is set first and
// picture and bytes wait here, or waiting is set first and the result goes straight to it.
struct AssetLoader::Prefetched {
    int owner;
    bool ready = false;
    DecodedPicture picture;
    Bytes bytes;
    std::function<void(DecodedPicture, Bytes)> waiting;  // a load that asked before the picture was done
};

namespace {
// A dot counts only after the last slash, so "v1.2/readme" has no extension, while "gfx/A.PNG"
// gives "png". The cast to unsigned char is needed because tolower is undefined for negative
// values.
std::string extensionOf(std::string_view path) {
    size_t slash = path.rfind('/'), dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(path.substr(dot + 1));
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Gives an empty name for text that does not parse, so callers can compare the result without
// checking for an error first.
std::string rootName(const std::string& text) {
    // Only the root is wanted here; the readers parse the whole file themselves.
    auto doc = xml::parse(text);
    return doc.ok() ? doc.root->name : std::string();
}
}  // namespace

AssetLoader::AssetLoader(platform::Files& files, platform::Audio& audio, platform::Workers& workers)
    : files_(files), audio_(audio), workers_(workers) {}

// Answers still under way hold only a weak reference to this flag. Clearing it first makes them
// return early even if they run while the members are being destroyed.
AssetLoader::~AssetLoader() {
    *alive_ = false;
}

// The dot is searched within the file part only, so dots in folder names do no harm. Only the last
// extension goes: "gfx/hero.big.png" becomes "hero.big". Files that differ only in folder or
// extension share a name, and within one kind of asset the later one replaces the earlier.
std::string AssetLoader::nameOf(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// Keeps the trailing slash so that a page name can be appended directly: "gfx/items.xml" gives
// "gfx/", and "items.xml" gives an empty string.
std::string AssetLoader::folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void AssetLoader::enqueue(std::string path, Hold hold) {
    // The path is copied here before the next line moves it away. Being packed belongs to the path
    // and not to the queue entry, so a path queued once each way loads packed both times.
    if (hold == Hold::Packed) packedNext_.insert(path);
    queue_.push_back(std::move(path));
}

void AssetLoader::load(Progress progress, Done done) {
    auto batch = std::make_shared<Batch>();
    // The exchange leaves both members empty, so whatever is enqueued from now on, even from this
    // batch's own callbacks, belongs to the next batch.
    batch->paths = std::exchange(queue_, {});
    batch->packed = std::exchange(packedNext_, {});
    batch->progress = std::move(progress);
    batch->done = std::move(done);
    if (loading_) {
        waiting_.push_back(std::move(batch));
        return;
    }
    start(std::move(batch));
}

void AssetLoader::start(std::shared_ptr<Batch> batch) {
    // Set before any callback can run: a load() called from progress or done then joins waiting_
    // instead of starting a second batch beside this one.
    loading_ = true;
    // An empty batch would never reach finishFile(), so it has to report its end and move on to
    // the next batch here.
    if (batch->paths.empty()) {
        // Nothing to wait for.
        if (batch->progress) platform::guarded("load progress", [&] { batch->progress(1); });
        if (batch->done) platform::guarded("load end", [&] { batch->done({}); });
        startNext();
        return;
    }
    auto paths = batch->paths;
    for (const auto& path : paths) loadFile(batch, path);
}

// Batches run in the order they were loaded. loading_ stays true from one batch to the next and
// drops only when none is waiting.
void AssetLoader::startNext() {
    if (waiting_.empty()) {
        loading_ = false;
        return;
    }
    auto next = waiting_.front();
    waiting_.erase(waiting_.begin());
    start(std::move(next));
}

void AssetLoader::read(const std::string& path, std::function<void(platform::FileResult)> done) {
    // Reads and worker jobs draw from the same counter, so their ids never clash in pending_.
    int id = nextRead_++;
    auto handle = files_.read(
        path, [this, alive = std::weak_ptr<bool>(alive_), id, done = std::move(done)](platform::FileResult result) {
            // The weak reference fails once the loader's memory is gone, and the flag covers the
            // time while it is being destroyed. Both are tested before `this` is used.
            auto a = alive.lock();
            if (!a || !*a) return;
            pending_.erase(id);
            done(std::move(result));
        });
    keep(id, std::move(handle));
}

// The id is removed by the answer itself, so a handle that is no longer active must not be stored:
// nothing would come later to take it out.
void AssetLoader::keep(int id, platform::Handle handle) {
    if (handle.active()) pending_.emplace(id, std::move(handle));
}

void AssetLoader::decode(std::vector<uint8_t> bytes, std::function<void(DecodedPicture, Bytes)> done) {
    // Shared by the two callbacks: the worker fills in the picture, and the answer moves it out
    // afterwards. The bytes are const and shared so that the texture source can keep them without
    // a copy.
    struct Work {
        Bytes bytes;
        DecodedPicture picture;
    };
    auto work = std::make_shared<Work>(Work{std::make_shared<const std::vector<uint8_t>>(std::move(bytes)), {}});
    onWorkers(
        [work] {
            work->picture = decodePicture(*work->bytes);
            TextureSource::premultiply(work->picture.rgba);
        },
        [work, done = std::move(done)] { done(std::move(work->picture), std::move(work->bytes)); });
}

// The work runs without any check of the loader, so it must hold what it needs by itself and not
// reach into the loader. Only the answer may do that.
void AssetLoader::onWorkers(std::function<void()> work, std::function<void()> answer) {
    const int id = nextRead_++;
    auto handle =
        workers_.run(std::move(work), [this, alive = std::weak_ptr<bool>(alive_), id, answer = std::move(answer)] {
            auto a = alive.lock();
            if (!a || !*a) return;
            pending_.erase(id);
            answer();
        });
    keep(id, std::move(handle));
}

void AssetLoader::track(const std::shared_ptr<TextureSource>& source, Bytes bytes) {
    // Entries whose texture is gone are swept out whenever a new one arrives, which keeps the list
    // from growing with every load.
    std::erase_if(sources_, [](const std::weak_ptr<TextureSource>& s) { return s.expired(); });
    sources_.push_back(source);
    // A source without pixels was packed from the start and has nothing to park. The others get
    // their file's bytes, which parkUnused() relies on when it drops the pixels.
    if (!source->hasPixels()) return;
    source->setFile(std::move(bytes));
    parkable_.push_back({source});
}

// Only the header is looked at, so the size is known while the pixels stay undecoded. That has to
// happen before the bytes are moved into the source.
void AssetLoader::readPacked(const std::string& path, float scale, SourceDone done) {
    read(path, [this, path, scale, done = std::move(done)](platform::FileResult r) {
        if (!r.ok()) return done(nullptr, r.error);
        const DecodedPicture header = pictureSize(r.bytes);
        if (!header.error.empty()) return done(nullptr, header.error);
        auto source = std::make_shared<TextureSource>(header.width, header.height, scale);
        // restoreTextures() reads the file again by this path and passes over sources that have
        // none.
        source->setPath(path);
        source->park(std::make_shared<const std::vector<uint8_t>>(std::move(r.bytes)));
        // No bytes are passed on, since park() has already been given them.
        track(source, nullptr);
        done(source, {});
    });
}

void AssetLoader::readPicture(const std::string& path, float scale, Hold hold, SourceDone done) {
    if (hold == Hold::Packed) return readPacked(path, scale, std::move(done));
    // The one ending for both ways a picture can arrive, prefetched or read now. A failed read
    // comes in as a picture with its error set, so failures take the same path as decoding errors.
    auto decoded = [this, path, scale, done = std::move(done)](DecodedPicture picture, Bytes bytes) {
        if (!picture.error.empty()) return done(nullptr, picture.error);
        auto source = std::make_shared<TextureSource>(picture.width, picture.height, scale);
        source->setPremultipliedPixels(picture.width, picture.height, std::move(picture.rgba));
        source->setPath(path);
        track(source, std::move(bytes));
        done(source, {});
    };
    if (takePrefetched(path, decoded)) return;
    read(path, [this, decoded](platform::FileResult r) {
        if (!r.ok()) return decoded(DecodedPicture{.error = r.error}, nullptr);
        decode(std::move(r.bytes), decoded);
    });
}

platform::Handle AssetLoader::prefetch(const std::vector<std::string>& paths) {
    // Marks the entries this call creates, so that the returned handle removes those and leaves
    // other prefetches alone.
    const int owner = nextPrefetch_++;
    for (const std::string& path : paths) {
        const std::string ext = extensionOf(path);
        if (ext == "png" || ext == "jpg" || ext == "jpeg") {
            prefetchPicture(path, owner);
            continue;
        }
        if (ext != "xml" && ext != "fnt") continue;
        // The description names the pictures; it is read again, as usual, by the load.
        read(path, [this, path, ext, owner](platform::FileResult r) {
            if (!r.ok()) return;
            const std::string text(r.bytes.begin(), r.bytes.end());
            std::vector<std::string> pages;
            if (ext == "fnt") {
                pages = text::BitmapFont::pageFiles(text);
            } else if (rootName(text) == "atlas") {
                std::string error;
                for (const auto& page : Atlas::pages(text, error)) pages.push_back(page.image);
            }
            // Page names are relative to the description. The key built here must match the path
            // loadPages() puts together, or the later load would not find the picture.
            for (const std::string& page : pages) prefetchPicture(folderOf(path) + page, owner);
        });
    }
    return platform::Handle([this, alive = std::weak_ptr<bool>(alive_), owner] {
        auto a = alive.lock();
        if (!a || !*a) return;
        // Entries already taken by a load have left the map, so dropping the handle does not
        // disturb a load that still waits for its picture.
        std::erase_if(prefetched_, [owner](const auto& entry) { return entry.second->owner == owner; });
    });
}

void AssetLoader::prefetchPicture(const std::string& path, int owner) {
    // A path already in the map is not read twice, and it stays with the owner that asked first.
    if (prefetched_.contains(path)) return;
    auto entry = std::make_shared<Prefetched>(Prefetched{.owner = owner});
    prefetched_[path] = entry;
    // Holds the entry itself and not its key, because the entry may have been taken out of the map
    // by the time the picture is done.
    auto finished = [entry](DecodedPicture picture, Bytes bytes) {
        entry->ready = true;
        if (!entry->waiting) {
            entry->picture = std::move(picture);
            entry->bytes = std::move(bytes);
            return;
        }
        // Moved out before the call, so the entry does not go on holding the load's callback and,
        // through it, the batch.
        auto waiting = std::move(entry->waiting);
        waiting(std::move(picture), std::move(bytes));
    };
    read(path, [this, finished](platform::FileResult r) {
        if (!r.ok()) return finished(DecodedPicture{.error = r.error}, nullptr);
        decode(std::move(r.bytes), finished);
    });
}

bool AssetLoader::takePrefetched(const std::string& path, std::function<void(DecodedPicture, Bytes)> done) {
    auto it = prefetched_.find(path);
    if (it == prefetched_.end()) return false;
    auto entry = it->second;
    // A prefetched picture serves one load. Its pixels are moved out, so a second load of the same
    // path finds no entry and reads the file itself.
    prefetched_.erase(it);
    // The picture is still being read or decoded. The load leaves its callback behind, and
    // prefetchPicture()'s ending calls it instead of storing the result.
    if (!entry->ready) {
        entry->waiting = std::move(done);
        return true;
    }
    // Answers come on a later turn, as a read's would.
    onWorkers([] {}, [entry, done = std::move(done)] { done(std::move(entry->picture), std::move(entry->bytes)); });
    return true;
}

// Asks the batch and not packedNext_, which by now collects paths for the next queue.
AssetLoader::Hold AssetLoader::holdOf(const std::shared_ptr<Batch>& batch, const std::string& path) const {
    return batch->packed.contains(path) ? Hold::Packed : Hold::Decoded;
}

void AssetLoader::loadFile(const std::shared_ptr<Batch>& batch, const std::string& path) {
    std::string ext = extensionOf(path);
    if (ext == "png" || ext == "jpg" || ext == "jpeg") {
        readPicture(path, 1, holdOf(batch, path),
                    [this, batch, path](std::shared_ptr<TextureSource> source, std::string error) {
                        // A failed picture leaves the map untouched, so a texture already loaded
                        // under that name stays. The error is empty on success, and finishFile()
                        // is called either way.
                        if (source) textures_[nameOf(path)] = Texture(source);
                        finishFile(batch, path, std::move(error));
                    });
        return;
    }
    read(path, [this, batch, path](platform::FileResult r) {
        if (!r.ok()) return finishFile(batch, path, r.error);
        onBytes(batch, path, std::move(r.bytes));
    });
}

void AssetLoader::onBytes(const std::shared_ptr<Batch>& batch, const std::string& path, std::vector<uint8_t> bytes) {
    std::string ext = extensionOf(path), name = nameOf(path);
    // Copied up front because the mp3 branch moves the bytes away.
    std::string text(bytes.begin(), bytes.end());
    if (ext == "mp3") {
        audio_.decode(std::move(bytes), [this, alive = std::weak_ptr<bool>(alive_), batch, path, name](
                                            std::shared_ptr<platform::Sound> sound, std::string error) {
            auto a = alive.lock();
            if (!a || !*a) return;
            // finishFile() takes an empty error for success, so a missing sound without a message
            // needs one made up here.
            if (!sound && error.empty()) error = "no sound in the file";
            if (sound) sounds_[name] = std::move(sound);
            finishFile(batch, path, std::move(error));
        });
    } else if (ext == "xml") {
        onXml(batch, path, std::move(text));
    } else if (ext == "fnt") {
        auto pages = text::BitmapFont::pageFiles(text);
        if (pages.empty()) return finishFile(batch, path, "the font names no page it may read");
        // Fonts have no scale of their own here, so each page gets 1. The text is captured by copy
        // because the font is parsed only after the pages have come in, long after this function
        // has returned.
        loadPages(batch, path, pages, std::vector<float>(pages.size(), 1), [this, path, name, text](Pages& got) {
            std::string error;
            auto font = text::BitmapFont::parse(
                text,
                [&](const std::string& f) {
                    auto it = got.find(f);
                    return it == got.end() ? Texture() : Texture(it->second);
                },
                error);
            if (font) fonts_[name] = font;
            return error;
        });
    } else if (ext == "pex") {
        particles::ParticleDescription d;
        std::string error;
        if (particles::ParticleDescription::parse(text, d, error)) particles_[name] = std::move(d);
        // The text is kept whether or not the description parsed. When it did not, the error is
        // still reported and particles_ is left as it was.
        texts_[name] = std::move(text);
        finishFile(batch, path, std::move(error));
    } else {
        texts_[name] = std::move(text);
        finishFile(batch, path, {});
    }
}

void AssetLoader::onXml(const std::shared_ptr<Batch>& batch, const std::string& path, std::string text) {
    std::string name = nameOf(path), root = rootName(text);
    if (root == "atlas") {
        std::string error;
        auto refs = Atlas::pages(text, error);
        if (refs.empty()) return finishFile(batch, path, error);
        std::vector<std::string> files;
        std::vector<float> scales;
        // Each page gets the atlas's scale, which Atlas::parse() later compares with the scale of
        // each picture.
        for (auto& r : refs) files.push_back(r.image), scales.push_back(r.scale);
        loadPages(batch, path, files, scales, [this, name, text](Pages& got) {
            std::string error;
            auto atlas = Atlas::parse(
                text,
                [&](const std::string& f) {
                    auto it = got.find(f);
                    return it == got.end() ? nullptr : it->second;
                },
                error);
            if (atlas) atlases_[name] = atlas;
            return error;
        });
    } else if (root == "loose") {
        // Pictures in files of their own, each a texture of its own name.
        auto doc = xml::parse(text);
        // The three lists run in parallel: the same index means the same picture in each of them.
        std::vector<std::string> files, names;
        std::vector<float> scales;
        for (const xml::Element* p : doc.root->childrenNamed("picture")) {
            float scale = 1;
            // A scale that is missing, unreadable, zero or negative counts as 1 and is not an
            // error, unlike a bad scale in an atlas.
            if (!parseFloat(p->attribute("scale", "1"), scale) || scale <= 0) scale = 1;
            names.push_back(p->attribute("name"));
            files.push_back(p->attribute("file"));
            scales.push_back(scale);
            // Checked before loadPages() starts any read, so one incomplete entry fails the whole
            // file and finishFile() still runs just once.
            if (names.back().empty() || files.back().empty()) {
                return finishFile(batch, path, "a picture needs a name and a file");
            }
        }
        loadPages(batch, path, files, scales, [this, files, names](Pages& got) {
            for (size_t i = 0; i < files.size(); ++i) textures_[names[i]] = Texture(got[files[i]]);
            return std::string();
        });
    } else {
        texts_[name] = std::move(text);
        finishFile(batch, path, {});
    }
}

void AssetLoader::loadPages(const std::shared_ptr<Batch>& batch, const std::string& path,
                            std::vector<std::string> files, std::vector<float> scales, Made made) {
    // Shared by the callbacks of all pages. left counts down for failures as well as successes,
    // and the one that brings it to 0 finishes the file: with three pages it goes 3, 2, 1, 0.
    struct Gathering {
        Pages pages;
        size_t left;
        std::string error;
    };
    auto gathering = std::make_shared<Gathering>(Gathering{{}, files.size(), {}});
    // With no pages no callback would ever run, so the result is built and the file finished right
    // here.
    if (files.empty()) return finishFile(batch, path, made(gathering->pages));
    std::string folder = folderOf(path);
    for (size_t i = 0; i < files.size(); ++i) {
        std::string file = files[i];
        readPicture(
            folder + file, scales[i], holdOf(batch, path),
            [this, batch, path, file, gathering, made](std::shared_ptr<TextureSource> source, std::string error) {
                if (source) {
                    // Keyed by the name as the description writes it, without the folder, because
                    // that is what the parsers look up.
                    gathering->pages[file] = source;
                } else if (gathering->error.empty()) {
                    // Only the first failure is kept. One missing page is enough for `made` not to
                    // run, so no asset is built from part of its pages.
                    gathering->error = file + ": " + error;
                }
                if (--gathering->left > 0) return;
                finishFile(batch, path, gathering->error.empty() ? made(gathering->pages) : gathering->error);
            });
    }
}

void AssetLoader::finishFile(const std::shared_ptr<Batch>& batch, const std::string& path, std::string error) {
    if (!error.empty()) {
        platform::logWarning("asset {} not loaded: {}", path, error);
        batch->errors.push_back(path + ": " + error);
    }
    ++batch->finished;
    // With 3 of 4 paths finished this is 0.75. The last one divides equal numbers and so gives
    // exactly 1.
    double share = double(batch->finished) / double(batch->paths.size());
    if (batch->progress) platform::guarded("load progress", [&] { batch->progress(share); });
    if (batch->finished < batch->paths.size()) return;
    if (batch->done) platform::guarded("load end", [&] { batch->done(batch->errors); });
    // Comes after done, while loading_ is still true. A load() made from done is therefore already
    // in waiting_ and can be started here.
    startNext();
}

Texture AssetLoader::texture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    // Atlases are asked in the order of their names, so the first by name wins when two hold the
    // same picture. Asking has() first keeps Atlas::texture() from logging a warning for each
    // atlas that lacks it.
    for (auto& [_, atlas] : atlases_)
        if (atlas->has(name)) return atlas->texture(name);
    platform::logWarning("no picture {} in atlas or loose file", name);
    return {};
}

bool AssetLoader::hasTexture(std::string_view name) const {
    return textures_.find(name) != textures_.end() ||
           std::any_of(atlases_.begin(), atlases_.end(), [&](const auto& entry) { return entry.second->has(name); });
}

AtlasPtr AssetLoader::atlas(std::string_view name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

text::FontPtr AssetLoader::font(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

std::shared_ptr<platform::Sound> AssetLoader::sound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

// Points into the map, whose entries do not move when others are added. The pointer holds until
// the name is removed, but loading that name again changes the text behind it.
const std::string* AssetLoader::text(std::string_view name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : &it->second;
}

// The pointer has the same lifetime as the one from text().
const particles::ParticleDescription* AssetLoader::particles(std::string_view name) const {
    auto it = particles_.find(name);
    return it == particles_.end() ? nullptr : &it->second;
}

void AssetLoader::remove(std::string_view name) {
    // Finds first and erases by iterator, since a string_view can search these maps but erasing by
    // it directly needs a newer standard library.
    auto drop = [&](auto& map) {
        if (auto it = map.find(name); it != map.end()) map.erase(it);
    };
    drop(textures_), drop(atlases_), drop(fonts_), drop(sounds_), drop(texts_), drop(particles_);
}

void AssetLoader::parkUnused(double now) {
    std::erase_if(parkable_, [now](Parkable& waiting) {
        auto source = waiting.source.lock();
        if (!source || !source->hasPixels()) return true;  // gone, or on the GPU: its bytes are let go
        // Waiting counts from the first call that sees the picture, with a negative value meaning
        // not seen yet. Seen first at 12, a picture is kept at 16.9 and parked at 17.
        if (waiting.since < 0) waiting.since = now;
        if (now - waiting.since < parkAfter) return false;
        source->park();
        return true;
    });
}

void AssetLoader::restoreTextures(std::function<void()> done) {
    // Strong references, so that no source disappears while its file is being read.
    std::vector<std::shared_ptr<TextureSource>> sources;
    // A parked picture still has its file's bytes: it is decoded when next drawn, as ever.
    for (auto& weak : sources_)
        if (auto s = weak.lock(); s && !s->path().empty() && !s->parked()) sources.push_back(s);
    auto left = std::make_shared<size_t>(sources.size());
    // A counter and not a flag, because a second restore may begin before the first has ended.
    ++restoring_;
    auto finish = [this, done] {
        // Lowered before the callback, so done no longer sees this restore in restoring().
        --restoring_;
        if (done) platform::guarded("texture restore", done);
    };
    if (sources.empty()) return finish();
    for (auto& source : sources) {
        auto restored = [source, left, finish](DecodedPicture picture, const Bytes&) {
            if (picture.error.empty()) {
                // The pixels go into the existing source, so textures that already refer to it
                // need no change.
                source->setPremultipliedPixels(picture.width, picture.height, std::move(picture.rgba));
            } else {
                platform::logWarning("texture {} not restored: {}", source->path(), picture.error);
            }
            // Failures count too; otherwise one unreadable file would keep restoring() true for
            // good.
            if (--*left == 0) finish();
        };
        read(source->path(), [this, restored](platform::FileResult r) {
            if (!r.ok()) return restored(DecodedPicture{.error = r.error}, nullptr);
            decode(std::move(r.bytes), restored);
        });
    }
}

}  // namespace engine
