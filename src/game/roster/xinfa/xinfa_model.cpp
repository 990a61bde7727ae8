/*
 * Keeps the id of the learned level for each xinfa type and derives the rest on demand: its state
 * from config rows and finished tasks, and who runs it from the lineup. An id of 0 means not
 * learned, and most lookups then fall back to the type's first level. Replies change the list and
 * fire the update event. The lists returned are fresh copies, so callers may filter them freely.
 */
#include "game/roster/xinfa/xinfa_model.h"

#include <algorithm>

#include "game/base/task_config.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {

void XinFaModel::setReqActiveXinFa(const M_XinFa::XinFa& reply) {
    for (M_XinFa::XinFa& xinfa : _list) {
        if (xinfa.typeId == reply.typeId) xinfa.xinfaId = reply.xinfaId;
    }
    // Fired after the list is changed, because listeners read the new level back from the model.
    EVENT_XINFA_UPDAT.fire(reply);
}

std::vector<ListedXinFa> XinFaModel::getXinfaList() const {
    std::vector<ListedXinFa> listed;
    for (const M_XinFa::XinFa& xinfa : _list) {
        const int typeId = static_cast<int>(xinfa.typeId);
        listed.push_back({typeId, static_cast<int>(xinfa.xinfaId), stateOf(typeId)});
    }
    // Larger state values come first. The sort is stable, so entries in the same state keep the
    // order of _list.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.sort > b.sort; });
    return listed;
}

// An unlearned type is judged by its first level's tasks, a learned one by those of its next
// level. At the last level its own tasks decide between mastered and learned.
XinFaState XinFaModel::stateOf(int typeId) const {
    const XinFaRow* row = getXinFaConfInfo(typeId);
    if (!row) return XinFaState::locked;
    if (!getHaveXinFaId(typeId)) return isCompeleTaskS(row->tasks) ? XinFaState::canAdvance : XinFaState::locked;
    if (!row->nextId) return isCompeleTaskS(row->tasks) ? XinFaState::mastered : XinFaState::learned;
    return isCompeleTaskS(config<XinFaRow>().at(*row->nextId).tasks) ? XinFaState::canAdvance : XinFaState::learned;
}

int XinFaModel::getHaveXinFaId(int typeId) const {
    for (const M_XinFa::XinFa& xinfa : _list) {
        if (xinfa.typeId == typeId) return static_cast<int>(xinfa.xinfaId);
    }
    return 0;
}

// Falls back to the first level, so an unlearned type can still be shown. The result is 0 only if
// the type has no config row or no first level.
int XinFaModel::getXinFaId(int typeId) const {
    const int learned = getHaveXinFaId(typeId);
    return learned ? learned : getFirstXinFaId(typeId);
}

const XinFaRow* XinFaModel::getXinFaConfInfo(int typeId) const {
    return getXinfaCfg(getXinFaId(typeId));
}

int XinFaModel::getFirstXinFaId(int typeId) {
    const XinFaTypeRow* type = getXinFaTypeConf().find(typeId);
    return type ? type->firstId : 0;
}

// The rows are picked by type and then sorted, as callers list them from the lowest level up.
std::vector<const XinFaRow*> XinFaModel::getXinFaTipConf(int typeId) {
    auto levels = config<XinFaRow>().where([&](const XinFaRow& row) { return row.typeId == typeId; });
    std::stable_sort(levels.begin(), levels.end(), [](const auto* a, const auto* b) { return a->level < b->level; });
    return levels;
}

// Goes from the task to its condition and takes the text there. Both rows must exist.
std::string XinFaModel::getTaskDes(int taskId) {
    return config<TaskConditionRow>().at(config<TaskRow>().at(taskId).condId).desc;
}

// One finished task is enough. An empty list gives false, so a level without tasks never counts as
// ready.
bool XinFaModel::isCompeleTaskS(const std::vector<int>& taskIds) {
    return std::any_of(taskIds.begin(), taskIds.end(), [](int id) { return model<TaskModel>().isXinFaComplete(id); });
}

bool XinFaModel::isRunXinfa(int typeId) const {
    const auto running = model<LineupModel>().getRunXinfaList();
    return std::any_of(running.begin(), running.end(), [&](const RunningXinFa& run) { return run.typeId == typeId; });
}

std::vector<ListedXinFa> XinFaModel::getNoRunXinFa() const {
    std::vector<ListedXinFa> idle = getXinfaList();
    // Drops entries without a type, those not learned and those someone runs.
    std::erase_if(
        idle, [&](const ListedXinFa& xinfa) { return !xinfa.typeId || !xinfa.xinfaId || isRunXinfa(xinfa.typeId); });
    return idle;
}

std::vector<RunningXinFa> XinFaModel::getLearnedXinfa() const {
    // Running ones come first, with their grid. Idle ones are added with only a typeId, and the
    // empty idx is how the choice lists tell them apart.
    std::vector<RunningXinFa> learned = model<LineupModel>().getRunXinfaList();
    for (const ListedXinFa& idle : getNoRunXinFa()) learned.push_back({.typeId = idle.typeId});
    return learned;
}

std::string XinFaModel::getXinFaGoodName(int typeId) const {
    for (const RunningXinFa& run : model<LineupModel>().getRunXinfaList()) {
        const GoodsId runner = model<BagModel>().getDiscipleGoodsIdByItemId(run.itemId);
        // A runner whose item has no goods id is passed over and the search goes on. If none is
        // found, the name is empty.
        if (run.typeId == typeId && runner) return DiscipleModel::getDiscipleName(runner);
    }
    return {};
}

}  // namespace cloudstep
