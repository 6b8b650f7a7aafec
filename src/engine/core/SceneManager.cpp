/*
 * Keeps a process-wide table of scene builders by index and turns load calls into requests on the
 * current Runtime. Loading here only checks the registration and stores the index; a second
 * request in the same frame replaces the first. The two events are also process-wide, so their
 * subscribers are not tied to one Runtime.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <map>

namespace engine {
namespace {

struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
};

std::map<int, RegisteredScene>& Registry() {
    // Built on first use, so registering from another file's static initialiser doesn't depend on
    // initialisation order.
    static std::map<int, RegisteredScene> registry;
    return registry;
}

}  // namespace

void SceneManager::RegisterScene(int index, std::string name, SceneBuilder builder) {
    if (index < 0 || !builder) {
        Log::Error("Scene '{}' needs an index of 0 or more and a builder", name);
        return;
    }
    Registry()[index] = RegisteredScene{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int index) {
    return Registry().contains(index);
}

int SceneManager::IndexOf(std::string_view name) {
    // The map runs in index order, so if scenes 2 and 5 share a name, 2 is returned.
    for (const auto& [index, scene] : Registry()) {
        if (scene.name == name) {
            return index;
        }
    }
    return -1;
}

std::string SceneManager::NameOf(int index) {
    auto found = Registry().find(index);
    return found == Registry().end() ? std::string() : found->second.name;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Registry().size());
}

const SceneBuilder* SceneManager::BuilderOf(int index) {
    auto found = Registry().find(index);
    // The pointer stays valid while other indices are registered, since map nodes don't move;
    // registering this index again assigns over the builder it points to.
    return found == Registry().end() ? nullptr : &found->second.builder;
}

void SceneManager::LoadScene(int index) {
    if (!IsRegistered(index)) {
        Log::Error("Scene {} couldn't be loaded because it is not registered", index);
        return;
    }
    Runtime::Current().RequestSceneLoad(index);
}

void SceneManager::LoadScene(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it is not registered", name);
        return;
    }
    Runtime::Current().RequestSceneLoad(index);
}

Scene* SceneManager::GetActiveScene() {
    return &Runtime::Current().activeScene();
}

Event<>& SceneManager::beforeFirstSceneLoad() {
    static Event<> event;
    return event;
}

Event<Scene&>& SceneManager::sceneLoaded() {
    static Event<Scene&> event;
    return event;
}

}  // namespace engine
