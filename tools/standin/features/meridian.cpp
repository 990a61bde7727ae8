// The meridians: a record per disciple that climbs the node chain, paid in xiuwei and, but for the leader, in the
// disciple's souls; and the five skills, activated at the end of each level and learnt layer by layer with goods.
// What the open nodes and the completed meridians give goes to the disciple while it stands in the lineup.
#include <map>
#include <tuple>

#include "game/inventory/bag/fast_use.h"
#include "game/roster/meridian/meridian_model.h"
#include "pb/errors/meridian.h"
#include "pb/errors/system.h"
#include "pb/meridian.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/meridian.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using namespace MeridianConst;

struct MeridianState {
    std::map<ItemId, MeridianRecord> records;
};

MeridianRecord& recordOfMeridian(Player& player, ItemId disciple) {
    const Item& item = itemOf(player, disciple);
    require(config<GoodsRow>().at(item.goodsId).goodsType == GoodsType::DISCIPLE, SystemError::argument);
    auto& records = player.state<MeridianState>().records;
    auto [at, added] = records.try_emplace(disciple);
    if (added) at->second = {.discItemId = disciple, .level = 0, .meridian = 0, .node = 0};
    return at->second;
}

GoodsId soulOf(Player& player, ItemId disciple) {
    return config<GoodsRow>().at(itemOf(player, disciple).goodsId).soulId;
}

void standOn(MeridianRecord& record, const MeridianNodeRow& node) {
    record.node = node.id;
    record.meridian = node.meridian;
    record.level = config<MeridianRow>().at(node.meridian).level;
}

// Every node after the record's through `target`, each allowed by the role's level, paid at once.
void openThrough(Player& player, MeridianRecord& record, int target) {
    const MeridianNodeRow* next = MeridianModel::getNextNode(static_cast<int>(record.node));
    require(next && next->id <= target, MeridianError::isFull);
    for (const MeridianNodeRow* node = next; node && node->id <= target;
         node = node->nextNode ? MeridianModel::getNodeById(*node->nextNode) : nullptr) {
        require(node->needLevel <= levelOf(player), MeridianError::canNotUp);
    }
    const MeridianCost cost = MeridianModel::countAllConsume(static_cast<int>(record.node), target);
    GoodsAmounts price{{XIU_WEI, cost.xiuwei}};
    if (const GoodsId soul = soulOf(player, record.discItemId); soul && cost.soul) price.push_back({soul, cost.soul});
    spend(player, price);
    standOn(record, config<MeridianNodeRow>().at(target));
    refreshLineup(player);
}

// What a record's place on the chain gives is asked at every sum of the lineup, for each disciple: the chain is walked
// once for each place that a record stands on, as the server's tables stay as it read them.
const AttrSums& attributesOfMeridian(const MeridianRecord& record) {
    struct Walked {
        std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, AttrSums> byPlace;
    };
    const std::tuple place{*record.node, *record.level, *record.meridian};
    auto& walked = service<Walked>().byPlace;
    const auto found = walked.find(place);
    if (found != walked.end()) return found->second;
    return walked.emplace(place, MeridianModel::attributesOf(record)).first->second;
}

void chongMai(Player& player, ItemId disciple) {
    MeridianRecord& record = recordOfMeridian(player, disciple);
    const MeridianNodeRow* next = MeridianModel::getNextNode(static_cast<int>(record.node));
    require(next, MeridianError::isFull);
    openThrough(player, record, next->id);
}

M_Meridian::Reached reachedMeridian(const MeridianRecord& record) {
    return {.node = record.node, .meridian = record.meridian, .level = record.level};
}

M_Meridian::Reached upMeridian(Player& player, const M_Meridian::UpMeridianRequest& request) {
    MeridianRecord& record = recordOfMeridian(player, request.discItemId);
    const MeridianRow* meridian = config<MeridianRow>().find(static_cast<int>(request.meridian));
    require(meridian && !meridian->nodes.empty(), SystemError::argument);
    openThrough(player, record, meridian->nodes.back());
    return reachedMeridian(record);
}

M_Meridian::Reached upLevel(Player& player, const M_Meridian::UpLevelRequest& request) {
    MeridianRecord& record = recordOfMeridian(player, request.discItemId);
    const MeridianLevelRow* level = config<MeridianLevelRow>().find(static_cast<int>(request.level));
    require(level && !level->nodes.empty(), SystemError::argument);
    openThrough(player, record, config<MeridianRow>().at(level->nodes.back()).nodes.back());
    return reachedMeridian(record);
}

// Skills come in position order, each once the meridian that names it is open to its end.
void activateMeridian(Player& player, const M_Meridian::SkillRequest& request) {
    MeridianRecord& record = recordOfMeridian(player, request.discItemId);
    const auto position = static_cast<std::size_t>(request.level);
    require(position >= 1 && position <= kSkills && position == record.skillList.size() + 1,
            MeridianError::canNotActive);
    const int skillId = SkillList[position - 1];
    for (const MeridianRow& meridian : config<MeridianRow>()) {
        if (meridian.unlockSkill == skillId) require(record.node >= meridian.nodes.back(), MeridianError::canNotActive);
    }
    record.skillList.push_back({.lv = 1, .skillId = skillId});
}

void upgrade(Player& player, const M_Meridian::SkillRequest& request) {
    MeridianRecord& record = recordOfMeridian(player, request.discItemId);
    const auto position = static_cast<std::size_t>(request.level);
    require(position >= 1 && position <= record.skillList.size(), MeridianError::notSKill);
    M_Meridian::Skill& skill = record.skillList[position - 1];
    const MeridianSkillRow& row = config<MeridianSkillRow>().at(static_cast<int>(skill.skillId));
    require(row.nextId.has_value(), MeridianError::upgradeFull);
    const MeridianSkillRow& next = config<MeridianSkillRow>().at(*row.nextId);
    spend(player, {next.consume});
    ++skill.lv;
    skill.skillId = next.id;
}

// A long-time player's leader is three acupoints short of finishing the first level; the second fighter has
// learnt the skills of three levels and stops where the role's level does; the third has not begun.
void seedVeteranMeridian(Player& player) {
    changeResources(player, {{XIU_WEI, 80000}});
    // As the lineup screen lists them: the leader, then the others in battle order.
    std::vector<ItemId> fighters{leaderOf(player).itemId};
    for (const LineupGrid* grid : fightersOf(player)) {
        if (grid->discItemId != fighters.front()) fighters.push_back(grid->discItemId);
    }
    auto& records = player.state<MeridianState>().records;
    const auto seed = [&](std::size_t at, int node, std::vector<int> layers) {
        if (at >= fighters.size()) return;
        const ItemId disciple = fighters[at];
        MeridianRecord record{.discItemId = disciple};
        standOn(record, config<MeridianNodeRow>().at(node));
        for (std::size_t position = 0; position < layers.size(); ++position) {
            const int lv = layers[position];
            record.skillList.push_back({.lv = lv, .skillId = SkillList[position] + lv - 1});
        }
        records[disciple] = record;
    };
    seed(0, 10827, {});
    seed(1, 30830, {5, 3, 1});
}

}  // namespace

int meridianLevelOf(Player& player, ItemId disciple) {
    const auto& records = player.state<MeridianState>().records;
    const auto found = records.find(disciple);
    return found != records.end() && found->second.node ? static_cast<int>(*found->second.level) : 0;
}

STANDIN_FEATURE(meridian) {
    onVeteran(seedVeteranMeridian);
    onGridGains([](Player& player, const LineupGrid& grid) {
        const auto& records = player.state<MeridianState>().records;
        const auto found = records.find(grid.discItemId);
        return found == records.end() ? AttrSums{} : attributesOfMeridian(found->second);
    });
    on(M_Meridian::getData, [](const Player& player) {
        M_Meridian::MeridianList reply;
        for (const auto& [disciple, record] : player.state<MeridianState>().records)
            reply.meridianList.push_back(record);
        return reply;
    });
    on(M_Meridian::chongMai, chongMai);
    on(M_Meridian::multipleUpMeridian, upMeridian);
    on(M_Meridian::multipleUpLevel, upLevel);
    on(M_Meridian::activateSkill, activateMeridian);
    on(M_Meridian::upgradeSkill, upgrade);
    // A level-up goods opens the next acupoint for nothing.
    onUpLevelItem(FastUseType::meridian, [](Player& player, Item& target) {
        MeridianRecord& record = recordOfMeridian(player, target.itemId);
        const MeridianNodeRow* next = MeridianModel::getNextNode(static_cast<int>(record.node));
        require(next, MeridianError::isFull);
        standOn(record, *next);
        player.push(M_Meridian::onMeridianAdd, record);
        refreshLineup(player);
    });
}

}  // namespace cloudstep::standin
