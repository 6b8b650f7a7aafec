/*
 * Checks the police rules on a bare motorcycle, without loading a city: which offence is read from
 * the rider and the motorcycle, how the police's nearness changes the knock-down threshold, and
 * how the black screen runs out. PoliceRules wires the objects together by hand, and the first two
 * tests push tables of cases through a single instance.
 */
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "game/ai/PoliceOffence.h"
#include "game/ai/TargetAIController.h"
#include "game/character/BzRagdoll.h"
#include "game/vehicle/BikeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace content_tests {
namespace {

using engine::Vector3;

// A motorcycle standing in an empty world, its rider's fall controller and a police stand-in.
class PoliceRules {
public:
    // The judge gets its motorcycle and its police transform before the world first steps, so its
    // first updates already have both. The police are a plain object, since only their position is
    // used.
    PoliceRules() {
        engine::Object::Instantiate(content::GroundDetectionTemplate());
        engine::GameObject* made = engine::Object::Instantiate(content::MotorcycleTemplate());
        bike = made->GetComponent<game::BikeController>();
        fall = engine::GameObject::Create("Rider")->AddComponent<game::BzRagdoll>();
        chaser = engine::GameObject::Create("Police");
        judge = engine::GameObject::Create("PoliceTarget")->AddComponent<game::TargetAIController>();
        judge->BikeController = bike;
        judge->player = &chaser->transform();
        world.Step(2);
    }

    testing_support::HeadlessWorld world;
    game::BikeController* bike = nullptr;
    game::BzRagdoll* fall = nullptr;
    engine::GameObject* chaser = nullptr;
    game::TargetAIController* judge = nullptr;
};

// The last field is the message number expected, or nullopt where nothing counts as an offence.
struct OffenceCase {
    const char* what;
    bool flag, revCutReason, wheelieReason;
    bool corte;
    float map;
    std::optional<int> message;
};

// With the flag set, the rider's reasons decide: rev cut 6, then wheelie 7, and 8 if neither is
// set. Without it those reasons are ignored and the motorcycle is asked: Corte gives 6, a Map of
// 0.3 gives 7 and 0.05 gives nothing.
TEST(PoliceOffence, TheRidersFlagGivesTheReasonAndTheMotorcycleItsOwnState) {
    const OffenceCase cases[] = {
        {"flag with the rev cut", true, true, false, false, 0.0f, 6},
        {"flag with the wheelie", true, false, true, false, 0.0f, 7},
        {"flag with neither: no helmet", true, false, false, false, 0.0f, 8},
        {"rev cut first when both", true, true, true, false, 0.0f, 6},
        {"no flag, the motorcycle's rev cut", false, false, false, true, 0.0f, 6},
        {"no flag, the front up", false, false, false, false, 0.3f, 7},
        {"no flag, the front barely off", false, false, false, false, 0.05f, std::nullopt},
        {"reasons without the flag are old news", false, true, true, false, 0.0f, std::nullopt},
    };
    PoliceRules rules;
    for (const OffenceCase& c : cases) {
        // Each row writes all five inputs, so nothing is left over from the row before.
        rules.fall->PM = c.flag;
        rules.fall->boolA = c.revCutReason;
        rules.fall->boolB = c.wheelieReason;
        rules.bike->Corte = c.corte;
        rules.bike->Wheelie.Map = c.map;
        EXPECT_EQ(game::PoliceOffence::Read(rules.fall, rules.bike), c.message) << c.what;
    }
    EXPECT_EQ(game::PoliceOffence::Read(nullptr, nullptr), std::nullopt);
}

struct ToleranceCase {
    const char* what;
    float own;
    float policeDistance;
    float map;
    float threshold;
};

// MaxSqrGForceForCrash on the motorcycle is the tuned value and the one inside Bike is the value
// in force. Police at 2 or 2.5 m force 20, whatever the tuning. At 10 m the tuned value applies,
// except that 130 becomes 300 in a wheelie: a Map of 0.6 raises it, 0.4 does not.
TEST(TargetAIController, KnockDownToleranceFollowsThePoliceWithoutTouchingTheTunedValue) {
    const ToleranceCase cases[] = {
        {"police alongside", 100.0f, 2.0f, 0.0f, 20.0f},
        {"police alongside in a wheelie", 130.0f, 2.5f, 0.9f, 20.0f},
        {"police away", 100.0f, 10.0f, 0.0f, 100.0f},
        {"tuned for wheelies, in one", 130.0f, 10.0f, 0.6f, 300.0f},
        {"tuned for wheelies, front low", 130.0f, 10.0f, 0.4f, 130.0f},
        {"other tuning in a wheelie", 100.0f, 10.0f, 0.9f, 100.0f},
    };
    PoliceRules rules;
    for (const ToleranceCase& c : cases) {
        rules.bike->MaxSqrGForceForCrash = c.own;
        rules.bike->Wheelie.Map = c.map;
        rules.chaser->transform().SetPosition(rules.bike->transform().position() +
                                              Vector3(c.policeDistance, 0, 0));
        // Update is called directly and the world is not stepped, so the motorcycle stays where
        // the distance was measured.
        rules.judge->Update();
        EXPECT_EQ(rules.bike->Bike.MaxSqrGForceForCrash, c.threshold) << c.what;
        EXPECT_EQ(rules.bike->MaxSqrGForceForCrash, c.own) << c.what << ": the tuned value stays";
    }
    rules.judge->SetEnabled(false);
    EXPECT_EQ(rules.bike->Bike.MaxSqrGForceForCrash, rules.bike->MaxSqrGForceForCrash)
        << "a disabled police leaves the motorcycle as tuned";
}

TEST(TargetAIController, TheBlackScreenEndsTheSequenceEvenWithoutAScreenToFade) {
    PoliceRules rules;
    rules.judge->Black();
    ASSERT_TRUE(rules.judge->BoolBlack);
    // The sequence has two timed parts, the black screen and then the teleport. Each wait adds 0.1
    // s so that the frame in which the time runs out is included.
    rules.world.StepSeconds(game::TargetAIController::kBlackTimeout + 0.1);
    EXPECT_FALSE(rules.judge->BoolBlack);
    rules.world.StepSeconds(game::TargetAIController::kTeleportSeconds + 0.1);
    EXPECT_FALSE(rules.judge->InHospitalTransition());
}

}  // namespace
}  // namespace content_tests
