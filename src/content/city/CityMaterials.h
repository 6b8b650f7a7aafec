#pragma once

#include "content/city/CityLook.h"
#include "content/city/CityMeshBatch.h"

#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace content {

// Every material the city is drawn with, made once per scene: the cells'
// surfaces (in CitySurface order, coloured further by vertex colours) and
// the props'.
struct CityMaterials {
    std::vector<std::shared_ptr<engine::Material>> surfaces;
    std::shared_ptr<engine::Material> metal;
    std::shared_ptr<engine::Material> lampGlass;
    std::shared_ptr<engine::Material> bark;
    std::shared_ptr<engine::Material> leaves;
    std::shared_ptr<engine::Material> wood;
    std::shared_ptr<engine::Material> tyre;
    std::shared_ptr<engine::Material> carGlass;
    std::shared_ptr<engine::Material> signalRed;
    std::shared_ptr<engine::Material> signalAmber;
    std::shared_ptr<engine::Material> signalGreen;
    std::vector<std::shared_ptr<engine::Material>> carPaints;

    static CityMaterials Make(const CityLook& look);
};

}  // namespace content
