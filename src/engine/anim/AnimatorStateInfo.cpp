/*
 * Answers name and tag queries by comparing hashes, checking valid so that default zero hashes
 * cannot match anything.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/AnimatorController.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = StringToHash(name);
    return valid && (hash == shortNameHash || hash == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return valid && StringToHash(tag) == tagHash;
}

}  // namespace engine
