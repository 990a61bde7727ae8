// The forge's quench page: five slots for stones, and a preview of what they would bring and cost.
#include "engine/widgets/loading_bar.h"
#include "game/base/res_type.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/cost_line.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/exclusive/exclusive_tips.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/quench_rules.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Both the click handler and redraw ask for the system here, so the button's visibility and its
// open check concern the same one.
SystemId oneKeySystemExclusiveCl() {
    return systemOf("btn_one", sys_exclusive_equip);
}

// Only the first stone kind is looked up for sources, so the list of kinds must not be empty.
void showStoneSources() {
    viewMgr().showUI(pop_item_approach, {.goodsId = getQuenchStoneKinds().at(0)});
}

// Holds the chosen stones in _slots, packed from the front and no more than kQuenchSlots of them.
// Adding or removing stones ends in showBottom, which works out the whole preview again from
// _slots and the item's record. Nothing is spent until quench sends the request, and reset empties
// the slots once ExclusiveQuenched arrives.
class UnitExclusiveCl : public View<ForgeEntry> {
    void initWidget() override {
        reset();
        playAnimation("animation");
    }

    void initEventFunc() override {
        for (size_t index = 0; index < kQuenchSlots; ++index) onClick(slot(index), [this, index] { tapSlot(index); });
        onClick("btnAuto", [this] { fillSlots(); });
        onClick("btnCl", [this] { quench(); });
        onClick("btn_one", [this] {
            if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystemExclusiveCl())) return;
            ctrl<DiscipleCtrl>().openOneKeyQuench(args().itemId);
        });

        onUpdate<ExclusiveQuenched>([this] { reset(); });
        // The stones picked in the popup are appended to those already in the slots and do not
        // replace them, so the list should hold only additions.
        addModelEvent(model<EquipModel>().EVENT_UPDATE_SELECT_CL, [this](const Stones& chosen) { addStones(chosen); });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(model<BagModel>().EVENT_USE_UP_LEVEL_ITEM, [this](const UpLevelItemUsed& used) {
            if (used.useType != FastUseType::equipZS) return;
            // The level gained is the record's level less the one last shown: 12 now against 9
            // shown gives 3. The exchange must come before the update below, because reset
            // overwrites _shownLevel as well.
            const std::int64_t level = args().data().quenchLv;
            exclusiveClTips(level - std::exchange(_shownLevel, level));
            viewMgr().updateData(sys_exclusive_forge, ExclusiveQuenched{});
        });
    }

    // Slots count from 0 in the code and from 1 in the layout: slot(0) is pnlItem1.
    Widget& slot(size_t index) { return widget(fillText("pnlItem$1", index + 1)); }
    QuenchLadder ladder() const { return {args().goodsId, args().isLeaders()}; }
    Stones stonesLeft() const { return stonesWithout(EquipModel::getClExpsList(), _slots); }

    QuenchPreview preview() const {
        // Computed afresh on each call, so it matches the slots as they stand at that moment.
        return ladder().preview(args().data().quenchLv, args().data().quenchExp, expOfStones(_slots));
    }

    void redraw() override { widget("btn_one").setVisible(model<OpenModel>().isVisibleBtn(oneKeySystemExclusiveCl())); }

    void reset() {
        const DiscipleData& data = args().data();
        _slots.clear();
        _shownLevel = data.quenchLv;
        showExclusiveAttrs(widget("pnlAfter"), "lbl_",
                           DiscipleModel::getExclusiveAllAttr(data.quenchLv, data.recastLv, args().equipId));
        showBottom();
    }

    void showBottom() {
        for (size_t index = 0; index < kQuenchSlots; ++index) {
            auto& cell = slot(index).get<ItemCell>("itemView");
            // Stones fill from the left. With two in _slots, the first two cells show and the rest
            // are hidden.
            cell.setVisible(index < _slots.size());
            if (cell.isVisible()) cell.showGoods(_slots[index]);
        }
        const DiscipleData& data = args().data();
        // Exp counts the stones not yet spent, while need is for the present level alone, so the
        // label may read 350/100 when several levels would be gained.
        const Amount exp = data.quenchExp + expOfStones(_slots);
        const Amount need = ladder().need(data.quenchLv);
        text("lbl_level").setString(fillText("$1级", *data.quenchLv));
        text("lbl_exp").setString(fillText("$1/$2", exp, need));
        // The comparison comes before the division, so a need of 0 gives a full bar instead of a
        // division by zero.
        child<LoadingBar>("barExp").setPercent(exp >= need ? 100 : exp * 100 / need);

        const QuenchPreview gain = preview();
        text("lbl_upgradeLv").setString(fillText("+$1", gain.levels));
        text("lbl_upgradeLv").setVisible(gain.levels != 0);
        child<CostLine>("lbl_price").setCost({ResType::SILBER, gain.price});
        showIncreases(data.quenchLv, gain.levels);
    }

    void showIncreases(std::int64_t level, int gained) {
        const Widget& panel = widget("pnlAfter");
        // Starts from the attributes at the previewed level and takes away those at the present
        // one: 140 after against 100 now leaves 40. With no level gained the differences are 0 and
        // the marks are hidden.
        ExclusiveAttrs increases = DiscipleModel::getClAttrLst(level + gained, args().equipId);
        for (const auto& [attrType, value] : DiscipleModel::getClAttrLst(level, args().equipId)) {
            increases[attrType] -= value;
            for (const char* prefix : {"imgUp_", "lblUp_"}) {
                if (Widget* mark = findAttrWidget(panel, prefix, attrType)) mark->setVisible(gained > 0);
            }
        }
        showExclusiveAttrs(panel, "lblUp_", increases);
    }

    void addStones(const Stones& stones) {
        // The subtraction is unsigned and relies on _slots never exceeding kQuenchSlots. With
        // three slots filled and four stones offered, only the first two are taken; the others are
        // dropped without a message.
        const size_t taken = std::min(stones.size(), kQuenchSlots - _slots.size());
        _slots.insert(_slots.end(), stones.begin(), stones.begin() + taken);
        showBottom();
    }

    void fillSlots() {
        const Stones left = stonesLeft();
        left.empty() ? showStoneSources() : addStones(left);
    }

    void tapSlot(size_t index) {
        if (index < _slots.size()) {
            // Erasing moves later stones one place left, so no gap opens between filled slots and
            // the index test above stays valid.
            _slots.erase(_slots.begin() + index);
            showBottom();
        } else if (stonesLeft().empty()) {
            showStoneSources();
        } else {
            viewMgr().showUI(pop_cl_goods_select,
                             {.countList = _slots, .hasExe = ladder().need(args().data().quenchLv)});
        }
    }

    void quench() {
        if (_slots.empty()) return viewMgr().showTip("没有添加淬炼材料");
        // The preview is read while the stones are still in _slots and the record is still the old
        // one, since both feed the expected number of levels.
        ctrl<DiscipleCtrl>().exclusiveQuench({.itemId = args().itemId, .goodsList = toGoods(groupStones(_slots))},
                                             preview().levels);
        viewMgr().updateData(sys_exclusive_forge, PlayQuench{});
    }

    Stones _slots;
    // The quench level last put on the page, kept because the record may change before the gain is
    // announced.
    std::int64_t _shownLevel = 0;
};

}  // namespace

VIEW_CLASS(unit_exclusive_cl, UnitExclusiveCl, {.desc = "淬炼", .file = "equip/unit_exclusive_cl"})

}  // namespace cloudstep
