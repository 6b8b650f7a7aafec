#pragma once

#include "game/lights/CarLightType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Light;
class Material;
class Renderer;
}  // namespace engine

namespace game {

// One vehicle lamp: swaps the lamp's glass for the lit one (or fades the
// glass's colour, for a soft lamp) and switches the real light source that
// goes with it. A lamp may hold another lamp on with it (`MainLightObject`).
class LightObject : public engine::Behaviour {
public:
    // Index of the lamp glass among the renderer's materials; an index the
    // renderer does not have is refused with a log line and the glass is left alone.
    int GlassMaterialIndex = 0;
    game::CarLightType CarLightType = game::CarLightType::Main;
    // The real light switched with the lamp (optional).
    engine::Ref<engine::Light> LightGO;
    // The lit glass; for a soft lamp, the material its colour fades on.
    std::shared_ptr<engine::Material> OnLightMaterial;
    // Fades instead of swapping materials.
    bool IsSoftSwitch = false;
    // Fade rates per second: a full fade takes 1 / rate seconds; a rate of 0
    // or less switches at once.
    float OnSwitchSpeed = 10.0f;
    float OffSwitchSpeed = 2.0f;
    bool EnableOnStart = false;
    // [0] the unlit colour, [1] the lit one, of a soft lamp's glass.
    std::array<engine::Color, 2> Colors{engine::Colors::black, engine::Colors::white};
    // Another lamp switched together with this one.
    engine::Ref<LightObject> MainLightObject;
    // Held on as another lamp's MainLightObject: a plain off is ignored.
    bool Main = false;

    bool LightIsOn() const { return lightIsOn_; }
    engine::Renderer* Renderer() const { return renderer_.get(); }
    // The colour the soft glass shows now (its unlit colour before any fade).
    engine::Color CurrentGlassColor() const { return glassColor_; }

    // KZ: the call comes from the lamp that holds this one on.
    void Switch(bool value, bool forceSwitch, bool KZ);
    void Switch();
    void SoftSwitch(bool value, bool forceSwitch);
    void HardSwitch();

    void Awake() override;
    void Update() override;

private:
    bool GlassIndexValid() const;
    void SetLightActive(bool active);
    bool RendererEnabled() const;
    void ShowGlassColor(engine::Color color);
    engine::Sequence Fade(bool value, bool forceSwitch);

    engine::Ref<engine::Renderer> renderer_;
    std::vector<std::shared_ptr<engine::Material>> materials_;
    std::shared_ptr<engine::Material> materialForHardSwitch_;
    engine::MaterialPropertyBlock block_;
    engine::SequenceHandle softSwitchSequence_;
    engine::Color glassColor_ = engine::Colors::black;
    bool lightIsOn_ = false;
    bool awake_ = false;
    // Inside Switch: lamps holding each other on in a ring stop here.
    bool switching_ = false;
};

}  // namespace game
