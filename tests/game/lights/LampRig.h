#pragma once

#include "game/lights/CarLightType.h"
#include "game/lights/LightObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>

namespace lights_tests {

// What a test lamp is made of.
struct LampOptions {
    game::CarLightType type = game::CarLightType::Main;
    bool soft = false;
    bool withLight = true;
    bool withRenderer = true;
    int glassIndex = 0;
    bool enableOnStart = false;
    const char* name = "Lamp";
};

// Shared glass materials, so tests can tell which one a renderer draws.
struct LampGlass {
    std::shared_ptr<engine::Material> off = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> on = std::make_shared<engine::Material>();
};

inline constexpr engine::Color kUnlit{0.2f, 0.05f, 0.0f, 1.0f};
inline constexpr engine::Color kLit{1.0f, 0.5f, 0.1f, 1.0f};

// A lamp under `parent` (or at the top), woken as a template would be.
game::LightObject* MakeLamp(const LampGlass& glass, const LampOptions& options,
                            engine::GameObject* parent = nullptr);

// A lamp object built inside one construction, so it wakes after it is set up.
game::LightObject* BuildLamp(engine::GameObject& object, const LampGlass& glass,
                             const LampOptions& options);

}  // namespace lights_tests
