/*
 * Sends the requests that raise a daofa and writes the replies into the bag's records through
 * updateDaofaInfo. A reply to reqItemsStre is first parked in _dunwu, so that a screen can animate
 * before the record changes, and finishDunwu() hands the parked data on. Pushed data and later
 * dunwu replies call finishDunwu() before their own update, so older parked data cannot overwrite
 * newer data.
 */
#include "game/inventory/daofa/daofa_ctrl.h"

#include <utility>

#include "game/inventory/daofa/daofa_tips.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kDunwuSound = 6020;

BagModel& bagDaofaCtrl() {
    return model<BagModel>();
}

}  // namespace

void DaofaCtrl::init() {
    addEvent(M_DaoFa::onSynData, [this](const M_DaoFa::DataPush& push) {
        if (push.itemList.empty() || !bagDaofaCtrl().ifExist(push.itemList.front().itemId)) return;
        // The tip shows the difference between the record and the push, so a parked reply must go
        // in before it and the push itself after it.
        finishDunwu();
        const Item& patch = push.itemList.front();
        daofaStreTips(bagDaofaCtrl().item(patch.itemId).daofaData, patch.daofaData);
        bagDaofaCtrl().updateDaofaInfo(patch.itemId, patch.daofaData, DaofaOp::dunwu);
    });
    viewMgr().EVENT_WILL_CLOSE.subscribe(guard([this](std::string_view window) {
        if (window == sys_daofa_strong_main.name) finishDunwu();
    }));
    viewMgr().EVENT_SWITCH_VIEW.subscribe(guard([this] {
        if (!viewMgr().findShowUI(sys_daofa_strong_main)) finishDunwu();
    }));
}

void DaofaCtrl::getStreInfo(const M_DaoFa::OneKeyRequest& asked) {
    request(M_DaoFa::getStreInfo, asked, [this](const M_DaoFa::StreInfo& info) { getModel().updateKeyStreInfo(info); });
}

void DaofaCtrl::reqOneKeyStre(ItemId itemId, int times) {
    request(M_DaoFa::reqOneKeyStre, {.itemId = itemId, .times = times}, [this, itemId](const DaofaData& reply) {
        finishDunwu();
        audio().playSound(kDunwuSound);
        bagDaofaCtrl().updateDaofaInfo(itemId, reply, DaofaOp::dunwu);
        viewMgr().showTip("道法顿悟成功");
    });
}

void DaofaCtrl::reqItemsStre(ItemId itemId, const std::vector<ItemId>& deductList, Callback<DaofaDunwu> onResult) {
    request(M_DaoFa::reqItemsStre, {.itemId = itemId, .deductList = deductList},
            [this, itemId, onResult](const DaofaData& reply) {
                finishDunwu();
                const DaofaDunwu dunwu{itemId, reply};
                _dunwu = dunwu;
                // Cleared before the callback, so that just a holdDunwu() made during this
                // `onResult` call keeps the data parked.
                _isDunwuHeld = false;
                contain("dunwu", [&] { onResult(dunwu); });
                if (!_isDunwuHeld) finishDunwu();
            });
}

void DaofaCtrl::finishDunwu() {
    // _dunwu is emptied before the update, so a nested or repeated call finds nothing and the
    // record is written once.
    const std::optional<DaofaDunwu> dunwu = std::exchange(_dunwu, std::nullopt);
    if (dunwu) bagDaofaCtrl().updateDaofaInfo(dunwu->itemId, dunwu->newData, DaofaOp::dunwu);
}

void DaofaCtrl::daoFaRefine(ItemId itemId, Callback<DaofaJingyan> onRefined) {
    const auto onReply = [itemId, onRefined](const DaofaData& reply) {
        onRefined({itemId, reply});
        bagDaofaCtrl().updateDaofaInfo(itemId, reply, DaofaOp::jingyan);
    };
    // A failure makes the refine button touchable again; after a success this code leaves the flag
    // alone.
    request(M_DaoFa::daoFaRefine, itemId, onReply, [this](ErrorCode code) {
        showErrorMsg(code);
        getModel().setRefineBtnTouchable(true);
    });
}

}  // namespace cloudstep
