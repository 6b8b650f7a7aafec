/*
 * Checks a key-value store kept in an SQLite file: what it returns while open, what a second store
 * finds after the first is closed or its process killed, and what happens when the file is damaged
 * or cannot be created. Most checks go through Set and ExpectHolds, which write and read back an
 * entry according to the type its variant holds. Tests reopen the file by ending the scope of one
 * store and constructing another on the same path. The fixture gives each test an empty folder and
 * a log capture that is already running when the first store opens.
 */
#include "engine/store/PrefsStore.h"

#include "engine/core/LogCapture.h"
#include "engine/store/Files.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace engine {
namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

// Looks only at the folder's own entries, files and folders alike, and returns them in no
// particular order.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct Entry {
    std::string key;
    // The alternative held here picks the setter and the getter that must succeed, so 1 and 1.0f
    // are different entries.
    PrefsValue value;
};

// Keys the game really uses (accents, spaces, digits first) and keys that would break a store
// that spliced them into SQL text.
const std::vector<Entry>& SampleEntries() {
    // The values sit at the edges of what must survive storage: both int limits, the smallest
    // positive float, infinity, and 2.0f, which must come back as a float although it is a whole
    // number. The empty key and the empty string count as real entries, not as absent ones.
    static const std::vector<Entry> entries = {
        {"Money-QTR", 19000000.0f},
        {"0-Bike", 1},
        {"VisualizaçãoSlider", 100},
        {"Efeito Visual", 1},
        {"Resolução", 2},
        {"SensibilidadeSlider", 0.1f},
        {"PositionX_3", -1234.5678f},
        {"ImagePath_CarTex_Principal_0", std::string("/data/CustomImages/Image_0.png")},
        {"it's \"quoted\"", std::string("value with 'quotes' and \"doubles\"")},
        {"'); DROP TABLE prefs; --", std::string("still here")},
        {"ключ 鍵 🏍", std::string("ünïcödé 値 🏁")},
        {"  leading and trailing  ", std::string("")},
        {"", 7},
        {"int-max", INT_MAX},
        {"int-min", INT_MIN},
        {"float-tiny", std::numeric_limits<float>::denorm_min()},
        {"float-infinite", std::numeric_limits<float>::infinity()},
        {"float-whole", 2.0f},
        {"embedded\nnewline", std::string("line one\nline two")},
    };
    return entries;
}

// Picks the setter from the alternative the variant holds; whatever is neither int nor float is
// taken as a string.
void Set(PrefsStore& store, const Entry& entry) {
    if (const int* number = std::get_if<int>(&entry.value)) {
        store.SetInt(entry.key, *number);
    } else if (const float* real = std::get_if<float>(&entry.value)) {
        store.SetFloat(entry.key, *real);
    } else {
        store.SetString(entry.key, std::get<std::string>(entry.value));
    }
}

// Reads the entry back as its own type and as the two other types; the other two must give
// their defaults.
void ExpectHolds(const PrefsStore& store, const Entry& entry) {
    SCOPED_TRACE("key '" + entry.key + "'");
    // A failed assertion leaves only this helper, so the caller goes on to its next entry.
    ASSERT_TRUE(store.HasKey(entry.key));
    // None of the entries checked uses these defaults as its value, so getting one back shows that
    // the getter found nothing of its type.
    constexpr int kIntDefault = -424242;
    constexpr float kFloatDefault = -0.5f;
    const std::string kStringDefault = "<default>";
    if (const int* number = std::get_if<int>(&entry.value)) {
        EXPECT_EQ(store.GetInt(entry.key, kIntDefault), *number);
    } else {
        EXPECT_EQ(store.GetInt(entry.key, kIntDefault), kIntDefault);
    }
    if (const float* real = std::get_if<float>(&entry.value)) {
        // Compared exactly, without tolerance: a float must return from the file unchanged.
        EXPECT_EQ(store.GetFloat(entry.key, kFloatDefault), *real);
    } else {
        EXPECT_EQ(store.GetFloat(entry.key, kFloatDefault), kFloatDefault);
    }
    if (const std::string* text = std::get_if<std::string>(&entry.value)) {
        EXPECT_EQ(store.GetString(entry.key, kStringDefault), *text);
    } else {
        EXPECT_EQ(store.GetString(entry.key, kStringDefault), kStringDefault);
    }
}

class PrefsStoreTest : public testing::Test {
protected:
    // Only names the path; the file does not exist until a test or a store makes it.
    std::filesystem::path File() const { return folder_ / PrefsStore::kFileName; }

    TempFolder folder_;
    LogCapture log_;
};

TEST_F(PrefsStoreTest, EveryTypeRoundTripsAndSurvivesReopening) {
    {
        // The enclosing block closes this store before the next one opens, so the second round of
        // checks depends on what reached the file.
        PrefsStore store(File());
        ASSERT_TRUE(store.IsPersistent());
        for (const Entry& entry : SampleEntries()) {
            Set(store, entry);
        }
        // Reading starts only after all entries are written, so two keys that were wrongly treated
        // as one would show up here.
        for (const Entry& entry : SampleEntries()) {
            ExpectHolds(store, entry);
        }
    }
    PrefsStore reopened(File());
    for (const Entry& entry : SampleEntries()) {
        ExpectHolds(reopened, entry);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(PrefsStoreTest, AbsentKeysGiveTheDefaults) {
    PrefsStore store(File());
    store.SetInt("present", 3);
    EXPECT_FALSE(store.HasKey("absent"));
    // Without an explicit default the getters fall back to zero or the empty string.
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetInt("absent", 12), 12);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "Rovanta"), "Rovanta");
    // Keys are exact: no case folding, no trimming.
    EXPECT_EQ(store.GetInt("Present", -1), -1);
    EXPECT_EQ(store.GetInt("present ", -1), -1);
}

TEST_F(PrefsStoreTest, RewritingAKeyWithAnotherTypeReplacesTheType) {
    {
        PrefsStore store(File());
        store.SetInt("Tutorial", 1);
        store.SetString("Tutorial", "done");
        // 3.0f and 3 are equal as numbers, so only the stored type tells whether the second write
        // replaced the first.
        store.SetFloat("Quality", 3.0f);
        store.SetInt("Quality", 3);
        ExpectHolds(store, {"Tutorial", std::string("done")});
        ExpectHolds(store, {"Quality", 3});
    }
    PrefsStore reopened(File());
    ExpectHolds(reopened, {"Tutorial", std::string("done")});
    ExpectHolds(reopened, {"Quality", 3});
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllLastAcrossReopening) {
    {
        PrefsStore store(File());
        for (const Entry& entry : SampleEntries()) {
            Set(store, entry);
        }
        store.DeleteKey("Money-QTR");
        // Deleting a key that does not exist must leave the other entries alone.
        store.DeleteKey("never written");
        EXPECT_FALSE(store.HasKey("Money-QTR"));
        EXPECT_TRUE(store.HasKey("0-Bike"));
    }
    {
        PrefsStore store(File());
        EXPECT_FALSE(store.HasKey("Money-QTR"));
        EXPECT_EQ(store.GetInt("0-Bike"), 1);
        store.DeleteAll();
        for (const Entry& entry : SampleEntries()) {
            EXPECT_FALSE(store.HasKey(entry.key)) << entry.key;
        }
        // Written after DeleteAll on the same store, so the reopened file must show both the
        // clearing and this later value, in that order.
        store.SetInt("after", 5);
    }
    PrefsStore reopened(File());
    for (const Entry& entry : SampleEntries()) {
        EXPECT_FALSE(reopened.HasKey(entry.key)) << entry.key;
    }
    EXPECT_EQ(reopened.GetInt("after"), 5);
}

TEST_F(PrefsStoreTest, NanIsRefusedAndTheOldValueKept) {
    PrefsStore store(File());
    store.SetFloat("SliderAlpha", 0.75f);
    // NaN compares unequal even to itself, so the next check can pass only if the earlier 0.75 is
    // still there.
    store.SetFloat("SliderAlpha", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("SliderAlpha"), 0.75f);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "SliderAlpha"));
}

TEST_F(PrefsStoreTest, GetsAreServedFromMemoryNotFromTheFile) {
    PrefsStore store(File());
    store.SetInt("PlayerIndex", 2);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // The change is made through a second connection while the store is open. That it succeeds
    // also shows that SetInt left no write transaction open, since SQLite would report the
    // database as busy.
    ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 9", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // Still 2 and not 9: values changed in the file by others are not seen by a store that is
    // already open.
    EXPECT_EQ(store.GetInt("PlayerIndex"), 2);
}

// Rows another program wrote with values the store cannot hold are skipped with a warning;
// the rest of the file is still used.
TEST_F(PrefsStoreTest, RowsOfForeignTypesAreSkipped) {
    { PrefsStore create(File()); }
    // The short-lived store above has created the prefs table, so rows can be inserted directly.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // 9000000000 exceeds the int maximum of 2147483647, and 1e300 exceeds the largest float, about
    // 3.4e38. Skipping such rows avoids handing out a truncated number or an infinity.
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO prefs VALUES ('blob', x'00ff'), ('null', NULL), "
                           "('huge int', 9000000000), ('huge real', 1e300), ('fine', 4)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    PrefsStore store(File());
    for (const char* key : {"blob", "null", "huge int", "huge real"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, key)) << key;
    }
    EXPECT_EQ(store.GetInt("fine"), 4);
}

// A game killed the instant after its Sets, without Save and without closing the store,
// must find every one of them at the next start.
TEST_F(PrefsStoreTest, AKilledProcessLosesNoSetWithoutSave) {
    constexpr int kKeyCount = 1000;
    ChildProcess child([&](ChildProcess::Channel& channel) {
        // Leaked on purpose: the process is killed, nothing gets to close it.
        auto* store = new PrefsStore(File());
        for (int i = 0; i < kKeyCount; ++i) {
            std::string key = std::to_string(i) + "-Bike";
            // The types take turns, so key 0 holds the int 0, key 1 the float 1.25 and key 2 the
            // text "value 2". The check after the kill repeats the same rule.
            switch (i % 3) {
                case 0:
                    store->SetInt(key, i);
                    break;
                case 1:
                    // Quarter steps below 1000 are exact in a float, so the values can be compared
                    // with plain equality.
                    store->SetFloat(key, static_cast<float>(i) + 0.25f);
                    break;
                default:
                    store->SetString(key, "value " + std::to_string(i));
                    break;
            }
        }
        // Sent only after the last Set has returned; the parent waits for this line, so the kill
        // cannot arrive in the middle of the writes.
        channel.Send("done");
        channel.WaitToBeKilled();
    });
    ASSERT_EQ(child.ReadLine(), "done");
    child.Kill(SIGKILL);
    // Confirms that the signal ended the child, and not an ordinary exit during which something
    // could still be written.
    ASSERT_TRUE(child.WaitKilledBy(SIGKILL));

    PrefsStore reopened(File());
    for (int i = 0; i < kKeyCount; ++i) {
        std::string key = std::to_string(i) + "-Bike";
        switch (i % 3) {
            case 0:
                ASSERT_EQ(reopened.GetInt(key, -1), i) << key;
                break;
            case 1:
                ASSERT_EQ(reopened.GetFloat(key, -1.0f), static_cast<float>(i) + 0.25f) << key;
                break;
            default:
                ASSERT_EQ(reopened.GetString(key), "value " + std::to_string(i)) << key;
                break;
        }
    }
}

// After Save the database file alone holds everything: a copy of just prefs.db, without its
// write-ahead log, has all the values.
TEST_F(PrefsStoreTest, SaveMovesEverythingIntoTheDatabaseFile) {
    PrefsStore store(File());
    for (const Entry& entry : SampleEntries()) {
        Set(store, entry);
    }
    // The store stays open while the file is copied. Closing the last connection makes SQLite fold
    // in the write-ahead log, which would hide a Save that did nothing.
    ASSERT_TRUE(store.Save());
    TempFolder copyFolder;
    std::filesystem::copy_file(File(), copyFolder / PrefsStore::kFileName);
    PrefsStore copy(copyFolder / PrefsStore::kFileName);
    for (const Entry& entry : SampleEntries()) {
        ExpectHolds(copy, entry);
    }
}

// One way to ruin the database file, as a parameter for the damage tests.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);

    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << "this is not a database, it is a note to myself";
}

// The inner folder keeps the outer one from being empty, so a plain remove would fail and it has
// to be moved as a whole.
void MakeFolderInItsPlace(const std::filesystem::path& file) {
    std::filesystem::create_directories(file / "inside");
}

// A real database whose pages past the header are overwritten: it opens, but its contents
// cannot be trusted.
void CorruptPages(const std::filesystem::path& file) {
    {
        PrefsStore store(file);
        // 2000 values of 100 characters take up about 200 KB, far more than the stretch
        // overwritten below.
        for (int i = 0; i < 2000; ++i) {
            store.SetString("key " + std::to_string(i), std::string(100, 'v'));
        }
        // Brings the rows into the main file; left in the write-ahead log, they would not be where
        // the garbage goes.
        store.Save();
    }
    // Opening for reading as well as writing keeps the existing content; an output stream alone
    // would empty the file.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    // The garbage covers bytes 4106 to 16393. With pages of 4096 bytes that spares the first page,
    // which holds the file header, and hits pages two to four and the start of the fifth.
    stream.seekp(4096 + 10);
    std::string garbage(3 * 4096, '\xA5');
    stream.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

void TruncateHalfway(const std::filesystem::path& file) {
    CorruptPages(file);
    // The extra 100 bytes make the file end in the middle of a page, so its length fits no whole
    // number of pages.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100);
}

class PrefsStoreDamageTest : public PrefsStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(PrefsStoreDamageTest, TheDamagedFileIsMovedAsideAndAFreshOneWorks) {
    GetParam().apply(File());
    // Some of the damage functions open a store themselves, so whatever was logged until now is
    // dropped.
    log_.Clear();
    {
        PrefsStore store(File());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "damaged")) << "nothing logged";
        // CorruptPages and TruncateHalfway did write this key; the fresh database must not carry
        // over rows from the damaged one.
        EXPECT_FALSE(store.HasKey("key 1"));
        store.SetInt("Money-QTR", 2000);
    }
    std::vector<std::filesystem::path> aside =
        FilesStartingWith(folder_.Path(), std::string(PrefsStore::kFileName) + ".damaged-");
    ASSERT_FALSE(aside.empty());
    PrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Money-QTR"), 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PrefsStoreDamageTest,
    testing::Values(Damage{"Garbage", WriteGarbage}, Damage{"Folder", MakeFolderInItsPlace},
                    Damage{"CorruptPages", CorruptPages}, Damage{"Truncated", TruncateHalfway}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, TheDamagedFileKeepsItsBytesForInspection) {
    WriteGarbage(File());
    // Read before the store is constructed, because the constructor already moves the file away.
    std::string before = Files::ReadText(File()).value;
    PrefsStore store(File());
    std::vector<std::filesystem::path> aside =
        FilesStartingWith(folder_.Path(), std::string(PrefsStore::kFileName) + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadText(aside.front()).value, before);
}

TEST_F(PrefsStoreTest, WithoutAnyUsableFolderTheStoreStillWorksForTheRun) {
    std::ofstream(folder_ / "not-a-folder") << "a file where the data folder should be";
    // The parent of this path is a regular file, so neither the folder nor the database can be
    // created.
    PrefsStore store(folder_ / "not-a-folder" / PrefsStore::kFileName);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "will not be kept"));
    store.SetInt("Language", 2);
    EXPECT_EQ(store.GetInt("Language"), 2);
    // Save reports false although the value can still be read, so a caller can tell that nothing
    // was kept on disk.
    EXPECT_FALSE(store.Save());
}

}  // namespace
}  // namespace engine
