/*
 * Works out where the data and picture folders are and creates them on request. Each request picks
 * the first source that has a value, from the stored override through the environment to a default
 * built on the home folder, and then passes the choice to Created. Nothing is cached except the
 * overrides, which are shared by the whole process, so a change to them or to the environment
 * shows in the next call.
 */
#include "engine/store/Paths.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// An empty path means that no override is set, which is also the starting state.
struct Overrides {
    std::filesystem::path dataFolder;
    std::filesystem::path picturesFolder;
};

// A function-local static is built on first use, so the overrides can be set at any point of
// start-up, whatever the order in which other globals are built.
Overrides& CurrentOverrides() {
    static Overrides overrides;
    return overrides;
}

// A variable that is set but empty counts as unset, so the callers fall through to their next
// source.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// HOME comes first, then the user's entry in the password database, and the current folder only
// when neither gives a path.
std::filesystem::path HomeFolder() {
    if (std::optional<std::filesystem::path> home = FromEnvironment("HOME")) {
        return *home;
    }
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    Log::Warning("No home folder is known; using the current folder instead");
    return std::filesystem::current_path();
}

// The pictures entry of the XDG user-dirs file, a line such as XDG_PICTURES_DIR="$HOME/Bilder".
std::optional<std::filesystem::path> PicturesFromUserDirsFile(const std::filesystem::path& home) {
    // If the file cannot be opened, the loop below does not run and the function ends with no
    // value.
    std::filesystem::path configFolder =
        FromEnvironment("XDG_CONFIG_HOME").value_or(home / ".config");
    std::ifstream file(configFolder / "user-dirs.dirs");
    constexpr std::string_view kPrefix = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::string line;
    while (std::getline(file, line)) {
        if (!line.starts_with(kPrefix) || !line.ends_with('"')) {
            continue;
        }
        // Cuts off the prefix and the closing quote. For XDG_PICTURES_DIR="$HOME/Bilder" the line
        // has 31 characters and the prefix 18, so 31 - 18 - 1 = 12 are kept: $HOME/Bilder.
        std::string value = line.substr(kPrefix.size(), line.size() - kPrefix.size() - 1);
        // Only a leading $HOME is expanded: with the home /home/a, $HOME/Bilder becomes
        // /home/a/Bilder. A value that starts with neither $HOME nor a slash is passed over and
        // the search goes on.
        if (value.starts_with(kHome)) {
            return home.string() + value.substr(kHome.size());
        }
        if (value.starts_with('/')) {
            return value;
        }
    }
    return std::nullopt;
}

std::filesystem::path UserPicturesFolder() {
    if (std::optional<std::filesystem::path> pictures = FromEnvironment("XDG_PICTURES_DIR")) {
        return *pictures;
    }
    std::filesystem::path home = HomeFolder();
    if (std::optional<std::filesystem::path> pictures = PicturesFromUserDirsFile(home)) {
        return *pictures;
    }
    return home / "Pictures";
}

std::filesystem::path DefaultDataFolder() {
    if (std::optional<std::filesystem::path> dataHome = FromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / "empina";
    }
    return HomeFolder() / ".local" / "share" / "empina";
}

std::filesystem::path DefaultPicturesFolder() {
    return UserPicturesFolder() / "Empina";
}

// The command-line override wins over the environment, which wins over the platform default.
std::filesystem::path Chosen(const std::filesystem::path& override, const char* variable,
                             std::filesystem::path (*platformDefault)()) {
    if (!override.empty()) {
        return override;
    }
    if (std::optional<std::filesystem::path> fromEnvironment = FromEnvironment(variable)) {
        return *fromEnvironment;
    }
    // The default comes as a function so that the home folder is looked up, with its possible
    // warning, only when nothing else was chosen.
    return platformDefault();
}

// A folder that already exists is no error for create_directories, so this can run on every
// request.
std::filesystem::path Created(std::filesystem::path folder, const char* purpose) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the {} folder '{}': {}", purpose, folder.string(),
                   error.message());
    }
    return folder;
}

}  // namespace

std::filesystem::path Paths::DataFolder() {
    return Created(Chosen(CurrentOverrides().dataFolder, "EMPINA_DATA_DIR", DefaultDataFolder),
                   "data");
}

std::filesystem::path Paths::PicturesFolder() {
    return Created(
        Chosen(CurrentOverrides().picturesFolder, "EMPINA_PICTURES_DIR", DefaultPicturesFolder),
        "pictures");
}

// Only stores the path; the folder is created when DataFolder is next called.
void Paths::SetDataFolder(const std::filesystem::path& folder) {
    CurrentOverrides().dataFolder = folder;
}

void Paths::SetPicturesFolder(const std::filesystem::path& folder) {
    CurrentOverrides().picturesFolder = folder;
}

void Paths::ResetOverrides() {
    CurrentOverrides() = Overrides{};
}

}  // namespace engine
