// The one-key assistant on the stand-in runs each play through the feature that owns it. A feature registers its
// play from its STANDIN_FEATURE: the play runs as that feature's own handler would, spends and refuses alike, and
// tells what it did:
//
//     addAidePlay(AideType::Zhengtu, [](Player& player, const M_Role::Scheme& record) {
//         return aideRows(AideType::Zhengtu, swept, goods);
//     });
//
// A refusal ends that play alone: its row carries the code and the run goes on with the next play.
#pragma once

#include <functional>
#include <vector>

#include "game/aide/plays/aide_config.h"
#include "game/base/goods.h"
#include "pb/role.h"
#include "standin/feature.h"

namespace cloudstep::standin {

using AidePlayRun = std::function<std::vector<M_Role::XZSRow>(Player&, const M_Role::Scheme& record)>;
void addAidePlay(AideType play, AidePlayRun run);
// What a claim play has waiting, shown on its record (the alliance task and city-defence rewards).
void addAidePending(AideType play, std::function<GoodsAmounts(Player&)> pending);

// Fills in what a play's record shows of what its feature keeps (the travel play's plan). Answers whether there is
// any; a play without a record gets one only then.
void addAideRecordFill(AideType play, std::function<bool(Player&, M_Role::Scheme& record)> fill);

// A daily-task play: the role's daily task of one of those conditions is done by the feature's own handler (`act`)
// and claimed, its reward the play's goods. `canAct` tells whether the role holds what `act` needs; when it does not,
// the play refuses with `notMet`. A task claimed already today is reported done without acting.
struct AideDailyTask {
    std::vector<int> condIds;
    ErrorCode notMet;
    std::function<bool(Player&)> canAct;
    std::function<void(Player&)> act;
};
void addAideDailyTask(AideType play, AideDailyTask task);

// Whether the check passes, rather than refuses: for what a record shows as waiting.
bool wouldAccept(const std::function<void()>& check);

// The one row of a play that ran `times` times and gained those goods.
std::vector<M_Role::XZSRow> aideRows(AideType play, Amount times, const GoodsAmounts& goods, int sudId = 0);

}  // namespace cloudstep::standin
