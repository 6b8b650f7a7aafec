/*
 * Plays police chases in the full city scene, through injected keys and fixed time steps.
 * PoliceCity loads the scene, finds the judge, the police vehicle and the player's motorcycle, and
 * offers the moves the tests are made of. A typical test checks Ready, gets the front wheel up
 * with Wheelie, sets the police at a chosen distance with Park and runs some frames. The outcome
 * is then read from the judge: its path manager's mode, the message shown and the police light.
 */
#include "content/city/CityRoot.h"
#include "content/scenes/CityPolice.h"
#include "content/scenes/SceneList.h"
#include "game/ai/PathManager.h"
#include "game/ai/PursuitAIControl.h"
#include "game/ai/TargetAIController.h"
#include "game/character/ThirdPersonController.h"
#include "game/lights/PoliceLight.h"
#include "game/shell/MessageDisplay.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/ShellWorld.h"
#include "game/vehicle/BikeController.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Vector3;

constexpr double kFrame = 0.02;

// The city with the police switched on and the traffic off, the player seated on the
// motorcycle at the start of the longest straight street.
class PoliceCity {
public:
    // Both settings are stored before the scene loads, so that it comes up with them already in
    // place.
    explicit PoliceCity(bool policeOn = true) {
        shell.store().SetInt(game::PrefsKeys::Police, policeOn ? 1 : 0);
        shell.store().SetInt(game::PrefsKeys::Traffic, 0);
        engine::Application::SetCurrentOptions({});
        content::RegisterScenes();
        shell.world().runtime().LoadFirstScene(engine::SceneManager::IndexOf("city"));
        shell.world().Step(3, kFrame);
        // The true argument includes inactive objects. With the police switched off the judge is
        // hidden, and a plain search would not find it.
        judge = engine::Object::FindObjectOfType<game::TargetAIController>(true);
        if (judge != nullptr) {
            police = judge->pathManager->CarController.get();
            rider = judge->BikeController.get();
        }
    }

    // Keys go to the static input system, not to this object's world, so they are released here.
    // Otherwise a test that stops early at an ASSERT could leave a key down for the next one.
    ~PoliceCity() {
        for (const KeyCode key : {KeyCode::W, KeyCode::X, KeyCode::S}) {
            Hold(key, false);
        }
    }

    bool Ready() const { return judge != nullptr && police != nullptr && rider != nullptr; }

    void Hold(KeyCode key, bool held) { engine::Input::System().Inject(engine::KeyEvent{key, held}); }
    void Run(double seconds) { shell.world().StepSeconds(seconds, kFrame); }
    template <typename Predicate>
    bool RunUntil(Predicate done, double seconds) {
        // The condition is checked before each step, so one that already holds costs no frame, and
        // once more after the last step. One second is about 50 frames.
        for (double t = 0.0; t < seconds; t += kFrame) {
            if (done()) {
                return true;
            }
            shell.world().Step(1, kFrame);
        }
        return done();
    }

    // The crossing with the longest run of crossings straight ahead along +x.
    Vector3 StraightStart() const {
        const content::CityLayout& city = *engine::GameObject::Find("City")
                                               ->GetComponent<content::CityRoot>()
                                               ->layout();
        size_t best = 0;
        int bestRun = -1;
        for (size_t i = 0; i < city.nodes.size(); ++i) {
            int run = 0;
            // Walks from crossing to crossing within one row. Each step must go to a larger x, so
            // the walk cannot circle and ends at the last crossing that has no neighbour ahead. In
            // a straight row of five, the first crossing scores 4 and the second 3.
            for (size_t at = i;;) {
                int next = -1;
                for (int n : city.nodes[at].neighbours) {
                    const content::CityNode& other = city.nodes[static_cast<size_t>(n)];
                    if (other.row == city.nodes[at].row &&
                        other.position.x > city.nodes[at].position.x) {
                        next = n;
                    }
                }
                if (next < 0) {
                    break;
                }
                ++run;
                at = static_cast<size_t>(next);
            }
            // Of equally long runs the first one found is kept. Starting from -1 lets even a
            // crossing with nothing ahead be chosen.
            if (run > bestRun) {
                bestRun = run;
                best = i;
            }
        }
        // The layout's y is the world's z; the start lies half a metre above the ground level.
        return {city.nodes[best].position.x, 0.5f, city.nodes[best].position.y};
    }

    static void PutAtRest(game::CarController& vehicle, Vector3 position, Vector3 facing) {
        engine::Rigidbody* body = vehicle.RB();
        const engine::Quaternion rotation = engine::LookRotation(facing);
        // The pose is written to the transform and to the body, so that rendering and physics
        // agree at once, and both velocities are cleared so that no earlier motion carries on.
        vehicle.transform().SetPositionAndRotation(position, rotation);
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity(engine::Vectors::zero);
        body->SetAngularVelocity(engine::Vectors::zero);
    }

    // Rides up the straight street and lifts the front; true once it is up.
    bool Wheelie() {
        // The rider is placed first because Park measures from the rider's position.
        PutAtRest(*rider, StraightStart(), {1, 0, 0});
        // The police wait far away until the test brings them near.
        Park(400.0f);
        Run(0.5);
        Hold(KeyCode::W, true);
        Run(2.0);
        Hold(KeyCode::W, false);
        // W is let go before X goes down. X is still held when this returns, so the front stays up
        // while a test brings the police near; the tests that ride on release it themselves.
        Hold(KeyCode::X, true);
        return RunUntil([&] { return rider->Wheelie.Map > 0.15f; }, 2.5);
    }

    // The police motorcycle standing still `distance` behind the player on the same street.
    void Park(float distance) {
        // The street runs along +x and the rider faces that way, so behind means a smaller x. The
        // rider's height is reused, and the police start from rest on every call.
        const Vector3 at = rider->transform().position() - Vector3(distance, 0, 0);
        PutAtRest(*police, {at.x, rider->transform().position().y, at.z}, {1, 0, 0});
    }

    // The path manager's Traffic flag is true on patrol, so a chase is its opposite.
    bool Chasing() const { return !judge->pathManager->Traffic; }

    shell_tests::ShellWorld shell;
    game::TargetAIController* judge = nullptr;
    game::CarController* police = nullptr;
    game::BikeController* rider = nullptr;
};

// One row per distance in metres. PoliceRulesTests.cpp has another struct of this name; the two do
// not clash because each sits in the unnamed namespace of its own source file.
struct OffenceCase {
    const char* name;
    float distance;
    bool chase;
};

class WheelieNearThePolice : public testing::TestWithParam<OffenceCase> {};

TEST_P(WheelieNearThePolice, StartsAChaseOnlyWithinReach) {
    const OffenceCase& c = GetParam();
    PoliceCity city;
    ASSERT_TRUE(city.Ready());
    EXPECT_FALSE(city.Chasing()) << "the police start on patrol";
    ASSERT_TRUE(city.Wheelie());
    // The player keeps rolling, so the police are put back at the exact distance before each of
    // the five frames, 0.1 s in all.
    for (int frame = 0; frame < 5; ++frame) {
        city.Park(c.distance);
        city.Run(kFrame);
    }
    EXPECT_EQ(city.Chasing(), c.chase) << c.name;
    if (c.chase) {
        ASSERT_NE(city.judge->MessageDisplay.get(), nullptr);
        EXPECT_EQ(city.judge->MessageDisplay->Index, 7) << "the wheelie's message";
        EXPECT_TRUE(city.judge->PoliceLight->OnPlay) << "lights and siren on";
        EXPECT_TRUE(city.judge->PoliceLight->Play->isPlaying());
    } else {
        EXPECT_EQ(city.judge->MessageDisplay.get(), nullptr);
        EXPECT_FALSE(city.judge->PoliceLight->OnPlay);
    }
}

// The two rows bracket the reach between 40 and 60 m. The names become part of the test names,
// where gtest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Distances, WheelieNearThePolice,
                         testing::Values(OffenceCase{"At40m", 40.0f, true},
                                         OffenceCase{"At60m", 60.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CityPolice, AChaseEndsWithItsMessageOnceThePlayerIsBeyondTheEscapeDistance) {
    PoliceCity city;
    ASSERT_TRUE(city.Ready());
    ASSERT_TRUE(city.Wheelie());
    city.Park(30.0f);
    city.Run(0.1);
    ASSERT_TRUE(city.Chasing());
    // Ends the wheelie, so the chase has to go on by itself for the next second.
    city.Hold(KeyCode::X, false);
    city.Run(1.0);
    ASSERT_TRUE(city.Chasing()) << "still close: the chase goes on";
    EXPECT_GT(city.police->CurrentSpeed(), 1.0f) << "the police ride after the player";
    // At 210 m the player counts as escaped, and two frames are enough for the judge to notice.
    // Message 9 then takes the place of the wheelie's 7.
    city.Park(210.0f);
    city.Run(kFrame * 2);
    EXPECT_FALSE(city.Chasing());
    ASSERT_NE(city.judge->MessageDisplay.get(), nullptr);
    EXPECT_EQ(city.judge->MessageDisplay->Index, 9);
    EXPECT_FALSE(city.judge->PoliceLight->OnPlay) << "the siren and lights stop";
    EXPECT_FALSE(city.judge->PoliceLight->Play->isPlaying());
}

TEST(CityPolice, AFallDuringAChaseEndsAtTheHospitalWithBothVehiclesAtRest) {
    PoliceCity city;
    ASSERT_TRUE(city.Ready());
    ASSERT_TRUE(city.Wheelie());
    city.Park(30.0f);
    city.Run(0.1);
    ASSERT_TRUE(city.Chasing());
    city.Hold(KeyCode::X, false);
    city.Run(0.5);
    // As against a wall: the motorcycle stops dead in one step and throws the rider.
    city.rider->RB()->SetVelocity(engine::Vectors::zero);
    ASSERT_TRUE(city.RunUntil([&] { return city.judge->BoolHospital; }, 1.0));
    // InPursuit tells whether the police may drive, not whether they are chasing: it is false
    // while they stand still here, and true again below when they are back on patrol.
    EXPECT_FALSE(city.judge->pathManager->AIConfigAsset->InPursuit) << "the police stop";
    // Nothing but the police's own clock is needed to end the sequence.
    ASSERT_TRUE(city.RunUntil([&] { return !city.judge->InHospitalTransition(); }, 6.0));
    // Marker 0 is for the rider on foot, 1 for the motorcycle and 2 for the police.
    const auto marker = [](int i) {
        return engine::GameObject::Find("HospitalPosition-" + std::to_string(i))
            ->transform()
            .position();
    };
    EXPECT_LT(engine::Distance(city.rider->transform().position(), marker(1)), 1.5f);
    EXPECT_LT(engine::Distance(city.police->transform().position(), marker(2)), 1.5f);
    EXPECT_LT(engine::Distance(city.judge->ThirdPersonController->transform().position(),
                               marker(0)),
              1.5f);
    EXPECT_LT(engine::Magnitude(city.rider->RB()->velocity()), 0.5f);
    EXPECT_LT(engine::Magnitude(city.police->RB()->velocity()), 0.5f);
    EXPECT_FALSE(city.Chasing()) << "back on patrol";
    EXPECT_TRUE(city.judge->pathManager->AIConfigAsset->InPursuit) << "and riding again";
    // The transition may be over while the screen is still dark, so the fade gets another second.
    city.Run(1.0);
    EXPECT_LT(city.judge->GroupBlack->alpha, 0.1f) << "the black screen lifts on the hospital";
}

TEST(CityPolice, ThePoliceSwitchedOffAreHiddenAndStayOnPatrol) {
    PoliceCity city(false);
    game::TargetAIController* judge =
        engine::Object::FindObjectOfType<game::TargetAIController>(true);
    ASSERT_NE(judge, nullptr);
    EXPECT_FALSE(judge->gameObject()->activeInHierarchy());
    EXPECT_FALSE(judge->pathManager->gameObject()->activeInHierarchy());
    // activeSelf asks for the meter's own switch, so a hidden parent alone would not be enough.
    EXPECT_FALSE(judge->GroupSlider->gameObject()->activeSelf()) << "no chase meter either";
}

}  // namespace
}  // namespace content_tests
