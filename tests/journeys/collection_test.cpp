/*
 * Drives the title list and the disciple handbook by taps as a veteran and checks what the screen
 * then shows. The fixture enters the game while its members are built, and its set-up taps
 * btnGengDuo on the main screen before a test body runs. The handbook test also reads the client's
 * model and grants goods on the server side.
 */
#include <gtest/gtest.h>

#include "game/base/windows/disciple_windows.h"
#include "game/role/handbook/sanjiepu_model.h"
#include "game/stores/role/role_model.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

class Collection : public testing::Test {
protected:
    void SetUp() override { game.tap("sys_main/btnGengDuo"); }

    Game game;
    // Must stay below game: members are built in declaration order, and this initializer already
    // calls game.enter.
    standin::Player& player = game.enter("veteran");
};

TEST_F(Collection, ATitleIsWornFromTheListAndFromItsDetails) {
    const auto wornImage = [&] { return dynamic_cast<Image&>(game.waitFor("sys_title/imgWorn")).getTexturePath(); };
    game.tap("sys_main/btnChengHao");
    game.tap("sys_title/btnNoTitle");
    game.tap("sys_wear/pnlCell@踏上修行之路/btnUse");
    game.expectToast("称号穿戴成功");
    game.awaitReplies();
    EXPECT_EQ(wornImage(), "res/images/icon/title/101.png");

    game.tap("sys_title/@一掷千金");
    game.expectText("pop_detailed_display/pnlNext", "VIP等级达到5/10级");
    game.expectText("pop_detailed_display/btnWear", "穿  戴");
    game.tap("pop_detailed_display/btnWear");
    game.expectText("pop_detailed_display/btnWear", "已穿戴");
    EXPECT_FALSE(game.canTap("pop_detailed_display/btnWear"));
    game.tap("pop_detailed_display/btnClose");
    EXPECT_EQ(wornImage(), "res/images/icon/title/105.png");

    game.tap("sys_title/@九霄至尊");
    game.expectText("pop_detailed_display/pnlCurrent", "50/60");
    // Short of its goal, 50 of 60, a title has no wear button, whereas the worn one above keeps a
    // button that takes no tap.
    EXPECT_FALSE(game.isShown("pop_detailed_display/btnWear"));
}

TEST_F(Collection, TheHandbookUnmasksANewDisciple) {
    const SanjiepuModel::Collected collected = model<SanjiepuModel>().getDaoyoupuData();
    const GoodsRow* stranger = nullptr;
    for (const GoodsRow* entry : handbookPage(GoodsType::DISCIPLE, 2)) {
        // Without a break, the last uncollected entry of page 2 wins; if all are collected, the
        // assertion below stops the test before the null pointer is used.
        if (!collected.contains(entry->id)) stranger = entry;
    }
    ASSERT_TRUE(stranger);
    const auto openItsPage = [&] {
        game.tap("sys_sanjie_atlas/btnDaoyou");
        game.tap("sys_daoyoupu_display/btnPage2");
        game.wait(0.6);
    };
    const auto isMasked = [&] {
        for (const char column : {'1', '2', '3', '4', '5'}) {
            const std::string slot = fmt::format("sys_daoyoupu_display/pnlSlot{}@{}", column, stranger->name);
            if (game.isShown(slot)) return game.isShown(slot + "/imgMask");
        }
        fail("{} is not listed", stranger->name);
    };

    game.tap("sys_main/btnDianShen");
    openItsPage();
    EXPECT_TRUE(isMasked());
    game.serve([&] { standin::grantItem(player, stranger->id); });
    game.tap("sys_daoyoupu_display/btnClose");
    openItsPage();
    EXPECT_FALSE(isMasked());

    // Slot 2 of the first row is the page's second entry, hence index 1 below.
    game.tap("sys_daoyoupu_display/pnlRow#1/pnlSlot2/pnlTouch");
    game.tap("sys_daoyoupu_display/btnDetails");
    game.expectText(pop_soul_details, handbookPage(GoodsType::DISCIPLE, 2).at(1)->name);
}

}  // namespace
}  // namespace cloudstep
