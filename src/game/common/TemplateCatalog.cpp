/*
 * Keeps the registered templates in one process-wide list that is searched by name from the front.
 * Register keeps names unique, so Find can stop at its first match.
 */
#include "game/common/TemplateCatalog.h"

#include <algorithm>

namespace game {

namespace {

std::vector<engine::Template>& Templates() {
    static std::vector<engine::Template> templates;
    return templates;
}

}  // namespace

void TemplateCatalog::Register(engine::Template source) {
    auto& templates = Templates();
    auto same = std::find_if(templates.begin(), templates.end(),
                             [&](const engine::Template& t) { return t.name() == source.name(); });
    if (same != templates.end()) {
        *same = std::move(source);
        return;
    }
    // Growing the vector can move its elements, so a pointer from an earlier Find must not be kept
    // across a Register.
    templates.push_back(std::move(source));
}

const engine::Template* TemplateCatalog::Find(std::string_view name) {
    for (const auto& source : Templates()) {
        if (source.name() == name) {
            return &source;
        }
    }
    return nullptr;
}

std::vector<std::string> TemplateCatalog::Names() {
    std::vector<std::string> names;
    for (const auto& source : Templates()) {
        names.push_back(source.name());
    }
    return names;
}

}  // namespace game
