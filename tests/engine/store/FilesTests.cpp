/*
 * Checks reading, writing, copying, deleting and folder creation on real files in a temporary
 * folder. Failures are expected as returned results with an error text, not as exceptions. Several
 * tests also list the folder afterwards, so a leftover temporary file fails them as surely as
 * wrong content does. The crash tests run a writer in a child process, kill it partway and let the
 * parent read what is left; they share one helper that takes the way of writing as a function.
 */
#include "engine/store/Files.h"

#include "ReadStatusPrinter.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

// Lists one level only, so a subfolder appears as a single name. The names are sorted because
// directory_iterator gives them in no fixed order, and the tests compare whole lists.
std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesTest, TextAndBytesRoundTripAndReplaceWholly) {
    TempFolder folder;
    // Neither parent folder exists yet, so the write has to create both.
    std::filesystem::path text = folder / "nested" / "deeper" / "HUDSave.json";
    ASSERT_TRUE(Files::WriteText(text, "a much longer first version of the file").Ok());
    // Shorter than the first version on purpose: writing over the old bytes in place would leave
    // the tail of the longer text behind.
    ASSERT_TRUE(Files::WriteText(text, "short").Ok());
    EXPECT_EQ(Files::ReadText(text).value, "short");

    // Holds zero bytes, 0xFF and a line feed, which would be cut short or altered if the data were
    // handled as a C string or as text.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x00, 0xFF, 0x00, 0x0A};
    std::filesystem::path binary = folder / "image.bin";
    ASSERT_TRUE(Files::WriteBytes(binary, bytes).Ok());
    ReadResult<std::vector<std::uint8_t>> read = Files::ReadBytes(binary);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.value, bytes);

    // An empty file is a successful read of nothing, distinct from a missing file.
    ASSERT_TRUE(Files::WriteText(folder / "empty.txt", "").Ok());
    ReadResult<std::string> empty = Files::ReadText(folder / "empty.txt");
    EXPECT_TRUE(empty.Ok());
    EXPECT_EQ(empty.value, "");

    // No temporary file is left behind by a successful write.
    EXPECT_EQ(FolderListing(folder.Path()),
              (std::vector<std::string>{"empty.txt", "image.bin", "nested"}));
    EXPECT_EQ(FolderListing(folder / "nested" / "deeper"),
              (std::vector<std::string>{"HUDSave.json"}));
}

TEST(FilesTest, ReadsReportAbsenceAndDamageAsValues) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "a-folder");
    // Exactly 2000 bytes, to test both sides of the limit: 1999 refuses the file and 2000 still
    // reads it, so the limit itself is allowed.
    std::ofstream(folder / "big.txt") << std::string(2000, 'x');
    std::ofstream(folder / "file.txt") << "content";
    struct Case {
        std::filesystem::path path;
        std::uintmax_t limit;
        ReadStatus expected;
    };
    // A path that leads through a regular file counts as Missing, as nothing can exist below it. A
    // folder standing where the file should be is Damaged, because something is there but cannot
    // be read as a file.
    const Case cases[] = {
        {folder / "missing.txt", Files::kDefaultReadLimit, ReadStatus::Missing},
        {folder / "missing-folder" / "file.txt", Files::kDefaultReadLimit, ReadStatus::Missing},
        {folder / "file.txt" / "under-a-file", Files::kDefaultReadLimit, ReadStatus::Missing},
        {folder / "a-folder", Files::kDefaultReadLimit, ReadStatus::Damaged},
        {folder / "big.txt", 1999, ReadStatus::Refused},
        {folder / "big.txt", 2000, ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        ReadResult<std::string> text = Files::ReadText(c.path, c.limit);
        EXPECT_EQ(text.status, c.expected);
        // The error text is empty exactly when the read succeeded, so a caller gets a reason with
        // each of the other statuses.
        EXPECT_EQ(text.error.empty(), c.expected == ReadStatus::Ok) << text.error;
        EXPECT_EQ(Files::ReadBytes(c.path, c.limit).status, c.expected);
    }
}

TEST(FilesTest, AWriteThatCannotHappenReportsWhyAndChangesNothing) {
    TempFolder folder;
    // A regular file in the place of a parent folder makes the write fail whatever rights the
    // tests run with, which removing write permission would not do for root.
    std::ofstream(folder / "blocker") << "a file where a folder is wanted";
    WriteResult written = Files::WriteText(folder / "blocker" / "saved.json", "{}");
    EXPECT_FALSE(written.Ok());
    // The message has to name the path, so that it says which file could not be written.
    EXPECT_NE(written.error.find("blocker"), std::string::npos) << written.error;
    EXPECT_EQ(FolderListing(folder.Path()), (std::vector<std::string>{"blocker"}));
    EXPECT_FALSE(Files::WriteText(folder.Path(), "a folder is not a file").Ok());
}

// Kills a writer again and again at varied moments while it replaces a large file with one of
// two versions. Each time the file must be one whole version, never a mix or a stub.
using Writer = void (*)(const std::filesystem::path& target, const std::string& text);

// Kills a writer at random moments, over and over: the target always holds one whole version.
void ExpectKilledWritersLeaveWholeFiles(Writer write) {
    TempFolder folder;
    std::filesystem::path target = folder / "saved_images_0.json";
    // The versions differ in letter and in length, 4,194,304 against 3,145,745 bytes, so a mix or
    // a cut-off copy equals neither. Their size makes a write long enough for a kill to land
    // inside it.
    const std::string first(4 * 1024 * 1024, 'a');
    const std::string second(3 * 1024 * 1024 + 17, 'b');
    // Puts a whole version in place before the first kill, so the target should exist and be
    // complete in every round.
    write(target, first);
    // The fixed seed repeats the same delays on each run, though where a kill lands in the write
    // still depends on scheduling.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    for (int round = 0; round < 12; ++round) {
        // The child never leaves this loop by itself. It alternates the versions, starting with
        // `second`, so that consecutive writes within a round change the content.
        ChildProcess writer([&](ChildProcess::Channel& channel) {
            for (int i = 0;; ++i) {
                write(target, i % 2 == 0 ? second : first);
                // Sent after the first full write, so the parent's delay of 0 to 20 milliseconds
                // starts when the writer is known to be running and falls among the later
                // replacements.
                if (i == 0) {
                    channel.Send("writing");
                }
            }
        });
        ASSERT_EQ(writer.ReadLine(), "writing");
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // SIGKILL cannot be caught, so the child gets no chance to finish the write or tidy up.
        writer.Kill(SIGKILL);
        // The child has to be gone before the file is read; otherwise it could replace the file
        // during the check.
        ASSERT_TRUE(writer.WaitKilledBy(SIGKILL));
        ReadResult<std::string> content = Files::ReadText(target);
        ASSERT_TRUE(content.Ok()) << content.error;
        ASSERT_TRUE(content.value == first || content.value == second)
            << "round " << round << ": " << content.value.size() << " bytes";
    }
    // The next write clears the temporaries the killed writers left behind.
    write(target, first);
    EXPECT_EQ(FolderListing(folder.Path()), (std::vector<std::string>{"saved_images_0.json"}));
}

TEST(FilesTest, AKilledWriterNeverLeavesAHalfFile) {
    ExpectKilledWritersLeaveWholeFiles(
        [](const std::filesystem::path& target, const std::string& text) {
            // ASSERT_TRUE returns from the enclosing function without a value, so a Writer has to
            // return void.
            ASSERT_TRUE(Files::WriteText(target, text).Ok());
        });
}

// Files that skip the syncs to the disk are still replaced wholly when the game dies.
TEST(FilesTest, AKilledWriterThatSkipsTheDiskSyncsNeverLeavesAHalfFile) {
    ExpectKilledWritersLeaveWholeFiles([](const std::filesystem::path& target,
                                          const std::string& text) {
        // Open, Append and Commit have to run in this order. The span only views `text`, so the
        // string has to live until Append is done with it.
        AtomicFile file(target);
        ASSERT_TRUE(file.Open().Ok());
        ASSERT_TRUE(file.Append(std::as_bytes(std::span(text.data(), text.size()))).Ok());
        // Killing the process does not lose data already handed to the operating system, so this
        // covers a crash of the game and says nothing about a power cut.
        ASSERT_TRUE(file.Commit(ReplaceMode::Overwrite, Durability::SurvivesCrashOfTheGame).Ok());
    });
}

TEST(FilesTest, CopyHonoursTheReplaceMode) {
    struct Case {
        const char* name;
        bool destinationExists;
        ReplaceMode mode;
        bool expectOk;
        const char* expectedContent;
    };
    // The mode matters only when the destination exists: KeepExisting then fails and leaves
    // "older" in place, while Overwrite replaces it. With no destination both modes simply copy.
    const Case cases[] = {
        {"new, overwrite", false, ReplaceMode::Overwrite, true, "source"},
        {"new, keep", false, ReplaceMode::KeepExisting, true, "source"},
        {"existing, overwrite", true, ReplaceMode::Overwrite, true, "source"},
        {"existing, keep", true, ReplaceMode::KeepExisting, false, "older"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no destination is left over from the case before.
        TempFolder folder;
        ASSERT_TRUE(Files::WriteText(folder / "picked.png", "source").Ok());
        // In the "new" cases CustomImages does not exist either, so Copy has to create the folder.
        std::filesystem::path destination = folder / "CustomImages" / "Image_0.png";
        if (c.destinationExists) {
            ASSERT_TRUE(Files::WriteText(destination, "older").Ok());
        }
        WriteResult copied = Files::Copy(folder / "picked.png", destination, c.mode);
        EXPECT_EQ(copied.Ok(), c.expectOk) << copied.error;
        EXPECT_EQ(copied.error.empty(), c.expectOk);
        EXPECT_EQ(Files::ReadText(destination).value, c.expectedContent);
        EXPECT_EQ(Files::ReadText(folder / "picked.png").value, "source");
        // Checked after refused copies as well, so neither outcome may leave a temporary file
        // beside the image.
        EXPECT_EQ(FolderListing(folder / "CustomImages"),
                  (std::vector<std::string>{"Image_0.png"}));
    }
}

TEST(FilesTest, CopyOfSomethingUnreadableFailsWithAReason) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "a-folder");
    for (const char* source : {"missing.png", "a-folder"}) {
        WriteResult copied =
            Files::Copy(folder / source, folder / "copy.png", ReplaceMode::Overwrite);
        EXPECT_FALSE(copied.Ok()) << source;
        // The reason has to name the source, the path that caused the failure, and the destination
        // must not have been created.
        EXPECT_NE(copied.error.find(source), std::string::npos) << copied.error;
        EXPECT_FALSE(Files::Exists(folder / "copy.png")) << source;
    }
}

TEST(FilesTest, CopyOntoItselfKeepsTheContent) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteText(folder / "same.png", "pixels").Ok());
    // Source and destination are one file here, so a copy that emptied the destination before
    // reading would lose the pixels.
    EXPECT_TRUE(Files::Copy(folder / "same.png", folder / "same.png", ReplaceMode::Overwrite).Ok());
    EXPECT_EQ(Files::ReadText(folder / "same.png").value, "pixels");
}

TEST(FilesTest, DeleteRemovesFilesAndEmptyFoldersOnly) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteText(folder / "full" / "kept.png", "x").Ok());
    ASSERT_TRUE(Files::CreateFolders(folder / "empty" / "inner").Ok());
    EXPECT_TRUE(Files::Delete(folder / "full" / "kept.png").Ok());
    EXPECT_FALSE(Files::Exists(folder / "full" / "kept.png"));
    // Deleting something absent counts as success, so a caller may repeat a delete without
    // checking first.
    EXPECT_TRUE(Files::Delete(folder / "full" / "kept.png").Ok()) << "already gone";
    EXPECT_TRUE(Files::Delete(folder / "empty" / "inner").Ok());
    EXPECT_FALSE(Files::Exists(folder / "empty" / "inner"));
    ASSERT_TRUE(Files::WriteText(folder / "full" / "other.png", "x").Ok());
    // Delete does not descend into folders: one that still holds a file is refused, and its
    // content stays.
    WriteResult refused = Files::Delete(folder / "full");
    EXPECT_FALSE(refused.Ok());
    EXPECT_TRUE(Files::Exists(folder / "full" / "other.png"));
}

TEST(FilesTest, CreateFoldersMakesTheWholeChainAndReportsABlockedOne) {
    TempFolder folder;
    EXPECT_TRUE(Files::CreateFolders(folder / "PrivateImages" / "Folder_3").Ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "PrivateImages" / "Folder_3"));
    // Repeating the call on an existing chain succeeds, so callers need not test for the folder
    // beforehand.
    EXPECT_TRUE(Files::CreateFolders(folder / "PrivateImages" / "Folder_3").Ok()) << "exists";
    std::ofstream(folder / "blocker") << "file";
    // The regular file at `blocker` cannot hold a folder, so the call has to fail and give a
    // reason.
    WriteResult blocked = Files::CreateFolders(folder / "blocker" / "inner");
    EXPECT_FALSE(blocked.Ok());
    EXPECT_FALSE(blocked.error.empty());
}

}  // namespace
}  // namespace engine
