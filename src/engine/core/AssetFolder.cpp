/*
 * Picks the data folder anew on every call, trying the override, the environment variable, the
 * folder beside the executable and the source tree in that order. A changed override or variable
 * therefore takes effect at the next lookup.
 */
#include "engine/core/AssetFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& OverrideFolder() {
    // Built on first use, so an Override made during static initialisation still finds a
    // constructed path.
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path BesideExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return executable.parent_path() / "data";
}

}  // namespace

std::filesystem::path AssetFolder::Path() {
    if (!OverrideFolder().empty()) {
        return OverrideFolder();
    }
    // A variable set to an empty string counts as unset.
    if (const char* fromEnvironment = std::getenv("EMPINA_ASSETS_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::filesystem::path beside = BesideExecutable();
    std::error_code error;
    if (!beside.empty() && std::filesystem::is_directory(beside, error)) {
        return beside;
    }
    return EMPINA_SOURCE_DATA_DIR;
}

std::filesystem::path AssetFolder::Resolve(const std::filesystem::path& relative) {
    // An absolute argument replaces the asset folder instead of being appended to it.
    return Path() / relative;
}

void AssetFolder::Override(std::filesystem::path folder) {
    OverrideFolder() = std::move(folder);
}

}  // namespace engine
