#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collider;
class Collision;

// A component that can be switched on and off and that receives the frame's
// updates. A disabled behaviour, or one on an inactive object, receives no
// FixedUpdate, Update, LateUpdate, nor contact and trigger hooks.
//
// Start runs once, before the behaviour's first update and only after every
// Awake of the scene load or instantiation that created it.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsSelfEnabled() const override { return enabled_; }

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Runs the sequence synchronously up to its first wait. The sequence stops
    // when this behaviour's object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle) { handle.Stop(); }
    void StopAllSequences();

private:
    friend class BehaviourRegistry;
    friend class Lifecycle;

    bool enabled_ = true;
    bool started_ = false;
    int updateSlot_ = -1;
    int startSlot_ = -1;
};

}  // namespace engine
