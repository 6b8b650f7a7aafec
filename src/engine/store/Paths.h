#pragma once

#include <filesystem>

namespace engine {

// The two folders the game writes to. Both are resolved on every call and created when missing,
// so the first use makes them.
//   data folder:    --data-dir, else $EMPINA_DATA_DIR, else $XDG_DATA_HOME/empina,
//                   else ~/.local/share/empina
//   picture folder: --pictures-dir, else $EMPINA_PICTURES_DIR, else the user's pictures
//                   folder ($XDG_PICTURES_DIR, the user-dirs file, else ~/Pictures) + "/Empina"
// A folder that cannot be created is logged as an error and still returned, so that the
// operations on it fail one by one with their own messages.
class Paths {
public:
    static std::filesystem::path DataFolder();
    static std::filesystem::path PicturesFolder();

    // The command-line overrides. An empty path removes the override.
    static void SetDataFolder(const std::filesystem::path& folder);
    static void SetPicturesFolder(const std::filesystem::path& folder);
    static void ResetOverrides();
};

}  // namespace engine
