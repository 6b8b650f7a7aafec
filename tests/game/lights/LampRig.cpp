/*
 * Builds lamps for the light tests from a set of options. BuildLamp puts the components on an
 * object the caller is still constructing, while MakeLamp runs it inside a template of its own and
 * then hangs the finished lamp under a parent. The glass materials come from the caller, so many
 * lamps can share one pair.
 */
#include "LampRig.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include "../vehicle/VehicleTestRig.h"

namespace lights_tests {

game::LightObject* BuildLamp(engine::GameObject& object, const LampGlass& glass,
                             const LampOptions& options) {
    // The renderer gets a single material, the unlit glass, so 0 is the one glass index that fits
    // it.
    if (options.withRenderer) {
        object.AddComponent<engine::MeshRenderer>(
            vehicle_tests::VehicleTestRig::BoxMesh({0.1f, 0.1f, 0.1f}), glass.off);
    }
    auto* lamp = object.AddComponent<game::LightObject>();
    lamp->CarLightType = options.type;
    lamp->IsSoftSwitch = options.soft;
    lamp->GlassMaterialIndex = options.glassIndex;
    lamp->OnLightMaterial = glass.on;
    lamp->EnableOnStart = options.enableOnStart;
    lamp->Colors = {kUnlit, kLit};
    if (options.withLight) {
        engine::GameObject* bulb = engine::GameObject::Create("Bulb");
        bulb->transform().SetParent(&object.transform(), false);
        lamp->LightGO = bulb->AddComponent<engine::Light>(engine::LightType::Point);
    }
    return lamp;
}

game::LightObject* MakeLamp(const LampGlass& glass, const LampOptions& options,
                            engine::GameObject* parent) {
    game::LightObject* made = nullptr;
    engine::Object::Instantiate(engine::Template("lamp", [&] {
        engine::GameObject* object = engine::GameObject::Create(options.name);
        made = BuildLamp(*object, glass, options);
        return object;
    }));
    // The lamp has already woken by the time it joins its parent, so nothing it does on waking can
    // depend on that parent.
    if (parent) {
        made->transform().SetParent(&parent->transform(), false);
    }
    return made;
}

}  // namespace lights_tests
