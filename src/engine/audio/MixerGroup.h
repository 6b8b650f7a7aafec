#pragma once

#include <memory>
#include <string>

namespace engine {

// One bus of a Mixer: a level in decibels applied to every source routed to it
// and to its child groups.
class MixerGroup {
public:
    MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent);

    const std::string& name() const { return name_; }
    const std::shared_ptr<MixerGroup>& parent() const { return parent_; }

    float volumeDecibels() const { return volumeDecibels_; }
    void SetVolumeDecibels(float decibels) { volumeDecibels_ = decibels; }

    // The linear gain of this group and all its parents together.
    float Gain() const;

private:
    std::string name_;
    std::shared_ptr<MixerGroup> parent_;
    float volumeDecibels_ = 0.0f;
};

}  // namespace engine
