#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class Intermediary;

// The workshop's double door: it opens once the player has stood near it, facing it and
// nearly still, for a second, and closes when the player walks away or looks away for a
// second. Either wing may be missing.
class PortaoGaragemDuplo : public engine::Behaviour {
public:
    engine::Ref<game::Intermediary> player;
    engine::Ref<engine::Transform> point;
    engine::Ref<engine::Transform> portaoEsquerdo;
    engine::Ref<engine::Transform> portaoDireito;
    // Metres.
    float openDistance = 3.0f;
    float closeDistance = 3.5f;
    // Wing local rotations (degrees) and positions, closed and open.
    engine::Vector3 leftClosedEuler{0.0f, 0.0f, 0.0f};
    engine::Vector3 leftOpenEuler{0.0f, -90.0f, 0.0f};
    engine::Vector3 rightClosedEuler{0.0f, 0.0f, 0.0f};
    engine::Vector3 rightOpenEuler{0.0f, 90.0f, 0.0f};
    bool usePositionMotion = false;
    engine::Vector3 leftClosedLocalPos{0.0f};
    engine::Vector3 leftOpenLocalPos{0.0f};
    engine::Vector3 rightClosedLocalPos{0.0f};
    engine::Vector3 rightOpenLocalPos{0.0f};
    // Seconds for a full swing, and the blend over its progress.
    float duration = 1.2f;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Degrees between the player's forward and the direction to the door.
    float maxFacingAngle = 35.0f;
    float holdToOpenSeconds = 1.0f;
    // Metres per second.
    float maxStableSpeed = 2.5f;
    bool ignoreY = true;
    float loseFacingToCloseSeconds = 1.0f;
    bool onlyCloseOnLoseFacingWhenNear = true;
    bool isOpen = false;
    float faceHold = 0.0f;
    float notFacingHold = 0.0f;
    // 0 closed .. 1 open.
    float t = 0.0f;
    engine::Vector3 lastPlayerPos{0.0f};

    void Start() override;
    void Update() override;

    // What the door judges the player by (null without a mediator or a controlled object).
    const engine::Transform* PlayerTransform() const;
    bool Facing(const engine::Transform& who) const;

private:
    void Close();
    void Pose();

    engine::Quaternion leftClosed_;
    engine::Quaternion leftOpen_;
    engine::Quaternion rightClosed_;
    engine::Quaternion rightOpen_;
};

}  // namespace game
