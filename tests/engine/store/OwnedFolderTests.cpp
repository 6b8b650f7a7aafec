/*
 * Checks that a folder object resolves a candidate path only when it ends strictly inside its
 * root, judged after links and dot segments are followed, and otherwise refuses it with a warning.
 * The fixture builds a fresh tree on disk for each test: one temporary folder holds the root, and
 * a second, unrelated one is where the escaping links lead. One test runs a table of candidates
 * through Resolve and Contains, which must agree; the other opens the same tree through a link to
 * its root.
 */
#include "engine/store/OwnedFolder.h"

#include "engine/core/LogCapture.h"
#include "engine/store/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

using testing_support::TempFolder;

// A gallery folder with a file, a subfolder, a link that stays inside and links that lead out
// (to an existing folder and to a place that does not exist yet).
class OwnedFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Files::CreateFolders(root() / "a").Ok());
        ASSERT_TRUE(Files::WriteText(root() / "a" / "b.png", "x").Ok());
        ASSERT_TRUE(Files::WriteText(outside_ / "secret.png", "x").Ok());
        std::filesystem::create_directory_symlink(outside_.Path(), root() / "out");
        // The target is never created, so a check that looks only at existing files would miss
        // that writing through this link lands outside.
        std::filesystem::create_symlink(outside_ / "not-yet.png", root() / "dangling.png");
        std::filesystem::create_directory_symlink(root() / "a", root() / "alias");
    }

    // The root lies one level below the temporary folder, so candidates can climb out of it and
    // name its siblings.
    std::filesystem::path root() const { return gallery_ / "PrivateImages"; }

    TempFolder gallery_;
    TempFolder outside_;
};

TEST_F(OwnedFolderTest, PathsInsideResolveAndPathsThatEscapeAreRefused) {
    OwnedFolder folder(root());
    // Resolve answers with links already followed, so the expected paths must start from the
    // canonical root too.
    std::filesystem::path canonicalRoot = std::filesystem::canonical(root());
    struct Case {
        std::filesystem::path candidate;
        std::optional<std::filesystem::path> expected;  // relative to the root
    };
    // The path that leaves and returns through "../../PrivateImages" ends at a/b.png and is
    // accepted. PrivateImagesEvil merely begins with the root's name, which would fool a plain
    // text prefix test. The last three cases name the root or nothing at all, not something inside
    // it.
    const Case cases[] = {
        {"a/b.png", "a/b.png"},
        {"a/new.png", "a/new.png"},
        {"new-folder/new.png", "new-folder/new.png"},
        {"a/../c.png", "c.png"},
        {"./a/b.png", "a/b.png"},
        {"alias/b.png", "a/b.png"},
        {root() / "a" / "b.png", "a/b.png"},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/../../PrivateImages/a/b.png", "a/b.png"},
        {"a/../../PrivateImagesEvil/b.png", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {outside_ / "secret.png", std::nullopt},
        {"out/secret.png", std::nullopt},
        {"out", std::nullopt},
        {"dangling.png", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {root(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidate.string());
        // Made anew for each case, so a warning from an earlier candidate cannot satisfy a later
        // one.
        LogCapture log;
        std::optional<std::filesystem::path> resolved = folder.Resolve(c.candidate);
        if (c.expected) {
            ASSERT_TRUE(resolved.has_value());
            EXPECT_EQ(*resolved, canonicalRoot / *c.expected);
            EXPECT_TRUE(folder.Contains(c.candidate));
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        } else {
            EXPECT_FALSE(resolved.has_value()) << resolved->string();
            EXPECT_FALSE(folder.Contains(c.candidate));
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused the path"));
        }
    }
}

TEST_F(OwnedFolderTest, ARootReachedThroughALinkStillConfines) {
    std::filesystem::create_directory_symlink(root(), gallery_ / "link-to-root");
    OwnedFolder folder(gallery_ / "link-to-root");
    // The answer lies under the real folder, not under the link the root was given as.
    EXPECT_EQ(folder.Resolve("a/b.png"), std::filesystem::canonical(root() / "a" / "b.png"));
    EXPECT_FALSE(folder.Resolve("out/secret.png").has_value());
    EXPECT_FALSE(folder.Resolve("../PrivateImages/../x").has_value());
}

}  // namespace
}  // namespace engine
