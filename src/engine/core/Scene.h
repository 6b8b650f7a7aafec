#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: its name and index and the ordered list of its root
// objects. The objects themselves are owned by the Runtime.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    // -1 for scenes that are not registered (the persistent set, the untitled
    // scene of a fresh runtime).
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Runtime;
    friend class Transform;

    std::string name_;
    int buildIndex_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
