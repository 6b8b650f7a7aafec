/*
 * Sorts lights by descending importance, then by squared distance to the eye, and cuts the list to
 * the budget.
 */
#include "engine/render/LightBudget.h"

#include "engine/core/Transform.h"
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

void LightBudget::Rank(std::vector<const Light*>& lights, Vector3 eye, size_t budget) {
    // The sort is stable, so full ties keep their incoming order.
    std::stable_sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) {
        if (a->importance != b->importance) {
            return a->importance > b->importance;
        }
        return SqrMagnitude(a->transform().position() - eye) <
               SqrMagnitude(b->transform().position() - eye);
    });
    lights.resize(std::min(lights.size(), budget));
}

}  // namespace engine
