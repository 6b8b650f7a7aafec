/*
 * Adds audio sources with one common positional setup to the objects of a template. SilentSource
 * does that setup, AddSource adds the clip, loop flag and pitch on top, and the forms that take a
 * name first make a child object to carry the source.
 */
#include "content/templates/TemplateSounds.h"

#include "content/templates/TemplateParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

namespace {

// Vehicle sounds are heard from the chase camera a few metres off and fade out
// across a city block.
constexpr float kMinDistance = 2.0f;
constexpr float kMaxDistance = 150.0f;

engine::AudioSource* SilentSource(engine::GameObject& at) {
    auto* source = at.AddComponent<engine::AudioSource>();
    // Otherwise a source with a clip would start to sound as soon as its object wakes.
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    source->minDistance = kMinDistance;
    source->maxDistance = kMaxDistance;
    return source;
}

}  // namespace

engine::AudioSource* TemplateSounds::AddSource(engine::GameObject& at, Sound sound, float pitch) {
    engine::AudioSource* source = SilentSource(at);
    // Clip and loop flag are both looked up from the same sound, so they cannot disagree.
    source->clip = SoundBank::Get(sound);
    source->loop = SoundBank::IsLoop(sound);
    source->pitch = pitch;
    return source;
}

engine::AudioSource* TemplateSounds::AddSource(engine::GameObject& parent, const char* name,
                                               engine::Vector3 localPosition, Sound sound,
                                               float pitch) {
    return AddSource(*Child(parent, name, localPosition), sound, pitch);
}

engine::AudioSource* TemplateSounds::AddEmptySource(engine::GameObject& parent, const char* name,
                                                    engine::Vector3 localPosition) {
    return SilentSource(*Child(parent, name, localPosition));
}

}  // namespace content
