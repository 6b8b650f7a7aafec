#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Fills a freshly created scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

// The registered scenes (by index and by name) and scene loading. The
// registry belongs to the process: content registers its scenes once at start.
class SceneManager {
public:
    // Registering an index again replaces its scene.
    static void RegisterScene(int index, std::string name, SceneBuilder builder);
    static bool IsRegistered(int index);
    // -1 for an unknown name.
    static int IndexOf(std::string_view name);
    static std::string NameOf(int index);
    static int sceneCountInBuildSettings();

    // Replaces every loaded scene (not the persistent objects) at the end of
    // the frame. An unknown index or name logs an error and changes nothing.
    static void LoadScene(int index);
    static void LoadScene(std::string_view name);

    static Scene* GetActiveScene();

    // Runs once per launch, before the first scene loads.
    static Event<>& beforeFirstSceneLoad();
    // Runs after a scene was built and its objects woke.
    static Event<Scene&>& sceneLoaded();

    static const SceneBuilder* BuilderOf(int index);
};

}  // namespace engine
