// The order of the qiling challenges, and the state of the score bar and its boxes.
#pragma once

#include <vector>

#include "game/base/qiling_config.h"
#include "game/base/windows/qiling_windows.h"

namespace cloudstep {

// A disciple of the lineup. One in a fate slot has no item id here.
struct QilingOwner {
    GoodsId goodsId;
    ItemId discItemId = {};
};

// Those of the grids, then those of the fate slots.
std::vector<QilingOwner> getQilingOwners();
// The owners' challenges first, then the rest in table order, and the beaten ones last.
std::vector<QilingChallenge> orderChallenges(std::vector<const QilingChallengeRow*> rows,
                                             const std::vector<QilingOwner>& owners, const M_QiLing::QilingData& data);
bool isQilingBeaten(int challengeId, const M_QiLing::QilingData& data);

QilingBox getQilingBox(int boxId, const M_QiLing::QilingData& data);

// A box on the score bar.
struct ScoreMark {
    std::int64_t needScore = 0;
    float position = 0;
};
// How far along the bar the score reaches: it passes each mark exactly at that mark's score.
float getScoreReach(std::int64_t score, const std::vector<ScoreMark>& marks);

}  // namespace cloudstep
