/*
 * Keeps a mixer's groups and the parameter names that control their volumes. Groups are held in a
 * flat list, and the tree exists only through each group's parent pointer. Setting a parameter
 * looks up its name and writes the level into the group, where later gain calculations pick it up.
 * Lookups are linear searches by name.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(std::string name) : name_(std::move(name)) {
    // The master group comes first and groups are only ever appended, which is what lets master()
    // return the front.
    groups_.push_back(std::make_shared<MixerGroup>(kMasterName, nullptr));
}

std::shared_ptr<Mixer> Mixer::Create(std::string name) {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<Mixer>(new Mixer(std::move(name)));
}

std::shared_ptr<MixerGroup> Mixer::AddGroup(const std::string& groupName,
                                            const std::shared_ptr<MixerGroup>& parent) {
    // Checked before the parent, so for an existing name the parent argument is ignored, even one
    // from another mixer.
    if (auto existing = FindGroup(groupName)) {
        return existing;
    }
    if (parent && !Owns(parent)) {
        Log::Error("Mixer '{}': the parent of group '{}' belongs to another mixer", name_,
                   groupName);
        return nullptr;
    }
    groups_.push_back(std::make_shared<MixerGroup>(groupName, parent ? parent : master()));
    return groups_.back();
}

std::shared_ptr<MixerGroup> Mixer::FindGroup(std::string_view groupName) const {
    for (const auto& group : groups_) {
        if (group->name() == groupName) {
            return group;
        }
    }
    return nullptr;
}

bool Mixer::Owns(const std::shared_ptr<MixerGroup>& group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

bool Mixer::ExposeVolume(const std::shared_ptr<MixerGroup>& group, std::string parameter) {
    if (!group || !Owns(group)) {
        Log::Error("Mixer '{}': cannot expose '{}' for a group of another mixer", name_, parameter);
        return false;
    }
    if (const Exposed* taken = FindParameter(parameter)) {
        // Exposing the same group again under its name succeeds without a second entry.
        if (taken->group == group) {
            return true;
        }
        Log::Error("Mixer '{}': parameter '{}' already belongs to group '{}'", name_, parameter,
                   taken->group->name());
        return false;
    }
    // A group may be exposed under several names, which then all set the same level.
    exposed_.push_back({std::move(parameter), group});
    return true;
}

const Mixer::Exposed* Mixer::FindParameter(std::string_view parameter) const {
    for (const Exposed& exposed : exposed_) {
        if (exposed.parameter == parameter) {
            return &exposed;
        }
    }
    return nullptr;
}

bool Mixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* exposed = FindParameter(parameter);
    if (!exposed) {
        Log::Warning("Mixer '{}': no exposed parameter '{}'", name_, parameter);
        return false;
    }
    // Rejected first because std::clamp would let NaN through.
    if (std::isnan(decibels)) {
        Log::Error("Mixer '{}': parameter '{}' cannot be set to NaN", name_, parameter);
        return false;
    }
    // -inf (20·log10 of a muted slider) is plain silence.
    exposed->group->SetVolumeDecibels(std::clamp(decibels, Decibels::kSilence, Decibels::kMaximum));
    return true;
}

bool Mixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Exposed* exposed = FindParameter(parameter);
    if (!exposed) {
        // The caller's `decibels` stays untouched, so a default set beforehand survives.
        return false;
    }
    decibels = exposed->group->volumeDecibels();
    return true;
}

}  // namespace engine
