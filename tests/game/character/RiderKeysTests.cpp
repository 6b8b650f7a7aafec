/*
 * Checks the keys of a default-constructed RiderKeys against the rows of ControlsTable, once for
 * clashes and once for completeness. Both tests spell out the eleven keys by hand, so a key added
 * to the struct is covered after it joins both lists.
 */
#include "game/character/RiderKeys.h"
#include "game/feedback/ControlsTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace character_tests {
namespace {

using engine::KeyCode;
using game::ControlsTable;

// Riding, each of the rider's keys does one thing: none is a vehicle key, none repeats.
TEST(RiderKeys, RidingKeysClashWithNoVehicleKey) {
    const game::RiderKeys keys;
    std::vector<KeyCode> riding = {keys.HornKey,     keys.RevCutKey,   keys.HelmetKey,
                                   keys.GlassesKey,  keys.VisorKey,    keys.StandUpKey,
                                   keys.MoreSwayKey, keys.LessSwayKey, keys.FirstKey,
                                   keys.SecondKey,   keys.ThirdKey};
    const std::set<KeyCode> rider(riding.begin(), riding.end());
    // A set drops duplicates, so a smaller set would mean that two rider actions share a key.
    EXPECT_EQ(rider.size(), riding.size());
    for (const game::ControlEntry& entry : ControlsTable::Entries()) {
        // Keys used on foot may double as riding keys, so these rows stay out of the count.
        if (entry.action.starts_with("on foot")) {
            continue;
        }
        for (const KeyCode key : entry.keys) {
            riding.push_back(key);
        }
    }
    // Each rider key appears once in the table of riding rows and nowhere else.
    for (const KeyCode key : rider) {
        const auto count = std::count(riding.begin(), riding.end(), key);
        // One hit comes from the rider list itself and one from the table. A count of 1 means the
        // table lacks the key, and 3 means another riding row uses it too.
        EXPECT_EQ(count, 2) << ControlsTable::KeyLabel(key);
    }
}

TEST(RiderKeys, TheHelpListsEveryRiderKey) {
    const game::RiderKeys keys;
    std::set<KeyCode> listed;
    for (const game::ControlEntry& entry : ControlsTable::Entries()) {
        listed.insert(entry.keys.begin(), entry.keys.end());
    }
    for (const KeyCode key : {keys.HornKey, keys.RevCutKey, keys.HelmetKey, keys.GlassesKey,
                              keys.VisorKey, keys.StandUpKey, keys.MoreSwayKey, keys.LessSwayKey,
                              keys.FirstKey, keys.SecondKey, keys.ThirdKey}) {
        EXPECT_TRUE(listed.contains(key)) << ControlsTable::KeyLabel(key);
    }
}

}  // namespace
}  // namespace character_tests
