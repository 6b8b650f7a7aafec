#include "game/character/Intermediary.h"

#include "game/camera/CameraController.h"
#include "game/character/BzRagdoll.h"
#include "game/character/Crouch.h"
#include "game/character/IKPerson.h"
#include "game/character/Play.h"
#include "game/character/ThirdPersonCamera.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/VelmoInputs.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/vcam/VirtualCamera.h"

namespace game {

void Intermediary::ReportMissing(std::string_view part) {
    if (reportedMissing_.emplace(part).second) {
        engine::Log::Warning("Intermediary: the scene has no {}; it is left out", part);
    }
}

void Intermediary::SetComponentes() {
    game::Play* record = Play.get();
    if (record == nullptr || !record->Player) {
        engine::Log::Error("Intermediary: no character to bind (Play is missing)");
        return;
    }
    Filho = record->Player;
    engine::GameObject& character = *Filho;
    if (engine::VirtualCamera* camera = OrvikVirtualCamera.get()) {
        camera->follow = record->PlayerRoot;
    } else {
        ReportMissing("character virtual camera");
    }
    VelmoInputs = character.GetComponent<game::VelmoInputs>();
    ThirdPersonController = character.GetComponent<game::ThirdPersonController>();
    BzRagdoll = character.GetComponent<game::BzRagdoll>();
    IKPerson = record->IKperson;
    Animator = IKPerson ? IKPerson->Box : engine::Ref<engine::Animator>();
    CharacterController = character.GetComponent<engine::CharacterController>();
    if (game::Crouch* crouch = Crouch.get()) {
        crouch->Box = Animator;
        crouch->PlayerInput = VelmoInputs;
        crouch->Erick = CharacterController;
    } else {
        ReportMissing("crouch button");
    }
    hipIKTarget = record->hipIKTarget;
    if (game::ThirdPersonCamera* camera = ThirdPersonCamera.get()) {
        camera->PlayeRoot = record->PlayerRoot;
        camera->RootFirst = record->PlayerRootFirst;
        camera->Root = record->PlayerRoot ? record->PlayerRoot->parent() : nullptr;
        camera->ThirdPersonController = ThirdPersonController;
        camera->FirstPerson = record->First;
        camera->Animator = Animator;
        camera->SetEnabled(true);
    } else {
        ReportMissing("character camera");
    }
    FirstPerson = record->FirstPerson;
    Head_end = record->Head_end;
    if (!CameraController) {
        ReportMissing("vehicle camera rig");
    }
}

bool Intermediary::Riding() const {
    return Animator && Animator->GetBool(WhichVehicle);
}

void Intermediary::ChangeLayerWeightOnce(int layerIndex, float targetWeight, float duration) {
    if (!Animator) {
        engine::Log::Error("Animator não configurado!");
        return;
    }
    StartSequence(FadeLayer(layerIndex, targetWeight, duration));
}

engine::Sequence Intermediary::FadeLayer(int layerIndex, float targetWeight, float duration) {
    const float start = Animator ? Animator->GetLayerWeight(layerIndex) : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        if (!Animator) {
            co_return;
        }
        const float along = engine::Mathf::Clamp01(elapsed / duration);
        Animator->SetLayerWeight(layerIndex, start + (targetWeight - start) * along);
    }
    if (Animator) {
        Animator->SetLayerWeight(layerIndex, targetWeight);
    }
}

}  // namespace game
