// Clip and controller names come from data files, so the library opens only files of the
// animation folder, and none larger than a data file may be.
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testing_support::HeadlessWorld;
using testing_support::TempFolder;

// The tests write this same text everywhere, so the files differ only in where they lie and how
// large they are.
constexpr const char* kClip =
    R"({"length": 1, "poses": [{"time": 0, "bones": {"Head": [0, 0, 0]}}]})";

class AnimationFolder : public testing::Test {
protected:
    // The members are built before this body runs, so world_ exists before the override is set;
    // the tests ask for the library only afterwards.
    AnimationFolder() {
        std::filesystem::create_directories(assets_ / "anim");
        std::ofstream(assets_ / "anim" / "nod.json") << kClip;
        // A valid clip just outside the animation folder, and one far outside the assets.
        std::ofstream(assets_ / "outside.json") << kClip;
        std::ofstream(elsewhere_ / "secret.json") << kClip;
        engine::AssetFolder::Override(assets_.Path());
    }
    // The override is set through a static call, so it has to be undone here. This body runs
    // before the temporary folders are destroyed.
    ~AnimationFolder() override { engine::AssetFolder::Override({}); }

    TempFolder assets_;
    TempFolder elsewhere_;
    HeadlessWorld world_;
};

// The baseline for the refusals below: the same clip text loads when its name stays inside the
// folder.
TEST_F(AnimationFolder, AClipOfTheFolderLoads) {
    EXPECT_NE(world_.runtime().Service<engine::AnimationLibrary>().LoadClip("nod"), nullptr);
}

TEST_F(AnimationFolder, NamesThatLeaveTheFolderAreRefusedUnopened) {
    std::filesystem::create_symlink(elsewhere_ / "secret.json", assets_ / "anim" / "link.json");
    auto& library = world_.runtime().Service<engine::AnimationLibrary>();
    const std::string absolute = (elsewhere_ / "secret").string();
    // Three of these lead to a real, valid clip, so a null clip cannot be blamed on a missing
    // file. The second steps back into anim before climbing out above the assets.
    for (const std::string& name : {std::string("../outside"), std::string("../anim/../../x"),
                                    absolute, std::string("link")}) {
        SCOPED_TRACE(name);
        // A fresh capture for each name, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_EQ(library.LoadClip(name), nullptr);
        EXPECT_EQ(library.LoadController(name + "-controller"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a file of the animation folder"));
    }
}

TEST_F(AnimationFolder, AFileOverTheDataFileLimitIsRefusedUnread) {
    { std::ofstream(assets_ / "anim" / "huge.json") << kClip; }
    // The stream above is closed by its scope before the file grows to 65 MiB. The padding would
    // spoil the JSON too, so the check for "limit" tells a refusal by size from a parse error.
    std::filesystem::resize_file(assets_ / "anim" / "huge.json", 65ull * 1024 * 1024);
    engine::LogCapture log;
    EXPECT_EQ(world_.runtime().Service<engine::AnimationLibrary>().LoadClip("huge"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "huge.json"));
    EXPECT_TRUE(log.Contains("limit")) << log.Lines().back().message;
}

}  // namespace
