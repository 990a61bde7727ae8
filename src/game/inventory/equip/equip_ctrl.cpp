/*
 * Sends the three raising requests and hands each reply to the bag, which stores it and announces
 * the change. Pushes from the server go through the model instead. Popups and tips compare the
 * reply with the stored record, so they must run before the bag is updated.
 */
#include "game/inventory/equip/equip_ctrl.h"

#include "game/base/windows/equip_windows.h"
#include "game/inventory/equip/equip_tips.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

BagModel& bagEquipCtrl() {
    return model<BagModel>();
}

// Opens the popup of a new star, if the reply reaches one.
void showNewStar(const EquipData& reply, const Item& before) {
    const int group = config<GoodsRow>().at(before.goodsId).upstarId;
    const EquipUpStarRow* reached = EquipModel::getEquipStarConf(reply.starLv, group);
    // Only stage 0 counts as a new star; other stages, or a level with no row, open nothing.
    if (!reached || reached->stage != 0) return;
    viewMgr().showUI(pop_equip_wake_upgrade, {static_cast<int>(before.equipData.starLv), group, reached->starLv});
}

}  // namespace

void EquipCtrl::init() {
    addEvent(M_Equip::onSynData, [this](const M_Equip::DataPush& push) {
        for (const Item& patch : push.itemList) getModel().takePushedEquip(patch.itemId, patch.equipData);
    });
}

void EquipCtrl::strengthen(const M_Equip::StrengthenRequest& order) {
    request(M_Equip::strengthen, order, [itemId = *order.itemId](const EquipData& reply) {
        bagEquipCtrl().updateEquipInfo(itemId, reply, EquipOp::strengthen);
    });
}

void EquipCtrl::refine(const M_Equip::RefineRequest& feeding) {
    request(M_Equip::refine, feeding, [this, itemId = *feeding.itemId](const EquipData& reply) {
        // The comparison is with the level the page last showed, or 1 if none was set. After level
        // 4, a reply of 5 shows the tips, while a reply of 4 with more experience does not.
        const bool hasRisen = reply.refineLv > getModel().getOldRefineLv().value_or(1);
        if (hasRisen && bagEquipCtrl().ifExist(itemId)) equipRfnTips(itemId, reply);
        bagEquipCtrl().updateEquipInfo(itemId, reply, EquipOp::refine);
    });
}

void EquipCtrl::upStar(const M_Equip::UpStarRequest& order, Callback<> onAccepted) {
    request(M_Equip::upStar, order, [this, itemId = *order.itemId, onAccepted](const EquipData& reply) {
        onAccepted();
        // The piece may have left the bag by the time of the reply; then the popup and the tips
        // are skipped, though onAccepted has already run.
        if (const Item* before = bagEquipCtrl().getGoodsInfoByItemId(itemId)) {
            showNewStar(reply, *before);
            if (reply.starAttrs.has()) equipWakeTips(itemId, reply);
        }
        bagEquipCtrl().updateEquipInfo(itemId, reply, EquipOp::upStar);
    });
}

}  // namespace cloudstep
