#pragma once

namespace engine {
class Scene;
}

namespace content {

// The vehicle camera rig on a scripted motorcycle ride: a run-up from just in
// front of a wall, a long wheelie, then speed on a straight road between
// walls. The change-view key cycles the views; once a second the rig's state
// goes to the log.
void BuildCameraTestScene(engine::Scene& scene);

}  // namespace content
