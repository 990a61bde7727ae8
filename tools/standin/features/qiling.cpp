// Whose qiling a role has beaten. It is kept as the client gets it: `player.state<M_QiLing::QilingData>()`.
#include "pb/qiling.h"

#include <algorithm>

#include "game/roster/exclusive/qiling/qiling_rules.h"
#include "pb/disciple.h"
#include "pb/errors/qiling.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"

namespace cloudstep::standin {
namespace {

constexpr int kScorePerWin = 10;
constexpr int kSceneId = 3017;

// It fights alone, in its owner's shape.
reportmaker::Fighter qilingOf(GoodsId disciple) {
    // The second figure given to monster() grows with the owner's quality: quality 4 makes it 10 +
    // 5 * 4 = 30.
    const int quality = config<GoodsRow>().at(disciple).quality;
    reportmaker::Fighter qiling = monster(static_cast<int>(disciple.value()), 10 + 5 * quality, 2);
    qiling.type = UNIT_CONF_TYPE::DISCIPLE;
    qiling.hp *= 3;
    return qiling;
}

// The piece of the owner in the lineup starts at the first level of both works.
void awaken(Player& player, GoodsId goodsId) {
    for (Item* disciple : itemsIn(player, BagType::DISCIPLE)) {
        // A copy of the disciple outside the lineup is left alone. With no copy in the lineup
        // nothing is awakened, while the win and its reward stand.
        if (disciple->goodsId != goodsId || !isInLineup(player, disciple->itemId)) continue;
        DiscipleData& data = disciple->discipleData;
        // Only the fields that change, with the id to find the piece by. std::max raises a level
        // of 0 to 1 and leaves a level of 3 at 3, so a piece already trained loses nothing.
        const DiscipleData patch{.itemId = disciple->itemId,
                                 .isNew = false,
                                 .recastLv = std::max<std::int64_t>(data.recastLv, 1),
                                 .quenchLv = std::max<std::int64_t>(data.quenchLv, 1)};
        // The same patch goes into the kept data and to the client, so both hold the same levels.
        // discipleChanged comes last because it is handed the piece with its new levels.
        data.merge(patch);
        player.push(M_Disciple::onSynData, {.list = std::vector{patch}});
        discipleChanged(player, *disciple);
    }
}

M_QiLing::ChallengeReply challengeQiling(Player& player, int challengeId) {
    auto& data = player.state<M_QiLing::QilingData>();
    const QilingChallengeRow* row = config<QilingChallengeRow>().find(challengeId);
    require(row, SystemError::argument);
    // Both checks stand before the spend, so a wrong id or a qiling already beaten costs nothing.
    require(!isQilingBeaten(challengeId, data), QiLingError::levelPass);
    // Paid before the fight and not given back here after a loss.
    spend(player, row->costItem);
    const reportmaker::Outcome outcome = fightMonsters(player, {qilingOf(row->disciple)}, kSceneId);
    if (outcome.report.battleResult == BATTLE_RESULT::WIN) {
        data.discipleIds.push_back(row->disciple);
        data.score += kScorePerWin;
        grant(player, row->winReward);
        awaken(player, row->disciple);
    }
    return {.report = recordOf(outcome), .ret = retOf(outcome)};
}

void claimBox(Player& player, int boxId) {
    auto& data = player.state<M_QiLing::QilingData>();
    require(config<QilingRewardRow>().has(boxId), SystemError::argument);
    const QilingBox box = getQilingBox(boxId, data);
    require(box.isFinish, QiLingError::scoreEnough);
    require(!box.isComplete, QiLingError::notFinish);
    // Noted before the grant. The box is judged from this data, so the claim has to be kept in it
    // for a second one to be refused.
    data.gotReward.push_back(boxId);
    grant(player, config<QilingRewardRow>().at(boxId).reward);
}

}  // namespace

STANDIN_FEATURE(qiling) {
    on(M_QiLing::getData, [](const Player& player) { return player.state<M_QiLing::QilingData>(); });
    on(M_QiLing::challengeQL,
       [](Player& player, std::int64_t id) { return challengeQiling(player, static_cast<int>(id)); });
    on(M_QiLing::reqReward, [](Player& player, std::int64_t id) { claimBox(player, static_cast<int>(id)); });
}

}  // namespace cloudstep::standin
