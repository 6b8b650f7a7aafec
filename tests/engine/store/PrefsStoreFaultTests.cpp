// A store whose file cannot be written now keeps the file and its values, retries, and says
// truthfully whether its values are on disk; each fault on a real SQLite file.
#include "FaultyDisk.h"

#include "engine/core/LogCapture.h"
#include "engine/store/PrefsStore.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

bool AnythingMovedAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Something that stops the store from writing, and what lifts it again.
class WriteBlocker {
public:
    virtual ~WriteBlocker() = default;
    virtual void Block(const std::filesystem::path& file) = 0;
    virtual void Lift() = 0;
};

class DiskFaultBlocker : public WriteBlocker {
public:
    explicit DiskFaultBlocker(FaultyDisk::Fault fault) : fault_(fault) {}
    void Block(const std::filesystem::path&) override { disk_.Set(fault_); }
    void Lift() override { disk_.Set(FaultyDisk::Fault::None); }

private:
    FaultyDisk disk_;
    FaultyDisk::Fault fault_;
};

// Another process in the middle of a write transaction on the same file.
class OtherProcessLock : public WriteBlocker {
public:
    void Block(const std::filesystem::path& file) override {
        child_ = std::make_unique<ChildProcess>([file](ChildProcess::Channel& channel) {
            sqlite3* connection = nullptr;
            sqlite3_open(file.c_str(), &connection);
            const int result = sqlite3_exec(
                connection, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES ('Other', 1)",
                nullptr, nullptr, nullptr);
            channel.Send(result == SQLITE_OK ? "locked" : sqlite3_errmsg(connection));
            channel.WaitToBeKilled();
        });
        ASSERT_EQ(child_->ReadLine(), "locked");
    }
    void Lift() override {
        child_->Kill(SIGKILL);
        ASSERT_TRUE(child_->WaitKilledBy(SIGKILL));
        child_.reset();
    }

private:
    std::unique_ptr<ChildProcess> child_;
};

struct Unwritable {
    const char* name;
    std::function<std::unique_ptr<WriteBlocker>()> make;

    friend void PrintTo(const Unwritable& fault, std::ostream* out) { *out << fault.name; }
};

class PrefsStoreUnwritableTest : public testing::TestWithParam<Unwritable> {
protected:
    std::filesystem::path File() const { return folder_ / PrefsStore::kFileName; }

    TempFolder folder_;
    LogCapture log_;
};

// The player's money was saved; then the disk fills, turns read-only or another process holds
// the file while the game starts and plays on.
TEST_P(PrefsStoreUnwritableTest, TheFileIsKeptTheValuesLiveOnAndTheWriteIsRetried) {
    {
        PrefsStore store(File());
        store.SetInt("Money", 100);
        store.SetString("Bike", "street");
        ASSERT_TRUE(store.Save());
    }
    std::unique_ptr<WriteBlocker> blocker = GetParam().make();
    blocker->Block(File());
    {
        PrefsStore store(File());
        EXPECT_EQ(store.GetInt("Money"), 100) << "the saved values are read all the same";
        EXPECT_EQ(store.GetString("Bike"), "street");
        EXPECT_FALSE(AnythingMovedAside(folder_.Path())) << "a healthy file is not damaged";
        EXPECT_FALSE(log_.Contains(LogLevel::Error, "damaged"));

        store.SetInt("Money", 250);
        EXPECT_EQ(store.GetInt("Money"), 250) << "the game plays on with the new value";
        EXPECT_FALSE(store.Save()) << "Save must not claim a write that did not happen";
        // The game sets the same value again, as sliders and autosaves do.
        store.SetInt("Money", 250);
        EXPECT_FALSE(store.Save());
        EXPECT_GT(store.UnsavedChanges(), 0u);

        blocker->Lift();
        store.SetInt("Money", 250);
        EXPECT_EQ(store.UnsavedChanges(), 0u) << "the identical Set retried the refused write";
        EXPECT_TRUE(store.Save());
    }
    PrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Money"), 250);
    EXPECT_EQ(reopened.GetString("Bike"), "street");
}

// A slider dragged while the disk refuses writes sets many values; the refusal is one line in
// the log, not one per value, and the recovery is said once too.
TEST_P(PrefsStoreUnwritableTest, AnOutageIsLoggedOnceNotOncePerRetriedSet) {
    {
        PrefsStore store(File());
        store.SetInt("Money", 100);
        ASSERT_TRUE(store.Save());
    }
    std::unique_ptr<WriteBlocker> blocker = GetParam().make();
    blocker->Block(File());
    PrefsStore store(File());
    log_.Clear();
    for (int step = 0; step < 10; ++step) {
        store.SetFloat("MusicVolume", 0.1f * static_cast<float>(step));
    }
    EXPECT_GT(store.UnsavedChanges(), 0u);
    EXPECT_LE(log_.Count(LogLevel::Error), 1) << "one outage, at most one error line";
    EXPECT_LE(log_.Count(LogLevel::Info), 1) << "nor a line per attempt to open the file again";
    blocker->Lift();
    store.SetFloat("MusicVolume", 1.0f);
    store.SetFloat("MusicVolume", 0.5f);
    EXPECT_EQ(store.UnsavedChanges(), 0u);
    EXPECT_LE(log_.Count(LogLevel::Error), 1) << "writes that succeed log no error";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrefsStoreUnwritableTest,
    testing::Values(
        Unwritable{"DiskFull",
                   [] { return std::make_unique<DiskFaultBlocker>(FaultyDisk::Fault::Full); }},
        Unwritable{"DiskInputOutputError",
                   [] { return std::make_unique<DiskFaultBlocker>(FaultyDisk::Fault::IoError); }},
        Unwritable{"ReadOnlyFile",
                   [] { return std::make_unique<DiskFaultBlocker>(FaultyDisk::Fault::ReadOnly); }},
        Unwritable{"LockedByAnotherProcess", [] { return std::make_unique<OtherProcessLock>(); }}),
    [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

class PrefsStoreFaultTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / PrefsStore::kFileName; }

    TempFolder folder_;
    LogCapture log_;
};

// Deletions wait for the disk like sets do, and a Save before that says so.
TEST_F(PrefsStoreFaultTest, DeletionsRefusedByAFullDiskAreRetried) {
    FaultyDisk disk;
    {
        PrefsStore store(File());
        store.SetInt("Keep", 1);
        store.SetInt("Drop", 2);
        ASSERT_TRUE(store.Save());
        disk.Set(FaultyDisk::Fault::Full);
        store.DeleteKey("Drop");
        EXPECT_FALSE(store.HasKey("Drop"));
        EXPECT_FALSE(store.Save());
        disk.Set(FaultyDisk::Fault::None);
        EXPECT_TRUE(store.Save());
    }
    PrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Keep"), 1);
    EXPECT_FALSE(reopened.HasKey("Drop"));
}

// A real disk that fills: the child may not grow any file past a limit, as on a full disk.
TEST_F(PrefsStoreFaultTest, AFileSizeLimitIsAFullDiskNotDamage) {
    {
        PrefsStore store(File());
        store.SetInt("Money", 100);
        ASSERT_TRUE(store.Save());
    }
    // Room for the database, its log's index and a few writes, not for forty photos.
    constexpr rlim_t limit = 128 * 1024;
    ChildProcess child([&](ChildProcess::Channel& channel) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        PrefsStore store(File());
        for (int i = 0; i < 40; ++i) {
            store.SetString("Photo " + std::to_string(i), std::string(8 * 1024, 'p'));
        }
        const bool saved = store.Save();
        channel.Send(std::string(saved ? "saved" : "not saved") + " with " +
                     std::to_string(store.UnsavedChanges()) + " unsaved, money " +
                     std::to_string(store.GetInt("Money")));
    });
    const std::optional<std::string> report = child.ReadLine();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->rfind("not saved", 0), 0u) << *report;
    EXPECT_EQ(report->find("with 0 unsaved"), std::string::npos) << *report;
    EXPECT_NE(report->find("money 100"), std::string::npos) << *report;
    EXPECT_TRUE(child.WaitSucceeded());
    EXPECT_FALSE(AnythingMovedAside(folder_.Path()));
    PrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Money"), 100);
}

// The same on a real small file system; mounting one needs root, so elsewhere this skips.
TEST_F(PrefsStoreFaultTest, ASmallTmpfsThatFillsUpKeepsTheFileAndSavesOnceThereIsRoom) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    TempFolder mountPoint;
    if (mount("tmpfs", mountPoint.Path().c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    const std::filesystem::path file = mountPoint / PrefsStore::kFileName;
    const std::filesystem::path filler = mountPoint / "filler";
    {
        PrefsStore store(file);
        store.SetInt("Money", 100);
        ASSERT_TRUE(store.Save());
        {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                fill.flush();
            }
        }
        for (int i = 0; i < 16; ++i) {
            store.SetString("Photo " + std::to_string(i), std::string(8 * 1024, 'p'));
        }
        EXPECT_FALSE(store.Save());
        std::filesystem::remove(filler);
        store.SetInt("Money", 100);
        EXPECT_TRUE(store.Save());
    }
    {
        PrefsStore reopened(file);
        EXPECT_EQ(reopened.GetString("Photo 15"), std::string(8 * 1024, 'p'));
    }
    EXPECT_FALSE(AnythingMovedAside(mountPoint.Path()));
    umount2(mountPoint.Path().c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace engine
