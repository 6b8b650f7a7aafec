#pragma once

#include <filesystem>

namespace engine {

// Where the game's read-only data files (data/: tuning, clips, texts) are:
// $EMPINA_ASSETS_DIR if set, else a "data" folder beside the executable, else
// the source tree's data/ folder that this build was made from.
class AssetFolder {
public:
    static std::filesystem::path Path();
    // `relative` inside the asset folder.
    static std::filesystem::path Resolve(const std::filesystem::path& relative);
    // Replaces the search above, for tests and tools; an empty path restores it.
    static void Override(std::filesystem::path folder);
};

}  // namespace engine
