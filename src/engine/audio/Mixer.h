#pragma once

#include "engine/audio/MixerGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A tree of groups under "Master" with named, exposed volume parameters, as a
// sound designer sets one up: sources route to a group, and the game turns
// levels up and down by parameter name ("MusicVolume", "SFXVolume", ...).
class Mixer {
public:
    static constexpr const char* kMasterName = "Master";

    static std::shared_ptr<Mixer> Create(std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<MixerGroup>& master() const { return groups_.front(); }

    // A new group under `parent` (the master group when null). Group names are
    // unique in a mixer; an existing name returns that group unchanged.
    std::shared_ptr<MixerGroup> AddGroup(const std::string& groupName,
                                         const std::shared_ptr<MixerGroup>& parent = nullptr);
    std::shared_ptr<MixerGroup> FindGroup(std::string_view groupName) const;

    // Makes the group's volume settable as `parameter`. False (logged) when the
    // group is not this mixer's or the name is taken by another group.
    bool ExposeVolume(const std::shared_ptr<MixerGroup>& group, std::string parameter);

    // Sets an exposed parameter in decibels; at or below -80 dB the group is
    // silent, above +20 dB it is held at +20. False (logged, nothing changed)
    // for an unknown parameter or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    struct Exposed {
        std::string parameter;
        std::shared_ptr<MixerGroup> group;
    };

    explicit Mixer(std::string name);
    const Exposed* FindParameter(std::string_view parameter) const;
    bool Owns(const std::shared_ptr<MixerGroup>& group) const;

    std::string name_;
    std::vector<std::shared_ptr<MixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

}  // namespace engine
