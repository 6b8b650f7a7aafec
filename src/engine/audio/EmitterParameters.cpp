#include "engine/audio/EmitterParameters.h"

#include <algorithm>

namespace engine {

namespace {

float Audible(const EmitterParameters& parameters) {
    // A stopped tape makes no sound: pitch 0 or less silences the sound.
    return parameters.pitch > 0.0f ? std::max(parameters.gain, 0.0f) : 0.0f;
}

float Blend(const EmitterParameters& parameters) {
    return std::clamp(parameters.spatialBlend, 0.0f, 1.0f);
}

}  // namespace

float EmitterParameters::FlatGain(bool canPosition) const {
    const float blend = Blend(*this);
    const float flatShare = canPosition ? 1.0f - blend : 1.0f - blend + blend * attenuation;
    return Audible(*this) * flatShare;
}

float EmitterParameters::PositionedGain() const {
    return Audible(*this) * Blend(*this) * attenuation;
}

}  // namespace engine
