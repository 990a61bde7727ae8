// The disciples that may train in an empty slot of the fairy lotus; those of a kind already training are hidden
// while the box is ticked.
#include "engine/widgets/check_box.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets the player choose a disciple to train in the slot given by the arguments. The candidates
// are copied from the bag once into _all; refill then picks those to show by the state of the box
// and the kinds now training, and runs again at each change of the box. Pressing a row's button
// leads to pick, which checks the disciple, sends the training request, has the homeland read
// again and closes the window.
constexpr int kFairyDiscipleAidPlace = 7;

// A copy of the few values a row and pick need, so that neither depends on the bag's item
// afterwards. Levels are those at opening.
struct FairyDiscipleCandidate {
    ItemId itemId;
    GoodsId goodsId;
    std::int64_t level = 1;
    std::int64_t refineLv = 0;
};

class SysFairyDisciple : public View<FairyDiscipleArgs> {
    void initWidget() override {
        // Collected without regard to level or kind: the kind is filtered in refill, the level is
        // tested in pick.
        for (const Item* item : XuanJingModel::getFairyDisciple()) {
            _all.push_back({.itemId = *item->itemId,
                            .goodsId = *item->goodsId,
                            .level = item->discipleData->level.orElse(1),
                            .refineLv = item->discipleData->refineLv.orElse(0)});
        }
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const FairyDiscipleCandidate& one, int) { fill(row, one); });
        // Must precede the first refill, which reads the box; the window thus opens with the kinds
        // already training hidden.
        child<CheckBox>("checkBox").setSelected(true);
        refill();
    }

    void initEventFunc() override {
        child<CheckBox>("checkBox").onEvent(guard([this](bool) { refill(); }));
    }

    // Always starts from the full _all, so unticking the box brings back what was hidden before.
    void refill() {
        const bool hide = child<CheckBox>("checkBox").isSelected();
        std::vector<GoodsId> training;
        // No training list is treated as an empty one, and then nothing is hidden.
        for (const M_Homeland::TrainSlot& slot :
             model<XuanJingModel>().gettrainList().value_or(std::vector<M_Homeland::TrainSlot>{})) {
            // A slot without a disciple has an empty item id and must not add its goods id to the
            // kinds in training.
            if (*slot.discItemId) training.push_back(*slot.goodsId);
        }
        std::vector<FairyDiscipleCandidate> shown;
        for (const FairyDiscipleCandidate& one : _all) {
            // Compared by goods id, not item id: if one of two disciples of the same kind is
            // training, the other is hidden as well.
            if (hide && std::ranges::find(training, one.goodsId) != training.end()) continue;
            shown.push_back(one);
        }
        // Tested before the rows are moved into the list on the next line.
        widget("pnlNull").setVisible(shown.empty());
        _rows.set(std::move(shown));
    }

    void fill(TableViewCell& row, const FairyDiscipleCandidate& one) {
        Widget& icon = row.widget("pnlIcon");
        // The row may have been filled before, with another disciple's icon.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = one.goodsId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.text("txtName1");
        name.setString(getGoodsName(one.goodsId));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(one.goodsId)));
        row.text("txtDJNum1").setString(fillText("Lv.$1", one.level));
        row.text("txtSoulName").setString(fillText("炼魂$1", one.refineLv));
        const bool battle = DiscipleModel::getDiscipleIsBattle(one.itemId);
        row.widget("imgState1").setVisible(battle);
        if (battle) {
            const auto place = model<LineupModel>().getDiscipleIndexFormItemId(one.itemId);
            // Place 7 is the aid place; another place, or none found, reads as fighting.
            row.text("txtState").setString(place && place->place.value() == kFairyDiscipleAidPlace ? "援助" : "出战");
        }
        row.widget("imgState2").setVisible(static_cast<bool>(DiscipleModel::getDiscipleIsFate(one.itemId)));
        // Takes a copy of the candidate, not the reference, because refill may replace the rows
        // before the button is pressed.
        row.widget("btnAdd").setClickFunc(guard([this, one] { pick(one); }));
    }

    void pick(const FairyDiscipleCandidate& one) {
        // Taken before anything else, so that a quick second press cannot send the request twice.
        if (!_pickLock.take()) return;
        XuanJingModel& homeland = model<XuanJingModel>();
        // Equal levels are refused too: with the role at 50, a disciple at 49 passes and one at 50
        // does not. A disciple for whom isFairyDisciple holds is turned away as well, which
        // matters when the box is unticked.
        if (one.level >= model<RoleModel>().getLv() || homeland.isFairyDisciple(one.itemId)) {
            viewMgr().showTip("道友等级不能高于上仙等级");
            return;
        }
        // The training request goes out before the homeland is asked for, so that the data read
        // back can already include the new disciple.
        ctrl<XuanJingCtrl>().reqFairyTrain(one.itemId, args().index);
        ctrl<XuanJingCtrl>().reqHomelandData(HomelandKind::playAnimFairy);
        // Leaves the slot's index in the model, where it outlives this window.
        homeland.setFairyDiscipleIndex(args().index);
        close();
    }

    std::vector<FairyDiscipleCandidate> _all;
    ListOf<FairyDiscipleCandidate> _rows;
    PressLock _pickLock{*this, "pickLock", 0};
};

}  // namespace

VIEW_CLASS(sys_fairy_disciple, SysFairyDisciple, {.desc = "选择修炼道友", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
