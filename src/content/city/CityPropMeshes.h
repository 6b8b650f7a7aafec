#pragma once

#include "content/city/CityMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace content {

// One kind of street furniture: a mesh whose sub-meshes take the materials
// in order. Every prop of a kind shares both, so the renderer draws them all
// in one instanced call per sub-mesh.
struct CityPropModel {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
};

// The low-poly props of the city, standing on their origin and facing +z.
class CityPropMeshes {
public:
    static CityPropModel StreetLamp(const CityMaterials& materials);
    static CityPropModel TrafficLight(const CityMaterials& materials);
    static CityPropModel Tree(const CityMaterials& materials);
    static CityPropModel Bench(const CityMaterials& materials);
    // A parked car in one of the palette's paints.
    static CityPropModel ParkedCar(const CityMaterials& materials, int paint);
};

}  // namespace content
