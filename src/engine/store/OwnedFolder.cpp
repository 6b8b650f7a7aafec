/*
 * Decides whether a path lands inside the root folder, judging by where it really leads and not by
 * how it is spelled. Root and candidate are both made canonical, then compared component by
 * component, and a final check turns away links without a target. Resolve and Contains share this
 * work in ResolveQuietly; only Resolve logs a refusal.
 */
#include "engine/store/OwnedFolder.h"

#include "engine/core/Log.h"

#include <system_error>

namespace engine {
namespace {

// Follows every symbolic link that exists along the path and folds "." and ".." away.
std::optional<std::filesystem::path> Canonical(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return std::nullopt;
    }
    std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    if (error) {
        return std::nullopt;
    }
    return canonical;
}

// For the root /a/b, the path /a/b/c gives "c" and passes, /a/b itself gives "." and fails, and
// /a/bc gives "../bc" and fails, which a plain text prefix test would let through.
bool IsStrictlyInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::filesystem::path relative = path.lexically_relative(root);
    if (relative.empty() || relative == ".") {
        return false;
    }
    return *relative.begin() != "..";
}

// A link whose target does not exist is left unresolved by weakly_canonical, yet writing
// through it would create its target wherever it points.
bool IsDanglingLink(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
           !std::filesystem::exists(path, error);
}

}  // namespace

OwnedFolder::OwnedFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> OwnedFolder::Resolve(
    const std::filesystem::path& candidate) const {
    std::optional<std::filesystem::path> resolved = ResolveQuietly(candidate);
    if (!resolved) {
        Log::Warning("Refused the path '{}': it is not inside '{}'", candidate.string(),
                     root_.string());
    }
    return resolved;
}

bool OwnedFolder::Contains(const std::filesystem::path& candidate) const {
    return ResolveQuietly(candidate).has_value();
}

std::optional<std::filesystem::path> OwnedFolder::ResolveQuietly(
    const std::filesystem::path& candidate) const {
    if (candidate.empty()) {
        return std::nullopt;
    }
    // The root is resolved too, on each call, because it may itself lie behind a link; comparing a
    // resolved candidate with an unresolved root would then refuse everything.
    std::optional<std::filesystem::path> root = Canonical(root_);
    std::optional<std::filesystem::path> resolved =
        Canonical(candidate.is_absolute() ? candidate : root_ / candidate);
    if (!root || !resolved || !IsStrictlyInside(*resolved, *root) || IsDanglingLink(*resolved)) {
        return std::nullopt;
    }
    return resolved;
}

}  // namespace engine
