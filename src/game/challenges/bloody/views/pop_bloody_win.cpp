// The quick victory of a skipped tower fight: the stage, the hit points kept, the stars and their multiplier.
#include "game/battle/battle_ctrl.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "runtime/text_format.h"

namespace cloudstep {

class PopBloodyWin : public View<> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        const std::optional<int> saved = tower.getSaveLevelId();
        text("lblTile").setString(fillText("第$1关", saved ? BloodyModel::getStageIdx(*saved) : 0));
        // A result without a ratio is shown as 10 percent.
        text("txtDes").setString(fillText("我方剩余血量:$1$2", tower.getBattleResult().leftHPRatio.orElse(10), "%"));
        // The second and third star each follow their own condition, so the third can show without
        // the second.
        image("imgStar2").setVisible(tower.keptAllFighters());
        image("imgStar3").setVisible(tower.keptHp());
        const int stars = tower.getWinStars();
        image("imgIcon").loadTexture(stars == 3 ? "res/csbimages/bloody/shijuezhen_0044.png"
                                                : "res/csbimages/bloody/shijuezhen_0045.png");
        // Three stars with a multiplier of 2 read "3x2"; the product is not worked out here.
        text("txtStarNum").setString(fillText("$1x$2", stars, tower.getSaveStarTimes()));
    }

    void initEventFunc() override {
        onClick("pnlTouch", [this] { close(); });
        onClick("btnClose1", [this] { close(); });
    }

    // Both ways of closing only call close(); the cached battle view is closed here, so it happens
    // once whichever was tapped.
    void destroy() override { ctrl<BattleCtrl>().closeCacheView(); }
};

VIEW_CLASS(pop_bloody_win, PopBloodyWin, {.desc = "闯阵胜利", .wtype = VC::POPUP})

}  // namespace cloudstep
