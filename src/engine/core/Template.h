#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A named builder of a fresh object tree: the engine's prefab. The builder
// creates the objects with GameObject::Create and returns the root. Awake of
// the new objects waits until the whole tree is built, so builders set fields
// freely. Instantiate runs it; an inactive root wakes on first activation.
class Template {
public:
    using Builder = std::function<GameObject*()>;

    Template() = default;
    Template(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }

private:
    friend class Runtime;

    std::string name_;
    Builder builder_;
};

}  // namespace engine
