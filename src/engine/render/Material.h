#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// How a material is composed with what is already drawn.
enum class BlendMode { Opaque, Transparent, Additive };

// A shader and its named properties. Every material has "_BaseColor" (white),
// "_EmissionColor" (black), "_Dissolve" (0, the fraction of the surface cut
// away) and the texture "_MainTex" (none, scale 1, offset 0); others are added
// by setting them. Copying a material makes an independent instance, which is
// what a renderer hands out for per-object changes.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader = Shader::Standard());
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;
    BlendMode blendMode = BlendMode::Opaque;
    // Draws every renderer sharing this material and mesh in one instanced call.
    bool enableInstancing = true;

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    // A null shader is refused; the material keeps its own.
    void SetShader(std::shared_ptr<const Shader> shader);

    bool HasProperty(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    // The fallback when the material has no such float.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property, Color fallback = Colors::black) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property, Vector4 fallback = Vector4{0.0f}) const;

    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    // Shorthands for the built-in properties.
    Color color() const { return GetColor("_BaseColor", Colors::white); }
    void SetColor(Color value) { SetColor("_BaseColor", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }

    bool isTransparent() const { return blendMode != BlendMode::Opaque; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1.0f};
        Vector2 offset{0.0f};
    };

    TextureSlot* FindTextureSlot(std::string_view property);
    const TextureSlot* FindTextureSlot(std::string_view property) const;

    std::shared_ptr<const Shader> shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
