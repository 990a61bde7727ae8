// Quenches several levels at once. The server prices each count, and its answer settles the level reached.
#include <algorithm>

#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/quench_rules.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopOnceCL : public View<OneKeyQuenchArgs> {
    void initWidget() override {
        const GoodsId equipId = config<GoodsRow>().at(disciple().goodsId).equipId;
        child<ItemCell>("itemView").showGoods(equipId);
        showGoodsName(text("lbl_name"), equipId);
    }

    void initEventFunc() override {
        for (const auto& [name, step] :
             {std::pair("btn_lTen", -10), {"btn_less", -1}, {"btn_add", 1}, {"btn_aTen", 10}}) {
            onClick(name, [this, step = step] { changeCount(step); });
        }
        onClick("btn_cancel", [this] { close(); });
        onClick("btn_confirm", [this] {
            // Tells the forge to play its quench effect at once, before the request goes out, so
            // the effect does not wait for the server's answer.
            viewMgr().updateData(sys_exclusive_forge, PlayQuench{});
            ctrl<DiscipleCtrl>().oneKeyQuench(args().itemId, _count);
            close();
        });
    }

    // The opener's preview goes through the same checks as the later ones, so the window can close
    // again as soon as it is entered.
    void onEnter() override { take(args().preview); }

    // Three outcomes: a list with goods is shown, a list that is present but empty gives the
    // shortage tip and closes, and a reply with no list closes without a word.
    void take(const M_Disciple::OneKeyQuenchReply& preview) {
        if (!preview.goodsList.empty()) return show(preview);
        if (preview.goodsList.has()) viewMgr().showTip("淬炼物品不足");
        close();
    }

    const Item& disciple() const { return model<BagModel>().item(args().itemId); }

    void show(const M_Disciple::OneKeyQuenchReply& preview) {
        const std::int64_t level = disciple().discipleData.quenchLv;
        // A reply that names no level counts as one level up.
        const std::int64_t target = preview.quenchLv.orElse(level + 1);
        // The count comes from the answer and not from the request. At level 12, a target of 20
        // gives 8, even if 10 more were asked for.
        _count = static_cast<int>(target - level);
        text("lbl_curLv").setString(fillText("$1阶", level));
        text("lbl_nextLv").setString(fillText("$1阶", target));
        text("lbl_addLv").setString(_count);

        Widget& list = widget("pnlCosts");
        list.removeAllChildren();
        int number = 0;
        for (const GoodsAmount& cost : getOneKeyQuenchCosts(toAmounts(preview.goodsList))) {
            const Widget& line = widget("pnlCost").cloneInto(list);
            line.get<ItemCell>("costView").showGoods(cost.goodsId);
            Text& label = line.get<Text>("lbl_cost_");
            label.setString(fillText("$1/$2", cost.amount, model<BagModel>().getGoodsCountById(cost.goodsId)));
            // Renamed after the lookup, because the clone still carries the template's name until
            // then. The rows become lbl_cost_1, lbl_cost_2 and so on.
            label.setName(fillText("lbl_cost_$1", ++number));
        }
    }

    void changeCount(int step) {
        // From a count of 4, the step of -10 gives -6 and is raised to 1. The upper bound is the
        // top level itself, not the levels still left, so the reply decides how far the disciple
        // really gets.
        const int times = std::clamp(_count + step, 1, QuenchLadder::topLevel());
        ctrl<DiscipleCtrl>().getOneKeyQuenchInfo({.itemId = args().itemId, .times = times, .flag = step > 0 ? 1 : 0},
                                                 guard([this](const M_Disciple::OneKeyQuenchReply& preview) {
                                                     // The answer arrives later, when the window may no
                                                     // longer be on show; it is then dropped.
                                                     if (isShown()) take(preview);
                                                 }));
    }

    // Of the preview that is shown, so that a refused one cannot change what confirming spends.
    int _count = 1;
};

}  // namespace

VIEW_CLASS(pop_once_cl, PopOnceCL, {.desc = "一键淬炼", .file = "equip/pop_once_cl", .wtype = VC::POPUP})

}  // namespace cloudstep
