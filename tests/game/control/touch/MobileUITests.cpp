/*
 * Checks three things in the touch interface: when the vehicle panel offers its brake controls,
 * which stored control scheme is accepted, and how a saved layout is loaded. In the brake tests
 * the rider's foot flag and the dashboard's reverse flag reach the panel through the mediator, and
 * the panel shows or hides its controls after a delay, so a test changes a flag and then lets time
 * run. The scheme and layout tests work on the preferences store, which they partly fill by hand
 * to bring in values the game must refuse.
 */
#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/control/CarControllerInput.h"
#include "game/control/touch/ButtonCustom.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/touch/MobileUI.h"
#include "game/control/touch/TouchRig.h"
#include "game/control/touch/UICanvasControllerInput.h"
#include "game/feedback/CarStateUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>

namespace touch_tests {
namespace {

using engine::GameObject;
using engine::TouchAction;
using engine::Vector2;

// A rider on a two-wheeler as the mediator sees it: an animator whose "Bike"
// bool says riding, the rider's feet and the dashboard's reverse flag. Their
// own updates are off, so a test sets what they report.
struct Rider {
    Rider() {
        GameObject* body = GameObject::Create("Rider");
        auto* animator = body->AddComponent<engine::Animator>();
        // The default of true makes the animator report riding from the start, without a test
        // having to set the bool.
        const nlohmann::json data = {
            {"parameters", {{{"name", "Bike"}, {"type", "bool"}, {"default", true}}}},
            {"layers", {{{"name", "Base"}, {"states", {{{"name", "Ride"}, {"clip", "still"}}}}}}}};
        // One pose with no bones: enough for the state to have a clip to play, while no bone is
        // moved by it.
        const nlohmann::json still = {
            {"length", 1.0f},
            {"loop", true},
            {"poses", {{{"time", 0.0f}, {"bones", nlohmann::json::object()}}}}};
        const auto clip =
            std::make_shared<const engine::Clip>(*engine::Clip::FromJson(still, "still"));
        // The lookup ignores the name it is given and returns the one clip, which its capture
        // keeps alive.
        animator->SetController(engine::AnimatorController::FromJson(
            data, "rider", [clip](const std::string&) { return clip; }));
        ik = body->AddComponent<game::IKPerson>();
        ik->SetEnabled(false);
        dashboard = GameObject::Create("Dashboard")->AddComponent<game::CarStateUI>();
        dashboard->SetEnabled(false);
        mediator = GameObject::Create("Mediator")->AddComponent<game::Intermediary>();
        mediator->SetEnabled(false);
        mediator->Animator = animator;
        mediator->IKPerson = ik;
        mediator->CarStateUI = dashboard;
    }
    game::IKPerson* ik = nullptr;
    game::CarStateUI* dashboard = nullptr;
    game::Intermediary* mediator = nullptr;
};

// The vehicle panel's brake group and hand brake over an unbound input.
struct BrakePanel {
    explicit BrakePanel(TouchRig& rig, game::Intermediary* mediator) {
        input = GameObject::Create("Input")->AddComponent<game::CarControllerInput>();
        GameObject* root = rig.Element("Panel", {960, 540}, {1920, 1080});
        // Inactive while it is being wired, so that the panel starts only once its fields and its
        // input are set.
        root->SetActive(false);
        panel = root->AddComponent<game::MobileUI>();
        GameObject* place = rig.Element("BrakePlace0", {0, 0}, {200, 200}, root);
        brake = rig.Element("Brake", {0, 0}, {200, 200}, place);
        handBrakeGroup = rig.Element("HandBrakeGroup", {300, 0}, {200, 100}, root);
        auto* handBrake = rig.Element("HandBrake", {0, 0}, {200, 100}, handBrakeGroup)
                              ->AddComponent<game::ButtonCustom>();
        panel->Brake = brake;
        panel->ParentBraker0 = &place->transform();
        panel->HandBrakeBtn = handBrake;
        panel->Intermediary = mediator;
        panel->Init(input);
        root->SetActive(true);
    }
    // False as soon as either of the two is hidden; it does not mean that both are.
    bool Shown() const { return brake->activeSelf() && handBrakeGroup->activeSelf(); }
    game::CarControllerInput* input = nullptr;
    game::MobileUI* panel = nullptr;
    GameObject* brake = nullptr;
    GameObject* handBrakeGroup = nullptr;
};

TEST(MobileUIBrake, ShowsAFifthOfASecondLateAndHidesATenthAfterTheFootLifts) {
    TouchRig rig;
    Rider rider;
    ASSERT_TRUE(rider.mediator->Riding());
    rider.ik->RightLag = false;
    BrakePanel brake(rig, rider.mediator);
    rig.Seconds(0.2);
    EXPECT_FALSE(brake.Shown()) << "the foot is off its peg";
    rider.ik->RightLag = true;
    // 0.25 s falls short of the 0.3 s delay; the 0.1 s that follows brings the total to 0.35 and
    // the brake appears. Hiding is bracketed the same way, with 0.07 and then 0.13 s around its
    // 0.1 s delay.
    rig.Seconds(0.25);
    EXPECT_FALSE(brake.Shown()) << "not before 0.3 s";
    rig.Seconds(0.1);
    EXPECT_TRUE(brake.Shown());
    EXPECT_TRUE(rig.log().Contains("Intrigante"));
    rider.ik->RightLag = false;
    rig.Seconds(0.07);
    EXPECT_TRUE(brake.Shown()) << "not before 0.1 s";
    rig.Seconds(0.06);
    EXPECT_FALSE(brake.Shown());
}

TEST(MobileUIBrake, StaysWhileTheVehicleReverses) {
    TouchRig rig;
    Rider rider;
    rider.ik->RightLag = true;
    BrakePanel brake(rig, rider.mediator);
    rig.Seconds(0.5);
    ASSERT_TRUE(brake.Shown());
    rider.dashboard->Reverse = true;
    rider.ik->RightLag = false;
    // Ten times the hide delay, so only the reverse flag can be keeping the brake up.
    rig.Seconds(1.0);
    EXPECT_TRUE(brake.Shown());
    rider.dashboard->Reverse = false;
    rig.Seconds(0.2);
    EXPECT_FALSE(brake.Shown());
}

// Without a rider nothing would ever offer the brake: it stays.
TEST(MobileUIBrake, WithoutARiderTheBrakeIsAlwaysOffered) {
    TouchRig rig;
    BrakePanel brake(rig, nullptr);
    // Well past both delays, so a late hide would be caught too.
    rig.Seconds(2.0);
    EXPECT_TRUE(brake.Shown());
    EXPECT_TRUE(brake.panel->IsAllowedValue);
}

struct StoredSchemeCase {
    int stored;
    int read;
    bool warned;
};

class StoredScheme : public testing::TestWithParam<StoredSchemeCase> {};

TEST_P(StoredScheme, IsReadOnlyWhenItIsAScheme) {
    TouchRig rig;
    // Goes straight into the store, since ControlScheme::Set refuses values that are no scheme.
    engine::Prefs::Store().SetInt("SetController", GetParam().stored);
    EXPECT_EQ(game::ControlScheme::Stored(), GetParam().read);
    EXPECT_EQ(rig.log().Contains("is no scheme"), GetParam().warned);
}

// Schemes run from 0 to 4. A value just outside or far beyond reads as 0 and leaves a warning; a
// valid one must leave none.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredScheme,
    testing::Values(StoredSchemeCase{0, 0, false}, StoredSchemeCase{4, 4, false},
                    StoredSchemeCase{2, 2, false}, StoredSchemeCase{5, 0, true},
                    StoredSchemeCase{-1, 0, true},
                    StoredSchemeCase{std::numeric_limits<int>::max(), 0, true}));

TEST(ControlScheme, SettingANonSchemeChangesNothing) {
    TouchRig rig;
    ASSERT_TRUE(game::ControlScheme::Set(3));
    EXPECT_FALSE(game::ControlScheme::Set(5));
    EXPECT_FALSE(game::ControlScheme::Set(-2));
    // The fallback of -9 is not a value set here, so a lost key could not pass for the stored 3.
    EXPECT_EQ(engine::Prefs::Store().GetInt("SetController", -9), 3);
    game::ControlScheme::Next();
    EXPECT_EQ(game::ControlScheme::Stored(), 4);
    game::ControlScheme::Next();
    EXPECT_EQ(game::ControlScheme::Stored(), 0) << "wraps round";
}

// Control 0 gets good values, control 1 damaged ones and control 2 none. The number in a key is
// the position in panel->RectTransform, so the order of insertion decides which control a key
// belongs to.
TEST(UICanvasControllerInput, LoadPlacesControlsAndRefusesDamagedValues) {
    TouchRig rig;
    auto* panel = rig.Element("Panel", {960, 540}, {1920, 1080})
                      ->AddComponent<game::UICanvasControllerInput>();
    for (int i = 0; i < 3; ++i) {
        panel->RectTransform.emplace_back(
            &TouchRig::RectOf(rig.Element("Control" + std::to_string(i), {0, 0}, {100, 100})));
    }
    engine::PrefsStore& store = engine::Prefs::Store();
    store.SetFloat("PositionX_0", 120.0f);
    store.SetFloat("PositionY_0", -40.0f);
    store.SetFloat("ScaleX_0", 1.5f);
    store.SetFloat("PositionX_1", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("ScaleY_1", 1.0e9f);
    panel->Load();
    EXPECT_EQ(panel->RectTransform[0]->anchoredPosition(), Vector2(120.0f, -40.0f));
    EXPECT_EQ(panel->RectTransform[0]->localScale().x, 1.5f);
    // ScaleY_0 was not stored, so only x changes: each axis is loaded by itself.
    EXPECT_EQ(panel->RectTransform[0]->localScale().y, 1.0f);
    EXPECT_EQ(panel->RectTransform[1]->anchoredPosition(), Vector2(0.0f));
    EXPECT_EQ(panel->RectTransform[1]->localScale().y, 1.0f);
    EXPECT_EQ(panel->RectTransform[2]->anchoredPosition(), Vector2(0.0f)) << "absent keys";
    EXPECT_TRUE(rig.log().Contains("out of range"));
}

TEST(UICanvasControllerInput, MapScalesBetweenRangesAndSurvivesAnEmptyOne) {
    EXPECT_FLOAT_EQ(game::UICanvasControllerInput::Map(5, 0, 10, 0, 100), 50.0f);
    EXPECT_FLOAT_EQ(game::UICanvasControllerInput::Map(0, -1, 1, 10, 20), 15.0f);
    // The input range 2 to 2 has no width, and dividing by it would give infinity; the low end of
    // the output range comes back instead.
    EXPECT_FLOAT_EQ(game::UICanvasControllerInput::Map(3, 2, 2, 7, 9), 7.0f);
}

}  // namespace
}  // namespace touch_tests
