/*
 * Searches for fragments, robs other players of them and avoids being robbed, all from the
 * sys_canzhang view. Every window opened on the way is closed before the next step, as the
 * following tap is meant for that view again. One robbery is lost, one is done five times over and
 * one is won, so that each of their results is seen.
 */
#include "engine/widgets/page_view.h"
#include "game/base/res_type.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/canzhang/canzhang_model.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// A fragment's slot on the page in view.
std::string slot(Tour& tour, int number) {
    // The path depends on the page in view, so it is worked out afresh for each tap. The index
    // counts from 0 and the page names from 1: on the first page, number 4 gives
    // sys_canzhang/pnlPage1/pnlCanZhang4/btnSlot. The cast is to a reference, so a node of another
    // type throws.
    const auto& pages = dynamic_cast<const PageView&>(tour.waitFor("sys_canzhang/pvDaofa"));
    return fmt::format("sys_canzhang/pnlPage{}/pnlCanZhang{}/btnSlot", pages.getCurrentPageIndex() + 1, number);
}

}  // namespace

TOUR(canzhang) {
    tour.enter("veteran");
    tour.tap("sys_main/btnCanZhang");
    tour.stop(sys_canzhang, {}, 2);
    tour.tap("sys_canzhang/btnGet");
    tour.stop(sys_canzhang, "pending", 2.5);
    tour.tap("sys_canzhang/btnResetDF");
    tour.stop(pop_canzhang_reset_tips);
    tour.tap("pop_canzhang_reset_tips/btnGo");
    tour.stop(sys_canzhang, "rerandomed", 1.5);
    // Picks up what the search found, which was left pending while the reroll was shown.
    tour.tap("sys_canzhang/btnPickup");
    tour.stop(pop_canzhang_msg, "taken");
    tour.leave(pop_canzhang_msg);
    tour.tap("sys_canzhang/pnlItem_510401");
    tour.stop(sys_canzhang, "partial", 1.5);
    // The item tapped above may have turned the page, so the slot is asked for only now.
    tour.tap(slot(tour, 1));
    tour.stop(pop_canzhang_msg);
    tour.tap("pop_canzhang_msg/btnDaoFa");
    tour.stop(pop_canzhang_msg, "daofa");
    tour.tap("pop_canzhang_msg/btnHuoQu");
    tour.stop(pop_canzhang_gain);
    tour.leave(pop_canzhang_gain);
    tour.leave(pop_canzhang_msg);

    // This slot leads to the players to rob, where the first slot opened the fragment's own
    // window.
    tour.tap(slot(tour, 4));
    tour.stop(sys_canzhang_pvp, {}, 1.5);
    tour.tap("sys_canzhang_pvp/pnlRow#2/btnQiangDuo");
    // The fight must be lost here, as the failure window and the list after it are what is looked
    // at.
    skipBattleLost(tour);
    tour.stop(pop_fuben_failure, "rob", 4);
    tapUntilGone(tour, "pop_fuben_failure");
    tour.stop(sys_canzhang_pvp, "lost", 1.5);
    tour.tap("sys_canzhang_pvp/btnClose");

    tour.tap(slot(tour, 4));
    // The rows come with the list of opponents, so the first is waited for before a button in it
    // is tapped.
    tour.waitFor("sys_canzhang_pvp/pnlRow");
    tour.tap("sys_canzhang_pvp/pnlRow#1/btnDuo5Ci");
    tour.stop(sys_canzhang_result, "robs", 1.5);
    tour.tap("sys_canzhang_result/btnEnd");

    tour.tap("sys_canzhang/btnGetAll");
    tour.stop(pop_canzhang_search);
    tour.tap("pop_canzhang_search/btnGo");
    tour.stop(sys_canzhang_result, "search", 2);
    tour.tap("sys_canzhang_result/btnClose");

    tour.tap("sys_canzhang/btnBH");
    tour.stop(pop_canzhang_avoid);
    tour.leave(pop_canzhang_avoid);
    tour.visit(pop_canzhang_avoid_buy, GoodsId(101017));
    tour.tap("sys_canzhang/btnJL");
    tour.stop(pop_canzhang_award);
    tour.leave(pop_canzhang_award);
    tour.visit(pop_canzhang_buy, GoodsId(113002));
    // Shown with made-up totals, so the window has several kinds of goods without any search being
    // run.
    tour.visit(pop_all_search_reward,
               {.times = 10,
                .useItemNum = 2,
                .goodsList = GoodsAmounts{
                    {ResType::SILBER, 8000}, {ResType::EXP, 700}, {GoodsId(109001), 10}, {GoodsId(5104014), 1}}});

    // Another item is chosen for the robbery that is won, and its first slot leads straight to the
    // opponents.
    tour.tap("sys_canzhang/pnlItem_510501");
    tour.tap(slot(tour, 1));
    tour.waitFor("sys_canzhang_pvp/pnlRow");
    tour.tap("sys_canzhang_pvp/pnlRow#1/btnQiangDuo");
    skipBattle(tour);
    tour.stop(pop_fuben_win, "rob", 4);
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_canzhang_pvp_award);
    tour.tap("pop_canzhang_pvp_award/btn_award1");
    tour.stop(pop_canzhang_pvp_award, "turned");
    // The award has no button tapped to close it, only a point in the middle of the screen's
    // width.
    tour.tapAt({display().cx, 120});
}

}  // namespace cloudstep
