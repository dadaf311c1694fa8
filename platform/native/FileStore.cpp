/*
 * Keeps options in a map in memory and saves them as one JSON file from a thread of its own. set
 * and remove change the map and raise version_; writeLoop copies the map, writes it and records
 * the version in writtenVersion_. flush waits until the two are equal. mutex_ guards the map and
 * the flags but is not held during the disk work, so get and set don't wait for the disk.
 */
#include "platform/native/FileStore.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string errorText() {
    return std::strerror(errno);
}

// Writes all of `text` to `fd`, going on after short writes and interruptions.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        auto n = ::write(fd, text.data() + done, text.size() - done);
        // Interrupted by a signal before anything was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure as well, or the loop could go on without progress.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename is a change to the folder, so the folder needs its own sync for the new name to outlast
// a power cut. Errors are ignored: the file is already in place.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileStore::FileStore(std::string folder) : path_((fs::path(folder) / "options.json").string()) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logError("cannot make the options folder {}: {}", folder, error.message());
    // Runs before the writer thread exists and so needs no lock.
    load();
    writer_ = std::thread([this] { writeLoop(); });
}

FileStore::~FileStore() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the writer cannot miss it between checking and going to
        // sleep. join then waits for a pending change to be written.
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void FileStore::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // a first run has no file
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    bool good = json.is_object();
    // One value of another type makes the whole file count as damaged: {"volume":"5"} loads,
    // {"volume":5} is moved aside.
    for (auto it = json.begin(); good && it != json.end(); ++it) good = it->is_string();
    if (good) {
        for (auto& [key, value] : json.items()) values_.emplace(key, value.get<std::string>());
        return;
    }
    auto aside = path_ + ".damaged-" + std::to_string(::time(nullptr));
    // Keeps an earlier damaged file from being replaced: if the name is taken, -1 is added, then
    // -2 and so on.
    for (int n = 1; fs::exists(aside); ++n)
        aside = path_ + ".damaged-" + std::to_string(::time(nullptr)) + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        // The damaged file is still at path_, and a save would replace it. changed then leaves
        // version_ alone, so nothing is written and flush returns at once.
        readOnly_ = true;
        logError("the options file {} is damaged and cannot be moved aside ({}); changes stay in memory", path_,
                 error.message());
    } else {
        logWarning("the options file {} is damaged; it was moved to {} and the options start empty", path_, aside);
    }
}

std::optional<std::string> FileStore::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Returns a copy, which stays valid after the lock is released.
    return it->second;
}

void FileStore::set(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // Setting the same value again costs no write.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), std::string(value));
    changed();
}

void FileStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed();
}

// Called with the lock held: the writer takes the newest state, so a burst of changes costs one write.
void FileStore::changed() {
    if (readOnly_) return;
    ++version_;
    wake_.notify_all();
}

void FileStore::flush() {
    std::unique_lock lock(mutex_);
    // Waits for the write attempt, not for its success: a failed write is logged and also sets
    // writtenVersion_.
    written_.wait(lock, [&] { return writtenVersion_ == version_; });
}

void FileStore::writeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || writtenVersion_ != version_; });
        // Reached only when stopping. A change still pending at that moment is written first, and
        // the loop comes back here.
        if (writtenVersion_ == version_) return;  // stopping with nothing pending
        // Remembers which state is being saved. If version_ goes from 3 to 5 during the write,
        // writtenVersion_ becomes 3, the wait passes at once and the newest state is written next.
        auto version = version_;
        nlohmann::json json(values_);
        lock.unlock();
        // Texts from outside may hold broken UTF-8; they are written with replacement characters, not thrown on.
        write(json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
        lock.lock();
        writtenVersion_ = version;
        written_.notify_all();
    }
}

// Writes a new file beside the old one and renames it into place, so a reader or a crash finds
// either the old options or the new ones, not half of them.
bool FileStore::write(const std::string& text) {
    auto temporary = path_ + ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("cannot write the options to {}: {}", temporary, errorText());
        return false;
    }
    ::fchmod(fd, 0600);  // a leftover temporary file may have been readable by others
    // The contents must reach the disk before the rename; otherwise a power cut could leave the
    // final name on an incomplete file.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // Saved now because close may change errno.
    auto why = errorText();
    // close stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), path_.c_str()) == 0) {
        syncFolder(fs::path(path_).parent_path());
        return true;
    }
    // If ok still holds, the rename failed and errno is fresh; otherwise the text saved earlier
    // tells the reason.
    logError("cannot write the options to {}: {}", path_, ok ? errorText() : why);
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace platform
