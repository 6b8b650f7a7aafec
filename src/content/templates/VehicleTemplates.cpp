/*
 * Builds the car, ground detection, motorcycle and bicycle templates and hands each to the game's
 * catalogue; a further template needs its own Register call here.
 */
#include "content/templates/VehicleTemplates.h"

#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "game/common/TemplateCatalog.h"

namespace content {

void RegisterVehicleTemplates() {
    game::TemplateCatalog::Register(CarTemplate());
    game::TemplateCatalog::Register(GroundDetectionTemplate());
    game::TemplateCatalog::Register(MotorcycleTemplate());
    game::TemplateCatalog::Register(BicycleTemplate());
}

}  // namespace content
