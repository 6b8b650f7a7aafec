/*
 * Groups the templates that the settings refer to by name, each looked up on use.
 */
#pragma once

#include "game/common/TemplateCatalog.h"

namespace game {

struct ResourcesSettings {
    TemplateReference PlayerControllerPrefab;
    TemplateReference PlayerControllerPrefab_ForMobile;
    TemplateReference DrivoMainCamera;
    TemplateReference DefaultGroundDetection;
};

}  // namespace game
