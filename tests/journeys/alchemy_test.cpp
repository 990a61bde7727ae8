#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"
#include "game/homeland/alchemy/alchemy_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/alchemy.h"
#include "pb/errors/homeland.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/juxian.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

AlchemyModel& alchemy() {
    return model<AlchemyModel>();
}

// Where a finger would tap the widget now, for taps made later while something lies over it.
Vec2 centreOf(Game& game, std::string_view target) {
    Node& node = game.waitFor(target);
    return node.convertToWorldSpace(node.getContentSize().at({0.5F, 0.5F}));
}

void openPavilion(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    // The pill pavilion stands to the east: the map is dragged to bring it out.
    game.drag("sys_xuanjing/vwScene", {-500, 0});
    game.wait(0.5);
    game.tap("sys_xuanjing/btnLianDan");
    game.waitFor("sys_alchemy/btnLianDan");
}

void choose(Game& game, int slot, std::string_view herb) {
    game.tap(fmt::format("sys_alchemy/pnlChoose{}", slot));
    game.tap(fmt::format("sys_alchemy_choose_drug/pnlCell@{}/btnChoose", herb), 2);
    game.waitForGone("sys_alchemy_choose_drug");
}

// A cycle plays for some seconds: the reels, the result, the plate's stops and the slag tip.
void waitForRewards(Game& game) {
    game.waitFor("pop_tips_goods_list", 40);
    game.wait(1.5);
}

TEST(AlchemyJourney, ThreeHerbsBrewOnceWhateverIsTappedAndTheBowlsRise) {
    Game game;
    game.serve([&game] { ASSERT_TRUE(standin::stationCopy(game.server().player("veteran"), 3, GoodsId(340011))); });
    game.enter("veteran");
    openPavilion(game);
    EXPECT_EQ(game.textOf("sys_alchemy/btnBowl2/txtPercent"), "130%");
    EXPECT_TRUE(game.isShown("sys_alchemy/btnBowl2/imgDot"));

    game.tap("sys_alchemy/btnLianDan");
    game.expectToast("药材不足，请上仙添加药材！");
    choose(game, 3, "青灵草");
    choose(game, 1, "灵谷");
    choose(game, 2, "紫芝");
    EXPECT_TRUE(game.shows("sys_alchemy/pnlChoose3", "青灵草")) << "slot 3 keeps its herb when slot 1 is filled";
    // A herb already in a slot shows as chosen, also for its own slot.
    game.tap("sys_alchemy/pnlChoose1");
    EXPECT_TRUE(game.isShown("sys_alchemy_choose_drug/pnlCell@灵谷/imgChosen"));
    game.tap("sys_alchemy_choose_drug/btnClose");
    game.waitForGone("sys_alchemy_choose_drug");

    const Vec2 brewAt = centreOf(game, "sys_alchemy/btnLianDan");
    game.tap("sys_alchemy/btnLianDan", 2);
    game.wait(3);
    game.tapAt(brewAt);
    game.tapAt(centreOf(game, "sys_alchemy/btnEightDiagram"));
    waitForRewards(game);
    const auto sent = game.server().received(M_Homeland::reqAlchemy);
    ASSERT_EQ(sent.size(), 1u) << "a double tap and taps during the cycle brew once";
    EXPECT_EQ(*sent[0].leftMaterialsId, GoodsId(132001));
    EXPECT_EQ(*sent[0].mainMateriaId, GoodsId(132003));
    EXPECT_EQ(*sent[0].rightMaterialsId, GoodsId(123104));
    EXPECT_EQ(*sent[0].times, 1);
    EXPECT_TRUE(game.shows("pop_tips_goods_list/vwContent2", "丹渣"))
        << "the pill pavilion's disciple brings its bonus";
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    // The main herb is of the third kind: its bowl gains 15, the others 5.
    EXPECT_EQ(game.textOf("sys_alchemy/btnBowl1/txtPercent"), "45%");
    EXPECT_EQ(game.textOf("sys_alchemy/btnBowl3/txtPercent"), "90%");
    EXPECT_TRUE(game.shows("sys_alchemy/pnlChoose2", "紫芝"));

    // The full bowl is exchanged once however often it is tapped, and keeps what went over.
    game.tap("sys_alchemy/btnBowl2", 2);
    waitForRewards(game);
    EXPECT_EQ(game.server().count(M_Homeland::getSlogDrow), 1u);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    game.expectText("sys_alchemy/btnBowl2/txtPercent", "35%");
    EXPECT_FALSE(game.isShown("sys_alchemy/btnBowl2/imgDot"));
    EXPECT_FALSE(alchemy().isCanExchange());

    // A bowl short of full shows what it gives.
    game.tap("sys_alchemy/btnBowl1");
    game.waitFor("pop_alchemy_bowl_preview");
    EXPECT_TRUE(game.shows("pop_alchemy_bowl_preview", "培元丹"));
    game.tap("pop_alchemy_bowl_preview/btnSure");
    game.waitForGone("pop_alchemy_bowl_preview");

    // Leaving empties the slots; the next visit starts afresh.
    game.tap("sys_alchemy/btnClose");
    game.waitForGone("sys_alchemy");
    for (const auto& slot : alchemy().getChoosedPill()) EXPECT_FALSE(slot);
}

TEST(AlchemyJourney, OneKeyAlchemyRunsUntilAQuickFinishAndShowsOnePopup) {
    Game game;
    game.enter("veteran");
    openPavilion(game);
    choose(game, 1, "灵谷");
    choose(game, 2, "朱果");
    choose(game, 3, "紫芝");
    game.tap("sys_alchemy/btnYiJianLianDan");
    game.waitFor("sys_alchemy/pnlAutoLianDanSwallow");
    EXPECT_FALSE(game.isShown("sys_alchemy/btnLianDan"));
    // The second cycle has begun: a tap on the cover finishes the rest at once.
    ASSERT_TRUE(game.waitUntil([&game] { return game.server().count(M_Homeland::reqAlchemy) >= 2; }, 60));
    game.wait(1);
    game.tap("sys_alchemy/pnlAutoLianDanSwallow");
    waitForRewards(game);
    const auto sent = game.server().received(M_Homeland::reqAlchemy);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_GE(*sent[2].times, 1);
    EXPECT_EQ(game.findAll("pop_tips_goods_list").size(), 1u);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    game.wait(3);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list")) << "no cycle's goods are shown twice";
    Amount fewest = 100;
    for (const auto& slot : alchemy().getChoosedPill()) fewest = std::min(fewest, slot.value().count);
    EXPECT_EQ(fewest, 0) << "the quick finish brews all that the fewest herb allows";
    EXPECT_TRUE(game.isShown("sys_alchemy/btnLianDan"));
}

TEST(AlchemyJourney, ARefusalOrAStallReleasesTheFurnaceInTimeAndAHostileReplyShowsNothingFalse) {
    Game game;
    game.enter("veteran");
    openPavilion(game);
    game.tap("sys_alchemy/btnYiJianTianJia");
    for (const auto& slot : alchemy().getChoosedPill()) ASSERT_TRUE(slot);

    game.server().refuse(M_Homeland::reqAlchemy, HomelandError::alchemyItemNot);
    game.tap("sys_alchemy/btnLianDan");
    game.expectToast("炼丹所需道具不足");
    game.waitFor("sys_alchemy/btnLianDan");
    EXPECT_FALSE(game.isShown("sys_alchemy/pnlSwallow"));

    // A stalled reply keeps the furnace shut to further taps; the cycle plays once it comes.
    game.server().delay(M_Homeland::reqAlchemy, 20);
    const Vec2 brewAt = centreOf(game, "sys_alchemy/btnLianDan");
    game.tap("sys_alchemy/btnLianDan");
    game.wait(5);
    EXPECT_TRUE(game.isShown("sys_alchemy/pnlSwallow"));
    game.tapAt(brewAt);
    waitForRewards(game);
    EXPECT_EQ(game.server().count(M_Homeland::reqAlchemy), 2u);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    const std::string bowl1 = game.textOf("sys_alchemy/btnBowl1/txtPercent");

    // A reply of a group, stops, bowls and goods that do not exist plays what it can and shows the rest not at all.
    game.serve([] {
        standin::on(M_Homeland::reqAlchemy, [](standin::Player&, const M_Homeland::AlchemyAsk&) {
            M_Homeland::AlchemyResult reply{.alchemyGroupId = 77};
            reply.drawPlate = std::vector<std::int64_t>{0, 13, -4};
            reply.slagInfo = std::vector<M_Homeland::Slag>{{.slagType = 9, .slagNum = 50}};
            reply.alchemyList = std::vector<Goods>{{.goodsId = GoodsId(999999), .count = 3}};
            reply.plateInfo =
                std::vector<M_Homeland::PlateSlot>{{.plateId = 40, .goodsId = GoodsId(123201), .count = 1}};
            return reply;
        });
    });
    game.tap("sys_alchemy/btnLianDan");
    game.wait(8);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    game.waitFor("sys_alchemy/btnLianDan");
    EXPECT_FALSE(game.isShown("sys_alchemy/pnlSwallow"));
    EXPECT_EQ(game.textOf("sys_alchemy/btnBowl1/txtPercent"), bowl1);
}

TEST(AlchemyJourney, ARefusedRunEndsOnATapWithWhatItGatheredAndTheNextBrewIsASingleOne) {
    Game game;
    game.enter("veteran");
    openPavilion(game);
    choose(game, 1, "灵谷");
    choose(game, 2, "朱果");
    choose(game, 3, "紫芝");
    game.tap("sys_alchemy/btnYiJianLianDan");
    ASSERT_TRUE(game.waitUntil([&game] { return game.server().count(M_Homeland::reqAlchemy) >= 1; }));
    game.server().refuse(M_Homeland::reqAlchemy, HomelandError::alchemyItemNot);
    game.expectToast("炼丹所需道具不足", 40);
    EXPECT_TRUE(game.isShown("sys_alchemy/pnlAutoLianDanSwallow")) << "a refusal leaves the run up";
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    game.tap("sys_alchemy/pnlAutoLianDanSwallow");
    waitForRewards(game);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    game.tap("sys_alchemy/btnLianDan");
    waitForRewards(game);
    const auto sent = game.server().received(M_Homeland::reqAlchemy);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(*sent[2].times, 1) << "the brew after the run is no quick finish";
}

bool isGray(Game& game, std::string_view target) {
    return dynamic_cast<Widget&>(game.waitFor(target)).isGray();
}

// One clue of the three that the atlas needs counts as one recipe: the storehouse and the atlas wear their dots, the
// button is lit, and a double tap asks the server once, which refuses with its toast and changes nothing in the bag.
// With all three held it composes; with the clue not held at all the atlas is grey and refuses at once, asking nothing,
// and the dots go out. The atlas refused one clue of three itself, grey, and the storehouse wore no dot for it.
TEST(AlchemyJourney, TheAtlasComposesOnceEachClueIsHeldAndTheServerRefusesAShortOne) {
    Game game;
    standin::Player& player = game.enter("veteran");
    constexpr GoodsId kClue{135001};
    constexpr GoodsId kProduct{121002};
    const auto held = [&](GoodsId goods) { return game.server().run([&] { return standin::countOf(player, goods); }); };
    ASSERT_EQ(held(kClue), 1);
    const Amount products = held(kProduct);
    const std::string atlas = "pop_xuanjing_storehouse/pnlContent/pnlGoods1@聚灵丹图谱/pnlGoodsItem";
    const RedDotId storehouse(redDots().idOf("sys_xuanjing", "pnlCangKu"));
    game.tap("win_botton/btnXuanJing");
    EXPECT_TRUE(game.waitUntil([&] { return redDots().isLit(storehouse); }));
    game.tap("sys_xuanjing/pnlCangKu");
    EXPECT_TRUE(game.isShown(atlas + "/redDot"));
    game.tap(atlas);
    game.waitFor("pop_danfang_compose");
    EXPECT_EQ(game.textOf("pop_danfang_compose/pnlClue1/txtCount"), "1/3");
    EXPECT_FALSE(isGray(game, "pop_danfang_compose/btnPick"));
    game.tap("pop_danfang_compose/btnPick", 2);
    game.expectToast("材料不足");
    EXPECT_EQ(game.server().count(M_Homeland::combineDrugs), 1u);
    game.awaitReplies();
    EXPECT_EQ(held(kClue), 1);
    EXPECT_EQ(held(kProduct), products);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kClue), 1);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    EXPECT_EQ(game.textOf("pop_danfang_compose/pnlClue1/txtCount"), "1/3");

    // The two clues more come a while later, once the button takes a press again.
    game.wait(1);
    game.serve([&] { standin::grant(player, {{kClue, 2}}); });
    game.expectText("pop_danfang_compose/pnlClue1/txtCount", "3/3");
    game.tap("pop_danfang_compose/btnPick", 2);
    waitForRewards(game);
    EXPECT_EQ(game.server().count(M_Homeland::combineDrugs), 2u);
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "聚灵丹丹方"));
    EXPECT_EQ(held(kProduct), products + 1);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");

    game.expectText("pop_danfang_compose/pnlClue1/txtCount", "0/3");
    EXPECT_TRUE(isGray(game, "pop_danfang_compose/btnPick"));
    game.tap("pop_danfang_compose/btnPick", 2);
    game.expectToast("丹方线索不足以合成丹方，请继续收集线索");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Homeland::combineDrugs), 2u);
    EXPECT_FALSE(redDots().isLit(storehouse));
}

TEST(AlchemyJourney, ARecipeIsComposedFromTheListAndAShortOneIsRefused) {
    Game game;
    game.enter("veteran");
    openPavilion(game);
    EXPECT_EQ(game.textOf("sys_alchemy/txtDanfangNum"), "3");
    game.tap("sys_alchemy/btnDanfang");
    game.waitFor("pop_alchemy_danfang");
    // The lingzhi recipe has all it needs and stands first.
    EXPECT_TRUE(game.shows("pop_alchemy_danfang/pnlCell#1", "聚灵丹丹方"));
    game.tap("pop_alchemy_danfang/pnlCell#1/btnCompose", 2);
    waitForRewards(game);
    EXPECT_EQ(game.server().count(M_Homeland::combineDrugs), 1u);
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "聚灵丹"));
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    game.expectText("sys_alchemy/txtDanfangNum", "2");
    EXPECT_FALSE(game.shows("pop_alchemy_danfang", "聚灵丹丹方"));

    // The other recipe is short of grass: the server refuses and nothing changes.
    game.serve([&game] {
        standin::Player& player = game.server().player("veteran");
        standin::spend(player, {{GoodsId(123104), standin::countOf(player, GoodsId(123104))}});
    });
    game.tap("pop_alchemy_danfang/pnlCell#1/btnCompose");
    game.expectToast("材料不足");
    EXPECT_TRUE(game.isShown("pop_alchemy_danfang"));
}

}  // namespace
}  // namespace cloudstep
