/*
 * Holds a set of lit point ids for each player. Changes made through the two functions are pushed
 * to the client, while ids the client itself asks to delete are dropped without a push.
 */
#include "standin/features/trackpoint.h"

#include "pb/trackpoint.h"
#include "standin/feature.h"

namespace cloudstep::standin {
namespace {

struct TrackPoints {
    std::set<std::int64_t> lit;
};

}  // namespace

// Pushes even when the id is already lit; setTrackPoint returns before reaching this when nothing
// changes.
void lightTrackPoint(Player& player, int id) {
    player.state<TrackPoints>().lit.insert(id);
    player.push(M_TrackPoint::synPointData, {.pointList = std::vector<std::int64_t>{id}});
}

void setTrackPoint(Player& player, int id, bool lit) {
    auto& points = player.state<TrackPoints>().lit;
    if (lit == points.contains(id)) return;
    if (lit) return lightTrackPoint(player, id);
    points.erase(id);
    player.push(M_TrackPoint::delPoint, {.pointList = std::vector<std::int64_t>{id}});
}

STANDIN_FEATURE(trackpoint) {
    on(M_TrackPoint::getPointData, [](const Player& player) {
        const auto& lit = player.state<TrackPoints>().lit;
        return M_TrackPoint::Points{.pointList = std::vector(lit.begin(), lit.end())};
    });
    on(M_TrackPoint::reqDelPoint, [](Player& player, const auto& seen) {
        for (const std::int64_t id : seen.pointList) player.state<TrackPoints>().lit.erase(id);
    });
}

}  // namespace cloudstep::standin
