/*
 * Builds a solid concrete tunnel of two walls and a roof, with a reverb zone in its middle and
 * four trigger gates that switch it. All the gates share the one zone, which starts disabled. Each
 * mouth has an "Off" gate outside and an "On" gate inside, so the last gate crossed on the way out
 * is an "Off" one in either direction.
 */
#include "content/scenes/TestTrackTunnel.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "game/sound/TunnelReverbZone.h"

#include "engine/audio/ReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// The clear opening inside the tunnel; walls and roof are added outside it, so thickening them
// does not narrow the way through.
constexpr float kInnerWidth = 8.0f;
constexpr float kInnerHeight = 5.0f;
constexpr float kWallThickness = 1.0f;
// The triggers stand this far outside and inside each mouth.
constexpr float kTriggerOffset = 4.0f;

void Block(const char* name, Vector3 center, Vector3 size,
           const std::shared_ptr<engine::Material>& concrete) {
    GameObject* block = GameObject::Create(name);
    block->transform().SetPosition(center);
    block->AddComponent<engine::MeshRenderer>(ProceduralMeshes::Box(size), concrete);
    block->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// A gate across the tunnel: passing it switches the reverb on ("On") or off.
void Gate(const char* name, float z, engine::ReverbZone& reverb) {
    // The object's name is the only thing that tells an "On" gate from an "Off" one here, so it
    // must not be changed as if it were a mere label.
    GameObject* gate = GameObject::Create(name);
    gate->transform().SetPosition({TestTrackTunnel::kX, kInnerHeight * 0.5f, z});
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->SetSize({kInnerWidth, kInnerHeight, 1.0f});
    // As a trigger the box reports what passes and does not stop it.
    box->SetIsTrigger(true);
    gate->AddComponent<game::TunnelReverbZone>()->AudioReverbZone = &reverb;
}

}  // namespace

void TestTrackTunnel::Build() {
    const float length = kNorthZ - kSouthZ;
    const float middle = 0.5f * (kSouthZ + kNorthZ);
    auto concrete = Paint({0.58f, 0.57f, 0.55f, 1});
    // Half the opening plus half a wall, 4.5 m, puts the inner faces at x = 16 and 24 around the
    // centre line at 20.
    const float wallX = 0.5f * (kInnerWidth + kWallThickness);
    for (float side : {-1.0f, 1.0f}) {
        Block("TunnelWall", {kX + side * wallX, kInnerHeight * 0.5f, middle},
              {kWallThickness, kInnerHeight, length}, concrete);
    }
    Block("TunnelRoof", {kX, kInnerHeight + 0.5f * kWallThickness, middle},
          {kInnerWidth + 2.0f * kWallThickness, kWallThickness, length}, concrete);

    GameObject* reverbObject = GameObject::Create("TunnelReverb");
    reverbObject->transform().SetPosition({kX, 2.0f, middle});
    auto* reverb = reverbObject->AddComponent<engine::ReverbZone>();
    reverb->preset = engine::ReverbPreset::Tunnel;
    // The tunnel is 40 m long, so the distances are 20 and 24 m from its centre at z = 440: the
    // first reaches the mouths, the second the outer gates at z = 416 and 464.
    reverb->minDistance = 0.5f * length;
    reverb->maxDistance = 0.5f * length + kTriggerOffset;
    // Off until a vehicle crosses an "On" gate, since the player starts outside.
    reverb->SetEnabled(false);

    Gate("Off", kSouthZ - kTriggerOffset, *reverb);
    Gate("On", kSouthZ + kTriggerOffset, *reverb);
    Gate("On", kNorthZ - kTriggerOffset, *reverb);
    Gate("Off", kNorthZ + kTriggerOffset, *reverb);
}

}  // namespace content
