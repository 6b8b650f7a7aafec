#include "content/scenes/TestTrackRecovery.h"

#include "game/vehicle/WorldLimits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace content {

namespace {

using engine::Vector3;

// The asphalt's extent (300 m by 2.5 km from z = -100) with a margin beyond
// its barriers, and headroom above for a jump.
constexpr float kFloorHeight = -10.0f;
constexpr float kMargin = 30.0f;
const Vector3 kGroundMin(-150.0f, kFloorHeight, -100.0f);
const Vector3 kGroundMax(150.0f, 400.0f, 2400.0f);

void SpawnPoint(const char* name, Vector3 position, float heading) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->SetTag("Respawn");
    point->transform().SetPositionAndRotation(position,
                                              engine::AngleAxis(heading, engine::Vectors::up));
}

}  // namespace

void BuildTestTrackRecovery() {
    engine::GameObject* object = engine::GameObject::Create("WorldLimits");
    auto* limits = object->AddComponent<game::WorldLimits>();
    limits->FloorHeight = kFloorHeight;
    limits->HasBounds = true;
    limits->Bounds.SetMinMax(kGroundMin - Vector3(kMargin, 0.0f, kMargin),
                             kGroundMax + Vector3(kMargin, 0.0f, kMargin));
    // The start line, half way down the straight, and before the obstacles.
    SpawnPoint("Respawn Start", {3.0f, 0.0f, 0.0f}, 0.0f);
    SpawnPoint("Respawn Straight", {3.0f, 0.0f, 400.0f}, 0.0f);
    SpawnPoint("Respawn Obstacles", {-40.0f, 0.0f, 120.0f}, 0.0f);
}

}  // namespace content
