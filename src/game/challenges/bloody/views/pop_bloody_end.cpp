// The summary of a finished run: the stages cleared and the stars won, the best of the day, the forecast rank and
// the enemies that stood at the end.
#include "engine/widgets/loading_bar.h"
#include "game/base/quality.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "runtime/text_format.h"

namespace cloudstep {

class PopBloodyEnd : public View<> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        text("txtRankDes1").setString(fillText("预测今日排名：$1 ", tower.getLocalRank()));
        const std::optional<int> saved = tower.getSaveLevelId();
        const int cleared = saved ? std::max(0, BloodyModel::getStageIdx(*saved) - 1) : 0;
        text("txtDes1").setString(fillText("通关$1$2关,得 ★ $3", saved ? BloodyModel::getChapterName(*saved) : "",
                                           cleared, tower.getTotalStars()));
        const std::optional<int> best = tower.getLastTopLvId();
        text("txtDes2").setString(fillText("历史最高:$1$2关, ★ $3", best ? BloodyModel::getChapterName(*best) : "",
                                           best ? BloodyModel::getStageIdx(*best) : 0, tower.getLastStarNum()));
        Widget& monsters = widget("pnlGood1");
        for (const M_ShiJueZhen::EnemyHp& enemy : tower.getBattleResult().enemyHp) {
            const int monster = static_cast<int>(*enemy.confId);
            const int quality = BloodyModel::getMonsterQuality(monster);
            Widget& cell = widget("pnlMonster").cloneInto(monsters);
            cell.setVisible(true);
            image(cell, "imgHead").loadTexture(BloodyModel::getMasterIcon(monster));
            Text& name = text(cell, "txtName");
            name.setString(BloodyModel::getMasterName(monster));
            name.setTextColor(QualityNoOutlineColor(quality));
            child<LoadingBar>(cell, "loadGoodBar").setPercent(static_cast<double>(enemy.leftHPRate.orElse(0)));
        }
    }

    void initEventFunc() override {
        onClick("btnRank", [] { viewMgr().showUI(pop_bloody_yesterday_rank); });
    }

    // The run is over: the day's discount is offered on the way out.
    void destroy() override { bloody::offerDiscount(); }
};

VIEW_CLASS(pop_bloody_end, PopBloodyEnd, {.desc = "闯阵结束", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
