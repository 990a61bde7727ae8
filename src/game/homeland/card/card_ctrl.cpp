/*
 * Turns each forge action into a server request and applies the answer to the card model. The
 * model changes only in success callbacks, and its events then tell the badges and screens. Where
 * a popup follows, it opens after the model has changed, so it finds the new state. A melt leaves
 * the model alone and hands its result to the caller.
 */
#include "game/homeland/card/card_ctrl.h"

#include "game/base/windows/bag_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/card/card_windows.h"
#include "pb/errors/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void CardCtrl::getCompoundData() {
    request(M_Card::getCompoundData, [this](const M_Card::ForgeData& data) { getModel().setCompoundData(data); });
}

void CardCtrl::searchCard(int count, Callback<> settled) {
    request(
        M_Card::searchCard, count,
        [this, settled](const M_Card::DrawResult& reply) {
            // Runs first because an empty draw returns early below, and the caller must still
            // learn that the answer came.
            if (settled) settled();
            std::vector<Goods> drawn = reply.goodsList.orElse({});
            sortDrawResult(drawn);
            // Marks are set from the sorted draw, so cards without a goods row, already dropped,
            // get none.
            getModel().addNewCard(drawn);
            if (drawn.empty()) return;
            viewMgr().showUI(pop_card_draw, {.goodsList = toAmounts(drawn)});
        },
        [settled](ErrorCode code) {
            if (settled) settled();
            // Too few goods opens the popup for getting xuanjing in place of the error message.
            if (code == GameError::goodsNotEnough) {
                viewMgr().showUI(pop_qyvalue_get, {.goodsId = CardConst::kXuanjing});
                return;
            }
            showErrorMsg(code);
        });
}

void CardCtrl::refine(const std::vector<M_Card::MeltEntry>& refineList, Callback<M_Card::RefineResult> onMelted,
                      Callback<> settled) {
    M_Card::Refine body;
    body.refineList = refineList;
    request(
        M_Card::refine, body,
        [settled, onMelted](const M_Card::RefineResult& reply) {
            if (settled) settled();
            onMelted(CardModel::meltShown(reply));
        },
        [settled](ErrorCode code) {
            if (settled) settled();
            showErrorMsg(code);
        });
}

void CardCtrl::compound(GoodsId compoundId, Amount count) {
    request(M_Card::compound, {.compoundId = compoundId, .count = count},
            [this](const CardJob& job) { getModel().onCompound(job); });
}

void CardCtrl::compoundSpeed(std::int64_t idx) {
    request(M_Card::compoundSpeed, idx, [this] { getModel().speedUp(); });
}

void CardCtrl::getCard(std::int64_t idx) {
    request(M_Card::getCard, idx, [this] {
        // compoundSuc empties the slot and returns what it held in one step; an empty slot gives
        // no popup.
        if (const std::optional<GoodsAmount> made = getModel().compoundSuc())
            viewMgr().showUI(pop_card_shou_get, *made);
    });
}

void CardCtrl::stoveLvUp() {
    request(M_Card::stoveLvUp, [this] {
        getModel().stoveLvUp();
        viewMgr().showUI(pop_card_stoveup_tip);
    });
}

void CardCtrl::getSellGoodsList() {
    request(M_Card::getSellGoodsList, [this](const M_Card::SellList& reply) {
        getModel().setCardShopData(reply);
        viewMgr().showUI(pop_card_shop);
    });
}

void CardCtrl::buyGoods(const CardShopEntry& entry) {
    // Id and count are copied out now because the callback runs later, when a new shop list may
    // have replaced the entry.
    const GoodsId goodsId = entry.goodsId.orElse(GoodsId{});
    const std::optional<int> position = getModel().getGoodeIndex(goodsId);
    if (!position) return;
    const Amount count = entry.count.orElse(1);
    request(M_Card::buyGoods, *position, [this, goodsId, count] {
        getModel().buySuc(goodsId);
        viewMgr().showUI(pop_tips_goods, {.goodsId = goodsId, .amount = count});
    });
}

}  // namespace cloudstep
