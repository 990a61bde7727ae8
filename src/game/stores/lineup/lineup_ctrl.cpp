/*
 * Sends the lineup's requests, writes accepted replies and server pushes into LineupModel, and
 * fires the events that follow from them. Equipment and daofa go through moveGear, which empties
 * the piece's old slot without waiting for the reply and puts it back on refusal; runes change the
 * model only once accepted. Events about something to be replaced are fired before the model
 * changes, so that their listeners still find the old state.
 */
#include "game/stores/lineup/lineup_ctrl.h"

#include "game/base/equip_const.h"
#include "game/base/guide.h"
#include "game/base/windows/lineup_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kLineupCtrlDaofaSound = 6047;
constexpr int kRuneSound = 6038;

ItemId wornAt(Gear gear, const M_Lineup::WearRequest& slot) {
    const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(slot.idx);
    return grid ? itemInSlot(slotsOf(gear, *grid), slot.equipIdx) : ItemId{};
}

// The other slot that holds the piece now, if any.
std::optional<M_Lineup::WearRequest> slotToLeave(Gear gear, const M_Lineup::WearRequest& wearing) {
    const std::optional<Wearer> wearer = findWearer(gear, wearing.itemId);
    // Has to be asked before the model takes the change: once the piece is in the target slot,
    // this answers that there is nothing to leave.
    if (!wearer || wornAt(gear, wearing) == wearing.itemId) return std::nullopt;
    return M_Lineup::WearRequest{.itemId = wearing.itemId, .idx = wearer->gridId, .equipIdx = wearer->slot};
}

M_Lineup::WearRequest emptied(M_Lineup::WearRequest slot) {
    slot.itemId = ItemId{};
    return slot;
}

bool isWeapon(ItemId itemId) {
    const Item* piece = model<BagModel>().getGoodsInfoByItemId(itemId);
    return piece && config<GoodsRow>().at(piece->goodsId).subType == EquipConst::Weapon;
}

}  // namespace

void LineupCtrl::init() {
    addEvent(M_Lineup::onSynemBtlOrder, [this](const M_Lineup::Order& order) {
        // An order push without `embtlOrder` is ignored whole, so the stored order stays and no
        // event is fired.
        if (!order.embtlOrder.has()) return;
        getModel().setEmbtlOrder(order);
        getModel().EVENT_ORDER_EDITED.fire();
    });
    addEvent(M_Lineup::onGridOpen, [this](LineupPlace place) {
        if (place) getModel().onGridOpen(place);
    });
    addEvent(M_Lineup::onSynAttrs, [this](const M_Lineup::GridPush& push) { getModel().onSynAttrs(push); });
    addEvent(M_Lineup::onSynData, [this](const M_Lineup::GridPush& push) { getModel().onSynData(push); });
}

void LineupCtrl::reqLineupGrids() {
    request(M_Lineup::reqLineupGrids, [this](const M_Lineup::Lineup& record) {
        getModel().setLst(record);
        getModel().EVENT_LINEUP_LOADED.fire();
    });
}

void LineupCtrl::repDisciple(const M_Lineup::PlaceRequest& placing) {
    request(M_Lineup::repDisciple, placing, [this, placing] {
        LineupModel& lineup = getModel();
        if (const LineupGrid* grid = lineup.getDiscipleDataFormIndex(placing.idx)) {
            // Fired ahead of changePlayer, while the grid still names the disciple about to be
            // replaced. An index without a grid skips the event, but the placing goes on.
            lineup.EVENT_WILL_PLACE_DISCIPLE.fire({grid->discItemId, placing.itemId});
        }
        lineup.changePlayer(placing);
        const LineupPlace place = lineup.placeOf(placing.idx);
        // A grid that has no place in the order makes the choice fall back to place 1.
        lineup.setNewChoose(place ? place : LineupPlace{1});
        lineup.EVENT_MEMBER_PLACED.fire();
        lineup.EVENT_ORDER_EDITED.fire();
    });
}

void LineupCtrl::repFateDisciple(const M_Lineup::FateRequest& placing) {
    // The old fate disciple is read when the request is sent, not when the reply arrives, and is
    // carried along in the callback.
    const Replacement change{getModel().getFateDataFormIndex(placing.idx), placing.itemId, true};
    request(M_Lineup::repFateDisciple, placing, [this, placing, change] {
        getModel().EVENT_WILL_PLACE_DISCIPLE.fire(change);
        getModel().setFateUpDa(placing);
        ctrl<RedDotCtrl>().updateView(sys_lineup);
    });
}

void LineupCtrl::replaceEquip(const M_Lineup::WearRequest& wearing) {
    const auto onWorn = [this, itemId = *wearing.itemId] {
        getModel().EVENT_GEAR_WORN.fire(Gear::equip);
        if (isWeapon(itemId)) guide().checkEquipStrongGuide();
    };
    moveGear(Gear::equip, wearing, guard(onWorn));
}

void LineupCtrl::replaceDaoFa(const M_Lineup::WearRequest& wearing) {
    moveGear(Gear::daofa, wearing, guard([this] {
                 getModel().EVENT_GEAR_WORN.fire(Gear::daofa);
                 audio().playSound(kLineupCtrlDaofaSound);
             }));
}

void LineupCtrl::replaceRune(const M_Lineup::WearRequest& wearing, Callback<> onWorn) {
    request(M_Lineup::replaceRune, wearing, [this, wearing, onWorn] {
        // The order matters: the old slot is looked up while the piece is still in it, then the
        // new slot is filled, and only then is the old one emptied. If the piece was in no other
        // slot, the last step is skipped.
        const auto left = slotToLeave(Gear::rune, wearing);
        fit(Gear::rune, wearing);
        if (left) changeGear(Gear::rune, emptied(*left));
        onWorn();
        getModel().EVENT_GEAR_WORN.fire(Gear::rune);
        audio().playSound(kRuneSound);
    });
}

void LineupCtrl::moveGear(Gear gear, const M_Lineup::WearRequest& wearing, Callback<> onWorn) {
    // Remembered before anything changes, since both the early emptying below and the way back on
    // refusal need it. A piece moved from grid 2 to grid 3 leaves grid 2 at once and appears in
    // grid 3 on acceptance.
    const auto left = slotToLeave(gear, wearing);
    const auto onAccepted = [this, gear, wearing, onWorn] {
        fit(gear, wearing);
        onWorn();
    };
    const auto onRefused = [this, gear, left](ErrorCode code) {
        showErrorMsg(code);
        // Other changes may have come in while the request was out. The piece goes back only if
        // its old slot is still empty and nobody wears it by now; otherwise the newer state
        // stands.
        if (left && !wornAt(gear, *left) && !findWearer(gear, left->itemId)) changeGear(gear, *left);
    };
    // Any gear but equip is sent as daofa, so runes must not come this way; replaceRune has its
    // own request.
    request(gear == Gear::equip ? M_Lineup::replaceEquip : M_Lineup::replaceDaoFa, wearing, onAccepted, onRefused);
    if (left) changeGear(gear, emptied(*left));
}

void LineupCtrl::fit(Gear gear, const M_Lineup::WearRequest& wearing) {
    // wornAt has to read the slot before changeGear overwrites it, so that the event names both
    // the outgoing and the incoming piece. The outgoing id is empty for a free slot.
    getModel().EVENT_WILL_FIT_GEAR.fire({wornAt(gear, wearing), wearing.itemId});
    changeGear(gear, wearing);
}

void LineupCtrl::changeGear(Gear gear, const M_Lineup::WearRequest& change) {
    switch (gear) {
        case Gear::equip: return getModel().changeEquip(change);
        case Gear::daofa: return getModel().changeDaoFa(change);
        case Gear::rune: return getModel().changeRunes(change);
    }
}

void LineupCtrl::replaceXinFa(const M_Lineup::XinFaRequest& change, std::string name, Callback<> onChanged) {
    request(M_Lineup::replaceXinFa, change, [this, change, name, onChanged](const M_Lineup::Order& reply) {
        // The model gets both the server's order and the change that was asked for. An empty
        // `name` only suppresses the tip; the event and `onChanged` follow either way.
        getModel().setUpReplaceXinFa(reply, change);
        if (!name.empty()) viewMgr().showTip(fillText("$1已卸下", name));
        getModel().EVENT_ORDER_EDITED.fire();
        onChanged();
    });
}

void LineupCtrl::swapOrder(const M_Lineup::MoveRequest& move, Callback<> onRefused) {
    request(
        M_Lineup::swapOrder, move,
        [this](const M_Lineup::Order& reply) {
            getModel().setEmbtlOrder(reply);
            // During a guide the new order is stored all the same, but the swap is not announced.
            if (!guide().getIsInGuide()) getModel().EVENT_ORDER_SWAPPED.fire();
        },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
        });
}

void LineupCtrl::swapXinFa(const M_Lineup::MoveRequest& exchange, bool isSaveResponseData, Callback<> onRefused) {
    request(
        M_Lineup::swapXinFa, exchange,
        [this, isSaveResponseData](const M_Lineup::Order& reply) {
            // When the reply is not to be saved, the model stays as it was, yet the update event
            // is still fired.
            if (isSaveResponseData) getModel().setSwappedXinFa(reply);
            getModel().EVENT_UPDATE_EMBTL_ORDER.fire();
        },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
        });
}

}  // namespace cloudstep
