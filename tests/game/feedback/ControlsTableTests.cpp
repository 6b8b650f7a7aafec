/*
 * Keeps the table of controls shown to the player in step with the code that reads the keys.
 * Expected keys are taken from a fresh CarControllerInput, a PauseMenu and the default InputMap
 * where these hold them, so changing a default key without changing the table makes a test fail.
 * Further tests look for keys used twice and fix the wording of the hint line, the key labels and
 * the help columns. Most lookups go through KeysOf, which finds a row by its exact action text.
 */
#include "game/control/CarControllerInput.h"
#include "game/feedback/ControlsTable.h"
#include "game/feedback/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputMap.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace feedback_tests {
namespace {

using engine::KeyCode;
using game::ControlColumn;
using game::ControlsTable;

std::vector<KeyCode> KeysOf(const std::string& action) {
    const game::ControlEntry* entry = ControlsTable::Find(action);
    // An action missing from the table gives an empty list, so a comparison with real keys fails
    // with a readable message instead of following a null pointer.
    return entry ? entry->keys : std::vector<KeyCode>{};
}

TEST(ControlsTable, ListsTheKeysTheVehicleInputReads) {
    testing_support::HeadlessWorld world;
    // Nothing is set on the component, so its fields hold the default keys.
    const auto* input =
        engine::GameObject::Create("Input")->AddComponent<game::CarControllerInput>();
    // The order inside each list counts: "gear up / down" needs the next-gear key before the
    // previous-gear key, because the comparison is element by element.
    const std::vector<std::pair<std::string, std::vector<KeyCode>>> expected = {
        {"wheelie (hold, motorcycle)", {input->WheelieKey}},
        {"hand brake", {input->HandBrakeKey}},
        {"boost", {input->BoostKey}},
        {"pitch in the air", {input->PichUpKey, input->PichDownKey}},
        {"gear up / down (manual)", {input->NextGearKey, input->PrevGearKey}},
        {"next camera view", {input->ChangeViewKey}},
        {"reset the vehicle", {input->ResetCarKey}},
        {"restore the vehicle", {input->RestoreCarKey}},
        {"headlights on / off", {input->SwitchLightsKey}},
        {"turn signal left / right (again: off)",
         {input->SwitchLeftTurnLightsKey, input->SwitchRightTurnLightsKey}},
        {"hazard lights on / off", {input->SwitchAlarmKey}},
        {"couple or uncouple a trailer", {input->ConnectTrailerKey}},
        {"leave the vehicle", {input->EnterExitKey}},
        // The scene keys the vehicle input reads for the vehicle scene.
        {"next car of the scene", {KeyCode::Tab}},
        // The motorcycle's own key; no other action shares it.
        {"push the front down (motorcycle)", {KeyCode::N}},
        {"restart the scene", {KeyCode::F3}},
        {"game speed up / down", {KeyCode::Equals, KeyCode::Minus}},
    };
    for (const auto& [action, keys] : expected) {
        EXPECT_EQ(KeysOf(action), keys) << action;
    }
}

TEST(ControlsTable, NoTwoRidingControlsShareAKey) {
    // On-foot rows may reuse riding keys: the two are never read at once.
    std::vector<std::pair<KeyCode, std::string>> riding;
    for (const game::ControlEntry& entry : ControlsTable::Entries()) {
        // A search from the end limited to position 0 matches just a prefix: "on foot: jump" would
        // be skipped, while a text with "on foot:" further in would not.
        if (entry.action.rfind("on foot:", 0) == 0) {
            continue;
        }
        for (KeyCode key : entry.keys) {
            // The action is kept beside its key so that a clash can name both rows.
            riding.emplace_back(key, entry.action);
        }
    }
    for (size_t i = 0; i < riding.size(); ++i) {
        // Starting at i + 1 compares each pair once and no key with itself. Keys W, Up and S give
        // the pairs W-Up, W-S and Up-S, so a key listed twice in one row is caught as well.
        for (size_t j = i + 1; j < riding.size(); ++j) {
            EXPECT_NE(riding[i].first, riding[j].first)
                << riding[i].second << " and " << riding[j].second << " share "
                << engine::KeyCodeName(riding[i].first);
        }
    }
}

TEST(ControlsTable, LightKeysAreFreeOfThePhoneTiltKeys) {
    testing_support::HeadlessWorld world;
    const auto* input =
        engine::GameObject::Create("Input")->AddComponent<game::CarControllerInput>();
    for (KeyCode light : {input->SwitchLightsKey, input->SwitchLeftTurnLightsKey,
                          input->SwitchRightTurnLightsKey, input->SwitchAlarmKey}) {
        // These four keys are written out here, so a light key moved onto one of them fails the
        // test.
        for (KeyCode tilt : {KeyCode::I, KeyCode::J, KeyCode::K, KeyCode::L}) {
            EXPECT_NE(light, tilt) << engine::KeyCodeName(light);
        }
    }
}

TEST(ControlsTable, DrivingKeysAreTheInputMapsKeyboardKeys) {
    const engine::InputMap map = engine::InputMap::Default();
    // Collects the keyboard keys of an axis over all entries of that name, since the map may hold
    // more than one entry for it.
    auto keyboardKeys = [&map](const std::string& axis) {
        std::vector<KeyCode> keys;
        for (const engine::InputAxisDefinition& entry : map.entries()) {
            if (entry.name != axis) {
                continue;
            }
            for (KeyCode key : {entry.negativeKey, entry.positiveKey, entry.altNegativeKey,
                                entry.altPositiveKey}) {
                // None marks an unused slot; left in, it would be compared as if it were a key of
                // the table.
                if (key != KeyCode::None) {
                    keys.push_back(key);
                }
            }
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Takes the list by value, so sorting leaves the table's own order alone. Both sides are
    // sorted because the table lists keys in display order and the map by slot, and here just the
    // set of keys matters.
    auto sorted = [](std::vector<KeyCode> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(sorted(KeysOf("throttle")), keyboardKeys("Acceleration"));
    EXPECT_EQ(sorted(KeysOf("brake, reverse")), keyboardKeys("BrakeReverse"));
    EXPECT_EQ(sorted(KeysOf("steer")), keyboardKeys("Steer"));
}

TEST(ControlsTable, ListsTheKeysOfTheRideInterface) {
    testing_support::HeadlessWorld world;
    const auto* menu = engine::GameObject::Create("Menu")->AddComponent<game::PauseMenu>();
    EXPECT_EQ(KeysOf("pause"), std::vector<KeyCode>{menu->Key});
    EXPECT_EQ(KeysOf("this help"), std::vector<KeyCode>{KeyCode::F1});
    // F3 restarts the scene, so the graphs live on the next key.
    EXPECT_EQ(KeysOf("telemetry graphs"), std::vector<KeyCode>{KeyCode::F4});
    // Gathers the keys of the whole table, on-foot rows included, unlike the riding check above.
    // Each interface key must occur exactly once: a count of 2 means a clash, a count of 0 a
    // missing row.
    std::vector<KeyCode> all;
    for (const game::ControlEntry& entry : ControlsTable::Entries()) {
        all.insert(all.end(), entry.keys.begin(), entry.keys.end());
    }
    for (KeyCode key : {KeyCode::F1, KeyCode::F4, KeyCode::Escape}) {
        EXPECT_EQ(std::count(all.begin(), all.end(), key), 1) << engine::KeyCodeName(key);
    }
}

TEST(ControlsTable, HintNamesTheMainControlsInTableOrder) {
    // The full text is compared, so the order, the two spaces between controls and the bare slash
    // in "A/D" are fixed too.
    EXPECT_EQ(ControlsTable::HintLine(),
              "W throttle  A/D steer  S brake  X wheelie  C view  R reset  Esc pause  F1 help");
}

TEST(ControlsTable, KeyLabelsReadLikeTheKeycaps) {
    // Covers the names that need changing, such as Escape to "Esc" and Equals to "=", beside names
    // that stay as they are, such as F1.
    const std::vector<std::pair<KeyCode, std::string>> cases = {
        {KeyCode::LeftShift, "Left Shift"},
        {KeyCode::Keypad8, "Keypad 8"},
        {KeyCode::Equals, "="},
        {KeyCode::Minus, "-"},
        {KeyCode::Escape, "Esc"},
        {KeyCode::UpArrow, "Up"},
        {KeyCode::F1, "F1"},
        {KeyCode::Space, "Space"},
    };
    for (const auto& [key, label] : cases) {
        EXPECT_EQ(ControlsTable::KeyLabel(key), label) << engine::KeyCodeName(key);
    }
}

TEST(ControlsTable, ColumnsHaveOneLinePerControlUnderAHeading) {
    // One row per control plus the heading: a table of 3 controls must give 4 lines in every
    // column.
    const size_t rows = ControlsTable::Entries().size() + 1;
    std::vector<std::vector<std::string>> columns;
    for (ControlColumn column :
         {ControlColumn::Action, ControlColumn::Keyboard, ControlColumn::Gamepad}) {
        const std::string text = ControlsTable::ColumnText(column);
        std::vector<std::string> lines;
        size_t start = 0;
        // Cuts the text at each newline. For "a\nb" the first find gives 1, "a" is stored and
        // start becomes 2; the next find gives npos and ends the loop.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // The last line has no newline after it and is added here. A text that ended in a newline
        // would yield an extra empty line and fail the count.
        lines.push_back(text.substr(start));
        EXPECT_EQ(lines.size(), rows);
        columns.push_back(lines);
    }
    ASSERT_EQ(columns[0].size(), rows);
    EXPECT_EQ(columns[0][0], "control");
    auto row = std::find(columns[0].begin(), columns[0].end(), "gear up / down (manual)");
    ASSERT_NE(row, columns[0].end());
    // Rows line up across the columns, so the index found in the action column picks the keyboard
    // and gamepad texts of the same control.
    const auto index = static_cast<size_t>(row - columns[0].begin());
    EXPECT_EQ(columns[1][index], "Left Shift / Right Shift");
    EXPECT_EQ(columns[2][index], "right / left shoulder");
}

}  // namespace
}  // namespace feedback_tests
