#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Base of a component that exists once: the first one to wake becomes
// Instance; a later one removes itself (its component only, not its object).
// With dontDestroyOnLoad the instance's object survives scene loads.
template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.get(); }

    bool dontDestroyOnLoad = false;

    void Awake() override {
        engine::Behaviour::Awake();
        if (instance_ && instance_.get() != this) {
            Destroy(this);
            return;
        }
        instance_ = static_cast<T*>(this);
        if (dontDestroyOnLoad) {
            DontDestroyOnLoad(transform().root().gameObject());
        }
        AwakeSingleton();
    }

protected:
    virtual void AwakeSingleton() {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
