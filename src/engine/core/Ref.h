#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// A weak reference to a scene object or component. It reads as null once the
// target is destroyed, also when it is kept in a static across scene loads.
// Raw pointers are for use within one call; anything kept longer is a Ref.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            lifeline_ = target->lifeline();
        }
    }

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return (lifeline_ && lifeline_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() {
        target_ = nullptr;
        lifeline_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
