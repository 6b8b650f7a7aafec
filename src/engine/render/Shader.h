#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// How a material's surface responds to light. The renderer has one GPU
// program per kind; materials name a shader by its kind's name.
enum class ShadingModel { Lit, Unlit };

class Shader {
public:
    Shader(std::string name, ShadingModel model) : name_(std::move(name)), model_(model) {}

    const std::string& name() const { return name_; }
    ShadingModel model() const { return model_; }

    // The built-in shaders: "Standard" (lit by the sun and lights, shadowed,
    // fogged), "Unlit" (colour and texture only, fogged) and "Particles" (unlit,
    // vertex colour, for particles and trails). Null, with an error logged, for
    // any other name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    static std::shared_ptr<const Shader> Standard();

private:
    std::string name_;
    ShadingModel model_;
};

}  // namespace engine
