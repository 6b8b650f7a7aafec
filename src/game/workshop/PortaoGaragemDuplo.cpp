/*
 * Swings a two-winged door according to how the player stands to a reference point. Each frame
 * Update measures distance, speed and facing, feeds one of two hold timers depending on isOpen,
 * and moves the progress t towards open or closed. Pose then turns t into wing rotations and,
 * optionally, positions. Start must run first, since it builds the rotations that Pose blends.
 */
#include "game/workshop/PortaoGaragemDuplo.h"

#include "game/character/Intermediary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kZeroLength = 0.00001f;
constexpr float kMinSquaredDistance = 0.0001f;
constexpr float kMinFrameTime = 0.0001f;

engine::Vector3 Flat(engine::Vector3 v, bool ignoreY) {
    if (ignoreY) {
        v.y = 0.0f;
    }
    return v;
}

engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float length = engine::Magnitude(v);
    return length <= kZeroLength ? engine::Vector3(0.0f) : v / length;
}

}  // namespace

const engine::Transform* PortaoGaragemDuplo::PlayerTransform() const {
    if (!player || !player->Filho) {
        return nullptr;
    }
    return &player->Filho->transform();
}

void PortaoGaragemDuplo::Start() {
    engine::Behaviour::Start();
    leftClosed_ = engine::Euler(leftClosedEuler);
    leftOpen_ = engine::Euler(leftOpenEuler);
    rightClosed_ = engine::Euler(rightClosedEuler);
    rightOpen_ = engine::Euler(rightOpenEuler);
    faceHold = notFacingHold = t = 0.0f;
    // Seeds the speed measurement, so the first Update doesn't count the distance from the default
    // position as movement.
    if (const engine::Transform* who = PlayerTransform()) {
        lastPlayerPos = who->position();
    }
    Pose();
}

bool PortaoGaragemDuplo::Facing(const engine::Transform& who) const {
    const engine::Vector3 toDoor = Flat(point->position() - who.position(), ignoreY);
    // Standing on the point leaves no direction to compare, so it counts as not facing.
    if (engine::SqrMagnitude(toDoor) <= kMinSquaredDistance) {
        return false;
    }
    const engine::Vector3 forward = UnitOrZero(Flat(who.forward(), ignoreY));
    const float cosine = engine::Dot(UnitOrZero(toDoor), forward);
    // A smaller angle has a larger cosine: at 35 degrees the dot product must reach about 0.819.
    return cosine >= std::cos(maxFacingAngle * engine::Mathf::Deg2Rad);
}

void PortaoGaragemDuplo::Close() {
    isOpen = false;
    faceHold = 0.0f;
    notFacingHold = 0.0f;
}

void PortaoGaragemDuplo::Update() {
    const engine::Transform* who = PlayerTransform();
    // Without a player or a point the door freezes where it is, even mid-swing, and its timers
    // keep their values.
    if (who == nullptr || !point) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 at = who->position();
    const float speed = engine::Magnitude(at - lastPlayerPos) / std::max(dt, kMinFrameTime);
    lastPlayerPos = at;
    const float distance = engine::Distance(at, point->position());
    const bool facing = Facing(*who);
    if (isOpen) {
        if (distance >= closeDistance) {
            Close();
        } else {
            // With the defaults, between 3 and 3.5 m looking away doesn't count and the timer
            // resets; only reaching closeDistance shuts the door there.
            const bool near = distance <= openDistance || !onlyCloseOnLoseFacingWhenNear;
            notFacingHold = !facing && near ? notFacingHold + dt : 0.0f;
            if (notFacingHold >= loseFacingToCloseSeconds) {
                Close();
            }
        }
    } else {
        const bool ready = distance <= openDistance && facing && speed <= maxStableSpeed;
        // One frame that fails the test restarts the hold from zero.
        faceHold = ready ? faceHold + dt : 0.0f;
        if (faceHold >= holdToOpenSeconds) {
            isOpen = true;
            notFacingHold = 0.0f;
        }
    }
    // At 1.2 s and a 0.02 s frame t moves by about 0.017. A reversal mid-swing continues from the
    // current t, and a duration near zero snaps the door in one frame.
    const float step = duration <= kMinFrameTime ? 1.0f : dt / duration;
    t = engine::Mathf::Clamp01(t + (isOpen ? step : -step));
    Pose();
}

void PortaoGaragemDuplo::Pose() {
    const float b = curve.Evaluate(t);
    if (portaoEsquerdo) {
        portaoEsquerdo->SetLocalRotation(engine::Slerp(leftClosed_, leftOpen_, b));
        if (usePositionMotion) {
            portaoEsquerdo->SetLocalPosition(
                engine::Lerp(leftClosedLocalPos, leftOpenLocalPos, engine::Mathf::Clamp01(b)));
        }
    }
    if (portaoDireito) {
        portaoDireito->SetLocalRotation(engine::Slerp(rightClosed_, rightOpen_, b));
        if (usePositionMotion) {
            portaoDireito->SetLocalPosition(
                engine::Lerp(rightClosedLocalPos, rightOpenLocalPos, engine::Mathf::Clamp01(b)));
        }
    }
}

}  // namespace game
