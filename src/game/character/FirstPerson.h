#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Renderer;
}

namespace game {

class ThirdPersonController;

// The body as the first-person camera sees it: hidden, its shadow kept, and
// the first-person parts (when there are any) shown instead.
class FirstPerson : public engine::Behaviour {
public:
    engine::Ref<game::ThirdPersonController> ThirdPersonController;
    std::vector<engine::Ref<engine::Renderer>> RenderersBody;
    std::vector<engine::Ref<engine::Renderer>> RenderersBodyFirst;
    bool BoolFirst = false;

    // True: the body only casts shadows and the first-person parts show;
    // false: the body shows and casts as usual, the parts are hidden.
    void InteractionFirt(bool First);
};

}  // namespace game
