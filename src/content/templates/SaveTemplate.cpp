#include "content/templates/SaveTemplate.h"

#include "game/shell/Save.h"

#include "engine/core/GameObject.h"

namespace content {

namespace {

// The catalogue's motorcycles at first run: the first is owned, the others are for sale.
constexpr int kCatalogueMotorcycles = 4;

}  // namespace

engine::Template SaveTemplate() {
    return engine::Template("Save", []() {
        engine::GameObject* root = engine::GameObject::Create("Save");
        auto* save = root->AddComponent<game::Save>();
        save->Status.assign(kCatalogueMotorcycles, 0);
        save->Status[0] = 1;
        save->CityBike.assign(kCatalogueMotorcycles, 0);
        return root;
    });
}

}  // namespace content
