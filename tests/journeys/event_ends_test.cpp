// Each event's window, opened by its road from the main screen, counting down to the end of the event: once the
// moment has passed, and the server's end has come after it, the window says that the event is over. (Pages whose
// countdown counts to another moment are played in their own journeys.)
#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

struct EventEnd {
    const char* button;  // On the main screen, or the hub's then the page's tab.
    const char* countdown;
    int actId;
    const char* ended;
};

void PrintTo(const EventEnd& event, std::ostream* out) {
    *out << event.button;
}

class EventEnds : public testing::TestWithParam<EventEnd> {};

TEST_P(EventEnds, TheCountdownReachesTheEndAndTheWindowSaysSo) {
    const EventEnd& event = GetParam();
    Game game;
    game.enter("veteran");
    const std::string_view road = event.button;
    const std::size_t slash = road.find('/');
    game.tap(fmt::format("sys_main/{}", road.substr(0, slash)));
    if (slash != std::string_view::npos) game.tap(road.substr(slash + 1));
    const std::int64_t end = model<ActivityModel>().getActConfigById(event.actId).eTime.value_or(0);
    ASSERT_GT(end, serverTime().getTime());
    const std::string before = game.textOf(event.countdown);
    EXPECT_EQ(before.find(event.ended), std::string::npos) << before;
    game.clock().advance(static_cast<double>(end - serverTime().getTime()) - 2);
    game.wait(1);
    EXPECT_EQ(game.textOf(event.countdown).find(event.ended), std::string::npos) << "a second before the end";
    game.wait(3);
    ASSERT_TRUE(game.isShown(event.countdown));
    EXPECT_NE(game.textOf(event.countdown).find(event.ended), std::string::npos) << game.textOf(event.countdown);
}

INSTANTIATE_TEST_SUITE_P(Windows, EventEnds,
                         testing::Values(EventEnd{"btnQiTian", "sys_sevenday/txtHdJz", 20003, "活动已结束"},
                                         EventEnd{"btnQingDian", "sys_month_celebration/txtHdJz", 20004, "活动已结束"},
                                         EventEnd{"btnNvWa", "sys_limit_nwjs/txtTime", 20035, "活动已结束"},
                                         EventEnd{"btnLiurenshenke", "sys_liurenshenke/txtTime", 20019, "活动已结束"},
                                         EventEnd{"btnCaiShen", "sys_caishenbaozang/txtClaimTime", 20014, "活动已结束"},
                                         EventEnd{"btnLuoJia", "sys_yoga_mountain/txtEndTime", 20010, "已结束"},
                                         EventEnd{"btnXianShi/sys_limit_main/model20020",
                                                  "sys_limit_main/page20020/txtEndTime", 20020, "已结束"},
                                         EventEnd{"btnXianShi/sys_limit_main/model20002",
                                                  "sys_limit_main/page20002/txtEndTime", 20002, "已结束"},
                                         EventEnd{"btnDaoFaLB", "sys_daofa_bigpacks/lblTime", 20029, "活动已结束"},
                                         EventEnd{"btnDiscipleLB", "sys_disciple_bigpacks/lblTime", 20026,
                                                  "活动已结束"}));

}  // namespace
}  // namespace cloudstep
