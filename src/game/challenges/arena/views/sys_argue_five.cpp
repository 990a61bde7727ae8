// What five sweeps of one opponent brought, fight by fight; leaving shows a held level-up and then the extra rewards.
#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/challenges/arena/argue_model.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kFiveRewardSlots = 3;

// The rows are made once, from results the model already holds, and nothing here refreshes them
// later. What follows the sweep hangs on destroy, so it runs when the window goes and not on the
// button's click.
class SysArgueFive : public View<> {
    void initWidget() override {
        ArgueModel& arena = model<ArgueModel>();
        const ArgueTarget& enemy = arena.getFastResultEnemy();
        text("lbl_enemy").setString(*enemy.roleName);
        text("lbl_enemy").setTextColor(getColorByQuality(*enemy.quality));
        auto& list = child<ListView>("ListView_1");
        list.removeAllItems();
        const std::vector<ArgueResult>& results = arena.getFastResultLs();
        for (size_t fight = 0; fight < results.size(); ++fight) {
            fillRow(list.pushBackClone(widget("pnl_model")), results[fight], static_cast<int>(fight) + 1);
        }
    }

    void initEventFunc() override {
        onClick("btn_finish", [this] { close(); });
    }

    static void fillRow(Widget& row, const ArgueResult& result, int number) {
        // A clone takes over the template's visibility, so the row is shown explicitly.
        row.setVisible(true);
        row.get<Text>("atls_times").setString(number);
        for (int slot = 1; slot <= kFiveRewardSlots; ++slot) {
            // Slots count from 1 and the rewards from 0: with two rewards, slots 1 and 2 are
            // filled and slot 3 is hidden. Rewards past the third are not shown.
            const bool shown = slot <= std::ssize(result.chalRewars);
            Widget& icon = row.get(fillText("lbl_icon$1", slot));
            icon.getParent()->setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& reward = result.chalRewars[static_cast<size_t>(slot - 1)];
            // The widget must be an Image in the layout, whatever its name says: the cast is not
            // checked.
            static_cast<Image&>(icon).loadTexture(iconMgr::getGoodsSmallIconPath(reward.goodsId));
            row.get<Text>(fillText("lbl_num$1", slot)).setString(reward.amount);
        }
        // Only the first drop gets a cell; a fight without drops leaves the panel as it is.
        if (!result.dropRewards.empty()) {
            Widget& drop = row.get("pnlDrop");
            auto& cell = drop.add<ItemCell>();
            cell.show(result.dropRewards.front());
            cell.showGoodsName({.fontSize = 24, .size = Size{200, 30}});
            cell.setPosition(drop.getContentSize().at({0.5F, 0.62F}));
        }
        row.get("img_win").setVisible(result.won());
        row.get("img_fail").setVisible(!result.won());
    }

    void destroy() override {
        // Called ahead of the extra rewards, so that a held level-up is dealt with first.
        model<RoleModel>().isShowUpgardeView();
        const GoodsAmounts extra = model<ArgueModel>().getFastArgueAwardExtraAct();
        // One kind of goods gets the single tip, two or more get the list, and none opens no
        // window.
        if (extra.size() == 1) {
            viewMgr().showUI(pop_tips_goods, {.goodsId = extra.front().goodsId, .amount = extra.front().amount});
        } else if (!extra.empty()) {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = extra});
        }
    }
};

}  // namespace

VIEW_CLASS(sys_argue_five, SysArgueFive, {.desc = "斗法扫荡", .wtype = VC::SYSTEM})

}  // namespace cloudstep
