/*
 * Follows runes from drawing to wearing, levelling and raising their quality, then checks the
 * limits on drawing and the feeding rules without any screen. The first two tests tap through the
 * windows and count the runes in the bag model, while the third calls RuneFeeding and runesForSlot
 * directly. Steps within a test build on one another: the rune worn first is the one levelled and
 * raised, and the bag filled by one step is the bag that is full in the next.
 */
#include <gtest/gtest.h>

#include "game/roster/runes/runes_model.h"
#include "game/roster/runes/runes_rules.h"
#include "game/stores/lineup/lineup_model.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

size_t runeCount() {
    return model<BagModel>().getBagDataByBagType(BagType::RUNES).size();
}

void openRuneBag(Game& game) {
    game.tap("sys_main/btnYangCheng");
    game.tap("sys_main/btnZhenYuan2");
}

TEST(RunesJourney, AreDrawnWornLevelledAndRaised) {
    Game game;
    game.enter("veteran");
    openRuneBag(game);
    // Later counts are relative to this number, so the test does not depend on how many runes the
    // veteran starts with.
    const size_t before = runeCount();
    game.expectText("sys_runes/txtNumber", fmt::format("{}/", before));
    game.tap("sys_runes/btnNingYuan");
    game.waitFor("sys_runes_learn/lblFree");
    game.tap("sys_runes_learn/btnAuto10");
    // While the ten draws are under way, neither another draw nor leaving by the bottom bar is
    // possible, though the runes already count in the bag.
    EXPECT_FALSE(game.canTap("sys_runes_learn/btnLearn"));
    EXPECT_FALSE(game.canTap("win_botton/btnZhenRong"));
    EXPECT_EQ(runeCount(), before + 10);
    // The first visit showed the free label; with the free draw used up, the price has to take its
    // place.
    game.waitFor("sys_runes_learn/imgConsume");

    game.tap("sys_runes_learn/btnEquip");
    game.tap("sys_lineup/imgRW4");
    game.tap("sys_lineup/pnlRabbet1/btnAdd");
    game.tap("sys_runes_choose/btn_type3");
    game.tap("sys_runes_choose/pnlCell@良品生纹/btnSure");
    game.expectText("sys_lineup/pnlRabbet1", "良品生纹");
    // Remembered by item id, since the name and the goods change when the quality is raised.
    const ItemId worn = model<LineupModel>().gridAt(LineupPlace(4))->runes[0];
    const std::string firstValue = game.textOf("sys_lineup/pnlRunes/txtSX1");

    game.tap("sys_lineup/pnlRabbet1/btnAdd");
    game.tap("pop_runes_equipped/btnUpgrade");
    // First tried with nothing to consume, which must be refused with a toast.
    game.tap("sys_runes_upgrade/btnUpgrade");
    game.expectToast("未选择要消耗的符纹");
    game.tap("sys_runes_upgrade/btnAutoAdd");
    game.expectText("sys_runes_upgrade/lblPreviewLevel", "+1");
    game.wait(0.3);
    game.tap("sys_runes_upgrade/btnUpgrade");
    game.expectText("sys_runes_upgrade/pnlAttribute/lblLevel", "2级");
    // The level was paid for with other runes, so fewer remain than right after the draw.
    EXPECT_LT(runeCount(), before + 10);
    // The second level is fed by picking a rune by hand instead of by auto add.
    game.tap("sys_runes_upgrade/pnl1/cell");
    game.tap("sys_runes_upgrade/btnUpgrade");
    game.expectText("sys_runes_upgrade/pnlAttribute/lblLevel", "3级");
    game.tap("sys_runes_upgrade/btnClose");
    EXPECT_NE(game.textOf("sys_lineup/pnlRunes/txtSX1"), firstValue);

    game.tap("sys_lineup/pnlRabbet1/btnAdd");
    game.tap("pop_runes_equipped/btnUpQuality");
    game.expectText("pop_runes_up_quality/pnlUp", "上品生纹");
    game.tap("pop_runes_up_quality/btnReplace");
    game.waitFor("pop_tips_goods");
    game.expectText("sys_lineup/pnlRabbet1", "上品生纹");
    // Raising the quality keeps the item id and the level 3 reached before.
    EXPECT_EQ(model<BagModel>().item(worn).runeData.level, 3);
}

TEST(RunesJourney, DrawingNeedsAnAllianceContributionAndRoom) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::changeRole(player, {.guildId = 0});
        // The contribution is emptied as well, so that once the alliance is joined the lack of it
        // becomes the next obstacle.
        standin::spend(player, {{ResType::GONGXIAN, standin::countOf(player, ResType::GONGXIAN)}});
    });
    openRuneBag(game);
    game.tap("sys_runes/btnNingYuan");
    game.expectToast("加入道盟后才能进行绘纹");

    // Fills the bag up to 68 runes, two short of the 70 it ends with: 30 held means 38 granted.
    // The veteran must not start with more than 68.
    const auto missing = static_cast<Amount>(68 - runeCount());
    game.serve([&] {
        standin::changeRole(player, {.guildId = 1});
        standin::grant(player, {{GoodsId(600012), missing}});
    });
    game.wait(0.3);
    game.tap("sys_runes/btnNingYuan");
    // Fifty are asked for, but without contribution just the free draw goes through, giving 69.
    game.tap("sys_runes_learn/btnAuto50");
    EXPECT_EQ(runeCount(), 69u) << "only the free draw";
    game.tap("sys_runes_learn/btnLearn");
    game.expectToast("道盟供奉不足");

    game.serve([&] { standin::grant(player, {{ResType::GONGXIAN, 1000}}); });
    game.wait(0.3);
    game.tap("sys_runes_learn/btnLearn");
    // The single draw before took the last place, so this one meets the full bag and the count
    // stays at 70.
    game.tap("sys_runes_learn/btnAuto10");
    game.waitFor("pop_runes_full_tips");
    EXPECT_EQ(runeCount(), 70u);
}

TEST(RuneRules, FeedingAndChoosing) {
    Game game;
    standin::Player& player = game.enter("veteran");
    ItemId green;
    game.serve([&] { green = standin::grantItem(player, GoodsId(600012)).itemId; });
    const auto qualityOf = [](ItemId id) { return config<GoodsRow>().at(model<BagModel>().item(id).goodsId).quality; };

    RuneFeeding feeding(green);
    // A fresh feeding holds no experience and needs 60 for the first level.
    EXPECT_EQ(std::pair(feeding.exp(), feeding.cost()), (std::pair<Amount, Amount>(0, 60)));
    for (const ItemId fodder : feeding.candidates()) {
        // Candidates leave out the rune being fed, those above quality 4 and those a disciple
        // wears.
        EXPECT_TRUE(fodder != green && qualityOf(fodder) <= 4 && !RunesModel::getDiscipleRunesDress(fodder));
    }
    feeding.autoAdd();
    EXPECT_EQ(feeding.chosen().size(), 2u);
    feeding.togglePureExp();
    EXPECT_EQ(feeding.pureExp(), 0) << "the level is full already";
    for (const ItemId fodder : feeding.candidates()) {
        // toggle would drop a rune already chosen, so the two taken by auto add are passed over.
        if (!feeding.isChosen(fodder)) feeding.toggle(fodder);
    }
    // With every candidate chosen, 660 experience carries the rune up three levels.
    EXPECT_EQ(feeding.added(), 660);
    EXPECT_EQ(feeding.levelsGained(), 3);

    // A screen may still offer runes that have left the bag, as those fed while the reply is lost.
    RuneFeeding stale(green);
    // Picked from the list before the rune is taken away, so the feeding has already offered an id
    // that the bag no longer knows.
    const ItemId gone = stale.candidates().front();
    game.serve([&] { standin::takeItem(player, gone); });
    ASSERT_FALSE(model<BagModel>().getGoodsInfoByItemId(gone));
    stale.toggle(gone);
    EXPECT_FALSE(stale.isChosen(gone));
    stale.autoAdd();
    EXPECT_FALSE(stale.isChosen(gone));
    // Auto add still fills the level exactly, using runes that remain.
    EXPECT_EQ(stale.exp(), stale.cost());

    // The leader wears attack, health and one more: in another slot those come last, in its own slot attack is free.
    const RuneIds beside = runesForSlot({GridId(1), 4}, 1, true);
    EXPECT_EQ(model<BagModel>().item(beside.front()).goodsId, GoodsId(600025));
    const RuneIds instead = runesForSlot({GridId(1), 1}, 5, true);
    // Only the front of each list is checked, which is the rune offered first; the order behind it
    // is left open.
    EXPECT_EQ(model<BagModel>().item(instead.front()).goodsId, GoodsId(600016));
}

}  // namespace
}  // namespace cloudstep
