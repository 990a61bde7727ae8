// The top battle's part of the shared result windows: both players, the running score of the match and the rewards
// of the player's stage.
#include "game/base/quality.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kEnemyDefaultQuality = 4;

}  // namespace

class UnitSanzhenrongWin : public View<> {
    void initWidget() override {
        const SanzhenrongModel& szr = model<SanzhenrongModel>();
        Text& self = text("txtSelfName");
        self.setString(model<RoleModel>().getName());
        self.setTextColor(QualityNoOutlineColor(model<RoleModel>().getRoleQuality()));
        const M_ThreeLineup::Enemy& enemy = *szr.getSZREnemyData().enemyData;
        Text& other = text("txtEnemyName");
        other.setString(*enemy.nickname);
        other.setTextColor(QualityNoOutlineColor(enemy.quality.orElse(kEnemyDefaultQuality)));
        text("txtScore")
            .setString(std::to_string(szr.getSZRCurBattleScore().mine) + ":" +
                       std::to_string(szr.getSZRCurBattleScore().enemy));
        const ThreeLineupLevelRow* stage = szr.getSZRStageData();
        child<RewardRow>("pnlRewards").setGoods(stage ? stage->rankReward : GoodsAmounts{});
    }
};

VIEW_CLASS(unit_sanzhenrong_win, UnitSanzhenrongWin, {.desc = "对决战果"})

}  // namespace cloudstep
