#include "content/templates/SaveTemplate.h"

#include "content/templates/VehicleCatalogue.h"
#include "game/services/ADS.h"
#include "game/shell/Save.h"

#include "engine/core/GameObject.h"

namespace content {

engine::Template SaveTemplate() {
    return engine::Template("Save", []() {
        engine::GameObject* root = engine::GameObject::Create("Save");
        auto* save = root->AddComponent<game::Save>();
        // At first run the catalogue's first motorcycle is owned, the others are for sale.
        const size_t motorcycles = VehicleCatalogue::Get().motorcycles.size();
        save->Status.assign(motorcycles, 0);
        save->Status[0] = 1;
        save->CityBike.assign(motorcycles, 0);
        root->AddComponent<game::ADS>();
        return root;
    });
}

}  // namespace content
