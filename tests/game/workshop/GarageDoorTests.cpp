/*
 * Checks when the double garage door opens and closes for a player who is moved by hand. Build
 * wires the door, its point, the wings and the player's Intermediary, then Walk places the player
 * frame by frame and steps the world, so the door sees a position, a speed and a facing. The tests
 * then read isOpen and the yaw of the wings. Successive walks continue from the door state the
 * previous one left.
 */
#include "game/workshop/PortaoGaragemDuplo.h"

#include "game/character/Intermediary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace workshop_tests {
namespace {

using engine::GameObject;
using engine::Vector3;

// The door's point at the origin, the opening facing -z; the player comes from -z.
class GarageDoor : public testing::Test {
protected:
    void Build(bool bothWings = true) {
        GameObject* door = GameObject::Create("PortaoGaragemDuplo");
        GameObject* point = GameObject::Create("Point");
        point->transform().SetParent(&door->transform(), false);
        left_ = GameObject::Create("PortaoEsquerdo");
        left_->transform().SetParent(&door->transform(), false);
        right_ = GameObject::Create("PortaoDireito");
        right_->transform().SetParent(&door->transform(), false);
        player_ = GameObject::Create("Player");
        mediator_ = GameObject::Create("Intermediary")->AddComponent<game::Intermediary>();
        mediator_->Filho = player_;
        // Ten metres off before the door component exists, so the door does not begin with the
        // player in front of it.
        Place({0.0f, 0.0f, -10.0f}, 0.0f);
        gate_ = door->AddComponent<game::PortaoGaragemDuplo>();
        gate_->player = mediator_;
        gate_->point = &point->transform();
        gate_->portaoEsquerdo = &left_->transform();
        // With one wing the field stays unset, but the right object still exists so that a test
        // can see it was not turned.
        if (bothWings) {
            gate_->portaoDireito = &right_->transform();
        }
        world_.Step(1);
    }

    void Place(Vector3 at, float yaw) {
        player_->transform().SetPositionAndRotation(at, engine::Euler(0.0f, yaw, 0.0f));
    }

    // Moves the player along z at `speed` m/s for `seconds`, facing `yaw`.
    void Walk(float fromZ, float speed, float seconds, float yaw = 0.0f) {
        // Rounded to whole frames, so a quotient just under a whole number does not lose one.
        const int frames = static_cast<int>(std::lround(seconds / world_.kFrameTime));
        for (int f = 0; f < frames; ++f) {
            // Worked out from the frame number, so rounding does not build up. Frame 0 stands at
            // fromZ, which makes the walk begin with a jump if the player was elsewhere; speed 0
            // means standing still.
            const float z = fromZ + speed * static_cast<float>(f * world_.kFrameTime);
            Place({0.0f, 0.0f, z}, yaw);
            world_.Step(1);
        }
    }

    float LeftYaw() const {
        // Local angles may come back as 0 to 360; the difference from 0 turns 270 into -90, so the
        // swing direction can be checked.
        return engine::Mathf::DeltaAngle(0.0f, left_->transform().localEulerAngles().y);
    }

    testing_support::HeadlessWorld world_;
    GameObject* left_ = nullptr;
    GameObject* right_ = nullptr;
    GameObject* player_ = nullptr;
    game::Intermediary* mediator_ = nullptr;
    game::PortaoGaragemDuplo* gate_ = nullptr;
};

TEST_F(GarageDoor, RunningPastNeverOpensItButStoppingInFrontForASecondDoes) {
    Build();
    // From z = -6 to 6, straight through the opening.
    Walk(-6.0f, 3.0f, 4.0f);
    EXPECT_FALSE(gate_->isOpen) << "at 3 m/s the door stays shut";
    Walk(-2.0f, 0.0f, 0.9f);
    EXPECT_FALSE(gate_->isOpen) << "not before a second";
    // 0.9 + 0.2 = 1.1 s of standing, just past the second.
    Walk(-2.0f, 0.0f, 0.2f);
    EXPECT_TRUE(gate_->isOpen);
    // Time for the wings to finish their swing.
    Walk(-2.0f, 0.0f, 1.3f);
    EXPECT_NEAR(LeftYaw(), -90.0f, 0.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, right_->transform().localEulerAngles().y), 90.0f, 0.5f);
}

TEST_F(GarageDoor, WalkingBackwardsAwayClosesItAtThreeAndAHalfMetresWhileFacingIt) {
    Build();
    Walk(-2.0f, 0.0f, 1.2f);
    ASSERT_TRUE(gate_->isOpen);
    // Yaw stays 0, so the player backs off while still facing the door, and looking away cannot be
    // what closes it. This walk ends at about 3.4 m and the next one crosses 3.5 m.
    Walk(-2.0f, -1.0f, 1.4f);
    EXPECT_TRUE(gate_->isOpen) << "3.4 m away";
    Walk(-3.4f, -1.0f, 0.2f);
    EXPECT_FALSE(gate_->isOpen);
}

struct TurnAwayCase {
    const char* what;
    float distance;
    // Copied to the door's onlyCloseOnLoseFacingWhenNear once it is open.
    bool onlyWhenNear;
    bool closes;
};

class TurningAway : public GarageDoor, public testing::WithParamInterface<TurnAwayCase> {};

TEST_P(TurningAway, ClosesAfterASecondOfLookingAwayOnlyWhereItShould) {
    const TurnAwayCase& c = GetParam();
    Build();
    Walk(-2.0f, 0.0f, 1.2f);
    ASSERT_TRUE(gate_->isOpen);
    gate_->onlyCloseOnLoseFacingWhenNear = c.onlyWhenNear;
    // Yaw 180 turns the player's back to the door. The distance stays under 3.5 m in the table, so
    // distance alone does not close it.
    Walk(-c.distance, 0.0f, 0.9f, 180.0f);
    EXPECT_TRUE(gate_->isOpen) << c.what << ": not before a second";
    Walk(-c.distance, 0.0f, 0.2f, 180.0f);
    EXPECT_EQ(gate_->isOpen, !c.closes) << c.what;
}

// At 1 m looking away closes the door even with the flag set. At 3.2 m the player is no longer
// near, so the door closes only with the flag off.
INSTANTIATE_TEST_SUITE_P(
    Places, TurningAway,
    testing::Values(TurnAwayCase{"inside the opening", 1.0f, true, true},
                    TurnAwayCase{"between 3 and 3.5 m, only when near", 3.2f, true, false},
                    TurnAwayCase{"between 3 and 3.5 m, anywhere", 3.2f, false, true}));

TEST_F(GarageDoor, ADoorWithOneWingWorks) {
    Build(false);
    // 2.5 s cover the second of waiting and the swing that follows.
    Walk(-2.0f, 0.0f, 2.5f);
    EXPECT_TRUE(gate_->isOpen);
    EXPECT_NEAR(LeftYaw(), -90.0f, 0.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, right_->transform().localEulerAngles().y), 0.0f, 0.01f);
}

}  // namespace
}  // namespace workshop_tests
