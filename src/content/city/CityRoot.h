#pragma once

#include "content/city/CityLayout.h"

#include "engine/core/Component.h"

#include <memory>

namespace content {

// On the city's root object: the layout the city was built from, for what
// later reads the streets as data (the map image, the police graph's links).
class CityRoot : public engine::Component {
public:
    const CityLayout* layout() const { return layout_.get(); }
    void SetLayout(std::shared_ptr<const CityLayout> layout) { layout_ = std::move(layout); }

private:
    std::shared_ptr<const CityLayout> layout_;
};

}  // namespace content
