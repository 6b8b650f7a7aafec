/*
 * Saves and loads a small record as a JSON file and checks what callers get when the file is
 * missing, damaged or unwritable. The free functions to_json and from_json connect the record to
 * JsonFile, which goes through text on disk. Load answers with a bool and leaves the target as it
 * was on failure; Read gives the status behind it. Failures are also expected in the captured log,
 * at a level that depends on their kind.
 */
#include "engine/store/JsonFile.h"

#include "engine/core/LogCapture.h"
#include "engine/store/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine_test_records {

// The sticker gallery's list, as the game stores it.
struct GalleryList {
    std::vector<std::string> paths;
};

// This pair is found by argument-dependent lookup, so both functions must stay in the record's own
// namespace. The key has to be spelled alike in both.
void to_json(engine::Json& json, const GalleryList& list) {
    engine::WriteJsonField(json, "paths", list.paths);
}

void from_json(const engine::Json& json, GalleryList& list) {
    engine::ReadJsonField(json, "paths", list.paths);
}

}  // namespace engine_test_records

namespace engine {
namespace {

using engine_test_records::GalleryList;
using testing_support::TempFolder;

TEST(JsonFileTest, ARecordSavedIsLoadedBack) {
    TempFolder folder;
    std::filesystem::path file = folder / "saved_images_2.json";
    GalleryList saved{{"PrivateImages/Folder_2/a.png", "PrivateImages/Folder_2/b.png"}};
    ASSERT_TRUE(JsonFile::Save(file, saved).Ok());
    GalleryList loaded;
    ASSERT_TRUE(JsonFile::Load(file, loaded));
    EXPECT_EQ(loaded.paths, saved.paths);
    ReadResult<Json> raw = JsonFile::Read(file);
    ASSERT_TRUE(raw.Ok());
    // Compares parsed values, so spacing in the file does not matter.
    EXPECT_EQ(raw.value, Json::parse(R"({"paths":["PrivateImages/Folder_2/a.png",
                                                   "PrivateImages/Folder_2/b.png"]})"));
}

TEST(JsonFileTest, AMissingFileReadsAsAbsentAndIsLogged) {
    TempFolder folder;
    LogCapture log;
    // A prefilled list shows whether a failed load touches its target; an empty one could not.
    GalleryList list{{"kept"}};
    EXPECT_FALSE(JsonFile::Load(folder / "saved_images_0.json", list));
    EXPECT_EQ(list.paths, std::vector<std::string>{"kept"});
    EXPECT_EQ(JsonFile::Read(folder / "saved_images_0.json").status, ReadStatus::Missing);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "saved_images_0.json"));
    // Absence is reported as information only, while damage below is a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(JsonFileTest, ADamagedFileReadsAsAbsentAndIsLogged) {
    // Empty text, a cut-off object, binary data, and two documents in a row, which must not be
    // read as the first one. The binary string needs its explicit length of 16, because
    // construction from the literal alone would stop at the first zero, after 8 bytes.
    const std::string cases[] = {
        "",
        R"({"paths":["PrivateImages/Folder_0/a.png",)",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "{\"paths\": [\"a\"]}\n{\"paths\": []}",
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        TempFolder folder;
        std::filesystem::path file = folder / "HUDSave.json";
        ASSERT_TRUE(Files::WriteText(file, content).Ok());
        LogCapture log;
        GalleryList list{{"kept"}};
        EXPECT_FALSE(JsonFile::Load(file, list));
        EXPECT_EQ(list.paths, std::vector<std::string>{"kept"});
        ReadResult<Json> read = JsonFile::Read(file);
        EXPECT_EQ(read.status, ReadStatus::Damaged);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "HUDSave.json"));
    }
}

TEST(JsonFileTest, JsonThatIsNotAnObjectIsNoRecord) {
    TempFolder folder;
    // The array is valid JSON, so writing it succeeds; only loading it as a record is refused.
    ASSERT_TRUE(JsonFile::Write(folder / "list.json", Json::parse(R"(["a.png"])")).Ok());
    GalleryList list{{"kept"}};
    EXPECT_FALSE(JsonFile::Load(folder / "list.json", list));
    EXPECT_EQ(list.paths, std::vector<std::string>{"kept"});
}

TEST(JsonFileTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    TempFolder folder;
    std::filesystem::path file = folder / "HUDSave.json";
    ASSERT_TRUE(JsonFile::Save(file, GalleryList{{"old"}}).Ok());
    LogCapture log;
    // The path treats the existing file as a folder, which makes the write fail.
    WriteResult written = JsonFile::Save(folder / "HUDSave.json" / "inside.json", GalleryList{});
    EXPECT_FALSE(written.Ok());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside.json"));
    // Starts empty, so the old entry can only have come from the file.
    GalleryList list;
    ASSERT_TRUE(JsonFile::Load(file, list));
    EXPECT_EQ(list.paths, std::vector<std::string>{"old"});
}

}  // namespace
}  // namespace engine
