#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// A folder that one feature owns (a gallery, the imported images). Paths that come from outside
// the code (a JSON file, a picked file) are opened or deleted only after Resolve has confirmed
// that they land inside it: relative paths are taken against the folder, and "..", absolute
// paths elsewhere and symbolic links that lead out are refused with a logged warning.
class OwnedFolder {
public:
    explicit OwnedFolder(std::filesystem::path root);

    // The absolute, symlink-free path of a file or folder strictly inside the root, or nothing.
    std::optional<std::filesystem::path> Resolve(const std::filesystem::path& candidate) const;
    bool Contains(const std::filesystem::path& candidate) const;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::optional<std::filesystem::path> ResolveQuietly(
        const std::filesystem::path& candidate) const;

    std::filesystem::path root_;
};

}  // namespace engine
