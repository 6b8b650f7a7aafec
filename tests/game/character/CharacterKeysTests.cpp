/*
 * Compares the help table's rows for walking with the keys the character component holds, and
 * checks that those rows share no key with each other or with a fixed set of other keys. Rows are
 * found by their action text, so rewording an action in the table also means changing it here.
 */
#include "game/character/CharacterKeys.h"
#include "game/feedback/ControlsTable.h"

#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace character_tests {
namespace {

using engine::KeyCode;
using game::ControlsTable;

std::vector<KeyCode> KeysOf(const std::string& action) {
    const game::ControlEntry* entry = ControlsTable::Find(action);
    // An unknown action gives an empty list, so a renamed row fails the comparison instead of
    // dereferencing null.
    return entry ? entry->keys : std::vector<KeyCode>{};
}

TEST(CharacterKeys, TheHelpListsTheKeysTheCharacterReads) {
    testing_support::HeadlessWorld world;
    const auto* keys = engine::GameObject::Create("Keys")->AddComponent<game::CharacterKeys>();
    // Vectors compare in order, so the row must list crouch before roll, as its text does.
    EXPECT_EQ(KeysOf("on foot: crouch / roll"),
              (std::vector<KeyCode>{keys->CrouchKey, keys->RollKey}));
    EXPECT_EQ(KeysOf("on foot: sprint (hold) / walk or run"),
              (std::vector<KeyCode>{KeyCode::LeftShift, keys->RunKey}));
    EXPECT_EQ(KeysOf("on foot: jump, climb at a ledge"), std::vector<KeyCode>{KeyCode::Space});
    EXPECT_EQ(keys->ChangeViewButtonName, "ChangeView") << "the vehicle views' own key";
}

// Walking, no key does two things: the walking rows, the view key and the
// keys of the game itself are all different.
TEST(CharacterKeys, WalkingKeysDoNotClash) {
    std::vector<KeyCode> walking = {KeyCode::C,
                                    ControlsTable::kPauseKey,
                                    ControlsTable::kHelpKey,
                                    ControlsTable::kTelemetryKey,
                                    KeyCode::F3,
                                    KeyCode::Equals,
                                    KeyCode::Minus};
    for (const game::ControlEntry& entry : ControlsTable::Entries()) {
        if (entry.action.starts_with("on foot")) {
            walking.insert(walking.end(), entry.keys.begin(), entry.keys.end());
        }
    }
    // The vector keeps repeats and the set drops them, so equal sizes mean that no key occurs
    // twice.
    const std::set<KeyCode> distinct(walking.begin(), walking.end());
    EXPECT_EQ(distinct.size(), walking.size());
    // Seven keys are fixed above, so at least six must come from the rows; without this, a prefix
    // that matched nothing would still pass.
    EXPECT_GT(walking.size(), 12u);
}

}  // namespace
}  // namespace character_tests
