/*
 * Reduces a city layout to one 64-bit number by walking its lists in a fixed order and folding
 * each value into a running FNV-1a state. The Add overloads break vectors, colours, rectangles and
 * routes into smaller pieces until each piece reaches the int64_t version, the only one that
 * touches the state. Each step builds on the one before, so the result depends on the order of the
 * calls and of the list entries.
 */
#include "content/city/CityLayoutHash.h"

#include <cmath>
#include <string>

namespace content {

namespace {

class Fnv1a {
public:
    // Shifting takes the bytes from the lowest up, so the result does not hang on the machine's
    // byte order: 258 folds 2, then 1, then six zeros. The multiplication wraps modulo 2^64, which
    // is defined for unsigned types.
    void Add(int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xffu;
            hash_ *= kPrime;
        }
    }
    // Rounding hides small float noise: 1.2338 and 1.2342 both fold as 1234. Colours and angles
    // come through here too and are cut to the same thousandth.
    void Add(float value) { Add(static_cast<int64_t>(std::llround(value * 1000.0))); }
    void Add(bool value) { Add(static_cast<int64_t>(value ? 1 : 0)); }
    void Add(int value) { Add(static_cast<int64_t>(value)); }
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" folds 2,
    // a, b, 1, c, while "a" then "bc" folds 1, a, 2, b, c.
    void Add(const std::string& text) {
        Add(static_cast<int64_t>(text.size()));
        for (char c : text) {
            Add(static_cast<int64_t>(c));
        }
    }
    void Add(engine::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const CityRect& rect) {
        Add(rect.min);
        Add(rect.max);
    }
    void Add(const engine::Color& color) {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }
    void Add(const CityRoute& route) {
        Add(route.name);
        Add(route.looped);
        for (const CityWaypoint& waypoint : route.waypoints) {
            Add(waypoint.position);
            Add(waypoint.speedLimit);
            Add(waypoint.overtakeZoneLeft);
            Add(waypoint.overtakeZoneRight);
        }
    }

    uint64_t value() const { return hash_; }

private:
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash_ = 14695981039346656037ull;
};

// A scoped enum does not convert to int by itself, so kinds pass through here to reach an Add
// overload. The fingerprint thus rests on the enumerators' numbers, and renumbering an enum
// changes it.
template <typename Kind>
int AsInt(Kind kind) {
    return static_cast<int>(kind);
}

}  // namespace

// A field added to the layout counts towards the fingerprint only once it is folded here.
uint64_t CityLayoutHash::Of(const CityLayout& layout) {
    Fnv1a h;
    h.Add(static_cast<int64_t>(layout.seed));
    for (float x : layout.columnsX) {
        h.Add(x);
    }
    for (float z : layout.rowsZ) {
        h.Add(z);
    }
    h.Add(layout.bounds);
    for (const CityNode& node : layout.nodes) {
        h.Add(node.area);
        h.Add(node.trafficLights);
        for (int neighbour : node.neighbours) {
            h.Add(neighbour);
        }
    }
    for (const CityRoad& road : layout.roads) {
        h.Add(road.from);
        h.Add(road.to);
        h.Add(AsInt(road.kind));
        h.Add(road.lanesPerDirection);
        h.Add(road.area);
    }
    for (const CityBlock& block : layout.blocks) {
        h.Add(block.lot);
        h.Add(AsInt(block.use));
    }
    for (const CityBuilding& building : layout.buildings) {
        h.Add(building.footprint);
        h.Add(building.height);
        h.Add(building.wallColor);
        h.Add(AsInt(building.roof));
        h.Add(building.name);
    }
    for (const CityProp& prop : layout.props) {
        h.Add(AsInt(prop.kind));
        h.Add(prop.position);
        h.Add(prop.yaw);
        h.Add(prop.variant);
        h.Add(prop.length);
    }
    for (const CityGroundPatch& patch : layout.patches) {
        h.Add(patch.area);
        h.Add(AsInt(patch.surface));
        h.Add(patch.top);
    }
    for (const CityRamp& ramp : layout.ramps) {
        h.Add(ramp.foot);
        h.Add(ramp.yaw);
        h.Add(ramp.angle);
        h.Add(ramp.length);
        h.Add(ramp.width);
    }
    for (const CityWall& wall : layout.walls) {
        h.Add(wall.center);
        h.Add(wall.size);
        h.Add(AsInt(wall.style));
    }
    for (const CityMarker& marker : layout.markers) {
        h.Add(marker.name);
        h.Add(marker.tag);
        h.Add(marker.group);
        h.Add(marker.position);
        h.Add(marker.yaw);
    }
    for (const CityZone& zone : layout.zones) {
        h.Add(zone.name);
        h.Add(zone.center);
        h.Add(zone.size);
    }
    for (const CityDropOff& dropOff : layout.dropOffs) {
        h.Add(dropOff.position);
        h.Add(dropOff.mapPosition);
    }
    for (const CityRoute& route : layout.trafficRoutes) {
        h.Add(route);
    }
    h.Add(layout.raceRoute);
    h.Add(layout.tunnel.area);
    h.Add(layout.garageDoor.center);
    h.Add(layout.garageDoor.yaw);
    return h.value();
}

}  // namespace content
