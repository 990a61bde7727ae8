// The moral value of each hall and the alliance's reward targets, claimed one by one or all at once.
#include "engine/widgets/text.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lists the targets with their progress and sends claims through the controller, one target at a
// time or all together. Both kinds of claim share the _claim lock, so while it is held a second
// tap on any of these buttons sends nothing. The reward event then redraws the hall values and the
// targets from the model.
class PopXiQiReward : public View<> {
    void initWidget() override {
        _targets.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnl_model"), .interval = 3},
                        [this](TableViewCell& row, const MoralTarget& target, int) { fillRow(row, target); });
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnOneKey", [this] {
            // Checked before the lock is taken, so a refused tap does not hold up a claim that
            // follows.
            if (!model<XiQiModel>().isCanOneKey()) return viewMgr().showTip("上仙，道义值不足，不能领取奖励");
            if (_claim.take()) ctrl<XiQiCtrl>().oneKeyMoralReward();
        });
        refreshOn(model<XiQiModel>().EVENT_GET_REWARD);
    }

    void redraw() override {
        const XiQiModel& city = model<XiQiModel>();
        // Halls are numbered from 1 to 4, matching the labels txtValue1 to txtValue4.
        for (int hall = 1; hall <= 4; ++hall) {
            text(fillText("txtValue$1", hall)).setString(numberText(city.getBranchMorals(hall)));
        }
        _targets.set(city.getRewardConf(), true);
    }

    void fillRow(TableViewCell& row, const MoralTarget& target) {
        // The row is dereferenced directly, so each target in the list has to carry one.
        const GuardCityRewardRow& conf = *target.row;
        row.get<ItemCell>("pnlGood").show({conf.goodsId, conf.count});
        const GoodsRow& goods = config<GoodsRow>().at(conf.goodsId);
        Text& name = row.text("txtName1");
        name.setString(goods.name);
        name.setTextColor(getColorByQuality(goods.quality));
        // Type 1 asks for a total of the whole alliance; any other type asks each hall to reach
        // the value.
        row.text("txtSumValue")
            .setString(
                fillText(conf.type == 1 ? "道盟总道义值达到$1可领取" : "各堂道义值均达到到$1可领取", conf.moralVal));
        row.text("txtProgress").setString(fillText("$1/$2", target.value, conf.moralVal));
        Widget& claim = row.widget("btnGetR1");
        // Three looks: a claimed target swaps its button for the mark, a claimable one has a lit
        // button that takes touches, and any other keeps the button dim and dead.
        claim.setVisible(target.state != MoralTarget::claimed);
        claim.setBright(target.state == MoralTarget::claimable);
        claim.setTouchEnabled(target.state == MoralTarget::claimable);
        row.widget("imgGone").setVisible(target.state == MoralTarget::claimed);
        // Copied by value because the handler runs long after the references of this call have
        // ended.
        const int id = conf.id;
        onClick(claim, [this, id] {
            if (_claim.take()) ctrl<XiQiCtrl>().reqMoralReward(id);
        });
    }

    ListOf<MoralTarget> _targets;
    PressLock _claim{*this, "claim", 1};
};

}  // namespace

VIEW_CLASS(pop_xiqi_reward, PopXiQiReward, {.desc = "道义奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
