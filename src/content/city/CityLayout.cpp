/*
 * Lookups over a finished layout: lattice crossing to node index, world point to map point, name
 * to markers.
 */
#include "content/city/CityLayout.h"

namespace content {

int CityLayout::NodeAt(int column, int row) const {
    const int columns = static_cast<int>(columnsX.size());
    const int rows = static_cast<int>(rowsZ.size());
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        return -1;
    }
    // Nodes must be stored row by row.
    return row * columns + column;
}

engine::Vector2 CityLayout::MapPosition(engine::Vector3 world) const {
    return engine::Vector2(-world.z, world.x) * mapUnitsPerMetre;
}

// The pointers refer into `markers` and hold only until that vector changes; no match gives an
// empty list.
std::vector<const CityMarker*> CityLayout::MarkersNamed(const std::string& name) const {
    std::vector<const CityMarker*> found;
    for (const CityMarker& marker : markers) {
        if (marker.name == name) {
            found.push_back(&marker);
        }
    }
    return found;
}

}  // namespace content
