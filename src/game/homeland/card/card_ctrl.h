// The card forge's traffic with the server: the forge record at the load, draws, melting, the compound slot and its
// speed-up and collect, the stove level and the card shop.
#pragma once

#include <vector>

#include "game/base/ctrl_base.h"
#include "game/homeland/card/card_model.h"

namespace cloudstep {

class CardCtrl : public Ctrl<CardModel> {
public:
    void getCompoundData();
    // One card or five; `settled` runs once the server has answered, either way.
    void searchCard(int count, Callback<> settled = {});
    // `settled` runs once the server has answered, either way.
    // `settled` runs on any answer, before `onMelted` takes the result of a melt.
    void refine(const std::vector<M_Card::MeltEntry>& refineList, Callback<M_Card::RefineResult> onMelted,
                Callback<> settled = {});
    void compound(GoodsId compoundId, Amount count);
    void compoundSpeed(std::int64_t idx);
    void getCard(std::int64_t idx);
    void stoveLvUp();
    void getSellGoodsList();
    void buyGoods(const CardShopEntry& entry);
};

}  // namespace cloudstep
