/*
 * Opens each popup in a table and checks that its bottom button closes it, then that the frame's
 * close button does too. One player enters the game and opens the alliance's screen, and that
 * single session serves the whole table. A row's opener runs twice, once per button, since the
 * first tap has closed the popup, so an opener has to work again after its popup has gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/activities/limited/limited_windows.h"
#include "game/base/windows/guild_windows.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "game/social/guild_task/guild_task_windows.h"
#include "game/social/guild_tech/guild_tech_windows.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "pb/guild.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// One row of the table. The popup's name doubles as the path its buttons are looked up under, and
// the caption is compared whole, so the two spaces inside 确  定 count.
struct BottomButton {
    std::string_view popup;
    std::string_view caption;
    std::function<void()> open;
};

// Wraps a popup in a function that shows it on each call. The window and its arguments are
// captured by value, so a braced argument such as {.title = ...} outlives the row that wrote it.
template <class Args>
std::function<void()> opens(const Window<Args>& window, ArgsOf<Args> args = {}) {
    return [window, args] { viewMgr().showUI(window, args); };
}

// Each of these popups has a button of its own at the bottom beside the frame's close button, by the same name.
// Tapped, it closes the popup, as its caption says; the frame's button goes on closing it as well.
TEST(PopupButtonsJourney, TheBottomButtonOfEachPopupClosesIt) {
    Game game;
    standin::Player& self = game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.waitFor("sys_guild_info/lbl_name");
    // The alliance has just risen to level 2, which the upgrade popup tells.
    game.serve([&] { self.push(M_Guild::onSynGuildData, {.level = 2}); });
    const BottomButton cases[] = {
        {"pop_guild_upgrade", "确  定", opens(pop_guild_upgrade)},
        {"pop_guild_donate", "取  消", opens(pop_guild_donate)},
        {"pop_guild_condition", "取  消", opens(pop_guild_condition)},
        {"pop_guild_email", "取  消", opens(pop_guild_email)},
        {"pop_token_records", "关  闭", opens(pop_token_records)},
        {"pop_guild_effect_des", "关  闭", opens(pop_guild_effect_des)},
        {"pop_guild_task_detail", "关  闭", opens(pop_guild_task_detail)},
        {"pop_puppet_award", "关  闭", opens(pop_puppet_award)},
        {"pop_dongzheng_attr", "关  闭", opens(pop_dongzheng_attr)},
        {"pop_dongzheng_drop", "关  闭", opens(pop_dongzheng_drop)},
        {"pop_dongzheng_win", "确  定", opens(pop_dongzheng_win)},
        {"pop_guild_invite", "取  消", opens(pop_guild_invite)},
        {"pop_guild_dts", "关  闭", opens(pop_guild_dts, {.lines = {"道盟升到了2级"}})},
        {"pop_guild_leader", "关  闭", opens(pop_guild_leader)},
        {"pop_guild_job_other", "关  闭", opens(pop_guild_job_other)},
        {"pop_guild_job_own", "关  闭", opens(pop_guild_job_own)},
        {"pop_guild_change_info", "取  消", opens(pop_guild_change_info, {.title = "道盟公告"})},
        {"pop_guild_create", "取  消", opens(pop_guild_create)},
        {"pop_guild_open_red", "关  闭", opens(pop_guild_open_red)},
        {"pop_set_red", "取  消", opens(pop_set_red)},
        {"pop_daomeng_red", "关  闭", opens(pop_daomeng_red)},
        {"pop_get_redvalue", "关  闭", opens(pop_get_redvalue)},
        {"pop_mibao_main", "关  闭", opens(pop_mibao_main)},
        {"pop_mibao_open", "关  闭",
         [&] {
             viewMgr().showUI(pop_mibao_main);
             game.tap("pop_mibao_main/pnlSlot1");
         }},
        {"pop_guild_invitation", "关  闭", opens(pop_guild_invitation)},
        {"pop_xiqi_yield", "确  定", opens(pop_xiqi_yield)},
        {"pop_login_choice", "取  消", opens(pop_login_choice)},
    };
    for (const auto& [popup, caption, open] : cases) {
        // A failed EXPECT does not end the loop, so the trace tells which row it came from.
        SCOPED_TRACE(popup);
        for (const char* button : {"btnClose", "btnFrameClose"}) {
            open();
            const std::string target = fmt::format("{}/{}", popup, button);
            game.waitFor(target);
            // As a player taps, once the popup has grown to its size: the slowest opening takes half a second.
            game.wait(0.6);
            // Only the bottom button has a caption to compare.
            if (button == std::string_view("btnClose")) {
                EXPECT_EQ(game.textOf(target), caption);
            }
            game.tap(target);
            // The popup must be gone before the next open(), or the second pass could find the
            // first popup's button.
            game.waitForGone(popup, 1);
        }
        // pop_mibao_open is reached through pop_mibao_main, and the wait above asks only about the
        // former, so what is left is closed before the next case.
        viewMgr().closePopView();
    }
}

}  // namespace
}  // namespace cloudstep
