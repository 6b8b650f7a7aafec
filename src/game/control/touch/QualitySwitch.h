#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A button that cycles the graphics quality level and shows its name; the
// level is kept in the store under "Quality".
class QualitySwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Text> CurrentFpsText;
    // The button that cycles; the object's own when unset.
    engine::Ref<engine::Button> Button;

    // The stored level; a stored value that is no level is logged and the
    // engine's current level is used.
    int QualityIndex() const;
    void SetQualityIndex(int index);

    void Start() override;
    void Next();

private:
    void Apply();
};

}  // namespace game
