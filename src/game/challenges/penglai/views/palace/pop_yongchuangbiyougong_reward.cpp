// The palace's damage rewards: one for each share of the boss's health taken, claimed one by one or all at once.
#include "game/challenges/penglai/palace_rules.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {

// Lists the palace's damage rewards from the controller's reward info and sends the claims. Each
// reload hides the claim-all button, works out the boss's health left and sets the list; a row
// that can be claimed brings the button back as it is filled. Claiming one reward reloads the list
// in place, while claiming all closes the popup. Both kinds of claim share one press lock.
class PopYongchuangbiyougongReward : public View<> {
    void initWidget() override {
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell")},
                     [this](TableViewCell& row, const palace::RewardRow& reward, int) { fill(row, reward); });
        reload();
    }

    void initEventFunc() override {
        onClick("btnAutoGet", [this] {
            if (!_claiming.take()) return;
            ctrl<PenglaixianyuCtrl>().seqReward_biYouGong({.type = 1}, guard([this] { close(); }));
        });
    }

    // Without reward info the list is empty and the boss counts as unhurt. The health must be set
    // before the list, because fill compares each row with it.
    void reload() {
        widget("btnAutoGet").setVisible(false);
        const M_QingLongGuan::RewardInfo* info = ctrl<PenglaixianyuCtrl>().getModel().getRewardInfo_biYouGong();
        _left = info ? palace::healthLeft(info->enemyHPRatio) : palace::kFullHealth;
        _list.set(info ? palace::rewardRows(*info) : std::vector<palace::RewardRow>{});
    }

    // A row is in one of three states: claimed shows the stamp and no button, reached shows a live
    // button, and not yet reached shows a disabled one.
    void fill(TableViewCell& row, const palace::RewardRow& reward) {
        const QinglongHurtRewardRow& hurt = *reward.row;
        row.text("lblPercent").setString(palace::percentText(hurt.hurtProportion));
        auto& cell = row.get<ItemCell>("cell");
        if (const std::optional<GoodsAmount> goods = palace::rewardFor(hurt, model<RoleModel>().getLv())) {
            cell.show(*goods);
            cell.showGoodsName();
        } else {
            cell.clear();
        }
        const bool reached = palace::isReached(hurt, _left);
        Button& get = row.button("btnGet");
        get.setVisible(!reward.claimed);
        get.setEnabled(reached && !reward.claimed);
        get.setTitleText(reward.claimed ? "已领取" : "领  取");
        row.widget("imgRewarded").setVisible(reward.claimed);
        if (reached && !reward.claimed) widget("btnAutoGet").setVisible(true);
        // The id is copied into the handler, so the tap does not depend on the reward reference,
        // which ends with this call.
        onClick(get, [this, id = hurt.id] {
            if (!_claiming.take()) return;
            ctrl<PenglaixianyuCtrl>().seqReward_biYouGong({.type = 2, .id = id}, guard([this] { reload(); }));
        });
    }

    ListOf<palace::RewardRow> _list;
    std::int64_t _left = palace::kFullHealth;
    // A second tap while a claim is on its way sends nothing.
    PressLock _claiming{*this, "claim", 1};
};

VIEW_CLASS(pop_yongchuangbiyougong_reward, PopYongchuangbiyougongReward,
           {.desc = "碧游宫伤害奖励", .file = "penglai/pop_yongchuangbiyougong_reward", .wtype = VC::POPUP})

}  // namespace cloudstep
