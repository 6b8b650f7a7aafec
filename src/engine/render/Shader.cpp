/*
 * Keeps one table of immutable shaders, built on first use and shared by each lookup, so a name
 * gives the same pointer every time. Find compares names exactly, case included.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {

namespace {

const std::array<std::shared_ptr<const Shader>, 3>& BuiltInShaders() {
    static const std::array<std::shared_ptr<const Shader>, 3> shaders{
        std::make_shared<const Shader>("Standard", ShadingModel::Lit),
        std::make_shared<const Shader>("Unlit", ShadingModel::Unlit),
        std::make_shared<const Shader>("Particles", ShadingModel::Unlit),
    };
    return shaders;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    for (const auto& shader : BuiltInShaders()) {
        if (shader->name() == name) {
            return shader;
        }
    }
    Log::Error("Shader '{}' does not exist", name);
    return nullptr;
}

std::shared_ptr<const Shader> Shader::Standard() {
    // Depends on "Standard" staying the first entry of the table.
    return BuiltInShaders().front();
}

}  // namespace engine
