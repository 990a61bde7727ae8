// A xinfa level is learned for nothing once one of its tasks is complete.
#include "standin/features/xinfa.h"

#include <algorithm>

#include "game/base/xinfa_config.h"
#include "pb/errors/xinfa.h"
#include "pb/xinfa.h"
#include "standin/feature.h"
#include "standin/features/lineup.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Keeps, for each player, the row reached in each type as a map from type id to row id. Activation
// follows the chain of rows from firstId through nextId, one row at a time, and stores the result
// through learnXinFa, which also refreshes the lineup.
struct XinfaState {
    std::map<std::int64_t, int> learned;
};

M_XinFa::XinFa recordOfXinfa(Player& player, std::int64_t typeId) {
    M_XinFa::XinFa record{.typeId = typeId};
    // An unlearned type reads as 0, so its record goes out with xinfaId unset.
    if (const int learned = learnedXinFa(player, typeId)) record.xinfaId = learned;
    return record;
}

M_XinFa::XinFa activateXinfa(Player& player, std::int64_t typeId) {
    const XinFaTypeRow* type = config<XinFaTypeRow>().find(typeId);
    require(type, SystemError::argument);
    const XinFaRow* present = config<XinFaRow>().find(learnedXinFa(player, typeId));
    require(!present || present->nextId, XinFaError::maxLevel);
    // A type not yet learned starts at firstId; otherwise the present row's nextId is taken, which
    // the check above has shown to be set.
    const XinFaRow& next = config<XinFaRow>().at(present ? *present->nextId : type->firstId);
    // One complete task is enough. A row with an empty task list can't be learned here, since
    // any_of over nothing is false.
    require(std::any_of(next.tasks.begin(), next.tasks.end(), [&](int task) { return isTaskComplete(player, task); }),
            XinFaError::condNotEnough);
    learnXinFa(player, next.id);
    return recordOfXinfa(player, typeId);
}

}  // namespace

int learnedXinFa(Player& player, std::int64_t typeId) {
    const auto& learned = player.state<XinfaState>().learned;
    return learned.contains(typeId) ? learned.at(typeId) : 0;
}

void learnXinFa(Player& player, int xinfaId) {
    // The row itself tells its type, and the new id replaces the type's former one. Tasks aren't
    // checked here, so callers can set a row directly.
    player.state<XinfaState>().learned[config<XinFaRow>().at(xinfaId).typeId] = xinfaId;
    refreshLineup(player);
}

STANDIN_FEATURE(xinfa) {
    on(M_XinFa::reqXinFaList, [](Player& player) {
        M_XinFa::XinFaList reply;
        for (const XinFaTypeRow& type : config<XinFaTypeRow>()) reply.list.push_back(recordOfXinfa(player, type.id));
        return reply;
    });
    on(M_XinFa::reqActiveXinFa, activateXinfa);
}

}  // namespace cloudstep::standin
