/*
 * Holds one meridian record per disciple and derives places, attributes, costs and skill states
 * from it and the config tables. Records sit in a vector, with a map from disciple to position
 * that must change together with it. Replies come in through the setters, which store the new
 * record and in most cases fire an event; the queries read a copy, blank for an unknown disciple.
 * Much of the arithmetic relies on node and meridian ids rising along the chain, so that comparing
 * ids tells which comes first.
 */
#include "game/roster/meridian/meridian_model.h"

#include <algorithm>

#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {

namespace MeridianConst {

// Ids are the level times 100 plus the place in it: 101 to 108, then 201 to 208, and so on. Built
// once, on the first call.
const std::vector<int>& MeridianIdIndex() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (int level = 1; level <= kLevels; ++level) {
            for (int meridian = 1; meridian <= 8; ++meridian) all.push_back(level * 100 + meridian);
        }
        return all;
    }();
    return ids;
}

// Counts from 1 so that 0 can mean an unknown id. For 203, eight ids of level 1 and two of level 2
// come before it, which gives 11.
int MeridianIdIndexById(int meridianId) {
    const auto& ids = MeridianIdIndex();
    const auto at = std::ranges::find(ids, meridianId);
    return at == ids.end() ? 0 : static_cast<int>(at - ids.begin()) + 1;
}

std::string_view levelName(int level) {
    return level >= 1 && level <= kLevels ? LevelName[static_cast<std::size_t>(level - 1)] : std::string_view();
}

// Level 3 gives picture 0025; levels outside 0 to 9 take the nearest end, so the number stays
// within 0022 to 0031.
std::string LevelNum(int level) {
    return fmt::format("res/csbimages/meridian/jingmai_{:04}.png", 22 + std::clamp(level, 0, 9));
}

std::string SkillIcon(int position) {
    return fmt::format("res/csbimages/meridian/jingmai_{:04}.png", 10 + std::clamp(position, 1, kSkills) - 1);
}

}  // namespace MeridianConst

namespace {

using namespace MeridianConst;

const MeridianRow* meridianOf(int meridianId) {
    return config<MeridianRow>().find(meridianId);
}

int lastNodeOf(const MeridianRow& meridian) {
    return meridian.nodes.empty() ? 0 : meridian.nodes.back();
}

// Calls `visit` for each node of the chain from `first` through `last`; node ids rise along the chain.
template <class Visit>
void walk(int first, int last, Visit&& visit) {
    // An id without a row ends the walk early, and a last below first visits nothing.
    for (const MeridianNodeRow* node = MeridianModel::getNodeById(first); node && node->id <= last;
         node = node->nextNode ? MeridianModel::getNodeById(*node->nextNode) : nullptr) {
        visit(*node);
    }
}

}  // namespace

// The pointer leads into _records, so it is good only until the vector is replaced or grows.
MeridianRecord* MeridianModel::find(ItemId disciple) {
    const auto at = _index.find(disciple);
    return at == _index.end() ? nullptr : &_records[at->second];
}

void MeridianModel::setMeridianInfo(const M_Meridian::MeridianList& data) {
    _records = data.meridianList;
    _index.clear();
    // Should a disciple appear twice, the later record is the one found.
    for (std::size_t at = 0; at < _records.size(); ++at) _index[_records[at].discItemId] = at;
    EVENT_GET_DATA_SUC.fire();
}

// Fires no event itself; upMeridian, chongMaiSuc and activateSkill do so after calling it.
void MeridianModel::addMeridianInfo(const MeridianRecord& record) {
    if (MeridianRecord* held = find(record.discItemId)) {
        *held = record;
        return;
    }
    // The size before the push is the position the new record will take, so this line has to come
    // first.
    _index[record.discItemId] = _records.size();
    _records.push_back(record);
}

void MeridianModel::upMeridian(ItemId disciple, const M_Meridian::Reached& reached) {
    // Starting from the held record keeps its skills, which the reply's three values do not cover.
    MeridianRecord record = getMeridianInfoByDiscId(disciple);
    record.node = reached.node;
    record.meridian = reached.meridian;
    record.level = reached.level;
    addMeridianInfo(record);
    EVENT_UPDATE_MERIDIAN.fire();
}

// Moves the record one node along the chain, so it must run exactly once for each step the server
// has granted. A disciple without a record begins at BaseNode and gets one here.
void MeridianModel::chongMaiSuc(ItemId disciple) {
    MeridianRecord record = getMeridianInfoByDiscId(disciple);
    const MeridianNodeRow* next = getNextNode(record.node);
    if (!next) return log4ui.warn("no node after {} for {}", *record.node, disciple);
    record.node = next->id;
    record.meridian = next->meridian;
    const MeridianRow* meridian = meridianOf(next->meridian);
    record.level = meridian ? meridian->level : 0;
    addMeridianInfo(record);
    EVENT_CHONGXUE_SUC.fire();
}

void MeridianModel::activateSkill(const M_Meridian::SkillRequest& skill) {
    // The request's level serves as the skill's position, counted from 1, and not as its layer.
    const int position = static_cast<int>(skill.level);
    if (position < 1 || position > kSkills) return;
    MeridianRecord record = getMeridianInfoByDiscId(skill.discItemId);
    // The list may be shorter than the position; growing it fills any places between with default
    // entries.
    if (std::ssize(record.skillList) < position) record.skillList.resize(static_cast<std::size_t>(position));
    record.skillList[static_cast<std::size_t>(position - 1)] = {.lv = 1, .skillId = SkillList[position - 1]};
    addMeridianInfo(record);
    EVENT_UPDATE_SKILL.fire();
}

void MeridianModel::upgradeSkill(const M_Meridian::SkillRequest& skill) {
    MeridianRecord* record = find(skill.discItemId);
    const int position = static_cast<int>(skill.level);
    if (!record || position < 1 || position > std::ssize(record->skillList)) return;
    // A reference into the held record, so the changes below need no addMeridianInfo.
    M_Meridian::Skill& entry = record->skillList[static_cast<std::size_t>(position - 1)];
    // Looked up before skillId changes, because the next layer's id stands on the current layer's
    // row.
    const MeridianSkillRow* row = getSKillConf(static_cast<int>(entry.skillId));
    ++entry.lv;
    if (row && row->nextId) entry.skillId = *row->nextId;
    EVENT_UPDATE_MERIDIAN.fire();
}

// Returns a copy, and for an unknown disciple a blank record with node 0 that is not stored, so
// callers need no test for a missing one.
MeridianRecord MeridianModel::getMeridianInfoByDiscId(ItemId disciple) const {
    const auto at = _index.find(disciple);
    if (at != _index.end()) return _records[at->second];
    return {.discItemId = disciple, .level = 0, .meridian = 0, .node = 0};
}

int MeridianModel::getMeridianLevelByDiscId(ItemId disciple) const {
    const MeridianRecord record = getMeridianInfoByDiscId(disciple);
    if (!record.node) return 0;
    // This can be higher than the record's own level: if the node after the end of meridian 108
    // belongs to 201, a disciple who has just finished 108 has level 1 in the record but gets 2
    // here.
    return getMeridianStr(static_cast<int>(record.node)).level;
}

const MeridianNodeRow& MeridianModel::getCurNode(ItemId disciple) const {
    const MeridianNodeRow* node = getNodeById(static_cast<int>(getMeridianInfoByDiscId(disciple).node));
    // A disciple who has not started gets the base node's row, so the result alone does not show
    // whether that node was gained.
    return node ? *node : config<MeridianNodeRow>().at(BaseNode);
}

// An id without a row, such as the 0 of a disciple who has not started, leads to the first node.
// Null therefore means that the chain has ended or that the next node's row is absent.
const MeridianNodeRow* MeridianModel::getNextNode(int node) {
    const MeridianNodeRow* row = getNodeById(node);
    if (!row) return getNodeById(BaseNode);
    return row->nextNode ? getNodeById(*row->nextNode) : nullptr;
}

std::string MeridianModel::getSkillName(int skillId) {
    const MeridianSkillRow* row = getSKillConf(skillId);
    return row ? row->name : std::string();
}

AttrSums MeridianModel::getAttributes(ItemId disciple) const {
    return attributesOf(getMeridianInfoByDiscId(disciple));
}

// Sums two sources: the attributes of each node from BaseNode through the current one, and the
// bonus of each completed meridian.
AttrSums MeridianModel::attributesOf(const MeridianRecord& record) {
    AttrSums sums;
    if (!record.node) return sums;
    walk(BaseNode, static_cast<int>(record.node), [&](const MeridianNodeRow& node) { addAttrs(sums, node.addAttrs); });
    for (int level = 1; level <= record.level; ++level) {
        const MeridianLevelRow* row = config<MeridianLevelRow>().find(level);
        if (!row) break;
        for (const int meridianId : row->nodes) {
            const MeridianRow* meridian = meridianOf(meridianId);
            // A meridian before the current one is complete, and the current one is once its last
            // node is reached. At 203, partly done, 201 and 202 count and 203 does not.
            const bool done = meridianId < record.meridian ||
                              (meridianId == record.meridian && meridian && record.node >= lastNodeOf(*meridian));
            if (!done) break;
            if (meridian && !meridian->unlockAddAttrs.empty()) addAttrs(sums, {meridian->unlockAddAttrs.front()});
        }
    }
    return sums;
}

// The cost of the nodes after from, up to and including to. With from at 0 nothing is held yet, so
// the first node is paid for too. At the end of the chain the cost is zero.
MeridianCost MeridianModel::countAllConsume(int from, int to) {
    MeridianCost cost;
    const MeridianNodeRow* first = from ? getNextNode(from) : getNodeById(BaseNode);
    if (!first) return cost;
    walk(first->id, to, [&](const MeridianNodeRow& node) {
        cost.xiuwei += node.consume.amount;
        cost.soul += node.soul;
    });
    return cost;
}

GoodsAmounts MeridianModel::spentOn(const Item& disciple) const {
    const MeridianRecord record = getMeridianInfoByDiscId(disciple.itemId);
    GoodsAmounts spent;
    // A level without a row, as in a blank record, ends here with nothing spent.
    if (!config<MeridianLevelRow>().find(static_cast<int>(record.level))) return spent;
    const GoodsRow* goods = config<GoodsRow>().find(disciple.goodsId);
    // A leading disciple gets no soul goods back, so the empty id makes the loop below skip them.
    const GoodsId soul = goods && !disciple.discipleData.isLeading ? goods->soulId : GoodsId();
    bool reached = false;
    for (int level = 1; level <= record.level && !reached; ++level) {
        const MeridianLevelRow* levelRow = config<MeridianLevelRow>().find(level);
        for (const int meridian : levelRow ? levelRow->nodes : std::vector<int>()) {
            const MeridianRow* meridianRow = config<MeridianRow>().find(meridian);
            for (const int node : meridianRow ? meridianRow->nodes : std::vector<int>()) {
                if (const MeridianNodeRow* nodeRow = getNodeById(node)) {
                    spent.push_back(nodeRow->consume);
                    if (soul) spent.push_back({soul, nodeRow->soul});
                }
                // Leaves only the node loop, after the current node has been counted; the flag
                // below then ends the meridian and level loops as well.
                if (node == record.node) break;
            }
            if (meridian == record.meridian) {
                reached = true;
                break;
            }
        }
    }
    for (const M_Meridian::Skill& skill : record.skillList) {
        // Walks from the held layer down through lower ids until one has no row. It relies on a
        // skill's layers having consecutive ids and on a gap below the first: held at the third
        // layer, it returns the cost of layers three, two and one.
        for (int id = static_cast<int>(skill.skillId); const MeridianSkillRow* row = getSKillConf(id); --id) {
            spent.push_back(row->consume);
        }
    }
    return spent;
}

// Empty when the disciple is not in the bag or its goods have no row; checkUpgrade then leaves the
// soul test out.
GoodsId MeridianModel::soulOf(ItemId disciple) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(disciple);
    const GoodsRow* row = item ? config<GoodsRow>().find(item->goodsId) : nullptr;
    return row ? row->soulId : GoodsId();
}

// Only the target's own level is compared: the server has the last word on the nodes before it.
MeridianCheck MeridianModel::checkUpgrade(int targetNode, ItemId disciple) const {
    // The cost covers the whole way from the current node to the target, not just the target
    // itself.
    const MeridianCost cost = countAllConsume(static_cast<int>(getMeridianInfoByDiscId(disciple).node), targetNode);
    const MeridianNodeRow* target = getNodeById(targetNode);
    const BagModel& bag = model<BagModel>();
    // The first shortage found is the one reported: role level, shown as EXP, then xiuwei, then
    // soul.
    if (target && target->needLevel > model<RoleModel>().getLv()) return {.lacking = ResType::EXP};
    if (bag.getGoodsCountById(XIU_WEI) < cost.xiuwei) return {.lacking = XIU_WEI};
    if (const GoodsId soul = soulOf(disciple); soul && bag.getGoodsCountById(soul) < cost.soul) {
        return {.lacking = soul};
    }
    return {.able = true};
}

MeridianPlace MeridianModel::getMeridianStr(int node) {
    const MeridianNodeRow* row = getNodeById(node);
    MeridianPlace place{.acupoint = row ? row->acupoint : std::string(), .index = row ? nodeIndex(node) : 0};
    int meridianId = row ? row->meridian : BaseMeridian;
    // A finished meridian is presented as the start of the following one: name, level and meridian
    // come from the next node and the index becomes 0, while the acupoint stays that of the node
    // reached. On the last node of all, the index remains kNodes.
    if (row && place.index == kNodes && row->nextNode) {
        if (const MeridianNodeRow* next = getNodeById(*row->nextNode)) {
            meridianId = next->meridian;
            place.index = 0;
        }
    }
    const MeridianRow* meridian = meridianOf(meridianId);
    place.meridian = meridianId;
    place.meridianName = meridian ? meridian->name : std::string();
    place.level = meridian ? meridian->level : 0;
    place.levelName = std::string(levelName(place.level));
    return place;
}

bool MeridianModel::isSkillUpgrade(int skillId) {
    const MeridianSkillRow* row = getSKillConf(skillId);
    if (!row || !row->nextId) return false;
    const MeridianSkillRow* next = getSKillConf(*row->nextId);
    // The price stands on the row of the layer to be reached, not on the current one.
    return next && model<BagModel>().getGoodsCountById(next->consume.goodsId) >= next->consume.amount;
}

bool MeridianModel::activationSkill(ItemId disciple, int skillId) const {
    for (const MeridianRow& meridian : config<MeridianRow>()) {
        if (meridian.unlockSkill != skillId) continue;
        // Ids rise along the chain, so this stays true after the disciple has moved on to later
        // meridians.
        return getMeridianInfoByDiscId(disciple).node >= lastNodeOf(meridian);
    }
    // No meridian unlocks this skill, so nothing holds it back.
    return true;
}

bool MeridianModel::checkRedPoint(ItemId disciple) const {
    const MeridianRecord record = getMeridianInfoByDiscId(disciple);
    const int active = static_cast<int>(std::min<std::size_t>(record.skillList.size(), kSkills));
    // Tests the held skills for an upgrade and the one position after them for activation. With
    // none held only position 1 is tested; with all kSkills held the bound drops the extra one.
    for (int position = 1; position <= std::min(active + 1, kSkills); ++position) {
        const bool ready = position <= active ? isSkillUpgrade(static_cast<int>(record.skillList[position - 1].skillId))
                                              : activationSkill(disciple, SkillList[position - 1]);
        if (ready) return true;
    }
    return false;
}

std::optional<int> MeridianModel::openedSkill(ItemId disciple) const {
    const MeridianRecord record = getMeridianInfoByDiscId(disciple);
    const MeridianRow* meridian = meridianOf(static_cast<int>(record.meridian));
    // Equality, unlike in activationSkill: one node further on, the result is empty again, so the
    // notice belongs to the moment of completion.
    if (!meridian || !meridian->unlockSkill || record.node != lastNodeOf(*meridian)) return std::nullopt;
    return meridian->unlockSkill;
}

}  // namespace cloudstep
