/*
 * Checks generated city layouts against the rules the game relies on: repeatability by seed, the
 * street grid, the police graph, traffic routes, building and prop placement, named markers and
 * the stunt park. Most tests read one shared layout made from the default parameters and the day
 * seed, and CityTestGeometry answers whether a point or rectangle touches the road. The seed tests
 * generate cities of their own and compare them by hash.
 */
#include "CityTestGeometry.h"

#include "content/city/CityGenerator.h"
#include "content/city/CityLayoutHash.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

namespace content_tests {
namespace {

using content::CityLayout;
using content::CityParameters;
using engine::Vector2;

// Drops the height. World z becomes the y of the flat vector, so `area.min.y` and `Size().y` in
// these tests are measured along z.
Vector2 Flat(engine::Vector3 point) {
    return {point.x, point.z};
}

class CityLayoutTest : public testing::Test {
protected:
    // Built on first use and then shared, since the tests only read it. References and pointers
    // into it stay valid for the whole run.
    static const CityLayout& Day() {
        static const CityLayout layout =
            content::CityGenerator(CityParameters{}, CityParameters{}.daySeed).Generate();
        return layout;
    }
};

TEST_F(CityLayoutTest, TheSameSeedGivesTheSameCityWhateverTheRunsSeed) {
    engine::Random::InitState(1);
    const uint64_t first = content::CityLayoutHash::Of(
        content::CityGenerator(CityParameters{}, 20260101).Generate());
    // The global generator is reseeded and advanced between the two builds. If the city drew from
    // it instead of from its own seed, the hashes would differ.
    engine::Random::InitState(99);
    engine::Random::value();
    const uint64_t second = content::CityLayoutHash::Of(
        content::CityGenerator(CityParameters{}, 20260101).Generate());
    EXPECT_EQ(first, second);
    // The shipped day city, fingerprinted: a change here changes the city every player rides.
    EXPECT_EQ(first, 11682992725596533477ull) << "fingerprint of the day city";
}

TEST_F(CityLayoutTest, AnotherSeedGivesAnotherCityOnTheSameStreets) {
    const CityLayout dusk = content::CityGenerator(CityParameters{}, 777).Generate();
    EXPECT_NE(content::CityLayoutHash::Of(dusk), content::CityLayoutHash::Of(Day()));
    // Asserted first, because the loop indexes both lists with the same `i`.
    ASSERT_EQ(dusk.roads.size(), Day().roads.size());
    for (size_t i = 0; i < dusk.roads.size(); ++i) {
        EXPECT_EQ(dusk.roads[i].area.min, Day().roads[i].area.min);
    }
}

TEST_F(CityLayoutTest, TheGridHasSevenBySevenCrossingsNinetyMetresApartInsideARing) {
    const CityLayout& city = Day();
    ASSERT_EQ(city.columnsX.size(), 9u);
    ASSERT_EQ(city.rowsZ.size(), 9u);
    // Nine columns are seven inner ones plus the ring on either side. The loop runs i from 2 to 7
    // and so measures the six gaps between columns 1 and 7; the gaps out to the ring are left free
    // to differ.
    for (size_t i = 2; i + 1 < city.columnsX.size(); ++i) {
        EXPECT_FLOAT_EQ(city.columnsX[i] - city.columnsX[i - 1], 90.0f);
        EXPECT_FLOAT_EQ(city.rowsZ[i] - city.rowsZ[i - 1], 90.0f);
    }
    int ring = 0;
    for (const content::CityRoad& road : city.roads) {
        ring += road.kind == content::RoadKind::Ring ? 1 : 0;
    }
    // Nine crossings along a side have eight stretches of road between them, and four sides make
    // 32.
    EXPECT_EQ(ring, 4 * 8) << "the ring closes round the grid";
}

TEST_F(CityLayoutTest, TheBoulevardRunsStraightForAtLeastEightHundredMetres) {
    const CityLayout& city = Day();
    // The length is taken between the outermost ends of all boulevard pieces. Their centre x
    // values go into a set of exact floats, so a piece even slightly out of line would add a
    // second entry.
    float minZ = 1e9f;
    float maxZ = -1e9f;
    std::set<float> xs;
    for (const content::CityRoad& road : city.roads) {
        if (road.kind == content::RoadKind::Boulevard) {
            minZ = std::min(minZ, road.area.min.y);
            maxZ = std::max(maxZ, road.area.max.y);
            xs.insert(road.area.Center().x);
            EXPECT_GE(road.width, 20.0f);
        }
    }
    EXPECT_EQ(xs.size(), 1u) << "one straight line";
    EXPECT_GE(maxZ - minZ, 800.0f);
}

TEST_F(CityLayoutTest, ThePoliceGraphHasANodePerCrossingLinkedBothWaysAndAllConnected) {
    const CityLayout& city = Day();
    // Nine columns by nine rows, the ring's crossings included.
    ASSERT_EQ(city.nodes.size(), 81u);
    for (size_t i = 0; i < city.nodes.size(); ++i) {
        const content::CityNode& node = city.nodes[i];
        for (int neighbour : node.neighbours) {
            const content::CityNode& other = city.nodes[static_cast<size_t>(neighbour)];
            // Column and row steps must add up to one: (3, 4) to (3, 5) passes, while a diagonal
            // link gives 2 and a link to itself 0.
            EXPECT_EQ(std::abs(other.column - node.column) + std::abs(other.row - node.row), 1);
            const auto& back = other.neighbours;
            EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end())
                << "a link is followed both ways";
        }
        // Indices run from 0 to 8, so inner crossings are those from 1 to 7 both ways. Crossings
        // on the ring are not held to a number of links.
        const bool inner = node.column > 0 && node.row > 0 && node.column < 8 && node.row < 8;
        if (inner) {
            EXPECT_EQ(node.neighbours.size(), 4u);
        }
    }
    // Floods the graph from node 0, marking a node when it is queued so that none is queued twice.
    // As links go both ways, reaching every node from this one means any node can reach any other.
    std::vector<bool> reached(city.nodes.size(), false);
    std::queue<int> open;
    open.push(0);
    reached[0] = true;
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        for (int next : city.nodes[static_cast<size_t>(at)].neighbours) {
            if (!reached[static_cast<size_t>(next)]) {
                reached[static_cast<size_t>(next)] = true;
                open.push(next);
            }
        }
    }
    EXPECT_EQ(std::count(reached.begin(), reached.end(), true),
              static_cast<long>(city.nodes.size()));
}

// Traffic routes first, the race route last. The pointers lead into `city`, which has to outlive
// the returned list.
std::vector<const content::CityRoute*> AllRoutes(const CityLayout& city) {
    std::vector<const content::CityRoute*> routes;
    for (const content::CityRoute& route : city.trafficRoutes) {
        routes.push_back(&route);
    }
    routes.push_back(&city.raceRoute);
    return routes;
}

TEST_F(CityLayoutTest, EveryRouteIsAClosedChainOfWaypointsThatNeverLeavesTheRoad) {
    const CityLayout& city = Day();
    const CityTestGeometry streets(city);
    // No configured route may be dropped without notice.
    ASSERT_EQ(city.trafficRoutes.size(), CityParameters{}.trafficRoutes.size());
    for (const content::CityRoute* route : AllRoutes(city)) {
        ASSERT_GE(route->waypoints.size(), 12u) << route->name;
        EXPECT_TRUE(route->looped);
        const size_t count = route->waypoints.size();
        for (size_t i = 0; i < count; ++i) {
            const Vector2 from = Flat(route->waypoints[i].position);
            // The index wraps round, so the step from the last waypoint back to the first is held
            // to the same rules.
            const Vector2 to = Flat(route->waypoints[(i + 1) % count].position);
            const float gap = glm::distance(from, to);
            // The lower bound rules out doubled waypoints; the upper one leaves five percent over
            // the nominal spacing.
            EXPECT_GT(gap, 0.5f) << route->name << " waypoint " << i;
            EXPECT_LE(gap, CityParameters{}.waypointSpacing * 1.05f) << route->name;
            // Points between the waypoints are sampled as well, since two waypoints on the road
            // can still have a line between them that cuts a corner. The far end is covered as the
            // start of the next pair.
            for (float t = 0.0f; t <= 1.0f; t += 0.1f) {
                EXPECT_TRUE(streets.OnRoad(from + (to - from) * t))
                    << route->name << " leaves the road after waypoint " << i;
            }
        }
    }
}

TEST_F(CityLayoutTest, EveryWaypointLiesOnARightHandLane) {
    const CityLayout& city = Day();
    const CityTestGeometry streets(city);
    for (const content::CityRoute* route : AllRoutes(city)) {
        const size_t count = route->waypoints.size();
        for (size_t i = 0; i < count; ++i) {
            const Vector2 at = Flat(route->waypoints[i].position);
            const Vector2 next = Flat(route->waypoints[(i + 1) % count].position);
            ASSERT_TRUE(streets.OnRoad(at)) << route->name << " waypoint " << i;
            const content::CityRoad* road = streets.RoadHolding(at);
            if (road == nullptr) {
                continue;  // inside a crossing, turning
            }
            // A centimetre of slack for rounding.
            EXPECT_LT(streets.DistanceToLaneCentre(*road, at), 0.01f)
                << route->name << " waypoint " << i;
            // Right-hand traffic: the centre line is on the driver's left.
            const Vector2 heading = next - at;
            // The heading turned a quarter clockwise: driving along +z, (0, 1), gives +x, (1, 0).
            const Vector2 right(heading.y, -heading.x);
            const Vector2 fromCentre = at - road->area.Center();
            // Just the offset across the road matters. On a road along x with heading (1, 0),
            // right is (0, -1), so a waypoint at 3 below the centre line gives -3 * -1 = 3, the
            // correct side.
            const float side = road->alongX ? fromCentre.y * right.y : fromCentre.x * right.x;
            // The side means something just while the car follows the road. A next waypoint closer
            // than 0.5, or more than about 26 degrees off the road's axis, belongs to a turn and
            // is skipped.
            if (glm::length(heading) > 0.5f && (road->alongX ? std::abs(heading.x) : std::abs(heading.y)) > 0.9f * glm::length(heading)) {
                EXPECT_GT(side, 0.0f) << route->name << " waypoint " << i << " drives on the left";
            }
        }
    }
}

TEST_F(CityLayoutTest, CornersAreSlowerThanStraightsAndTakenThroughThreeWaypoints) {
    for (const content::CityRoute* route : AllRoutes(Day())) {
        // The map sorts by limit, so with two entries the first is the corner speed and the last
        // the speed on straights. A third limit anywhere on the route fails the test.
        std::map<float, int> byLimit;
        for (const content::CityWaypoint& waypoint : route->waypoints) {
            ++byLimit[waypoint.speedLimit];
        }
        ASSERT_EQ(byLimit.size(), 2u) << route->name;
        EXPECT_EQ(byLimit.begin()->second, 12) << route->name << ": four corners of three";
        EXPECT_LT(byLimit.begin()->first, byLimit.rbegin()->first);
    }
    EXPECT_GT(Day().raceRoute.waypoints.front().speedLimit, 0.0f);
}

TEST_F(CityLayoutTest, NoBuildingPropOrZoneStandsOnARoad) {
    const CityLayout& city = Day();
    const CityTestGeometry streets(city);
    for (const content::CityBuilding& building : city.buildings) {
        EXPECT_FALSE(streets.OverlapsRoad(building.footprint)) << building.name;
    }
    for (const content::CityProp& prop : city.props) {
        // Half the side of the square tested round the prop: 2.3 gives a parked car 4.6 by 4.6.
        // The square takes no account of which way the prop faces.
        const float reach = prop.kind == content::PropKind::ParkedCar ? 2.3f
                            : prop.kind == content::PropKind::Fence  ? 0.1f
                                                                     : 0.3f;
        EXPECT_FALSE(streets.OverlapsRoad(content::CityRect::Around(Flat(prop.position),
                                                                    Vector2(2.0f * reach))))
            << "a prop of kind " << static_cast<int>(prop.kind) << " at " << prop.position.x
            << ", " << prop.position.z;
    }
    for (const content::CityZone& zone : city.zones) {
        const content::CityRect footprint =
            content::CityRect::Around(Flat(zone.center), {zone.size.x, zone.size.z});
        // Zones meant for the road are tested by their centre, the others by their whole
        // footprint.
        if (zone.onRoad) {
            EXPECT_TRUE(streets.OnRoad(Flat(zone.center))) << zone.name;
        } else {
            EXPECT_FALSE(streets.OverlapsRoad(footprint)) << zone.name;
        }
    }
    for (const content::CityGroundPatch& patch : city.patches) {
        EXPECT_FALSE(streets.OverlapsRoad(patch.area));
    }
    for (const content::CityDropOff& dropOff : city.dropOffs) {
        EXPECT_FALSE(streets.OnRoad(Flat(dropOff.position)));
    }
}

TEST_F(CityLayoutTest, HousesNeverOverlapOneAnother) {
    const auto& buildings = Day().buildings;
    // An almost empty city would pass the loop below without proving anything.
    ASSERT_GT(buildings.size(), 200u);
    for (size_t i = 0; i < buildings.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a house with itself.
        for (size_t j = i + 1; j < buildings.size(); ++j) {
            EXPECT_FALSE(buildings[i].footprint.Overlaps(buildings[j].footprint)) << i << ", " << j;
        }
    }
}

TEST_F(CityLayoutTest, EveryNamedPlaceTheGameLooksUpIsThereAsOftenAsItIsNeeded) {
    const CityLayout& city = Day();
    // A count of zero marks the end of a numbered series: bikes reach -6 and hospital positions
    // -2, so the next number must not exist.
    const std::pair<const char*, int> markers[] = {
        {"LocalCar", 1},           {"LocalPlayer", 1},       {"LocalBike", 1},
        {"LocalCityBike-1", 1},    {"LocalCityBike-6", 1},   {"LocalCityBike-7", 0},
        {"Oficina-Icon", 1},       {"Oficina-Root", 1},      {"Oficina-Camera", 1},
        {"Customer", 1},           {"TrafficDestino", 1},    {"LocalPolice", 1},
        {"HospitalPosition-0", 1}, {"HospitalPosition-1", 1}, {"HospitalPosition-2", 1},
        {"HospitalPosition-3", 0}, {"IndustrialYard", 1},
    };
    for (const auto& [name, count] : markers) {
        EXPECT_EQ(city.MarkersNamed(name).size(), static_cast<size_t>(count)) << name;
    }
    std::map<std::string, int> zones;
    for (const content::CityZone& zone : city.zones) {
        ++zones[zone.name];
    }
    // Indexing the map with an absent name yields 0, so a missing zone shows up as a failed count.
    EXPECT_EQ(zones["Oficina"], 1);
    EXPECT_EQ(zones["Entrega"], 1);
    EXPECT_EQ(zones["On"], 2) << "one reverb trigger inside each tunnel mouth";
    EXPECT_EQ(zones["Off"], 2) << "one outside each mouth";
    const auto respawns = std::count_if(city.markers.begin(), city.markers.end(),
                                        [](const auto& m) { return m.tag == "Respawn"; });
    EXPECT_EQ(respawns, static_cast<long>(CityParameters{}.respawnBlocks.size()));
    // The order of the markers matters here: the first one tagged Respawn has to stand exactly
    // where LocalBike does.
    const auto firstRespawn = std::find_if(city.markers.begin(), city.markers.end(),
                                           [](const auto& m) { return m.tag == "Respawn"; });
    EXPECT_EQ(firstRespawn->position, city.MarkersNamed("LocalBike").front()->position)
        << "the game starts at the garage";
    std::map<std::string, int> landmarks;
    for (const content::CityBuilding& building : city.buildings) {
        ++landmarks[building.name];
    }
    EXPECT_EQ(landmarks["Hospital"], 1);
    EXPECT_EQ(landmarks["Police"], 1);
    EXPECT_EQ(landmarks["Entrega-Kiosk"], 1);
}

TEST_F(CityLayoutTest, DropOffsAreSpreadOverTheCityWithTheirMapPositions) {
    const CityLayout& city = Day();
    ASSERT_GE(city.dropOffs.size(), 12u);
    ASSERT_LE(city.dropOffs.size(), 16u);
    for (size_t i = 0; i < city.dropOffs.size(); ++i) {
        const content::CityDropOff& dropOff = city.dropOffs[i];
        EXPECT_EQ(dropOff.mapPosition, city.MapPosition(dropOff.position));
        // World (30, 0, -120) becomes map (120, 30).
        EXPECT_EQ(dropOff.mapPosition, Vector2(-dropOff.position.z, dropOff.position.x))
            << "one map unit a metre, map x along world -z";
        // Every pair is compared, so no two drop-offs may lie closer than 50 to each other,
        // whatever their order.
        for (size_t j = i + 1; j < city.dropOffs.size(); ++j) {
            EXPECT_GE(glm::distance(Flat(dropOff.position), Flat(city.dropOffs[j].position)),
                      50.0f);
        }
    }
}

TEST_F(CityLayoutTest, TheStuntParkHasEverySurfaceAndRampsOfSeveralHeights) {
    const CityLayout& city = Day();
    std::set<game::GroundType> surfaces;
    for (const content::CityGroundPatch& patch : city.patches) {
        surfaces.insert(patch.surface);
    }
    for (game::GroundType surface :
         {game::GroundType::Dirt, game::GroundType::Sand, game::GroundType::Gravel}) {
        EXPECT_TRUE(surfaces.contains(surface)) << static_cast<int>(surface);
    }
    std::set<float> heights;
    for (const content::CityRamp& ramp : city.ramps) {
        // A ramp's rise is its length times the sine of its angle. Scaling by ten and rounding
        // groups rises to a tenth, so tiny float differences do not count as new heights: length 6
        // at 30 degrees rises 3.0 and is stored as 30.
        heights.insert(std::round(ramp.length * std::sin(glm::radians(ramp.angle)) * 10.0f));
    }
    EXPECT_GE(heights.size(), 4u);
}

TEST_F(CityLayoutTest, TheTunnelCoversTheBoulevardAndTheBoundaryEnclosesEveryRoad) {
    const CityLayout& city = Day();
    const CityTestGeometry streets(city);
    EXPECT_TRUE(streets.OnRoad(city.tunnel.area.Center()));
    EXPECT_GE(city.tunnel.area.Size().y, 40.0f);
    for (const content::CityRoad& road : city.roads) {
        // Two opposite corners inside the rectangular bounds put the whole road inside.
        EXPECT_TRUE(city.bounds.Contains(road.area.min) && city.bounds.Contains(road.area.max));
    }
    EXPECT_GE(city.walls.size(), 4u);
}

}  // namespace
}  // namespace content_tests
