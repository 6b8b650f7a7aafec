#pragma once

#include "content/art/SoundBank.h"

#include "engine/math/Vector.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace content {

// Sound sources of a template: each on an object of its own at the point the
// sound comes from, positioned in the world, silent until the game plays it.
class TemplateSounds {
public:
    // A source on `at` playing `sound` from the bank, looping when the bank's clip is a loop.
    static engine::AudioSource* AddSource(engine::GameObject& at, Sound sound, float pitch = 1.0f);
    // The same on a new child of `parent` named `name` at `localPosition`.
    static engine::AudioSource* AddSource(engine::GameObject& parent, const char* name,
                                          engine::Vector3 localPosition, Sound sound,
                                          float pitch = 1.0f);
    // A source without a clip of its own: for one-shots, or for sound the game routes to it.
    static engine::AudioSource* AddEmptySource(engine::GameObject& parent, const char* name,
                                               engine::Vector3 localPosition);
};

}  // namespace content
