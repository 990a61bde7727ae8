/*
 * Works out what the qiling board shows from the lineup, the config and the server's data,
 * changing none of them. getQilingOwners names the disciples whose challenges come first, and
 * orderChallenges matches them to rows and moves the beaten ones back. A qiling counts as beaten
 * through its disciple's id, not through the id of the challenge.
 */
#include "game/roster/exclusive/qiling/qiling_rules.h"

#include <algorithm>

#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"

namespace cloudstep {

std::vector<QilingOwner> getQilingOwners() {
    const BagModel& bag = model<BagModel>();
    const LineupModel& lineup = model<LineupModel>();
    std::vector<QilingOwner> owners;
    for (const LineupGrid* grid : lineup.getDiscipleList()) {
        owners.push_back({bag.getDiscipleGoodsIdByItemId(grid->discItemId), grid->discItemId});
    }
    for (const ItemId itemId : lineup.getLst().fateLineupList) {
        // The item id is left empty here, and so a win over this qiling doesn't reopen the forge.
        if (itemId) owners.push_back({bag.getDiscipleGoodsIdByItemId(itemId)});
    }
    return owners;
}

std::vector<QilingChallenge> orderChallenges(std::vector<const QilingChallengeRow*> rows,
                                             const std::vector<QilingOwner>& owners, const M_QiLing::QilingData& data) {
    std::vector<QilingChallenge> order;
    for (const QilingOwner& owner : owners) {
        const auto own = std::find_if(rows.begin(), rows.end(),
                                      [&](const QilingChallengeRow* row) { return row->disciple == owner.goodsId; });
        if (own == rows.end()) continue;
        order.push_back({(*own)->id, owner.discItemId});
        // Taking the row out keeps it from being listed again, by a second owner of the same kind
        // or by the loop over the rest.
        rows.erase(own);
    }
    for (const QilingChallengeRow* row : rows) order.push_back({row->id});
    const auto beaten = std::stable_partition(order.begin(), order.end(), [&](const QilingChallenge& challenge) {
        return !isQilingBeaten(challenge.ID, data);
    });
    // Turns round only the beaten part: with B and D beaten, A B C D is first split into A C B D
    // and then becomes A C D B.
    std::reverse(beaten, order.end());
    return order;
}

bool isQilingBeaten(int challengeId, const M_QiLing::QilingData& data) {
    const GoodsId disciple = config<QilingChallengeRow>().at(challengeId).disciple;
    return std::count(data.discipleIds.begin(), data.discipleIds.end(), disciple) > 0;
}

QilingBox getQilingBox(int boxId, const M_QiLing::QilingData& data) {
    const bool isReached = data.score >= config<QilingRewardRow>().at(boxId).needScore;
    return {boxId, isReached, isReached && std::count(data.gotReward.begin(), data.gotReward.end(), boxId) > 0};
}

float getScoreReach(std::int64_t score, const std::vector<ScoreMark>& marks) {
    ScoreMark passed;
    for (const ScoreMark& mark : marks) {
        if (score < mark.needScore) {
            // A score that just equals the last mark stops here and gets that mark's own position;
            // a score of 0 gets 0.
            if (score <= passed.needScore) break;
            // Goes evenly between two marks: from 100 at position 50 to 200 at position 150, a
            // score of 150 reaches 50 + 100 * 50 / 100 = 100. Marks must come in rising order of
            // needScore. Past the last one, the reach stays at its position.
            return passed.position +
                   (mark.position - passed.position) * (score - passed.needScore) / (mark.needScore - passed.needScore);
        }
        passed = mark;
    }
    return passed.position;
}

}  // namespace cloudstep
