/*
 * Runs the options store against real files in a temporary folder. Texts set in one store are
 * written by a flush or by its destructor, and a second store on the same folder shows what really
 * reached the disk. Other cases look at the file itself: its mode, its inode, its JSON, and what
 * is left after damage or a failed write.
 */
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/native/FileStore.h"

namespace fs = std::filesystem;
using platform::FileStore;

namespace {

// A file that cannot be opened reads as an empty text, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed before this returns.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives 0 when there is no such file, so callers check for 0 before comparing.
ino_t inode(const std::string& path) {
    struct stat facts {};
    return ::stat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

}  // namespace

TEST(FileStore, KeepsTextsAcrossRunsInAFileOnlyItsOwnerReads) {
    TempFolder folder;
    // Neither folder exists yet; the store has to make both.
    auto data = folder / "nested/data";
    {
        FileStore store(data);
        store.set("tobrello_level", "12");
        store.set("tobrello_name", "Ünal \"the\" player");
        store.set("gone", "soon");
        store.remove("gone");
    }  // the destructor writes what is pending
    FileStore again(data);
    EXPECT_EQ(again.get("tobrello_level"), "12");
    EXPECT_EQ(again.get("tobrello_name"), "Ünal \"the\" player");
    EXPECT_EQ(again.get("gone"), std::nullopt);
    struct stat facts {};
    ASSERT_EQ(::stat(again.path().c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    EXPECT_TRUE(nlohmann::json::parse(readFile(again.path())).is_object());
    EXPECT_FALSE(fs::exists(again.path() + ".new"));
}

TEST(FileStore, WritingAnUnchangedValueOrRemovingAMissingKeyTouchesNoFile) {
    TempFolder folder;
    FileStore store(folder.path().string());
    store.set("token", "abc");
    store.flush();
    auto before = inode(store.path());
    ASSERT_NE(before, 0u);
    store.set("token", "abc");
    store.remove("never set");
    store.flush();
    EXPECT_EQ(inode(store.path()), before);  // each write puts a new file in place
    store.set("token", "abd");
    store.flush();
    EXPECT_NE(inode(store.path()), before);
}

TEST(FileStore, AReaderNeverSeesAHalfWrittenFile) {
    TempFolder folder;
    FileStore store(folder.path().string());
    // The file must exist before the reader starts, or its first empty read would count as broken.
    store.set("seed", "0");
    store.flush();
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0, broken = 0;
    std::thread reader([&] {
        while (!done) {
            // With exceptions off, a parse error gives a discarded value, which is not an object
            // and so is counted.
            auto json = nlohmann::json::parse(readFile(store.path()), nullptr, false);
            broken += !json.is_object();
            ++reads;
        }
    });
    std::string big(20000, 'x');
    for (int i = 0; i < 300; ++i) {
        store.set("value", big + std::to_string(i));
        if (i % 10 == 0) store.flush();
    }
    store.flush();
    // The reader loops until this is set, so joining first would never return.
    done = true;
    reader.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(FileStore(folder.path().string()).get("value"), big + "299");
}

TEST(FileStore, SetsADamagedFileAsideAndStartsEmpty) {
    // A cut-off object, an array, an object whose value is not a text, and an empty file all count
    // as damage.
    for (std::string damaged : {"{\"tobrello_level\": \"3\"", "[1, 2]", "{\"lives\": 5}", ""}) {
        SCOPED_TRACE(damaged);
        TempFolder folder;
        writeFile(folder / "options.json", damaged);
        LogCapture log;
        FileStore store(folder.path().string());
        EXPECT_EQ(store.get("tobrello_level"), std::nullopt);
        EXPECT_TRUE(log.has("damaged"));
        fs::path aside;
        for (auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("options.json.damaged")) aside = entry.path();
        }
        // Stops here if nothing was set aside: for the empty case, reading an empty path would
        // also give "" and the next check would pass.
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(readFile(aside.string()), damaged);
        store.set("tobrello_level", "1");
        store.flush();
        EXPECT_EQ(FileStore(folder.path().string()).get("tobrello_level"), "1");
    }
}

TEST(FileStore, AFailedWriteIsLoggedAndTheStoreGoesOn) {
    TempFolder folder;
    FileStore store(folder.path().string());
    store.set("a", "1");
    store.flush();
    fs::create_directory(store.path() + ".new");  // blocks the temporary file, even for root
    LogCapture log;
    store.set("a", "2");
    store.flush();
    EXPECT_TRUE(log.has("cannot write the options"));
    EXPECT_EQ(store.get("a"), "2");
    EXPECT_EQ(nlohmann::json::parse(readFile(store.path()))["a"], "1");  // the old file stands
    fs::remove(store.path() + ".new");
    // Each write holds all the texts, so the value of "a" that failed earlier reaches the disk
    // along with "b".
    store.set("b", "3");
    store.flush();
    EXPECT_EQ(nlohmann::json::parse(readFile(store.path()))["a"], "2");
}

TEST(FileStore, TextsThatAreNotUtf8AreWrittenNotThrownOn) {
    TempFolder folder;
    {
        FileStore store(folder.path().string());
        // These bytes cannot occur in UTF-8, and the JSON library throws on such text by default.
        // Only the presence of the name is checked afterwards, not its exact bytes.
        store.set("name", "bad \xff\xfe bytes");
        store.set("after", "fine");
    }
    FileStore again(folder.path().string());
    EXPECT_EQ(again.get("after"), "fine");
    EXPECT_TRUE(again.get("name").has_value());
}
