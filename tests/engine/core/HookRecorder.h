/*
 * Turns the order of lifecycle hooks across several objects into one list that a test can compare,
 * with the label telling the recorders apart.
 */
#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace core_tests {

// Appends "<label>:<hook>" to a shared journal for every hook the engine calls.
class HookRecorder : public engine::Behaviour {
public:
    explicit HookRecorder(std::vector<std::string>* journal, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(label_ + ":" + hook); }

    // Not owned. It must outlive the recorder, because OnDisable and OnDestroy still write to it
    // when the world is torn down.
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace core_tests
