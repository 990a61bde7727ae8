/*
 * Plays the campaign as a player would, by taps on named widgets with waits between them. winLevel
 * chains the steps: it opens a level, starts and skips the battle, taps the result away and ends
 * on the stage map. waitPastStories clears the popups that may come between.
 */
#include "support/game/campaign_steps.h"

#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "platform/fault.h"
#include "runtime/text_format.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {

void waitPastStories(Game& game, std::string_view target) {
    game.waitUntil([&] {
        for (const std::string_view window : {"pop_story_view", "pop_system_open"}) {
            ViewBase* shown = viewMgr().findShowPopUI(window);
            if (!shown || window == target) continue;
            // Marks the popup as asked for, since one that goes in a frame with a tap would else
            // be reported as closed unseen.
            game.expect(window);
            viewMgr().closeUI(shown->getUiName());
        }
        return game.isShown(target);
    });
    game.waitFor(target, 0);
}

void openChapter(Game& game, int chapter) {
    if (!game.isShown("sys_fuben")) game.tap("win_botton/btnJiangHu");
    game.tap(fillText("sys_fuben/btnChapter$1", chapter));
    game.waitFor("sys_fuben_info/btnItem1");
}

void openLevel(Game& game, int level) {
    game.wait(1);  // The newest level drops into place.
    game.tap(fillText("sys_fuben_info/btnItem$1", level));
}

void skipBattle(Game& game) {
    waitPastStories(game, "sys_battle");
    game.wait(2);
    ctrl<BattleCtrl>().skipBattle();
}

void skipBattleLost(Game& game) {
    game.waitFor("sys_battle");
    BattleResult result = model<ResultModel>().getSaveData();
    // Only ret changes; the rest of the saved result stays, and it is stored before the skip.
    result.ret = static_cast<int>(BATTLE_RESULT::LOSE);
    model<ResultModel>().setSaveData(std::move(result));
    skipBattle(game);
}

void tapUntilGone(Game& game, std::string_view window) {
    constexpr int kMostTaps = 30;
    for (int taps = 0; game.isShown(window); ++taps) {
        // With 0.4 seconds before each of the 30 taps, the window has about 12 seconds to go.
        if (taps == kMostTaps) fail("{} does not close: {}", window, game.describeScreen());
        game.wait(0.4);
        // It may close during the wait, and a tap then would land on what lies beneath.
        if (!game.isShown(window)) break;
        // Each tap is meant for it.
        game.expect(window);
        game.tapAt({display().cx, 60});
    }
}

void tapAway(Game& game, std::string_view window) {
    waitPastStories(game, window);
    tapUntilGone(game, window);
}

void winLevel(Game& game, int level) {
    openLevel(game, level);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    waitPastStories(game, "sys_fuben_info");
}

}  // namespace cloudstep
