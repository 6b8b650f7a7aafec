#pragma once

#include "content/city/CityRect.h"
#include "game/vehicle/GroundType.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// The whole city as plain data: what the generator decides and the builder
// turns into scene objects. Positions are world metres; the ground inside the
// boundary is flat at height 0. Streets run along x and z on a lattice of
// lines; the outermost lines are the ring road.

enum class RoadKind { Street, Boulevard, Ring };

// Where two lattice lines cross: an intersection, a junction with the ring or
// a corner of the ring.
struct CityNode {
    int column = 0;
    int row = 0;
    engine::Vector2 position{0.0f};
    // The square of road where the streets meet.
    CityRect area;
    // Indices of the nodes one road away, in the order +x, -x, +z, -z where present.
    std::vector<int> neighbours;
    bool trafficLights = false;
};

// The stretch of one road between two neighbouring nodes, outside their squares.
struct CityRoad {
    int from = 0;
    int to = 0;
    RoadKind kind = RoadKind::Street;
    // True when the road runs along x (its nodes share a row).
    bool alongX = true;
    float width = 0.0f;
    int lanesPerDirection = 2;
    float laneWidth = 3.5f;
    CityRect area;
};

enum class BlockUse {
    Buildings,
    Park,
    Garage,
    DeliveryStation,
    Hospital,
    PoliceStation,
    StuntPark,
    Industrial
};

// The land between four roads: a raised sidewalk ring with a kerb around the lot.
struct CityBlock {
    int column = 0;
    int row = 0;
    // Kerb to kerb, sidewalks included.
    CityRect area;
    // Inside the sidewalks.
    CityRect lot;
    BlockUse use = BlockUse::Buildings;
};

enum class RoofKind { Flat, Parapet, Gabled };

struct CityBuilding {
    CityRect footprint;
    float height = 10.0f;
    float floorHeight = 3.2f;
    engine::Color wallColor;
    RoofKind roof = RoofKind::Flat;
    // The landmark it stands for, or empty for an ordinary house.
    std::string name;
};

enum class PropKind { StreetLamp, Tree, ParkedCar, TrafficLight, Bench, Fence, Container };

struct CityProp {
    PropKind kind = PropKind::StreetLamp;
    engine::Vector3 position{0.0f};
    // Degrees about y; 0 faces +z.
    float yaw = 0.0f;
    // Picks a colour or a size among the kind's variants.
    int variant = 0;
    // Length of a run of fence, metres (fences only).
    float length = 0.0f;
};

// A stretch of ground of one surface kind laid over the flat ground.
struct CityGroundPatch {
    CityRect area;
    game::GroundType surface = game::GroundType::Default;
    // Height of its top: a patch laid over another stands a little higher.
    float top = 0.0f;
};

// A solid wedge a vehicle rides up: it rises from its foot along its yaw.
struct CityRamp {
    engine::Vector3 foot{0.0f};
    float yaw = 0.0f;
    float angle = 10.0f;
    float length = 10.0f;
    float width = 6.0f;
};

enum class WallStyle { Barrier, Tunnel, Garage };

// A box a vehicle cannot pass: the boundary walls, the tunnel's walls and
// roof, the garage's shell.
struct CityWall {
    engine::Vector3 center{0.0f};
    engine::Vector3 size{1.0f};
    WallStyle style = WallStyle::Barrier;
};

// The double door in the garage's front: its wings hinge at the jambs.
struct CityGarageDoor {
    // Middle of the opening at floor height.
    engine::Vector3 center{0.0f};
    // Degrees about y of the direction out of the garage.
    float yaw = 0.0f;
    float width = 8.0f;
    float height = 4.5f;
};

// A named point the game looks up (spawn points, hospital positions, the
// garage door's reference point...).
struct CityMarker {
    std::string name;
    std::string tag = "Untagged";
    // Name of the scene object the builder hangs it under, or empty for the root.
    std::string group;
    engine::Vector3 position{0.0f};
    float yaw = 0.0f;
};

// A trigger volume.
struct CityZone {
    std::string name;
    std::string group;
    engine::Vector3 center{0.0f};
    engine::Vector3 size{1.0f};
    // Spans a road on purpose (the tunnel's reverb triggers); every other zone keeps off them.
    bool onRoad = false;
};

// A drop-off point of the delivery jobs on a sidewalk, with where the map shows it.
struct CityDropOff {
    engine::Vector3 position{0.0f};
    engine::Vector2 mapPosition{0.0f};
};

struct CityWaypoint {
    engine::Vector3 position{0.0f};
    // Metres per second, the unit of the vehicles' CurrentSpeed.
    float speedLimit = 13.9f;
    float overtakeZoneLeft = 0.0f;
    float overtakeZoneRight = 0.0f;
};

// A looped route on the right-hand lanes, driven with the blocks it rings on its right.
struct CityRoute {
    std::string name;
    bool looped = true;
    std::vector<CityWaypoint> waypoints;
};

// The covered stretch of the boulevard.
struct CityTunnel {
    CityRect area;
    float height = 6.0f;
    // True when the tunnel runs along z.
    bool alongZ = true;
};

struct CityLayout {
    uint64_t seed = 0;
    // x of each lattice column and z of each lattice row, ascending.
    std::vector<float> columnsX;
    std::vector<float> rowsZ;
    // Inside the boundary walls.
    CityRect bounds;
    float kerbHeight = 0.12f;
    float sidewalkWidth = 3.0f;
    // Interface units per world metre of the minimap image.
    float mapUnitsPerMetre = 1.0f;

    std::vector<CityNode> nodes;
    std::vector<CityRoad> roads;
    std::vector<CityBlock> blocks;
    std::vector<CityBuilding> buildings;
    std::vector<CityProp> props;
    std::vector<CityGroundPatch> patches;
    std::vector<CityRamp> ramps;
    std::vector<CityWall> walls;
    std::vector<CityMarker> markers;
    std::vector<CityZone> zones;
    std::vector<CityDropOff> dropOffs;
    std::vector<CityRoute> trafficRoutes;
    CityRoute raceRoute;
    CityTunnel tunnel;
    CityGarageDoor garageDoor;

    // Node index of a lattice crossing, or -1 outside the lattice.
    int NodeAt(int column, int row) const;
    // The map position of a world point: the minimap scrolls by (-dz, dx), so
    // map x follows world -z and map y world x.
    engine::Vector2 MapPosition(engine::Vector3 world) const;
    // The markers of one name, in layout order.
    std::vector<const CityMarker*> MarkersNamed(const std::string& name) const;
};

}  // namespace content
