#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Toggle;
}

namespace game {

// A settings group of toggles whose chosen index is a store key (one toggle alone stores
// whether it is on). A stored index beyond the list shows every toggle off.
class ToggleGroupManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::string SelectedToggleKey;
    int SelectedIndex = 0;

    void Start() override;
    void SelectToggle(int i);
    void SetBool(int i);
    void SaveToggle();

private:
    void ShowSelection();
};

}  // namespace game
