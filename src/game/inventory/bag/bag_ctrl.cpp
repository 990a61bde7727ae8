/*
 * Carries the bag's requests to the server and its replies and pushes into BagModel. Composing
 * takes the longest path: compound() sends the request, showCompounded() picks an effect or an
 * event, and the popup with the gains comes last. For equipment chips, EquipModel is told at
 * several points on the way, so that its cells can be touched again once the result is shown or
 * the request is refused.
 */
#include "game/inventory/bag/bag_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/inventory/equip/equip_model.h"
#include "pb/errors/bag.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void allowNextChipCompound() {
    model<EquipModel>().setCellBtnTouchable(true);
    model<EquipModel>().updateCompoundChip();
}

}  // namespace

void BagCtrl::init() {
    addEvent(M_Bag::onSynItems, [this](const M_Bag::BagInfo& push) { getModel().updateBagInfo(push); });
}

int BagCtrl::getAllBagInfo() {
    for (const BagType bag : BagConst::kLoadedBags) reqGetBagInfo(bag);
    return BagConst::kLoadedBags.size();
}

void BagCtrl::reqGetBagInfo(BagType bag) {
    request(M_Bag::getBagInfo, bag, [this](const M_Bag::BagInfo& reply) { getModel().setBagInfo(reply); });
}

void BagCtrl::compound(const M_Bag::CompoundRequest& chips, GoodsId chip) {
    const BagType bag = chips.bagType;
    // The bag type is copied out beforehand, so the callbacks do not depend on the request.
    const auto onCompounded = [this, bag, chip] {
        if (bag == BagType::EQUIP_CHIP) model<EquipModel>().updateCompoundChip();
        // A `chip` without a row in the table ends the path here, with no effect and no popup.
        if (const GoodsRow* row = config<GoodsRow>().find(chip)) showCompounded(bag, *row);
    };
    request(M_Bag::compound, chips, onCompounded, [bag](ErrorCode code) {
        showErrorMsg(code);
        if (bag == BagType::EQUIP_CHIP) allowNextChipCompound();
    });
}

void BagCtrl::showCompounded(BagType bag, const GoodsRow& chip) {
    const GoodsAmount made{chip.compound, chip.compdCount};
    const Callback<> showMade = guard([bag, made] {
        showGoodsGained(GoodsAmounts{made});
        if (bag == BagType::EQUIP_CHIP) allowNextChipCompound();
    });
    // Souls and equipment chips play an effect, which receives the popup as its callback. The
    // effect number is one below the quality, so quality 4 gives 3.
    if (bag == BagType::SOUL || bag == BagType::EQUIP_CHIP)
        return viewMgr().showCompoundEffect(chip.quality - 1, showMade);
    // The listeners and this method share one callback. A listener that wants to show the gains
    // later takes it and leaves the shared one empty; if it is still set after the event, it runs
    // here. The exchange empties it before the call, so it cannot run a second time.
    const auto showGains = std::make_shared<Callback<>>(showMade);
    getModel().EVENT_CHIPS_COMPOUNDED.fire({bag, made, showGains});
    if (*showGains) std::exchange(*showGains, {})();
}

void BagCtrl::useItems(const M_Bag::UseRequest& use, Callback<M_Bag::UseReply> onUsed, GoodsId goodsId) {
    if (!onUsed) onUsed = [](const M_Bag::UseReply& reply) { showGoodsGained(reply.goodsList); };
    request(M_Bag::useItems, use, onUsed, [goodsId](ErrorCode code) {
        const GoodsRow* row = config<GoodsRow>().find(goodsId);
        // Only a refusal over the level, for goods found in the table, gets the tip with the level
        // needed; other cases show the general error.
        if (code != BagError::levelNotEnouhg || !row) return showErrorMsg(code);
        viewMgr().showTip(fmt::format("上仙达到{}级后可使用该道具", row->useLevel));
    });
}

void BagCtrl::sellItems(const M_Bag::UseRequest& sale, Callback<> onSold) {
    request(M_Bag::sell, sale, onSold);
}

void BagCtrl::useUpLevelItem(const M_Bag::UpLevelRequest& use, FastUseType useType) {
    // The model hears of the use only after the server has accepted it, together with the original
    // request and the use type.
    request(M_Bag::useUpLevelItem, use, [this, use, useType] { getModel().useUpLevelItem({use, useType}); });
}

bool BagCtrl::useBatchItems(GoodsId goodsId, UseType useType, ItemId itemId) {
    // A zero id or goods that the role does not hold open nothing, and the false result lets the
    // caller react.
    if (!goodsId || getModel().getGoodsCountById(goodsId) <= 0) return false;
    viewMgr().showUI(pop_bag_item_use, {.goodsId = goodsId, .uiType = useType, .itemId = itemId});
    return true;
}

}  // namespace cloudstep
