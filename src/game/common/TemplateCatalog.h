#pragma once

#include "engine/core/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The templates content makes available to the game by name, so that data
// files (the settings asset, vehicle lists) can refer to them.
class TemplateCatalog {
public:
    // Registering a name again replaces its template.
    static void Register(engine::Template source);
    // Null when no template has that name.
    static const engine::Template* Find(std::string_view name);
    static std::vector<std::string> Names();
};

// A template named in data, looked up in the catalog when it is used.
struct TemplateReference {
    std::string name;

    const engine::Template* get() const { return TemplateCatalog::Find(name); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace game
