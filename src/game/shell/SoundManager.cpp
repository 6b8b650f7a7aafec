/*
 * Plays a numbered clip through a throwaway object with its own audio source, so that sounds
 * started close together overlap instead of cutting each other off.
 */
#include "game/shell/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <string>

namespace game {

void SoundManager::Play(int clip) {
    if (clip < 0 || clip >= static_cast<int>(Clips.size()) || !Clips[static_cast<size_t>(clip)]) {
        engine::Log::Warning("Interface sound {} does not exist ({} sounds)", clip, Clips.size());
        return;
    }
    const auto index = static_cast<size_t>(clip);
    engine::GameObject* sound = engine::GameObject::Create("Audio_" + std::to_string(clip));
    if (engine::Camera* camera = engine::Camera::main()) {
        sound->transform().SetParent(&camera->transform(), false);
        sound->transform().SetLocalPosition(engine::Vector3(0.0f));
    }
    auto* source = sound->AddComponent<engine::AudioSource>();
    source->clip = Clips[index];
    // Volume may be shorter than Clips: with 10 clips and 3 volumes, clip 7 plays at 1.0.
    source->volume = index < Volume.size() ? Volume[index] : 1.0f;
    source->Play();
    // Destroying the object at once would cut the sound off, so the clip's length is the delay.
    Destroy(sound, Clips[index]->length());
}

}  // namespace game
