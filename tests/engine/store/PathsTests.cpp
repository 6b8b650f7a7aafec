/*
 * Checks where the data and picture folders are looked up and in which order: a folder set by the
 * program wins over the game's own variable, that one over the XDG setting, and a default below
 * the home comes last. Environment variables and overrides are shared by the whole process, so
 * each test works in a temporary home and holds a guard that clears both again. The table tests
 * share one checking function that takes the getter and the setter as function pointers.
 */
#include "engine/store/Paths.h"

#include "engine/core/LogCapture.h"
#include "engine/store/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace engine {
namespace {

using testing_support::TempFolder;

// Every variable the folders depend on, set as a case wants it and put back afterwards.
class ScopedEnvironment {
public:
    // Saves and unsets every listed variable before applying the given values, so a setting from
    // the machine running the tests cannot leak into a case.
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            Apply(name, std::nullopt);
        }
        for (const auto& [name, value] : values) {
            Apply(name, value);
        }
    }
    // Restores each saved value, where nullopt means the variable was unset before, and drops the
    // overrides as well, since they would otherwise outlive the test.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            Apply(name, value);
        }
        Paths::ResetOverrides();
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // A test may set only variables listed here; another one would be applied but never put back.
    static constexpr const char* kNames[] = {"HOME",
                                             "EMPINA_DATA_DIR",
                                             "XDG_DATA_HOME",
                                             "EMPINA_PICTURES_DIR",
                                             "XDG_PICTURES_DIR",
                                             "XDG_CONFIG_HOME"};

    // Unset and empty stay distinct: nullopt removes the variable, while "" defines it with no
    // content, which the case about empty variables needs.
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

struct FolderCase {
    const char* name;
    std::map<std::string, std::optional<std::string>> environment;  // "~" stands for the home
    // Null leaves the override alone, so the environment decides.
    const char* overrideFolder;                                     // relative to the home
    const char* expected;                                           // relative to the home
};

// With the home /tmp/h, "~/xdg" becomes "/tmp/h/xdg". Unset, empty and other values pass through
// unchanged.
std::optional<std::string> InHome(const std::optional<std::string>& value,
                                  const std::filesystem::path& home) {
    if (!value || !value->starts_with('~')) {
        return value;
    }
    return home.string() + value->substr(1);
}

void CheckFolders(const std::vector<FolderCase>& cases, std::filesystem::path (*folder)(),
                  void (*setOverride)(const std::filesystem::path&)) {
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        std::map<std::string, std::optional<std::string>> environment = {{"HOME", home.Path()}};
        for (const auto& [name, value] : c.environment) {
            environment[name] = InHome(value, home.Path());
        }
        // Declared after the home, so the environment is restored before the temporary folder goes
        // away.
        ScopedEnvironment scoped(environment);
        if (c.overrideFolder != nullptr) {
            setOverride(home / c.overrideFolder);
        }
        std::filesystem::path expected = home / c.expected;
        // The getter has to run before the next check, because calling it is what creates the
        // folder.
        EXPECT_EQ(folder(), expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected)) << "not created on first use";
    }
}

// The XDG variable names a shared place, so "empina" is appended: "~/xdg" gives xdg/empina. The
// game's own variable and the override name the folder itself and are used as they are.
TEST(PathsTest, TheDataFolderFollowsOverrideThenEnvironmentThenDefault) {
    CheckFolders(
        {
            {"default", {}, nullptr, ".local/share/empina"},
            {"XDG data home", {{"XDG_DATA_HOME", "~/xdg"}}, nullptr, "xdg/empina"},
            {"game variable",
             {{"XDG_DATA_HOME", "~/xdg"}, {"EMPINA_DATA_DIR", "~/game data"}},
             nullptr,
             "game data"},
            {"empty variables count as unset",
             {{"EMPINA_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}},
             nullptr,
             ".local/share/empina"},
            {"--data-dir",
             {{"EMPINA_DATA_DIR", "~/game data"}},
             "from the command line",
             "from the command line"},
        },
        Paths::DataFolder, Paths::SetDataFolder);
}

TEST(PathsTest, ThePictureFolderFollowsOverrideThenEnvironmentThenTheUsersPictures) {
    CheckFolders(
        {
            {"default", {}, nullptr, "Pictures/Empina"},
            {"XDG pictures", {{"XDG_PICTURES_DIR", "~/Fotos"}}, nullptr, "Fotos/Empina"},
            {"game variable",
             {{"XDG_PICTURES_DIR", "~/Fotos"}, {"EMPINA_PICTURES_DIR", "~/shots"}},
             nullptr,
             "shots"},
            {"--pictures-dir", {{"EMPINA_PICTURES_DIR", "~/shots"}}, "chosen", "chosen"},
        },
        Paths::PicturesFolder, Paths::SetPicturesFolder);
}

TEST(PathsTest, ThePictureFolderIsReadFromTheUserDirsFile) {
    TempFolder home;
    // XDG_PICTURES_DIR and XDG_CONFIG_HOME are both unset here, which leaves the file below the
    // home's .config as the source.
    ScopedEnvironment scoped({{"HOME", home.Path().string()}});
    ASSERT_TRUE(Files::WriteText(home / ".config" / "user-dirs.dirs",
                                 "# written by xdg-user-dirs-update\n"
                                 "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                 "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n")
                    .Ok());
    // The quotes are stripped, $HOME is expanded, and the desktop line before the wanted one is
    // passed over.
    EXPECT_EQ(Paths::PicturesFolder(), home / "Bilder" / "Empina");
}

TEST(PathsTest, ResettingTheOverridesReturnsToTheEnvironment) {
    TempFolder home;
    ScopedEnvironment scoped(
        {{"HOME", home.Path().string()}, {"EMPINA_DATA_DIR", (home / "env").string()}});
    Paths::SetDataFolder(home / "override");
    EXPECT_EQ(Paths::DataFolder(), home / "override");
    Paths::ResetOverrides();
    EXPECT_EQ(Paths::DataFolder(), home / "env");
    Paths::SetDataFolder(home / "override");
    // An empty path removes the override, just as ResetOverrides does, and does not select an
    // empty folder.
    Paths::SetDataFolder("");
    EXPECT_EQ(Paths::DataFolder(), home / "env");
}

TEST(PathsTest, AFolderThatCannotBeMadeIsLoggedAndStillReturned) {
    TempFolder home;
    ScopedEnvironment scoped({{"HOME", home.Path().string()}});
    // A regular file in the middle of the path makes creating the folder fail whatever the
    // permissions are.
    ASSERT_TRUE(Files::WriteText(home / "blocker", "a file").Ok());
    Paths::SetDataFolder(home / "blocker" / "data");
    // Capturing starts after the override is set, so the error must come from the getter's attempt
    // to create the folder.
    LogCapture log;
    EXPECT_EQ(Paths::DataFolder(), home / "blocker" / "data");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocker"));
}

}  // namespace
}  // namespace engine
