// The martial chapters: a chain of nodes realized one after another, each paid for with its goods. What the realized
// nodes give goes to every disciple of the lineup.
#include "pb/fsbl.h"
#include "game/roster/martial/martial_model.h"
#include "pb/disciple.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

struct MartialState {
    std::vector<int> realized;
};

std::optional<int> nextOf(const std::vector<int>& realized) {
    if (realized.empty()) return MartialConst::kFirstNode;
    return config<MartialNodeRow>().at(realized.back()).nextNode;
}

void raiseLeader(Player& player, int quality) {
    Item& leader = leaderOf(player);
    leader.discipleData.quality = quality;
    player.push(M_Disciple::onSynData,
                {.list = std::vector{DiscipleData{.itemId = leader.itemId, .quality = quality}}});
    discipleChanged(player, leader);
}

void realize(Player& player, std::int64_t node) {
    requireOpen(player, "btnTongJian", "sys_martial_arts_cheats");
    std::vector<int>& realized = player.state<MartialState>().realized;
    const std::optional<int> next = nextOf(realized);
    require(next.has_value(), SystemError::illegalOperation);
    require(node == *next, SystemError::argument);
    const MartialNodeRow& row = config<MartialNodeRow>().at(*next);
    spend(player, {row.consume});
    realized.push_back(*next);
    if (!row.rewards.empty()) grant(player, row.rewards);
    if (row.changeQuality) raiseLeader(player, *row.changeQuality);
    refreshLineup(player);
}

// A long-time player has gone through four chapters and is halfway through the fifth.
void seedVeteranFsbl(Player& player) {
    std::vector<int>& realized = player.state<MartialState>().realized;
    for (const MartialChapterRow& chapter : config<MartialChapterRow>()) {
        if (chapter.id > 4) break;
        realized.insert(realized.end(), chapter.nodes.begin(), chapter.nodes.end());
    }
    realized.insert(realized.end(), {5001, 5002});
    grant(player, {{GoodsId(119401), 200}});
}

}  // namespace

STANDIN_FEATURE(fsbl) {
    onVeteran(seedVeteranFsbl);
    onLineupGains([](Player& player) {
        AttrSums gains;
        for (const int node : player.state<MartialState>().realized)
            addAttrs(gains, config<MartialNodeRow>().at(node).addAttrs);
        return gains;
    });
    on(M_FSBL::reqFSBLInfo, [](Player& player) {
        const auto& realized = player.state<MartialState>().realized;
        // The server keeps them in no particular order.
        return M_FSBL::FSBLInfo{.nodeList = std::vector<std::int64_t>(realized.rbegin(), realized.rend())};
    });
    on(M_FSBL::realize, realize);
}

}  // namespace cloudstep::standin
