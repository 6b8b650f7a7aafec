/*
 * Turns rectangles of lattice lines into closed loops of waypoints and stores them in the layout.
 * Lay calls Loop for each rectangle; Loop looks up the first road of each side, shifts its centre
 * line to the chosen lane, rounds the four corners and fills the straights between them. Nodes and
 * roads are read from that same layout, so they must be in place before Lay runs.
 */
#include "content/city/CityRoutes.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kKilometresPerHourToMetresPerSecond = 1.0f / 3.6f;
constexpr float kSqrtHalf = 0.70710678f;
// The corner's arc stays this far inside the crossing's square at its widest.
constexpr float kCornerMargin = 1.0f;
constexpr float kMinCornerRadius = 2.0f;
constexpr float kOvertakeMargin = 0.5f;

Vector2 RightOf(Vector2 direction) {
    return {direction.y, -direction.x};
}

Vector3 OnGround(Vector2 point) {
    return {point.x, 0.0f, point.y};
}

}  // namespace

CityRoutes::CityRoutes(const CityParameters& parameters, CityLayout& layout)
    : parameters_(parameters), layout_(layout) {}

// Traffic routes are appended while the race route is overwritten, so a second call would leave
// the traffic loops in the layout twice.
void CityRoutes::Lay() {
    int number = 1;
    for (const auto& lines : parameters_.trafficRoutes) {
        layout_.trafficRoutes.push_back(Loop("Traffic-" + std::to_string(number++), lines, true,
                                             parameters_.straightSpeedLimit,
                                             parameters_.cornerSpeedLimit));
    }
    const std::array<int, 4> ring = {0, 0, parameters_.latticeColumns() - 1,
                                     parameters_.latticeRows() - 1};
    layout_.raceRoute = Loop("Race", ring, false, parameters_.raceSpeedLimit,
                             parameters_.raceCornerSpeedLimit);
}

const CityRoad* CityRoutes::RoadBetween(int fromNode, int toNode) const {
    for (const CityRoad& road : layout_.roads) {
        if ((road.from == fromNode && road.to == toNode) ||
            (road.from == toNode && road.to == fromNode)) {
            return &road;
        }
    }
    return nullptr;
}

// Lanes count outwards from the centre line: with two 3.5 m lanes the inner one lies at 1.75 m and
// the outer at 5.25 m.
float CityRoutes::LaneOffset(int fromNode, int toNode, bool outerLane) const {
    const CityRoad* road = RoadBetween(fromNode, toNode);
    if (road == nullptr) {
        return 0.5f * parameters_.laneWidth;
    }
    const int lane = outerLane ? road->lanesPerDirection - 1 : 0;
    return (static_cast<float>(lane) + 0.5f) * road->laneWidth;
}

CityRoute CityRoutes::Loop(const std::string& name, const std::array<int, 4>& lines,
                           bool outerLane, float straightLimit, float cornerLimit) const {
    // Clockwise from above: north up the first column, east along the last
    // row, south down the last column, west along the first row.
    const int corners[4][2] = {
        {lines[0], lines[1]}, {lines[0], lines[3]}, {lines[2], lines[3]}, {lines[2], lines[1]}};
    const int step[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    struct Leg {
        Vector2 direction;
        float offset;
        float halfWidth;
    };
    Leg legs[4];
    for (int k = 0; k < 4; ++k) {
        const int from = layout_.NodeAt(corners[k][0], corners[k][1]);
        // The first road stands for the whole side: its lane offset and width are used along the
        // full leg.
        const int next = layout_.NodeAt(corners[k][0] + step[k][0], corners[k][1] + step[k][1]);
        const CityRoad* road = RoadBetween(from, next);
        legs[k] = {Vector2(static_cast<float>(step[k][0]), static_cast<float>(step[k][1])),
                   LaneOffset(from, next, outerLane), road ? 0.5f * road->width : 0.0f};
    }
    const float laneWidth = parameters_.laneWidth;
    const float straight = straightLimit * kKilometresPerHourToMetresPerSecond;
    const float corner = cornerLimit * kKilometresPerHourToMetresPerSecond;
    const float overtakeLeft = outerLane ? laneWidth : kOvertakeMargin;
    const float overtakeRight = outerLane ? kOvertakeMargin : laneWidth;

    CityRoute route;
    route.name = name;
    route.looped = true;
    auto add = [&](Vector2 at, float limit) {
        route.waypoints.push_back({OnGround(at), limit, overtakeLeft, overtakeRight});
    };
    // Leg k leaves corner k; corner k joins leg k - 1 (in) to leg k (out).
    std::vector<Vector2> entries(4);
    std::vector<Vector2> exits(4);
    std::vector<Vector2> apexes(4);
    for (int k = 0; k < 4; ++k) {
        // k + 3 is k - 1 without going negative: corner 0 takes leg 3 as its way in.
        const Leg& in = legs[(k + 3) % 4];
        const Leg& out = legs[k];
        const CityNode& node = layout_.nodes[layout_.NodeAt(corners[k][0], corners[k][1])];
        const Vector2 right = RightOf(in.direction);
        // The point where the two lane lines cross. In a right turn the outgoing lane's right
        // points back against the incoming direction, hence the minus.
        const Vector2 meet = node.position + right * in.offset - in.direction * out.offset;
        // With half widths of 7 m and offsets of 5.25 m the radius is 2.75 m, which puts the entry
        // 8 m before the node.
        const float radius = std::max({kMinCornerRadius, out.halfWidth - out.offset + kCornerMargin,
                                       in.halfWidth - in.offset + kCornerMargin});
        entries[k] = meet - in.direction * radius;
        exits[k] = meet + out.direction * radius;
        const Vector2 centre = entries[k] + right * radius;
        // Halfway round the quarter circle: seen from its centre, the entry lies towards -right
        // and the exit towards in.direction.
        apexes[k] = centre + (in.direction - right) * (kSqrtHalf * radius);
    }
    for (int k = 0; k < 4; ++k) {
        add(entries[k], corner);
        add(apexes[k], corner);
        add(exits[k], corner);
        const Vector2 from = exits[k];
        const Vector2 to = entries[(k + 1) % 4];
        const float length = glm::distance(from, to);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / parameters_.waypointSpacing)));
        // The ends are already there as exit and entry, so only inner points are added: 100 m at a
        // spacing of 30 m gives four pieces of 25 m and three waypoints.
        for (int i = 1; i < pieces; ++i) {
            add(from + (to - from) * (static_cast<float>(i) / static_cast<float>(pieces)), straight);
        }
    }
    return route;
}

}  // namespace content
