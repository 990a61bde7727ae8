// The tower's part of the victory window: the stars of the fight, the multiplier, and the replay.
#include "game/battle/battle_ctrl.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

constexpr int kBloodyWinStarSound = 6046;
constexpr double kChimeGap = 0.15;

}  // namespace

class UnitBloodyWin : public View<> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        // The first star is not touched here. The other two are independent, so the third can show
        // without the second.
        image("imgStar2").setVisible(tower.keptAllFighters());
        image("imgStar3").setVisible(tower.keptHp());
        audio().playSound(kBloodyWinStarSound);
        if (tower.keptAllFighters()) timerAfter(kChimeGap, [] { audio().playSound(kBloodyWinStarSound); });
        // The delay stays at two gaps even when the second star is missing: the chimes then come
        // at 0 and 0.3, with a pause where the second would be.
        if (tower.keptHp()) timerAfter(2 * kChimeGap, [] { audio().playSound(kBloodyWinStarSound); });
        text("txtAtlas1").setString(tower.getWinStars());
        text("txtAtlas2").setString(tower.getSaveStarTimes());
        text("txtAttr").setString(tower.getLevelNumAttr());
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

VIEW_CLASS(unit_bloody_win, UnitBloodyWin, {.desc = "闯阵战果"})

}  // namespace cloudstep
