// The fragment raids' traffic: the login load, searches one by one or many at once, compounding, taking or
// re-randomising a compounded daofa, robs in a battle or five at once, the robbers' list, and the two pushes.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/challenges/canzhang/canzhang_model.h"

namespace cloudstep {

class CanZhangCtrl : public Ctrl<CanZhangModel> {
public:
    void init();

    void getLackChapterInfo();
    // One search. The search popup gives the seek item, whose use the results then mention.
    void reqSeekLackChapter(const M_LackChapter::Search& body, GoodsId daofaId, GoodsId seekItem = {});
    void oneKeySearchCZh(const M_LackChapter::Search& body);
    void reqDaoFaCompound(GoodsId daofaId);
    void reqRerandom(const M_LackChapter::Rerandom& body);
    // `position` counts from 1 in the last robbers' list.
    void challenge(std::int64_t position, const PlayerData& opponent);
    void fastChallenge(std::int64_t position);
    void reqLootList(GoodsId fragment);

    static GoodsId seekGoods();
    static GoodsAmount lackChapterCost();

private:
    // A refused rob: short of energy, the seek item is offered; otherwise the refusal is shown.
    void checkLin(ErrorCode code);
    void afterPlayback();
};

}  // namespace cloudstep
