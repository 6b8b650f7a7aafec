/*
 * Checks the small helpers for wrapping, rounding, clamping, layer masks and switching objects on
 * or off, mostly at their limits. All are static calls; only the SetActive test needs a world, for
 * its log and its object.
 */
#include "game/common/MaskExtentions.h"
#include "game/common/MathExtentions.h"
#include "game/common/OtherExtentions.h"
#include "game/common/VectorExtentions.h"

#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vehicle_tests {
namespace {

struct RepeatCase {
    const char* label;
    int value;
    int min;
    int max;
    int expected;
};

class VehicleMathRepeat : public testing::TestWithParam<RepeatCase> {};

// The range includes both ends, so its length is max - min + 1. From 0 to 3 that is 4, and the
// value 4 wraps to 0.
TEST_P(VehicleMathRepeat, WrapsIntoTheClosedRange) {
    const RepeatCase& c = GetParam();
    EXPECT_EQ(game::MathExtentions::Repeat(c.value, c.min, c.max), c.expected);
}

// Negative values need care because % keeps the sign in C++: INT_MIN % 10 is -8, and adding 10
// gives the expected 2. For "far_below", -1000001 - 1 is a multiple of 3, so the answer is min, 1.
// "extreme_ints" spans 2^32 values, more than an int can count, so the length needs a wider type.
// An empty range answers min, which also avoids a zero or negative divisor.
INSTANTIATE_TEST_SUITE_P(
    Table, VehicleMathRepeat,
    testing::Values(RepeatCase{"inside", 2, 0, 3, 2}, RepeatCase{"one_past_the_end", 4, 0, 3, 0},
                    RepeatCase{"one_before_the_start", -1, 0, 3, 3},
                    RepeatCase{"far_above", 1000003, 0, 3, 3},
                    RepeatCase{"far_below", -1000001, 1, 3, 1},
                    RepeatCase{"single_value", 9, 5, 5, 5},
                    RepeatCase{"empty_range_answers_min", 7, 5, 2, 5},
                    RepeatCase{"extreme_ints", INT_MAX, INT_MIN, INT_MAX, INT_MAX},
                    RepeatCase{"extreme_below", INT_MIN, 0, 9, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(VehicleMathExtentions, RoundsHalvesToEvenAndClamps) {
    // Halves go to the even neighbour, so 2.5 drops to 2 while 3.5 rises to 4; std::round would
    // give 3 for the first.
    EXPECT_EQ(game::MathExtentions::ToInt(2.5f), 2);
    EXPECT_EQ(game::MathExtentions::ToInt(3.5f), 4);
    EXPECT_EQ(game::MathExtentions::ToInt(-2.5f), -2);
    EXPECT_FLOAT_EQ(game::MathExtentions::Clamp(1.7f), 1.0f);
    EXPECT_FLOAT_EQ(game::MathExtentions::Clamp(-0.2f), 0.0f);
    EXPECT_FLOAT_EQ(game::MathExtentions::AbsClamp(-0.4f), 0.4f);
    // The sign is dropped before the clamp to 0..1: -3 becomes 3, then 1. Clamping first would
    // give 0.
    EXPECT_FLOAT_EQ(game::MathExtentions::AbsClamp(-3.0f), 1.0f);
    EXPECT_EQ(game::VectorExtentions::ZeroHeight({1, 2, 3}), engine::Vector3(1, 0, 3));
}

TEST(VehicleMaskExtentions, LayersOutsideTheMaskRangeAreInNoMask) {
    EXPECT_TRUE(game::MaskExtentions::LayerInMask(1 << 9, 9));
    EXPECT_FALSE(game::MaskExtentions::LayerInMask(1 << 9, 8));
    EXPECT_TRUE(game::MaskExtentions::LayerInMask(-1, 31));
    // All bits are set in -1, so only a range check can say no. Shifting a 32-bit int by 32 or by
    // -1 is undefined in C++, so that check has to come before the shift.
    EXPECT_FALSE(game::MaskExtentions::LayerInMask(-1, 32));
    EXPECT_FALSE(game::MaskExtentions::LayerInMask(-1, -1));
}

TEST(VehicleOtherExtentions, SetActiveOnNothingOnlyWarns) {
    testing_support::HeadlessWorld world;
    // A null target must leave a warning in the log and return without a crash.
    game::OtherExtentions::SetActive(nullptr, true);
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Warning, "Tentativa de SetActive em objeto nulo!"));
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    game::OtherExtentions::SetActive(&object->transform(), false);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace vehicle_tests
