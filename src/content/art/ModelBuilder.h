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
// placed in the model's space and painted with a material, and the whole part
// becomes one mesh with a sub-mesh per material, drawn by one renderer. Ambient
// occlusion is baked into the vertex colours when the part is built, so the
// shapes shade each other where they meet.
//
// A part that moves on its own (a fork, a wheel) has its own frame: the point
// and turn in the model's space it moves about. Shapes are still placed in the
// model's space, so all parts of a model are drawn up in one set of numbers.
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

    ModelBuilder() = default;
    // The part's frame in the model's space; its scale is not used.
    explicit ModelBuilder(const Placement& frame);

    void Add(const engine::Mesh& mesh, const std::shared_ptr<engine::Material>& material,
             const Placement& placement);
    void Add(const engine::Mesh& mesh, const std::shared_ptr<engine::Material>& material) {
        Add(mesh, material, Placement{});
    }
    // A round tube from `from` to `to` (a cylinder with flat ends).
    void AddTube(engine::Vector3 from, engine::Vector3 to, float radius,
                 const std::shared_ptr<engine::Material>& material, int segments = 8);

    // A bar of `section` (width across, height) from `from` to `to`, its
    // height turned towards `up` as far as the bar's direction allows;
    // bevelled when it is at least 3 cm thick.
    void AddBeam(engine::Vector3 from, engine::Vector3 to, engine::Vector2 section,
                 const std::shared_ptr<engine::Material>& material,
                 engine::Vector3 up = {0.0f, 1.0f, 0.0f});

    int triangleCount() const;
    bool empty() const { return parts_.empty(); }

    // The part as one mesh in its own frame, occlusion baked, and its materials by sub-mesh.
    std::shared_ptr<engine::Mesh> Build(const Occlusion& occlusion) const;
    const std::vector<std::shared_ptr<engine::Material>>& materials() const { return materials_; }

    // A new child of `parent` drawing the built part, placed at the part's
    // frame in `model`'s space (the parent itself unless given), with coarser
    // copies for the shadow map and from afar (see DetailLevels.h).
    engine::GameObject* Attach(engine::GameObject& parent, const char* name,
                               const engine::GameObject& model, const Occlusion& occlusion) const;
    engine::GameObject* Attach(engine::GameObject& parent, const char* name) const {
        return Attach(parent, name, parent, Occlusion{});
    }
    engine::GameObject* Attach(engine::GameObject& parent, const char* name,
                               const engine::GameObject& model) const {
        return Attach(parent, name, model, Occlusion{});
    }

private:
    struct Part {
        std::vector<engine::Vector3> positions;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector2> uvs;
        std::vector<uint32_t> indices;
    };

    Part& PartFor(const std::shared_ptr<engine::Material>& material);

    Placement frame_;
    std::vector<std::shared_ptr<engine::Material>> materials_;
    std::vector<Part> parts_;
};

}  // namespace content
