/*
 * Gives each object an id and a shared life flag, and forwards the static object services to the
 * current Runtime. A Runtime must therefore exist before any of those services is called.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Ids count up in construction order, with game objects and components sharing one sequence.
uint64_t nextInstanceId = 1;

}  // namespace

Object::Object() : lifeline_(std::make_shared<Lifeline>()), instanceId_(nextInstanceId++) {}

Object::~Object() {
    // Refs share ownership of the Lifeline, so they can still read this flag after the object's
    // memory is gone.
    lifeline_->alive = false;
}

void Object::Destroy(Object* target, float delaySeconds) {
    Runtime::Current().Destroy(target, delaySeconds);
}

void Object::DestroyImmediate(Object* target) {
    Runtime::Current().DestroyImmediate(target);
}

void Object::DontDestroyOnLoad(GameObject* target) {
    Runtime::Current().DontDestroyOnLoad(target);
}

GameObject* Object::Instantiate(const Template& source) {
    return Runtime::Current().Instantiate(source, nullptr, false, nullptr, nullptr);
}

GameObject* Object::Instantiate(const Template& source, Transform* parent,
                                bool worldPositionStays) {
    return Runtime::Current().Instantiate(source, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Object::Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // The pointers refer to this function's own parameters, which live until the call returns.
    return Runtime::Current().Instantiate(source, parent, false, &position, &rotation);
}

}  // namespace engine
