/*
 * Turns a surface kind and a colour into a shared material. The public methods choose the kind,
 * pass on the caller's colour or a palette one, and hand both to Shared, which looks the pair up
 * in a cache and on a miss builds the material from FinishOf's numbers. The cache keeps its own
 * reference, so a material outlives its last user, and changing one changes it for everyone who
 * asked for that kind and colour.
 */
#include "content/art/ArtMaterials.h"

#include "content/art/Palette.h"

#include "engine/render/Material.h"

#include <map>
#include <tuple>

namespace content {

namespace {

enum class Kind { Painted, Chrome, Metal, Rubber, Plastic, Glass, Lamp, LampOff, LampOn, Matte };

struct Finish {
    float smoothness;
    // Emission as a multiple of the colour.
    float glow;
};

Finish FinishOf(Kind kind) {
    switch (kind) {
        case Kind::Painted:
            return {0.65f, 0.0f};
        case Kind::Chrome:
            return {0.9f, 0.0f};
        case Kind::Metal:
            return {0.45f, 0.0f};
        case Kind::Rubber:
            return {0.05f, 0.0f};
        case Kind::Plastic:
            return {0.3f, 0.0f};
        case Kind::Glass:
            return {0.95f, 0.0f};
        case Kind::Lamp:
            return {0.8f, 0.9f};
        case Kind::LampOff:
            return {0.95f, 0.06f};
        case Kind::LampOn:
            return {0.8f, 1.5f};
        case Kind::Matte:
            return {0.1f, 0.0f};
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // warn about a new kind that has no case.
    return {0.3f, 0.0f};
}

std::shared_ptr<engine::Material> Shared(Kind kind, engine::Color color) {
    using Key = std::tuple<Kind, float, float, float, float>;
    // Channels are compared exactly, so nearly equal colours make separate materials. Nothing is
    // removed, so a colour that varies every frame would keep growing the map.
    static std::map<Key, std::shared_ptr<engine::Material>> made;
    const Key key{kind, color.r, color.g, color.b, color.a};
    auto found = made.find(key);
    if (found != made.end()) {
        return found->second;
    }
    auto material = std::make_shared<engine::Material>();
    const Finish finish = FinishOf(kind);
    material->SetColor(color);
    material->SetFloat("_Smoothness", finish.smoothness);
    if (finish.glow > 0.0f) {
        material->SetColor("_EmissionColor", color * finish.glow);
    }
    made.emplace(key, material);
    return material;
}

}  // namespace

std::shared_ptr<engine::Material> ArtMaterials::Painted(engine::Color color) {
    return Shared(Kind::Painted, color);
}

std::shared_ptr<engine::Material> ArtMaterials::Chrome() {
    return Shared(Kind::Chrome, palette::kChrome);
}

std::shared_ptr<engine::Material> ArtMaterials::Metal(engine::Color color) {
    return Shared(Kind::Metal, color);
}

std::shared_ptr<engine::Material> ArtMaterials::Rubber() {
    return Shared(Kind::Rubber, palette::kRubber);
}

std::shared_ptr<engine::Material> ArtMaterials::Plastic(engine::Color color) {
    return Shared(Kind::Plastic, color);
}

std::shared_ptr<engine::Material> ArtMaterials::Glass() {
    return Shared(Kind::Glass, palette::kGlass);
}

std::shared_ptr<engine::Material> ArtMaterials::Lamp(engine::Color color) {
    return Shared(Kind::Lamp, color);
}

// The darkened colour feeds both the cache key and the glow: a red of 1.0 becomes 0.45, and its
// emission 0.45 * 0.06 = 0.027.
std::shared_ptr<engine::Material> ArtMaterials::LampOff(engine::Color color) {
    // Unlit glass shows its colour darkened.
    return Shared(Kind::LampOff, {color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, color.a});
}

std::shared_ptr<engine::Material> ArtMaterials::LampOn(engine::Color color) {
    return Shared(Kind::LampOn, color);
}

std::shared_ptr<engine::Material> ArtMaterials::Matte(engine::Color color) {
    return Shared(Kind::Matte, color);
}

}  // namespace content
