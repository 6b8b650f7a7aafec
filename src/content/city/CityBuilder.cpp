/*
 * Turns a finished CityLayout into a tree of game objects under one root. A file-local Builder
 * lives for one call and runs a fixed series of passes that read the layout and hang objects under
 * the root or a named group. The passes share the root, the materials and a name map that hands
 * out groups on first request. Markers enter the same map, so later passes can parent to them. The
 * tunnel reverb pass looks for colliders that the zone pass made and therefore has to come after
 * it.
 */
#include "content/city/CityBuilder.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/city/CityCellGrid.h"
#include "content/city/CityLayers.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityPropMeshes.h"
#include "content/city/CityRoot.h"
#include "content/city/CityStaticGeometry.h"
#include "game/ai/PathPoint.h"
#include "game/sound/TunnelReverbZone.h"
#include "game/vehicle/ObjectGroundEntity.h"

#include "engine/audio/ReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/LodMeshRenderer.h"
#include "engine/render/RenderWorld.h"

#include <cmath>
#include <map>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Also the width of each cell's ground collider, so that the slabs of neighbouring cells meet
// without a gap.
constexpr float kCellSize = 120.0f;
// Beyond this a cell drops its markings, kerbs, roof details and fences.
constexpr float kCellFarDistance = 150.0f;
// Props fade into the fog and drop out: far enough that none is seen to go,
// near enough that a software rasterizer is not handed thousands of them.
constexpr float kPropCullDistance = 130.0f;
constexpr float kTreeCullDistance = 150.0f;
constexpr float kBenchCullDistance = 70.0f;
constexpr float kOutskirtsReach = 1600.0f;
// The slab hangs below the patch's top by this much; it does not raise the surface.
constexpr float kPatchThickness = 0.1f;
constexpr float kLampLightRange = 20.0f;
constexpr float kPointAhead = 2.5f;

// Parents the object before it has any position, so callers place it inside the tree afterwards.
// Markers and zones do it the other way round: world pose first, then the parent.
GameObject* Child(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent->transform(), false);
    return object;
}

engine::Quaternion Yaw(float degrees) {
    return engine::Euler(0.0f, degrees, 0.0f);
}

class Builder {
public:
    Builder(std::shared_ptr<const CityLayout> layout, const CityLook& look)
        : layout_(std::move(layout)), look_(look), materials_(CityMaterials::Make(look)) {}

    // The root comes first because Child and Group hang things on it. Markers precede zones, so a
    // zone can name a marker as its group, and zones precede the tunnel reverb, which searches for
    // their colliders.
    GameObject* Build() {
        root_ = GameObject::Create("City");
        root_->AddComponent<CityRoot>()->SetLayout(layout_);
        ApplyLook();
        BuildCells();
        BuildOutskirts();
        BuildPatches();
        BuildProps();
        BuildMarkers();
        BuildZones();
        BuildTunnelReverb();
        BuildPoliceGraph();
        BuildRoutes();
        BuildDropOffs();
        BuildGarageDoor();
        return root_;
    }

private:
    // An empty name means the root. Any other name is looked up and, if unknown, created under the
    // root, so a misspelt group name shows up as a new empty-handed group and not as an error.
    GameObject* Group(const std::string& name) {
        if (name.empty()) {
            return root_;
        }
        auto found = groups_.find(name);
        if (found != groups_.end()) {
            return found->second;
        }
        GameObject* group = Child(name.c_str(), root_);
        groups_[name] = group;
        return group;
    }

    void ApplyLook() { look_.Apply(root_); }

    // Each cell draws in two parts: what lies flat (roads, markings, sidewalks,
    // ground) casts no shadow, so the shadow pass only meets what stands up.
    void BuildCells() {
        // The boundary walls stand outside the bounds with their outer faces 2 units away, so a
        // margin of 4 keeps them within the grid.
        CityCellGrid grid(layout_->bounds.Expanded(4.0f), kCellSize);
        // Fills the batches of the grid's cells; the loop below only reads them, so this has to
        // run first.
        CityStaticGeometry(*layout_, grid).LayAll();
        GameObject* cells = Group("Cells");
        const std::vector<CitySurface> flat = {CitySurface::Asphalt, CitySurface::Marking,
                                               CitySurface::Pavement, CitySurface::Ground};
        const std::vector<CitySurface> standing = {CitySurface::Facade, CitySurface::Roof,
                                                   CitySurface::Concrete};
        for (CityCellGrid::Cell& cell : grid.cells()) {
            // A cell with nothing to draw near gets no object at all, which also means no ground
            // collider and no solids.
            if (cell.nearBatch.empty()) {
                continue;
            }
            const std::string name =
                "CityCell-" + std::to_string(cell.column) + "-" + std::to_string(cell.row);
            GameObject* object = Child(name.c_str(), cells);
            // The cell's batches were constructed with this same origin, so the object has to
            // stand there for their geometry to land in the right place.
            object->transform().SetPosition(cell.origin);
            AddCellPart(object, "Flat", cell, flat)->shadowCastingMode =
                engine::ShadowCastingMode::Off;
            AddCellPart(object, "Standing", cell, standing);
            BuildCellSolids(cell, object);
        }
    }

    // Both meshes are built from the same surface list that orders the materials, so the near and
    // far versions can share one material list. Changing the order in only one place would paint
    // surfaces with the wrong material.
    engine::LodMeshRenderer* AddCellPart(GameObject* cellObject, const char* name,
                                         const CityCellGrid::Cell& cell,
                                         const std::vector<CitySurface>& surfaces) {
        GameObject* part = Child(name, cellObject);
        auto* renderer = part->AddComponent<engine::LodMeshRenderer>();
        std::shared_ptr<engine::Mesh> nearMesh = cell.nearBatch.Build(surfaces);
        // Build can return null when the cell has none of these surfaces. An empty mesh then takes
        // its place here, while the far mesh is passed on as it comes.
        renderer->SetSharedMesh(nearMesh ? nearMesh : std::make_shared<engine::Mesh>());
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (CitySurface surface : surfaces) {
            materials.push_back(materials_.surfaces[static_cast<size_t>(surface)]);
        }
        renderer->SetSharedMaterials(std::move(materials));
        renderer->SetFarMesh(cell.farBatch.Build(surfaces));
        renderer->farDistance = kCellFarDistance;
        return renderer;
    }

    // Gives the cell a flat slab to stand on, plus a mesh collider for its solid batch if that
    // holds anything. Both report asphalt; other ground types come from the slabs of BuildPatches.
    static void BuildCellSolids(CityCellGrid::Cell& cell, GameObject* object) {
        GameObject* ground = Child("Ground", object);
        // The box is 1 thick and centred on its object, so at -0.5 its top lies exactly at height
        // 0.
        ground->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({kCellSize, 1.0f, kCellSize});
        ground->AddComponent<game::ObjectGroundEntity>()->GroundType = game::GroundType::Asphalt;
        std::shared_ptr<engine::Mesh> solid = cell.solidBatch.Build();
        if (!solid) {
            return;
        }
        // The collider takes signed indices while the mesh stores unsigned ones, hence the copy.
        std::vector<int32_t> indices;
        for (uint32_t index : solid->AllIndices()) {
            indices.push_back(static_cast<int32_t>(index));
        }
        GameObject* solids = Child("Solid", object);
        solids->AddComponent<engine::MeshCollider>()->SetMesh(solid->vertices(),
                                                              std::move(indices));
        solids->AddComponent<game::ObjectGroundEntity>()->GroundType = game::GroundType::Asphalt;
    }

    // Fields beyond the wall to the horizon, so the city does not end in a void.
    void BuildOutskirts() {
        // The fields begin 3 units outside the bounds, 1 beyond the outer faces of the boundary
        // walls.
        const CityRect inner = layout_->bounds.Expanded(3.0f);
        const CityRect outer = inner.Expanded(kOutskirtsReach);
        CityMeshBatch batch(Vector3(0.0f));
        batch.SetColor(palette::kGrass);
        // Four strips make a frame: the first two run the full width and take the corners, the
        // last two fill only the stretch between them. No strips overlap, so coplanar faces cannot
        // flicker.
        batch.Top(CitySurface::Ground, outer.min, {outer.max.x, inner.min.y}, 0.0f, 8.0f);
        batch.Top(CitySurface::Ground, {outer.min.x, inner.max.y}, outer.max, 0.0f, 8.0f);
        batch.Top(CitySurface::Ground, {outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}, 0.0f,
                  8.0f);
        batch.Top(CitySurface::Ground, {inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}, 0.0f,
                  8.0f);
        GameObject* outskirts = Child("Outskirts", root_);
        // The fields are drawn only. They get no collider, so the physical ground ends with the
        // cells.
        auto* renderer = outskirts->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMesh(batch.Build());
        renderer->SetSharedMaterials(materials_.surfaces);
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    }

    // The surfaces a wheel feels: grass, dirt, sand and gravel each on a thin
    // slab of its own kind over the block.
    void BuildPatches() {
        GameObject* group = Group("GroundPatches");
        for (const CityGroundPatch& patch : layout_->patches) {
            const float top = patch.top;
            GameObject* object = Child("GroundPatch", group);
            const Vector2 centre = patch.area.Center();
            // Lowering the centre by half the thickness puts the slab's upper face at patch.top:
            // with a top of 0.15 the centre is at 0.10 and the slab spans 0.05 to 0.15.
            object->transform().SetPosition({centre.x, top - 0.5f * kPatchThickness, centre.y});
            const Vector2 size = patch.area.Size();
            object->AddComponent<engine::BoxCollider>()->SetSize({size.x, kPatchThickness, size.y});
            object->AddComponent<game::ObjectGroundEntity>()->GroundType = patch.surface;
        }
    }

    // Each model is made once before the loop and its mesh and materials are shared by the props
    // placed from it. Parked cars need one model per paint.
    void BuildProps() {
        GameObject* group = Group("Props");
        const CityPropModel lamp = CityPropMeshes::StreetLamp(materials_);
        const CityPropModel signal = CityPropMeshes::TrafficLight(materials_);
        const CityPropModel tree = CityPropMeshes::Tree(materials_);
        const CityPropModel bench = CityPropMeshes::Bench(materials_);
        std::vector<CityPropModel> cars;
        for (size_t i = 0; i < materials_.carPaints.size(); ++i) {
            cars.push_back(CityPropMeshes::ParkedCar(materials_, static_cast<int>(i)));
        }
        for (const CityProp& prop : layout_->props) {
            switch (prop.kind) {
                case PropKind::StreetLamp:
                    AddLampLight(
                        WithoutShadow(Place("StreetLamp", lamp, prop, group, kPropCullDistance)));
                    break;
                case PropKind::TrafficLight:
                    WithoutShadow(Place("TrafficLight", signal, prop, group, kPropCullDistance));
                    break;
                case PropKind::Tree: {
                    GameObject* made = Place("Tree", tree, prop, group, kTreeCullDistance);
                    // Variant 0 gives a scale of 0.8, variant 1 gives 1.02 and variant 2 gives
                    // 1.24. The scale is set after Place, which leaves it alone.
                    const float scale = 0.8f + 0.22f * static_cast<float>(prop.variant);
                    made->transform().SetLocalScale(Vector3(scale));
                    break;
                }
                case PropKind::Bench:
                    WithoutShadow(Place("Bench", bench, prop, group, kBenchCullDistance));
                    break;
                case PropKind::ParkedCar:
                    // The variant wraps around the paints: with 4 paints, variant 5 picks car 1.
                    // There has to be at least one paint, or the remainder would divide by zero.
                    Place("ParkedCar", cars[static_cast<size_t>(prop.variant) % cars.size()], prop,
                          group, kPropCullDistance);
                    break;
                case PropKind::Fence:
                case PropKind::Container:
                    break;  // merged into their cells
            }
        }
    }

    // Sets no far mesh, so farDistance acts as the distance at which the prop disappears, unlike
    // in the cells, where a simpler mesh takes over.
    static GameObject* Place(const char* name, const CityPropModel& model, const CityProp& prop,
                             GameObject* parent, float cullDistance) {
        GameObject* object = Child(name, parent);
        object->transform().SetPositionAndRotation(prop.position, Yaw(prop.yaw));
        auto* renderer = object->AddComponent<engine::LodMeshRenderer>();
        renderer->SetSharedMesh(model.mesh);
        renderer->SetSharedMaterials(model.materials);
        renderer->farDistance = cullDistance;
        return object;
    }

    // Poles throw shadows too thin to be missed; trees and cars keep theirs.
    static GameObject* WithoutShadow(GameObject* prop) {
        // The renderer is used without a null check, so the prop has to come from Place, which
        // adds one.
        prop->GetComponent<engine::LodMeshRenderer>()->shadowCastingMode =
            engine::ShadowCastingMode::Off;
        return prop;
    }

    void AddLampLight(GameObject* lamp) {
        if (!look_.lampsLit) {
            return;
        }
        GameObject* bulb = Child("LampLight", lamp);
        // The offset is in the lamp's own frame, so the light turns with the pole: at yaw 0 it
        // sits 1.55 towards +z, at yaw 90 the same distance towards +x.
        bulb->transform().SetLocalPosition({0.0f, 6.5f, 1.55f});
        auto* light = bulb->AddComponent<engine::Light>(engine::LightType::Point);
        light->color = {1.0f, 0.82f, 0.55f, 1.0f};
        light->intensity = 2.6f;
        light->range = kLampLightRange;
    }

    // Poses are world poses, set before parenting; the true passed to SetParent keeps them when
    // the group itself is moved or turned.
    void BuildMarkers() {
        for (const CityMarker& marker : layout_->markers) {
            GameObject* object = GameObject::Create(marker.name);
            object->SetTag(marker.tag);
            object->transform().SetPositionAndRotation(marker.position, Yaw(marker.yaw));
            object->transform().SetParent(&Group(marker.group)->transform(), true);
            // Registers the marker as a possible group for later markers and zones. emplace keeps
            // an existing entry, so the first of two equal names wins, and a marker meant as a
            // parent has to precede its children in the layout.
            groups_.emplace(marker.name, object);
        }
        if (GameObject* icon = Find("Oficina-Icon")) {
            AddGlow(icon, ProceduralMeshes::Torus(0.7f, 0.09f, 24, 8), {0.2f, 0.8f, 1.0f, 1.0f});
        }
        if (GameObject* customer = Find("Customer")) {
            AddGlow(customer, ProceduralMeshes::Cylinder(0.6f, 0.08f, 16), {1.0f, 0.75f, 0.1f, 1});
        }
    }

    // Unlike Group, this creates nothing and returns null for an unknown name, which lets a layout
    // leave out a marker that would get a glow.
    GameObject* Find(const std::string& name) const {
        auto found = groups_.find(name);
        return found == groups_.end() ? nullptr : found->second;
    }

    static void AddGlow(GameObject* marker, std::shared_ptr<engine::Mesh> mesh, Color color) {
        GameObject* visual = Child("Glow", marker);
        auto* renderer =
            visual->AddComponent<engine::MeshRenderer>(std::move(mesh), ArtMaterials::Lamp(color));
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    }

    // Zones are not entered in the name map, so several may share a name, as the "On" and "Off"
    // triggers at the two tunnel mouths do.
    void BuildZones() {
        for (const CityZone& zone : layout_->zones) {
            GameObject* object = GameObject::Create(zone.name);
            object->SetLayer(CityLayers::kTriggers);
            object->transform().SetPosition(zone.center);
            object->transform().SetParent(&Group(zone.group)->transform(), true);
            auto* box = object->AddComponent<engine::BoxCollider>();
            box->SetSize(zone.size);
            box->SetIsTrigger(true);
        }
        if (GameObject* station = Group("Delivery")) {
            for (const CityZone& zone : layout_->zones) {
                if (zone.name == "Entrega") {
                    GameObject* pad = Child("EntregaPad", station);
                    // Takes only x and z from the zone, whose centre may be well above ground, and
                    // lifts the pad 0.02 over the kerb height so that it does not coincide with
                    // the sidewalk surface.
                    pad->transform().SetPosition(
                        {zone.center.x, layout_->kerbHeight + 0.02f, zone.center.z});
                    AddGlow(pad, ProceduralMeshes::Cylinder(2.6f, 0.02f, 24),
                            {1.0f, 0.55f, 0.1f, 1.0f});
                }
            }
        }
    }

    // The reverb itself: a sphere over the tube, which the mouth triggers
    // switch on and off.
    void BuildTunnelReverb() {
        const CityTunnel& tunnel = layout_->tunnel;
        if (tunnel.area.IsEmpty()) {
            return;
        }
        GameObject* object = Child("TunnelReverbZone", Group("TunnelReverb"));
        const Vector2 centre = tunnel.area.Center();
        object->transform().SetPosition({centre.x, 0.5f * tunnel.height, centre.y});
        auto* reverb = object->AddComponent<engine::ReverbZone>();
        reverb->preset = engine::ReverbPreset::Tunnel;
        // Half the longer side makes the inner sphere reach the mouths. A tube 70 long and
        // narrower than that gets a minimum distance of 35 and a maximum of 43.
        const float half = 0.5f * std::max(tunnel.area.Size().x, tunnel.area.Size().y);
        reverb->minDistance = half;
        reverb->maxDistance = half + 8.0f;
        // Off until the player passes a mouth's "On" trigger.
        reverb->SetEnabled(false);
        // The reverb object is a child of this group too, but it has no box collider and so is
        // passed over. The triggers found here all get a pointer to the same reverb.
        for (engine::Transform* mouth : Group("TunnelReverb")->transform().children()) {
            if (mouth->gameObject()->GetComponent<engine::BoxCollider>() != nullptr) {
                mouth->gameObject()->AddComponent<game::TunnelReverbZone>()->AudioReverbZone =
                    reverb;
            }
        }
    }

    // Every crossing is a node; each street between two crossings is an edge both ways.
    void BuildPoliceGraph() {
        GameObject* group = Group("PathPoints");
        // Kept in the order of layout_->nodes, so a node's neighbour indices also index this list.
        std::vector<game::PathPoint*> points;
        for (const CityNode& node : layout_->nodes) {
            const std::string name =
                "PathPoint-" + std::to_string(node.column) + "-" + std::to_string(node.row);
            GameObject* object = Child(name.c_str(), group);
            object->transform().SetPosition({node.position.x, 0.0f, node.position.y});
            points.push_back(object->AddComponent<game::PathPoint>());
        }
        // Links are made in a second pass because a neighbour can come later in the list and would
        // have no point yet in the first.
        for (size_t i = 0; i < points.size(); ++i) {
            for (int neighbour : layout_->nodes[i].neighbours) {
                points[i]->ConnectedPoints.push_back(points[static_cast<size_t>(neighbour)]);
            }
        }
    }

    void BuildRoutes() {
        GameObject* group = Group("AIPaths");
        // Holds pointers so that the race route can join the traffic routes without copying them.
        // The layout is const here, so the pointers stay valid.
        std::vector<const CityRoute*> routes;
        for (const CityRoute& route : layout_->trafficRoutes) {
            routes.push_back(&route);
        }
        routes.push_back(&layout_->raceRoute);
        for (const CityRoute* route : routes) {
            const std::string name = "AIPath-" + route->name;
            GameObject* path = Child(name.c_str(), group);
            for (size_t i = 0; i < route->waypoints.size(); ++i) {
                // Waypoints are numbered from 0 in the order of the route, whereas drop-offs are
                // numbered from 1.
                const std::string waypoint = "Waypoint-" + std::to_string(i);
                Child(waypoint.c_str(), path)
                    ->transform()
                    .SetPosition(route->waypoints[i].position);
            }
        }
    }

    void BuildDropOffs() {
        GameObject* group = Group("DropOffs");
        for (size_t i = 0; i < layout_->dropOffs.size(); ++i) {
            const std::string name = "DropOff-" + std::to_string(i + 1);
            Child(name.c_str(), group)->transform().SetPosition(layout_->dropOffs[i].position);
        }
    }

    // The two wings hinge at the jambs; "Point" is where the player stands to open them.
    void BuildGarageDoor() {
        const CityGarageDoor& door = layout_->garageDoor;
        GameObject* object = Child("PortaoGaragemDuplo", Group("Workshop"));
        object->transform().SetPositionAndRotation(door.center, Yaw(door.yaw));
        // Lies on the door's local +z side, so the door's yaw decides on which side of the wall
        // the player has to stand.
        Child("Point", object)->transform().SetLocalPosition({0.0f, 0.0f, kPointAhead});
        auto paint = ArtMaterials::Painted({0.75f, 0.42f, 0.16f, 1.0f});
        const float wing = 0.5f * door.width;
        const struct {
            const char* name;
            float side;
        } wings[] = {{"PortaoEsquerdo", -1.0f}, {"PortaoDireito", 1.0f}};
        for (const auto& w : wings) {
            GameObject* hinge = Child(w.name, object);
            hinge->transform().SetLocalPosition({w.side * wing, 0.0f, 0.0f});
            GameObject* leaf = Child("Leaf", hinge);
            // The leaf reaches back from its hinge to the middle, so turning the hinge swings it
            // about the jamb. For a door 6 wide, wing is 3: the right hinge is at 3, its leaf
            // centred at 1.5 and 2.96 wide, spanning 0.02 to 2.98. The two leaves thus leave a gap
            // of 0.04.
            leaf->transform().SetLocalPosition({-w.side * 0.5f * wing, 0.5f * door.height, 0.0f});
            leaf->AddComponent<engine::MeshRenderer>(
                ProceduralMeshes::Box({wing - 0.04f, door.height, 0.1f}), paint);
        }
    }

    std::shared_ptr<const CityLayout> layout_;
    CityLook look_;
    CityMaterials materials_;
    GameObject* root_ = nullptr;
    // Groups and markers by name, as plain pointers to objects in the tree.
    std::map<std::string, GameObject*> groups_;
};

}  // namespace

// The layout must not be null, since the passes dereference it unchecked. The Builder is gone when
// this returns; the caller gets the root.
GameObject* CityBuilder::Build(std::shared_ptr<const CityLayout> layout, const CityLook& look) {
    return Builder(std::move(layout), look).Build();
}

}  // namespace content
