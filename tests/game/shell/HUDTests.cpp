/*
 * Exercises the editor for on-screen controls through simulated pointer, wheel and touch input,
 * and then through its layout file. A press picks a control up, moves drag it, and it stays
 * selected after the release so that the wheel or a pinch can scale it. The rig offers an editable
 * and a live copy of a control: the editable one follows the input at once, the live one changes
 * on loading. The later tests write layout files by hand to check partial, missing and damaged
 * content.
 */
#include "game/shell/HUD.h"

#include "game/shell/HudRig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace shell_tests {
namespace {

using engine::TouchAction;
using engine::Vector2;
using engine::Vector3;

// Screen pixels equal canvas units at 1920x1080.
TEST(HUD, DraggingAControlMovesItWithThePointerFromWhereItWasTaken) {
    HudRig rig;
    const Vector2 start = rig.Editable(1).anchoredPosition();
    // Taken off centre on purpose: a control that jumped to the pointer would miss the expected
    // place by (30, -20), while one moved by the pointer's travel lands exactly 150 and 200
    // further on.
    const Vector2 grip = rig.CentreOf(1) + Vector2(30, -20);
    rig.Press(grip);
    rig.MoveTo(grip + Vector2(150, 200));
    rig.Release(grip + Vector2(150, 200));
    // Read after the release: the control taken last is still the selected one.
    EXPECT_TRUE(rig.hud().isDragging);
    EXPECT_EQ(rig.hud().draggedRectTransform.get(), &rig.Editable(1));
    EXPECT_NEAR(rig.Editable(1).anchoredPosition().x, start.x + 150, 0.01f);
    EXPECT_NEAR(rig.Editable(1).anchoredPosition().y, start.y + 200, 0.01f);
    EXPECT_NEAR(rig.Live(1).anchoredPosition().x, start.x, 0.01f) << "live until loaded";
}

// The limit applies to the control's centre, not its border: x -500 becomes 0 and y 5000 becomes
// 1080, so half of the control may still hang over the edge.
TEST(HUD, AControlDraggedOffTheScreenStopsAtItsEdge) {
    HudRig rig;
    rig.Press(rig.CentreOf(0));
    rig.MoveTo({-500, 5000});
    const Vector2 centre = rig.CentreOf(0);
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);
    EXPECT_NEAR(centre.y, 1080.0f, 0.01f);
}

TEST(HUD, AButtonOrTheBareSurfaceIsNotPickedUp) {
    HudRig rig;
    engine::GameObject* button = rig.AddButton();
    const Vector2 buttonStart = rig.Editable(0).anchoredPosition();
    const auto corners =
        dynamic_cast<engine::RectTransform&>(button->transform()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
    rig.Press({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_FALSE(rig.hud().isDragging);
    rig.Release({0, 0});
    rig.Press({960, 900});
    rig.MoveTo({1000, 950});
    EXPECT_FALSE(rig.hud().draggedRectTransform);
    EXPECT_EQ(rig.Editable(0).anchoredPosition(), buttonStart);
}

// The numbers fit a factor of 1 + 0.1 per wheel unit, multiplied into the current scale and held
// between 0.3 and 1.6. Three units give 1.3; forty give 1.3 x 5 = 6.5, cut to 1.6; minus forty
// give a factor of -3, which must end at 0.3 and not mirror the control.
TEST(HUD, TheWheelScalesTheSelectedControlWithinItsLimits) {
    HudRig rig;
    rig.Scroll(rig.CentreOf(0), 3.0f);
    EXPECT_FLOAT_EQ(rig.Editable(0).localScale().x, 1.0f) << "nothing selected yet";
    rig.Press(rig.CentreOf(0));
    rig.Release(rig.CentreOf(0));
    rig.Scroll(rig.CentreOf(0), 3.0f);
    EXPECT_FLOAT_EQ(rig.Editable(0).localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(rig.Editable(0).localScale().z, 1.0f) << "depth stays";
    rig.Scroll(rig.CentreOf(0), 40.0f);
    EXPECT_FLOAT_EQ(rig.Editable(0).localScale().y, 1.6f);
    rig.Scroll(rig.CentreOf(0), -40.0f);
    EXPECT_FLOAT_EQ(rig.Editable(0).localScale().x, 0.3f) << "a factor below zero stays small";
}

// The limits act on the size while the sign is kept. Ten units double -1 to -2, held at -1.6;
// minus nine give a factor of 0.1, so -0.16 is held at -0.3.
TEST(HUD, AMirroredControlStaysMirroredWhileScaled) {
    HudRig rig;
    rig.Editable(2).SetLocalScale({-1, 1, 1});
    rig.Press(rig.CentreOf(2));
    rig.Scroll(rig.CentreOf(2), 10.0f);
    EXPECT_FLOAT_EQ(rig.Editable(2).localScale().x, -1.6f);
    rig.Scroll(rig.CentreOf(2), -9.0f);
    EXPECT_FLOAT_EQ(rig.Editable(2).localScale().x, -0.3f);
}

// The ratio is the fingers' final distance over their first one, and scale is the result after the
// limits.
struct PinchCase {
    float ratio;
    float scale;
};

class HudPinch : public testing::TestWithParam<PinchCase> {};

TEST_P(HudPinch, ScalesByTheFingersDistanceWithinTheLimits) {
    HudRig rig;
    const Vector2 centre = rig.CentreOf(1);
    // A one-finger tap selects the control first, and the step lets that touch end before the
    // two-finger gesture begins.
    rig.Touch(0, centre, TouchAction::Down);
    rig.Touch(0, centre, TouchAction::Up);
    rig.shell().world().Step();
    rig.Touches(centre - Vector2(50, 0), centre + Vector2(50, 0), TouchAction::Down);
    EXPECT_TRUE(rig.hud().isPinching);
    // The fingers start 100 pixels apart. Ratio 1.25 puts them 125 apart and gives 1.25; ratios 3
    // and 0.1 run into the limits 1.6 and 0.3.
    const float half = 50.0f * GetParam().ratio;
    rig.Touches(centre - Vector2(half, 0), centre + Vector2(half, 0), TouchAction::Move);
    EXPECT_NEAR(rig.Editable(1).localScale().x, GetParam().scale, 1e-4f);
    EXPECT_NEAR(rig.Editable(1).localScale().y, GetParam().scale, 1e-4f);
    rig.Touches(centre, centre, TouchAction::Up);
    rig.shell().world().Step();
    EXPECT_FALSE(rig.hud().isPinching);
}

INSTANTIATE_TEST_SUITE_P(Ratios, HudPinch,
                         testing::Values(PinchCase{1.25f, 1.25f}, PinchCase{3.0f, 1.6f},
                                         PinchCase{0.1f, 0.3f}));

// A starting distance of zero would make the ratio a division by zero, so the pinch must not
// begin, even when the fingers spread afterwards.
TEST(HUD, APinchWhoseFingersStartOnOneSpotLeavesTheScaleAlone) {
    HudRig rig;
    const Vector2 centre = rig.CentreOf(0);
    rig.Press(centre);
    rig.Release(centre);
    rig.Touches(centre, centre, TouchAction::Down);
    EXPECT_FALSE(rig.hud().isPinching);
    rig.Touches(centre - Vector2(80, 0), centre + Vector2(80, 0), TouchAction::Move);
    const Vector3 scale = rig.Editable(0).localScale();
    EXPECT_FALSE(std::isnan(scale.x) || std::isnan(scale.y));
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
}

TEST(HUD, ASavedLayoutComesBackAndTheLiveControlsFollowIt) {
    HudRig rig;
    rig.Press(rig.CentreOf(0));
    rig.MoveTo(rig.CentreOf(0) + Vector2(100, 300));
    // The control was taken at its centre, so its centre is where the pointer now is and the
    // release adds no movement.
    rig.Release(rig.CentreOf(0));
    rig.Scroll(rig.CentreOf(0), 2.0f);
    const Vector2 moved = rig.Editable(0).anchoredPosition();
    ASSERT_TRUE(rig.hud().Save());
    EXPECT_TRUE(std::filesystem::exists(rig.shell().folder() / "HUDSave.json"));

    // The reset clears the edited layout first, so what is seen after Load can only have come from
    // the file.
    rig.hud().ResetHUD();
    EXPECT_EQ(rig.Editable(0).localScale(), Vector3(1.0f));
    ASSERT_TRUE(rig.hud().Load());
    EXPECT_EQ(rig.Editable(0).anchoredPosition(), moved);
    EXPECT_EQ(rig.Live(0).anchoredPosition(), moved);
    EXPECT_FLOAT_EQ(rig.Live(0).localScale().x, 1.2f);
    // Saving must leave no temporary file beside the finished one.
    for (const auto& entry : std::filesystem::directory_iterator(rig.shell().folder().Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".tmp")));
    }
}

// One position and no scales: the first control moves, and the second keeps its place because the
// file has no entry for it.
TEST(HUD, AFileWithFewerEntriesRestoresThoseItHas) {
    HudRig rig;
    const Vector2 second = rig.Editable(1).anchoredPosition();
    rig.WriteLayoutFile(R"({"positions":[{"x":900,"y":500,"z":0}],"scales":[]})");
    ASSERT_TRUE(rig.hud().Load());
    EXPECT_EQ(rig.Editable(0).anchoredPosition(), Vector2(900, 500));
    EXPECT_EQ(rig.Editable(1).anchoredPosition(), second);
}

// Unlike a damaged file, a missing one is normal: Load returns false but neither resets the edited
// position nor logs a warning.
TEST(HUD, AMissingFileLeavesTheLayoutAsItIs) {
    HudRig rig;
    rig.Editable(0).SetAnchoredPosition({700, 700});
    EXPECT_FALSE(rig.hud().Load());
    EXPECT_EQ(rig.Editable(0).anchoredPosition(), Vector2(700, 700));
    EXPECT_EQ(rig.shell().log().Count(engine::LogLevel::Warning), 0);
}

struct DamagedCase {
    const char* what;
    std::string text;
};

class DamagedLayout : public testing::TestWithParam<DamagedCase> {};

// Well-formed JSON of roughly 400 kB, so its size or number of entries, not its syntax, has to be
// the reason for refusal.
std::string HugeLayout() {
    std::ostringstream text;
    text << R"({"positions":[)";
    for (int i = 0; i < 20000; ++i) {
        text << (i ? "," : "") << R"({"x":1,"y":1,"z":0})";
    }
    text << "]}";
    return text.str();
}

TEST_P(DamagedLayout, LoadsAsTheDefaultLayoutWithALogLine) {
    HudRig rig;
    const Vector2 original = rig.Editable(0).anchoredPosition();
    // Position and scale are moved off their defaults first; otherwise a Load that changed nothing
    // would pass as well.
    rig.Editable(0).SetAnchoredPosition({800, 800});
    rig.Editable(0).SetLocalScale({1.5f, 1.5f, 1.0f});
    rig.WriteLayoutFile(GetParam().text);
    EXPECT_FALSE(rig.hud().Load()) << GetParam().what;
    EXPECT_EQ(rig.Editable(0).anchoredPosition(), original) << GetParam().what;
    EXPECT_EQ(rig.Editable(0).localScale(), Vector3(1.0f)) << GetParam().what;
    EXPECT_EQ(rig.Live(0).anchoredPosition(), original) << GetParam().what;
    EXPECT_EQ(rig.shell().log().Count(engine::LogLevel::Warning), 1) << GetParam().what;
}

// Some rows break the syntax, such as the cut-off text and NaN; others parse but hold unusable
// values. x 5000 lies beyond the 1920 wide screen, and scales 40 and 0 fall outside 0.3 to 1.6. An
// empty file counts as damaged, not as missing.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLayout,
    testing::Values(DamagedCase{"truncated", R"({"positions":[{"x":900,"y":5)"},
                    DamagedCase{"NaN", R"({"positions":[{"x":NaN,"y":1,"z":0}]})"},
                    DamagedCase{"overflowing number", R"({"scales":[{"x":1e999,"y":1,"z":1}]})"},
                    DamagedCase{"text for a number", R"({"scales":[{"x":"big","y":1,"z":1}]})"},
                    DamagedCase{"null entry", R"({"positions":[null]})"},
                    DamagedCase{"off the screen", R"({"positions":[{"x":5000,"y":300,"z":0}]})"},
                    DamagedCase{"beyond any screen", R"({"positions":[{"x":3e30,"y":300,"z":0}]})"},
                    DamagedCase{"huge scale", R"({"scales":[{"x":40,"y":40,"z":1}]})"},
                    DamagedCase{"zero scale", R"({"scales":[{"x":0,"y":0,"z":1}]})"},
                    DamagedCase{"not an object", "[1,2,3]"}, DamagedCase{"empty", ""},
                    DamagedCase{"huge", HugeLayout()}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return TestNameOf(info.param.what); });

}  // namespace
}  // namespace shell_tests
