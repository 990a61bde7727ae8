#include <gtest/gtest.h>

#include <algorithm>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "standin/feature.h"
#include "standin/features/number.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

bool lit(std::string_view window, std::string_view widget) {
    return redDots().isLit(redDots().idOf(window, widget));
}

bool suggests(std::string_view icon) {
    const auto icons = model<XuanJingModel>().checkCanDoSomething();
    return std::ranges::find(icons, icon) != icons.end();
}

// Before the homeland opens, what it would suggest badges the main screen's stand-ins for its buildings, and the
// homeland's own badge is left alone; the last exploration spent puts out the exploration's.
TEST(HomelandBadges, BeforeTheHomelandOpensItsSuggestionsBadgeTheMainScreensStandIns) {
    Game game;
    standin::Player& player = game.enter("newcomer");
    game.wait(1);
    ASSERT_FALSE(RedDotModel::openVisible("btnXuanJing", "sys_xuanjing"));
    ASSERT_TRUE(suggests("pnlIconTansuo"));
    EXPECT_TRUE(lit("sys_main", "btnTanSuo2"));
    EXPECT_EQ(lit("sys_main", "btnLingTian2"), suggests("pnlIconLingtian"));
    EXPECT_EQ(lit("sys_main", "btnLianDan2"), suggests("pnlIconLingdan"));
    EXPECT_FALSE(lit("sys_xuanjing", "event"));

    game.serve(
        [&] { standin::useTries(player, NumberType::NUM_XJ_TS, standin::triesLeft(player, NumberType::NUM_XJ_TS)); });
    game.awaitReplies();
    game.wait(0.5);
    EXPECT_FALSE(suggests("pnlIconTansuo"));
    EXPECT_FALSE(lit("sys_main", "btnTanSuo2"));
    EXPECT_FALSE(lit("sys_xuanjing", "event"));
}

// With the homeland open, what it suggests badges the bottom bar's homeland button; the farmland's and the pill
// pavilion's stand-ins, hidden now, are left dark.
TEST(HomelandBadges, AnOpenHomelandsSuggestionsBadgeItsButton) {
    Game game;
    game.enter("veteran");
    game.waitFor("win_botton/btnXuanJing/redDot");
    ASSERT_FALSE(model<XuanJingModel>().checkCanDoSomething().empty());
    EXPECT_TRUE(lit("sys_xuanjing", "event"));
    for (const std::string_view standIn : {"btnLingTian2", "btnLianDan2"})
        EXPECT_FALSE(lit("sys_main", standIn)) << standIn;
}

}  // namespace
}  // namespace cloudstep
