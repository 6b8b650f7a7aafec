#pragma once

namespace content {

// Registers every scene of the game with the SceneManager, by index and name.
void RegisterScenes();

}  // namespace content
