/*
 * Blends a character's limbs between animation and IK targets by easing solver weights every
 * frame. Animation events, bound by name in Awake, mostly change flags and rates; Update reads
 * them and moves the weights, so an event takes effect over the following frames. Update refreshes
 * OnVehicle first, because foot placement, arm reach and the helmet gesture depend on it. Start
 * has to record the arms' own reach before Update begins changing it. Hands, pelvis and feet share
 * one pattern: the action's rate for most of a fade, kSnapRate for its last tenth.
 */
#include "game/character/IKPerson.h"

#include "game/character/BzRagdoll.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Intermediary.h"
#include "game/character/Smoothing.h"
#include "game/vehicle/VehicleController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FootIK.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <charconv>
#include <optional>
#include <vector>

namespace game {

namespace {

using engine::Mathf;

// Takes over for the last tenth of a fade: above 0.9 on the way up, below 0.1 on the way down.
constexpr float kSnapRate = 20.0f;
constexpr float kMappingReleaseRate = 5.0f;
// Elbows and knees follow their bend goals at no more than half strength, even when the limb
// itself is fully pinned.
constexpr float kBendWeight = 0.5f;

// Changes the weight in place, so a caller that holds a reference into the solver sees the new
// value within the same frame.
void Toward(float& weight, float target, float rate, float dt) {
    weight = SmoothTowards(weight, target, rate, dt);
}

// The match is exact: an empty string, "true" or "1 " all count as false.
bool IsOne(const std::string& argument) {
    return argument == "1";
}

// Reads whole numbers separated by single commas: "1,0,8" gives {1, 0, 8}. A space, a fraction, an
// empty entry between commas or a number too large for int rejects the whole list, so no caller
// acts on half of it.
std::optional<std::vector<int>> ParseList(const std::string& text) {
    std::vector<int> values;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        int value = 0;
        const auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc() || (next < end && *next != ',')) {
            return std::nullopt;
        }
        values.push_back(value);
        // Steps over the comma. After the last number this passes the end and stops the loop; a
        // trailing comma lands exactly on the end and is accepted.
        cursor = next + 1;
    }
    if (values.empty()) {
        return std::nullopt;
    }
    return values;
}

}  // namespace

void IKPerson::Awake() {
    engine::Behaviour::Awake();
    // References that are already set are kept; only empty ones are looked up on this object.
    if (!Box) {
        Box = GetComponent<engine::Animator>();
    }
    if (!IKVolante) {
        IKVolante = GetComponent<engine::BipedIK>();
    }
    if (!FootIK) {
        FootIK = GetComponent<engine::FootIK>();
    }
    if (!InteractionVehicle) {
        InteractionVehicle = GetComponent<game::InteractionVehicle>();
    }
    RegisterEvents();
}

void IKPerson::RegisterEvents() {
    // Each handler is a member function taking the event's text, so one adapter serves them all.
    // The callbacks capture this and must not be called after the component is gone.
    const auto bind = [this](const char* name, void (IKPerson::*handler)(const std::string&)) {
        RegisterAnimationEvent(
            name, [this, handler](const std::string& argument) { (this->*handler)(argument); });
    };
    bind("OnFootIK", &IKPerson::OnFootIK);
    bind("BoolIKCompleto", &IKPerson::BoolIKCompleto);
    bind("BoolBodyCorp", &IKPerson::BoolBodyCorp);
    bind("BoolRightArm", &IKPerson::BoolRightArm);
    bind("BoolRightLeg", &IKPerson::BoolRightLeg);
    bind("BoolLeftLeg", &IKPerson::BoolLeftLeg);
    bind("IKInteraction", &IKPerson::IKInteraction);
    bind("BikeUp", &IKPerson::BikeUp);
    bind("BoolLeftArm", &IKPerson::BoolLeftArm);
    bind("Capacete", &IKPerson::Capacete);
}

void IKPerson::Start() {
    engine::Behaviour::Start();
    BzRagdoll = GetComponent<game::BzRagdoll>();
    if (engine::BipedIK* ik = IKVolante.get()) {
        // The left arm's reach stands for both arms: UpdateReach later eases both back to this one
        // value.
        Reach = ik->chain(engine::Limb::LeftArm).reach;
    }
    // Overrides whatever was set before, so the solver starts switched on until an event clears
    // it.
    IKCompleto = true;
    if (!Intermediary) {
        Intermediary = FindObjectOfType<game::Intermediary>();
    }
}

void IKPerson::Update() {
    engine::Animator* animator = Box.get();
    OnVehicle = animator != nullptr && (animator->GetBool("Car") || animator->GetBool("Bike"));
    // Runs before the solver check below, so foot placement keeps working on a character without a
    // BipedIK.
    UpdateFootPlacement();
    engine::BipedIK* ik = IKVolante.get();
    if (ik == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    UpdateReach(*ik, dt);
    UpdateLeftHand(*ik, dt);
    UpdateRightHand(*ik, dt);
    UpdateSolverWeight(*ik);
    UpdateBody(*ik, dt);
    UpdateFoot(*ik, Effector::LeftFoot, engine::Limb::LeftLeg, LeftLag, dt);
    UpdateFoot(*ik, Effector::RightFoot, engine::Limb::RightLeg, RightLag, dt);
}

void IKPerson::UpdateFootPlacement() {
    engine::FootIK* feet = FootIK.get();
    if (feet == nullptr) {
        return;
    }
    // A rider's pelvis rests on the seat: a foot put down reaches for the
    // ground with the leg alone, it does not pull the body below the seat.
    feet->movesPelvis = !OnVehicle;
    // A thrown character gets no foot placement, and the flag also stops the walking test below
    // from turning it back on in the same frame.
    const bool thrown = BzRagdoll && BzRagdoll->Ragdoll;
    if (thrown) {
        feet->SetEnabled(false);
    }
    engine::Animator* animator = Box.get();
    const bool climbing = animator != nullptr && animator->GetBool("Climb");
    // On foot this restores the placement by itself, so an OnFootIK "0" holds only while riding,
    // climbing or thrown; otherwise the next Update undoes it.
    if (!feet->enabled() && !OnVehicle && !climbing && !thrown) {
        feet->SetEnabled(true);
    }
    // Has to come after the test above, which does not look at whether the animator is enabled and
    // may just have switched the placement on.
    if (!OnVehicle && animator != nullptr && !animator->enabled() && feet->enabled()) {
        feet->SetEnabled(false);
    }
}

// On a motorcycle the arms take the wheelie record's reach (shorter while
// standing on the pegs, none during the visor gesture); on foot, in a car,
// during a manoeuvre or at the top of a wheelie they go back to their own.
void IKPerson::UpdateReach(engine::BipedIK& ik, float dt) {
    const game::VehicleController* vehicle =
        InteractionVehicle ? InteractionVehicle->VehicleController.get() : nullptr;
    const bool riding = OnVehicle && vehicle != nullptr && vehicle->VehicleName == "Bike" &&
                        !vehicle->Wheelie.Manobras && vehicle->Wheelie.Map < 0.9f;
    float target = Reach;
    float rate = TimeIK;
    if (riding) {
        VehicleReach = vehicle->Wheelie.Reach;
        const float wanted = OnVisera ? 0.0f : (vehicle->BoolUpPerson ? 0.1f : VehicleReach);
        // The wanted reach can jump, for example from 0.1 to the record's value. Isbi eases
        // towards it and the arms ease towards Isbi, so the jump is smoothed twice. Isbi keeps its
        // last value between rides.
        Toward(Isbi, wanted, 5.0f, dt);
        target = Isbi;
        rate = 2.0f * TimeIK;
    }
    for (const engine::Limb arm : {engine::Limb::LeftArm, engine::Limb::RightArm}) {
        Toward(ik.chain(arm).reach, target, rate, dt);
    }
}

// While LeftArm is set but IKCompleto is not, neither branch runs and the weights stay where they
// are. Clearing LeftArm fades them out whatever IKCompleto says.
void IKPerson::UpdateLeftHand(engine::BipedIK& ik, float dt) const {
    auto& hand = ik.effector(Effector::LeftHand);
    auto& chain = ik.chain(engine::Limb::LeftArm);
    float& p = hand.positionWeight;
    if (LeftArm && IKCompleto && p < 1.0f) {
        if (p < 0.9f) {
            Toward(p, 1.0f, TimeIK, dt);
            // Rotation is computed from the new position weight and runs slightly ahead of it:
            // with p at 0.5, TimeIK 8 and a 0.02 s frame it becomes 0.5 + 0.5 * 0.16 = 0.58.
            hand.rotationWeight = p + (1.0f - p) * Mathf::Clamp01(TimeIK * dt);
            Toward(chain.bendGoalWeight, kBendWeight, TimeIK, dt);
            Toward(chain.mappingWeight, 1.0f, TimeIK, dt);
        }
        // Tests p again after the step above, so a frame that crosses 0.9 goes on with the faster
        // rate at once.
        if (p > 0.9f) {
            Toward(p, 1.0f, kSnapRate, dt);
            hand.rotationWeight = p + (1.0f - p) * Mathf::Clamp01(kSnapRate * dt);
            Toward(chain.bendGoalWeight, kBendWeight, kSnapRate, dt);
            Toward(chain.mappingWeight, 1.0f, kSnapRate, dt);
        }
    } else if (!LeftArm && p > 0.0f) {
        if (p > 0.1f) {
            // The left hand lets go at its own rate, TimeIKTimeIK, while the right hand lets go at
            // TimeIK.
            Toward(p, 0.0f, TimeIKTimeIK, dt);
            Toward(hand.rotationWeight, 0.0f, TimeIKTimeIK, dt);
            Toward(chain.bendGoalWeight, 0.0f, TimeIKTimeIK, dt);
            Toward(chain.mappingWeight, 0.0f, kMappingReleaseRate, dt);
        }
        if (p < 0.1f) {
            Toward(p, 0.0f, kSnapRate, dt);
            Toward(hand.rotationWeight, 0.0f, kSnapRate, dt);
            Toward(chain.bendGoalWeight, 0.0f, kSnapRate, dt);
            Toward(chain.mappingWeight, 0.0f, kSnapRate, dt);
        }
    }
}

void IKPerson::UpdateRightHand(engine::BipedIK& ik, float dt) const {
    auto& hand = ik.effector(Effector::RightHand);
    auto& chain = ik.chain(engine::Limb::RightArm);
    float& p = hand.positionWeight;
    // Unlike the left hand, rotation here eases from its own current value. Mapping takes a
    // separate rate because it is released at kMappingReleaseRate until the last tenth.
    const auto fade = [&](float target, float bend, float mapping, float rate, float mapRate) {
        Toward(p, target, rate, dt);
        Toward(hand.rotationWeight, target, rate, dt);
        Toward(chain.bendGoalWeight, bend, rate, dt);
        Toward(chain.mappingWeight, mapping, mapRate, dt);
    };
    if (RightArm && IKCompleto && p < 1.0f) {
        if (p < 0.9f) {
            fade(1.0f, kBendWeight, 1.0f, TimeIK, TimeIK);
        }
        if (p > 0.9f) {
            fade(1.0f, kBendWeight, 1.0f, kSnapRate, kSnapRate);
        }
    } else if (!RightArm && p > 0.0f) {
        if (p > 0.1f) {
            fade(0.0f, 0.0f, 0.0f, TimeIK, kMappingReleaseRate);
        }
        if (p < 0.1f) {
            fade(0.0f, 0.0f, 0.0f, kSnapRate, kSnapRate);
        }
    }
}

void IKPerson::UpdateSolverWeight(engine::BipedIK& ik) const {
    // The overall weight switches between 0 and 1 without a fade. The limb weights are left alone,
    // so they are still in place when the solver comes back on.
    if (IKCompleto && ik.IKPositionWeight() < 1.0f) {
        ik.SetIKPositionWeight(1.0f);
    } else if (!IKCompleto && ik.IKPositionWeight() > 0.0f) {
        ik.SetIKPositionWeight(0.0f);
    }
}

// Only the position weight is driven for the pelvis. It rises at TimeIKBunda, 0.3 by default, and
// falls at TimeIK, so settling on the target and leaving it can take different times.
void IKPerson::UpdateBody(engine::BipedIK& ik, float dt) const {
    float& p = ik.effector(Effector::Body).positionWeight;
    if (BodyCorp && IKCompleto && p < 1.0f) {
        if (p < 0.9f) {
            Toward(p, 1.0f, TimeIKBunda, dt);
        }
        if (p > 0.9f) {
            Toward(p, 1.0f, kSnapRate, dt);
        }
    } else if (!BodyCorp && p > 0.0f) {
        if (p > 0.1f) {
            Toward(p, 0.0f, TimeIK, dt);
        }
        if (p < 0.1f) {
            Toward(p, 0.0f, kSnapRate, dt);
        }
    }
}

// Serves both legs; the caller must pass a foot and a leg of the same side. The chain's mapping
// weight is not touched here, unlike for the arms.
void IKPerson::UpdateFoot(engine::BipedIK& ik, Effector foot, engine::Limb leg, bool pinned,
                          float dt) const {
    auto& effector = ik.effector(foot);
    auto& chain = ik.chain(leg);
    float& p = effector.positionWeight;
    const auto fade = [&](float target, float bend, float rate) {
        Toward(p, target, rate, dt);
        Toward(effector.rotationWeight, target, rate, dt);
        Toward(chain.bendGoalWeight, bend, rate, dt);
    };
    if (pinned && IKCompleto && p < 1.0f) {
        if (p < 0.9f) {
            fade(1.0f, kBendWeight, TimeIK);
        }
        if (p > 0.9f) {
            fade(1.0f, kBendWeight, kSnapRate);
        }
    } else if (!pinned && p > 0.0f) {
        if (p > 0.1f) {
            fade(0.0f, 0.0f, TimeIK);
        }
        if (p < 0.1f) {
            fade(0.0f, 0.0f, kSnapRate);
        }
    }
}

void IKPerson::SetFootIK(bool enabled) const {
    if (engine::FootIK* feet = FootIK.get()) {
        feet->SetEnabled(enabled);
    }
}

void IKPerson::OnFootIK(const std::string& argument) {
    SetFootIK(IsOne(argument));
}

void IKPerson::BoolIKCompleto(const std::string& argument) {
    IKCompleto = IsOne(argument);
}

void IKPerson::BoolBodyCorp(const std::string& argument) {
    BodyCorp = IsOne(argument);
}

void IKPerson::BoolRightArm(const std::string& argument) {
    RightArm = IsOne(argument);
}

void IKPerson::BoolRightLeg(const std::string& argument) {
    // With the animator missing or disabled the event is dropped and the foot flag keeps its last
    // value.
    if (Box && Box->enabled()) {
        RightLag = IsOne(argument);
    }
}

void IKPerson::BoolLeftLeg(const std::string& argument) {
    if (Box && Box->enabled()) {
        LeftLag = IsOne(argument);
    }
}

// Sets the feet, the pelvis and the right hand together. The left hand is left out and follows
// BoolLeftArm, and the animator is not checked as it is for single legs.
void IKPerson::IKInteraction(const std::string& argument) {
    const bool value = IsOne(argument);
    RightLag = value;
    RightArm = value;
    LeftLag = value;
    BodyCorp = value;
}

// "1" only raises the pelvis flag; lowering it again takes BoolBodyCorp or IKInteraction. "2"
// stops the run animation, and other arguments do nothing.
void IKPerson::BikeUp(const std::string& argument) {
    if (argument == "1") {
        BodyCorp = true;
    } else if (argument == "2" && Box) {
        Box->SetBool("Run", false);
    }
}

void IKPerson::BoolLeftArm(const std::string& argument) {
    const std::optional<std::vector<int>> values = ParseList(argument);
    if (!values) {
        engine::Log::Error("IKPerson: BoolLeftArm needs a list of whole numbers, not '{}'",
                           argument);
        return;
    }
    // For "1,0,8,1" the hand is pinned, TimeIK becomes 8 and the body target becomes IkBank. "0"
    // alone only releases the hand and keeps the current rate.
    LeftArm = values->front() == 1;
    if (values->size() >= 3) {
        // Which vehicle grip the hand takes belongs to the enter and exit driver.
        TimeIK = static_cast<float>((*values)[2]);
    }
    // A fourth value of 3 leaves the present body target in place.
    if (values->size() >= 4 && IKVolante && (*values)[3] != 3) {
        IKVolante->effector(Effector::Body).target = IkBank;
    }
}

void IKPerson::Capacete(const std::string& argument) {
    constexpr float kHelmetTimeIK = 8.0f;
    constexpr int kGesturesLayer = 1;
    constexpr float kGestureFadeSeconds = 0.3f;
    // Checked before anything changes, so an unknown step leaves the rate and the hands as they
    // were.
    if (argument != "0" && argument != "1" && argument != "2" && argument != "3" &&
        argument != "4") {
        engine::Log::Error("IKPerson: the helmet event has no step '{}'", argument);
        return;
    }
    TimeIK = kHelmetTimeIK;
    if (argument == "0") {
        // Releasing both flags lets the arms fade from their IK targets back to the animation,
        // which then carries the gesture.
        RightArm = LeftArm = false;
    } else if (argument == "1") {
        if (Box) {
            Box->SetInteger("CapaceteInt", 0);
        }
        // Hands back where they were: on the bars riding, free on foot.
        RightArm = LeftArm = OnVehicle;
        if (Intermediary) {
            Intermediary->ChangeLayerWeightOnce(kGesturesLayer, 0.0f, kGestureFadeSeconds);
        }
    } else if (argument == "2" && ObjCapacete && Box) {
        // The helmet object follows the animator's "Capacete" flag, so the same step serves both
        // putting it on and taking it off.
        ObjCapacete->gameObject()->SetActive(Box->GetBool("Capacete"));
    }
}

}  // namespace game
