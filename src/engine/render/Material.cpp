/*
 * Stores a material's properties in one map per value type, keyed by name, with setters that add
 * or overwrite and getters that fall back when the name is absent. A texture shares a slot with
 * its scale and offset, and that slot must exist before either can be set. Copies own their maps
 * but still share the textures and shader they point to.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Searches by string_view without building a string, because the maps compare with std::less<>.
template <typename Map, typename Value>
Value Lookup(const Map& map, std::string_view property, Value fallback) {
    auto found = map.find(property);
    return found == map.end() ? fallback : found->second;
}

// The key string is built only on a first store; later ones overwrite in place.
template <typename Map, typename Value>
void Store(Map& map, std::string_view property, Value value) {
    auto found = map.find(property);
    if (found == map.end()) {
        map.emplace(std::string(property), value);
    } else {
        found->second = value;
    }
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::Standard()) {
    colors_.emplace("_BaseColor", Colors::white);
    colors_.emplace("_EmissionColor", Colors::black);
    floats_.emplace("_Dissolve", 0.0f);
    // An empty slot, so scale and offset can be set before any texture is.
    textures_.emplace("_MainTex", TextureSlot{});
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    if (!shader) {
        Log::Error("Material '{}': a null shader was refused", name);
        return;
    }
    shader_ = std::move(shader);
}

// Names are separate per type, so one name may be held as both a float and a colour, and either
// makes this true.
bool Material::HasProperty(std::string_view property) const {
    return floats_.contains(property) || colors_.contains(property) ||
           vectors_.contains(property) || textures_.contains(property);
}

void Material::SetFloat(std::string_view property, float value) {
    Store(floats_, property, value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    return Lookup(floats_, property, fallback);
}

void Material::SetColor(std::string_view property, Color value) {
    Store(colors_, property, value);
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    return Lookup(colors_, property, fallback);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Store(vectors_, property, value);
}

Vector4 Material::GetVector(std::string_view property, Vector4 fallback) const {
    return Lookup(vectors_, property, fallback);
}

// Null when the name is unknown. The pointer stays valid while other slots are added, since map
// nodes don't move.
Material::TextureSlot* Material::FindTextureSlot(std::string_view property) {
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : &found->second;
}

const Material::TextureSlot* Material::FindTextureSlot(std::string_view property) const {
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : &found->second;
}

// Swapping the texture of an existing slot keeps its scale and offset; a new slot starts at scale
// 1 and offset 0. A null texture empties the slot but leaves the property present.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (TextureSlot* slot = FindTextureSlot(property)) {
        slot->texture = std::move(texture);
        return;
    }
    textures_.emplace(std::string(property), TextureSlot{std::move(texture)});
}

// Null for an unknown name and for an empty slot alike.
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    if (TextureSlot* slot = FindTextureSlot(property)) {
        slot->scale = scale;
        return;
    }
    Log::Warning("Material '{}' has no texture '{}' to scale", name, property);
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot ? slot->scale : Vector2{1.0f};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (TextureSlot* slot = FindTextureSlot(property)) {
        slot->offset = offset;
        return;
    }
    Log::Warning("Material '{}' has no texture '{}' to offset", name, property);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot ? slot->offset : Vector2{0.0f};
}

}  // namespace engine
