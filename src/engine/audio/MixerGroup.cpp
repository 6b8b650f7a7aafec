/*
 * Multiplies gains up the parent chain: -20 dB under a master at -20 dB gives 0.1 × 0.1 = 0.01.
 */
#include "engine/audio/MixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine {

MixerGroup::MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

float MixerGroup::Gain() const {
    float gain = Decibels::ToGain(volumeDecibels_);
    return parent_ ? gain * parent_->Gain() : gain;
}

}  // namespace engine
