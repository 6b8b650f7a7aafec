#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

// Puts one rigid part of a model together from many shapes: each shape is
// placed in the part's space and painted with a material, and the whole part
// becomes one mesh with a sub-mesh per material, drawn by one renderer. Ambient
// occlusion is baked into the vertex colours when the part is built, so the
// shapes shade each other where they meet.
class ModelBuilder {
public:
    struct Placement {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 scale{1.0f};
    };

    // How far a vertex looks for surfaces that shade it, in metres, and how
    // dark a fully enclosed vertex gets.
    struct Occlusion {
        float reach = 0.25f;
        float strength = 0.55f;
    };

    void Add(const engine::Mesh& mesh, const std::shared_ptr<engine::Material>& material,
             const Placement& placement);
    void Add(const engine::Mesh& mesh, const std::shared_ptr<engine::Material>& material) {
        Add(mesh, material, Placement{});
    }
    // A round tube from `from` to `to` (a cylinder with flat ends).
    void AddTube(engine::Vector3 from, engine::Vector3 to, float radius,
                 const std::shared_ptr<engine::Material>& material, int segments = 8);

    int triangleCount() const;
    bool empty() const { return parts_.empty(); }

    // The part as one mesh, occlusion baked, and its materials by sub-mesh.
    std::shared_ptr<engine::Mesh> Build(const Occlusion& occlusion) const;
    const std::vector<std::shared_ptr<engine::Material>>& materials() const { return materials_; }

    // A new child of `parent` drawing the built part.
    engine::GameObject* Attach(engine::GameObject& parent, const char* name,
                               engine::Vector3 localPosition, const Occlusion& occlusion) const;
    engine::GameObject* Attach(engine::GameObject& parent, const char* name,
                               engine::Vector3 localPosition) const {
        return Attach(parent, name, localPosition, Occlusion{});
    }

private:
    struct Part {
        std::vector<engine::Vector3> positions;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector2> uvs;
        std::vector<uint32_t> indices;
    };

    Part& PartFor(const std::shared_ptr<engine::Material>& material);

    std::vector<std::shared_ptr<engine::Material>> materials_;
    std::vector<Part> parts_;
};

}  // namespace content
