/*
 * Switching runs from Switch, which filters requests, passes them to the linked lamp and then
 * picks one of two routes: HardSwitch swaps the glass material at once, while SoftSwitch starts
 * Fade, which moves the glass colour frame by frame. Both routes end in SetLightActive for the
 * real light. lightIsOn_ holds the requested state, so a fade may still be running after it
 * changes. Awake has to run first, because Switch does nothing until awake_ is set.
 */
#include "game/lights/LightObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

constexpr const char* kLightIsOn = "LightIsOn";

}  // namespace

void LightObject::Awake() {
    engine::Behaviour::Awake();
    renderer_ = GetComponent<engine::Renderer>();
    if (renderer_) {
        materials_ = renderer_->sharedMaterials();
        if (GlassIndexValid()) {
            // Kept so that switching off can put the original glass back after the slot has been
            // overwritten.
            materialForHardSwitch_ = materials_[static_cast<size_t>(GlassMaterialIndex)];
            if (IsSoftSwitch && OnLightMaterial) {
                // The fade material stays in place; the property block fades it.
                materials_[static_cast<size_t>(GlassMaterialIndex)] = OnLightMaterial;
                renderer_->SetSharedMaterials(materials_);
            }
        } else {
            engine::Log::Error(
                "[{}] LightObject: glass material index {} is not among the "
                "renderer's {} materials",
                gameObject()->name(), GlassMaterialIndex, materials_.size());
        }
    }
    awake_ = true;
    glassColor_ = Colors[0];
    // Switch ignores a request for the state the lamp already has, so the opposite is stored first
    // to let the initial switch through.
    lightIsOn_ = !EnableOnStart;
    Switch(EnableOnStart, true, false);
}

bool LightObject::GlassIndexValid() const {
    return GlassMaterialIndex >= 0 && static_cast<size_t>(GlassMaterialIndex) < materials_.size();
}

bool LightObject::RendererEnabled() const {
    return renderer_ && renderer_->enabled() && renderer_->gameObject()->activeInHierarchy();
}

void LightObject::Switch(bool value, bool forceSwitch, bool KZ) {
    if (!awake_ || switching_ || lightIsOn_ == value || !enabled() ||
        (renderer_ && !renderer_->enabled())) {
        return;
    }
    switching_ = true;
    // The linked lamp goes first, with KZ set so that its own Main flag cannot block the off. Main
    // is updated only afterwards and then shields it from plain offs.
    if (MainLightObject) {
        MainLightObject->Switch(value, false, true);
        MainLightObject->Main = value;
    }
    switching_ = false;
    if (Main && !KZ && !value) {
        return;
    }
    lightIsOn_ = value;
    if (renderer_) {
        if (IsSoftSwitch) {
            // A running fade is stopped before the next begins, otherwise both would write the
            // glass colour each frame.
            softSwitchSequence_.Stop();
            if (OnLightMaterial) {
                SoftSwitch(lightIsOn_, forceSwitch);
            }
        } else {
            HardSwitch();
        }
    }
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetBool(kLightIsOn, lightIsOn_);
    }
}

void LightObject::Switch() {
    Switch(!lightIsOn_, true, false);
}

void LightObject::HardSwitch() {
    if (renderer_ && GlassIndexValid()) {
        materials_[static_cast<size_t>(GlassMaterialIndex)] =
            lightIsOn_ && OnLightMaterial ? OnLightMaterial : materialForHardSwitch_;
        renderer_->SetSharedMaterials(materials_);
    }
    SetLightActive(lightIsOn_);
}

void LightObject::SoftSwitch(bool value, bool forceSwitch) {
    softSwitchSequence_ = StartSequence(Fade(value, forceSwitch));
}

engine::Sequence LightObject::Fade(bool value, bool forceSwitch) {
    const engine::Color target = Colors[value ? 1 : 0];
    const engine::Color start = Colors[value ? 0 : 1];
    const float rate = value ? OnSwitchSpeed : OffSwitchSpeed;
    // A lamp held on by another lights its source at the start of the fade; others wait until the
    // glass has finished.
    if (value && Main) {
        SetLightActive(true);
    }
    if (!value && LightGO && (RendererEnabled() || Main)) {
        SetLightActive(false);
    }
    // t runs from 0 to 1 at rate per second: at 10, frames of 0.02 s add 0.2 each, so the fade
    // takes five steps.
    float t = forceSwitch || rate <= 0.0f ? 1.0f : 0.0f;
    while (t < 1.0f) {
        ShowGlassColor(engine::Lerp(start, target, t));
        t += rate * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if ((value && LightGO && RendererEnabled()) || Main) {
        SetLightActive(value);
    }
    ShowGlassColor(target);
}

void LightObject::ShowGlassColor(engine::Color color) {
    glassColor_ = color;
    if (!renderer_ || !GlassIndexValid()) {
        return;
    }
    // The lamp glows in its own colour: the fade drives the glass and its light alike.
    block_.SetColor("_BaseColor", color);
    block_.SetColor("_EmissionColor", color);
    renderer_->SetPropertyBlock(block_, GlassMaterialIndex);
}

void LightObject::SetLightActive(bool active) {
    if (LightGO) {
        LightGO->SetEnabled(active);
    }
}

void LightObject::Update() {
    // A light source would otherwise keep shining after its lamp's renderer is hidden; brake lamps
    // are exempt. lightIsOn_ is left as it was.
    if (LightGO && LightGO->enabled() && renderer_ && !RendererEnabled() &&
        CarLightType != game::CarLightType::Brake) {
        SetLightActive(false);
    }
}

}  // namespace game
