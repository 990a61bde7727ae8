// The fate screen's list page: the six fate slots, how many fates are lit, what they add and the fate tier's bonus.
#include <algorithm>

#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/yuanfen_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/lineup/fate_windows.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The order matters: the entries fill txtAttr1 to txtAttr3 in turn.
constexpr std::array<int, 3> kYuanfenShownAttrs{204, 205, 206};
constexpr int kTierLines = 4;

// One name serves as the slot's widget, its red dot key and the key of its system, so the three
// have to stay in step.
std::string slotName(int slot) {
    return fmt::format("pnlYF{}", slot);
}

SystemId slotSystem(int slot) {
    return systemOf(slotName(slot), "sys_lineup");
}

// The level a slot opens at: that of its system, 1 when it has none.
int slotOpenLevel(int slot) {
    return OpenModel::getSystemOpenLv(slotSystem(slot)).value_or(1);
}

// Null covers two cases: a slot with no item id, and an id for which the bag finds nothing.
// Callers treat both as an empty slot.
const Item* fateSlotDisciple(int slot) {
    const ItemId itemId = model<LineupModel>().getFateDataFormIndex(FateSlot(slot));
    return itemId ? model<BagModel>().getGoodsInfoByItemId(itemId) : nullptr;
}

// The lowest tenth of the fate slots' levels; an empty slot is 0.
int reachedTier() {
    // Starting from the largest int lets the first slot set the value. The division drops the
    // remainder, so levels 42, 37 and 55 give 4, 3 and 5, and the lowest, 3, counts. A single
    // empty slot brings the result to 0.
    int tier = std::numeric_limits<int>::max();
    for (int slot = 1; slot <= LineupConst::kFateSlotCount; ++slot) {
        const Item* disciple = fateSlotDisciple(slot);
        tier = std::min<int>(tier, disciple ? static_cast<int>(disciple->discipleData.level / 10) : 0);
    }
    return tier;
}

class UnitYuanFen : public View<FatePageArgs> {
    void initWidget() override {
        for (int slot = 1; slot <= LineupConst::kFateSlotCount; ++slot) {
            // A slot without a red dot id under its key simply gets no dot.
            if (const auto id = redDots().getRedDotIdByKey("sys_yuanfen", slotName(slot))) {
                addRedDot(widget(slotName(slot)), *id);
            }
        }
    }

    void initEventFunc() override {
        for (int slot = 1; slot <= LineupConst::kFateSlotCount; ++slot) {
            Widget& place = widget(slotName(slot));
            onClick(place, [slot] { tapSlot(slot); });
            // The cell answers taps on a filled slot, while tapSlot opens the picker for an empty
            // one. The disciple is looked up at the time of the tap, since the slot may have
            // changed after this handler was set.
            child<ItemCell>(place, "itemView").setTouchHandler(guard([slot] {
                if (const Item* disciple = fateSlotDisciple(slot))
                    viewMgr().showUI(pop_lineup_yuanfen_tips, {.YFindex = FateSlot(slot), .itemId = disciple->itemId});
            }));
        }
        onClick("btnDetail", [this] {
            // The type has to be set before the update is sent, because the fate screen reads it
            // from the model when it replaces this page.
            model<YuanFenModel>().setViewTyped(FatePage::detail);
            viewMgr().updateData(sys_yuanfen, FateSelectView{args().index});
        });
        onClick("btnClose", [] { viewMgr().closeUI(sys_yuanfen); });
        // Slots depend on the lineup, on opened systems and on the items in the bag, so a change
        // in any of these redraws the whole page.
        refreshOn(model<LineupModel>().EVENT_CHANGE_YUANFEN, model<OpenModel>().EVENT_SYSTEM_OPEN,
                  model<BagModel>().EVENT_BAG_INFO_CHANGED, model<LineupModel>().EVENT_LINEUP_LOADED);
    }

    static void tapSlot(int slot) {
        // The lock is tested before emptiness, so a closed slot tells its level and does not open
        // the picker. A filled slot does nothing here.
        if (!model<OpenModel>().isVisibleBtn(slotSystem(slot))) {
            return viewMgr().showTip(fillText("$1级开启", slotOpenLevel(slot)));
        }
        if (!fateSlotDisciple(slot)) viewMgr().showUI(pop_lineup_add, {.fateSlot = FateSlot(slot)});
    }

    void redraw() override {
        drawSlots();
        drawCounts();
        drawTier();
        drawMarks();
    }

    void drawSlots() {
        for (int slot = 1; slot <= LineupConst::kFateSlotCount; ++slot) {
            Widget& place = widget(slotName(slot));
            const bool open = model<OpenModel>().isVisibleBtn(slotSystem(slot));
            const Item* disciple = fateSlotDisciple(slot);
            // The plus invites a pick, so it needs a slot that is both open and empty. A closed
            // slot shows its opening level instead.
            widget(place, "imgPlus").setVisible(open && !disciple);
            text(place, "txtOpen").setVisible(!open);
            text(place, "txtOpen").setString(fillText("$1级开启", slotOpenLevel(slot)));
            auto& cell = child<ItemCell>(place, "itemView");
            cell.setVisible(disciple);
            text(place, "txtName").setVisible(disciple);
            // Cell and name are already hidden at this point, so what they held before can stay in
            // them unseen.
            if (!disciple) continue;
            cell.showItem(disciple->itemId);
            showGoodsName(text(place, "txtName"), disciple->goodsId);
        }
    }

    void drawCounts() {
        int lit = 0;
        // The count runs over the fate lists of all members, the leader included, and leaves out
        // fates that are not among disciples. A fate listed by two members counts twice.
        for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) {
            lit += static_cast<int>(std::count_if(grid->fateList.begin(), grid->fateList.end(),
                                                  [](int fateId) { return YuanFenModel::isFateDisciple(fateId); }));
        }
        text("txtFateNum").setString(fillText("$1个", lit));
        text("txtPower").setString(numberText(model<RoleModel>().getNowFightPoint()));
        const AttrSums sums = YuanFenModel::getYuanFenAddAttr();
        for (size_t at = 0; at < kYuanfenShownAttrs.size(); ++at) {
            const auto sum = sums.find(kYuanfenShownAttrs[at]);
            // Sums are kept in hundredths of a percent: 1250 shows as 12.5. An attribute that no
            // fate adds to is missing from the map and shows as 0.
            const double value = sum == sums.end() ? 0 : static_cast<double>(sum->second) / 100;
            text(fmt::format("txtAttr{}", at + 1)).setString(fillText("+$1$2", numberText(value), "%"));
        }
    }

    void drawTier() {
        // The tier needs all the slots filled, so the panel waits for the last slot's system to
        // open and a placeholder stands in until then.
        const bool shown = model<OpenModel>().isVisibleBtn(slotSystem(LineupConst::kFateSlotCount));
        widget("pnlTier").setVisible(shown);
        widget("pnlTierHolder").setVisible(!shown);
        const auto& tiers = YuanFenModel::getFateLevelConf();
        const int last = static_cast<int>(tiers.size());
        if (!shown || last == 0) return;
        int tier = reachedTier();
        const bool topped = tier >= last;
        // Holding the tier one below the last keeps tier + 1 a valid key. With 5 tiers, a reached
        // tier of 7 becomes 4: the right side shows tier 5, and the left side is hidden as there
        // is nothing to climb to.
        tier = std::min(tier, last - 1);
        widget("pnlTierLeft").setVisible(!topped);
        widget("imgTierArrow").setVisible(!topped);
        text("txtTierLeft").setString(fillText("所有助缘道友等级$1级", tier * 10));
        text("txtTierRight").setString(fillText("所有助缘道友等级$1级", (tier + 1) * 10));
        drawTierLines("txtRight", &tiers.at(tier + 1).addAttrs);
        // Tier 0 has no bonus of its own, so null is passed and the left lines are hidden.
        drawTierLines("txtLeft", tier >= 1 ? &tiers.at(tier).addAttrs : nullptr);
    }

    // Lines beyond the list are hidden, or they would keep the text of an earlier tier. Attributes
    // after the fourth do not show.
    void drawTierLines(std::string_view prefix, const std::vector<AttrPair>* attrs) {
        for (int line = 1; line <= kTierLines; ++line) {
            Text& label = text(fmt::format("{}{}", prefix, line));
            const bool shown = attrs && line <= std::ssize(*attrs);
            label.setVisible(shown);
            if (shown) {
                const AttrPair& attr = (*attrs)[line - 1];
                label.setString(fillText("$1+$2", getAttrName(attr.attrType), attr.attrValue));
            }
        }
    }

    // The slots whose disciples light a fate of the one shown.
    void drawMarks() {
        // A set, since several fates may name the same goods. It stays empty when the place has no
        // member, and then the marks of all slots go out.
        std::set<GoodsId> partners;
        if (const Item* shown = discipleAt(args().index)) {
            const int quality = static_cast<int>(shown->discipleData.quality);
            for (const int fateId : getGoodfate(shown->goodsId, quality)) {
                // A fate the member could have but has not lit marks no slot.
                if (!model<LineupModel>().IsActivityYuanFen(shown->itemId, fateId)) continue;
                for (const GoodsId item : YuanFenModel::getfateItem(fateId)) partners.insert(item);
            }
        }
        for (int slot = 1; slot <= LineupConst::kFateSlotCount; ++slot) {
            const Item* disciple = fateSlotDisciple(slot);
            // The match is by goods id and not by item, because fates name goods. Setting the mark
            // both ways clears those left from the last redraw.
            widget(widget(slotName(slot)), "imgSelect").setVisible(disciple && partners.contains(disciple->goodsId));
        }
    }
};

}  // namespace

VIEW_CLASS(unit_yuanfen, UnitYuanFen, {.desc = "缘分"})

}  // namespace cloudstep
