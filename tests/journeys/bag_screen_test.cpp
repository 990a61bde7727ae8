#include <gtest/gtest.h>

#include "game/base/disciple/disciple_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/inventory/bag/bag_actions.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/inventory/bag/fast_use.h"
#include "game/stores/role/role_model.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "standin/server.h"
#include "support/game/rewards.h"
#include "ui/components/table_view_more.h"
#include "ui/window.h"

namespace cloudstep {
namespace {

// Reads the client's model, not the server's player, so a new amount shows here once the client
// has been told of it. Resources such as ResType::SILBER are counted the same way as goods.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Picks a list cell by the name it shows, so a test does not depend on the cell's position. The
// result can be extended, as in rowOf(name) + "/btnCell".
std::string rowOf(const std::string& name) {
    return "sys_bag_view/pnlCell@" + name;
}

// The cell may lie outside the visible part of the list, so the list is scrolled until the cell
// shows before its button is tapped.
void press(Game& game, const std::string& name) {
    game.scrollUntilShown("sys_bag_view/pnlDown", rowOf(name));
    game.tap(rowOf(name) + "/btnCell");
}

void setStamina(Game& game, standin::Player& player, Amount stamina) {
    game.serve([&] {
        // The call takes a change, not a total, so the wanted value becomes a difference: a player
        // at 400 who should have 370 is given -30.
        standin::changeResources(player, {{ResType::PHYSIC, stamina - standin::countOf(player, ResType::PHYSIC)}});
    });
}

TEST(BagJourney, APotionRaisesTheBarAndTheListStaysWhereItWas) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // 370 leaves room for two potions: the bar ends at 490, so two raise it by 120, or 60 each.
    setStamina(game, player, 370);
    game.tap("sys_main/btnBaoGuo");
    game.wait(1);
    // Moves the list off its opening position. Without this, a list that jumped back to its start
    // after the use could still pass the comparison of places below.
    game.drag("sys_bag_view/pnlDown", {0, 120}, 1);
    press(game, "大体力丹");
    // Looks the row up again on each call, so the second reading does not depend on the widget
    // found before the potion was used.
    const auto placeOfRow = [&] { return game.waitFor(rowOf("大体力丹")).convertToWorldSpace({}).y; };
    const float place = placeOfRow();

    game.tap("pop_bag_item_use/btn4");
    EXPECT_EQ(game.textOf("pop_bag_item_use/lblChooseNumber"), "2");
    game.tap("pop_bag_item_use/btnSure");
    dismissRewards(game, "pop_tips_goods_list");
    game.expectText("win_top", "490");
    game.expectText(rowOf("大体力丹"), "18");
    // Compared exactly: the row must not shift at all when its count changes from 20 to 18.
    EXPECT_EQ(placeOfRow(), place);

    press(game, "大体力丹");
    game.expectToast("体力已达到上限");
}

TEST(BagJourney, OpensAChoiceBoxAndSellsSeven) {
    Game game;
    game.enter("veteran");
    const GoodsId stone{111003};
    const Amount stones = held(stone);
    game.tap("sys_main/btnBaoGuo");
    press(game, "材料任选匣");
    const std::string option = "pop_bag_choose_prize/pnlOption@高级精炼石/chk";
    game.tap(option);
    // The second tap takes the choice back, so nothing is chosen and the confirm button cannot be
    // tapped.
    game.tap(option);
    EXPECT_FALSE(game.canTap("pop_bag_choose_prize/btnSure"));
    game.tap("pop_bag_choose_prize/pnlOption@洗髓丹/chk");
    // Choosing another option replaces the earlier one. The gain of 20 stones below shows that the
    // last choice is the one handed out.
    game.tap(option);
    game.tap("pop_bag_choose_prize/btn3");
    game.tap("pop_bag_choose_prize/btnSure");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(held(stone), stones + 20);

    game.tap(rowOf("材料任选匣") + "/itemView");
    game.expectText("pop_bag_choose_preview", "可从以上物品中任选一种");
    game.expectText("pop_bag_choose_preview/pnlModel@洗髓丹", "数量: 20");
    game.tap("pop_bag_choose_preview/btnClose");

    const Amount silver = held(ResType::SILBER);
    game.tap("sys_bag_view/imgBtn2");
    press(game, "旧铜镜");
    // The count starts at 1, so six steps make 7. At 500 apiece that gives the 3500 shown before
    // the sale and added to the silver after it.
    for (int step = 0; step < 6; ++step) game.tap("pop_bag_item_use/btn3");
    game.expectText("pop_bag_item_use/lblGoldIngotNumber", "3500");
    game.tap("pop_bag_item_use/btnSale");
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(held(ResType::SILBER), silver + 3500);
    game.expectText(rowOf("旧铜镜"), "13");
}

// Every picker of a count holds alike: a step button held 0.3 s starts repeating and steps first 0.1 s later, so a
// finger lifted in between steps not at all.
// Lifts the finger on the first frame at or after that many seconds from the touch: the driver's hold spends a frame
// on the touch before it starts counting.
void holdFor(Game& game, const std::string& target, double seconds) {
    game.hold(target, seconds - Game::kFrameSeconds);
}

TEST(BagJourney, AHeldStepStartsRepeatingAtAThirdOfASecondAndALiftBeforeItsFirstStepMakesNone) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnBaoGuo");
    // The count carries over from one hold to the next. From 1, a lift at 0.25 s is a plain tap
    // and gives 2; 0.35 s falls before the first repeat and adds nothing; 0.45 s passes the step
    // at 0.4 s and gives 3; 0.55 s passes those at 0.4 and 0.5 s and gives 5.
    const struct {
        double seconds;
        const char* count;
    } holds[] = {{0.25, "2"}, {0.35, "2"}, {0.45, "3"}, {0.55, "5"}};
    game.tap("sys_bag_view/imgBtn2");
    press(game, "旧铜镜");
    for (const auto& [seconds, count] : holds) {
        holdFor(game, "pop_bag_item_use/btn3", seconds);
        EXPECT_EQ(game.textOf("pop_bag_item_use/lblChooseNumber"), count) << seconds;
    }
    game.tap("pop_bag_item_use/btnCance");
    game.waitForGone("pop_bag_item_use");

    const struct {
        std::string window;
        std::function<void()> open;
    } pickers[] = {
        {"pop_bag_choose_prize",
         [&] {
             game.tap("sys_bag_view/imgBtn1");
             press(game, "材料任选匣");
         }},
        {"pop_good_buy", [] { viewMgr().showUI(pop_good_buy, {.goodsId = GoodsId(112001)}); }},
        {"pop_buy_activity_good",
         [] {
             // The callback can stay empty because the loop below closes the window without
             // confirming a purchase.
             viewMgr().showUI(pop_buy_activity_good,
                              {.goodsId = GoodsId(112001), .moneyId = ResType::SILBER, .priceList = {1}, .cbk = {}});
         }},
        {"pop_equip_wake_choose",
         [&] {
             viewMgr().showUI(pop_equip_wake_choose);
             game.tap("pop_equip_wake_choose/chk#1");
         }},
    };
    for (const auto& [window, open] : pickers) {
        open();
        const std::string count = window + "/lblChooseNumber";
        game.waitFor(count);
        game.wait(0.5);
        // The starting count is read from the window, so the loop checks the change and does not
        // need the pickers to open on the same number.
        const std::int64_t before = std::stoll(game.textOf(count));
        holdFor(game, window + "/btn3", 0.35);
        EXPECT_EQ(game.textOf(count), std::to_string(before)) << window;
        holdFor(game, window + "/btn3", 0.45);
        EXPECT_EQ(game.textOf(count), std::to_string(before + 1)) << window;
        viewMgr().closeUI(firstInstance(window));
        game.waitForGone(window);
    }
}

TEST(BagJourney, AFullBagComesBeforeAnyAction) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("sys_main/btnBaoGuo");
    // The equipment is granted with the bag already open, so the limit has to be noticed at the
    // press and not just when the screen opens.
    game.serve([&] { standin::grant(player, {{GoodsId(211001), 90}}); });
    press(game, "回灵丹");
    game.expectText("pop_bag_full_tip", "您的装备数量已经达到上限");
    EXPECT_FALSE(game.isShown("pop_bag_item_use"));
    game.tap("pop_bag_full_tip/btnRecycle");
    game.waitForGone("pop_bag_full_tip");
}

TEST(BagJourney, ALevelUpItemRaisesTheChosenDisciple) {
    Game game;
    game.enter("veteran");
    // Keeps the id and reads the item from the model again later, so the level after the use is a
    // fresh value. The test relies on the first target of this list being the first row of the
    // window.
    const ItemId first = getFastUseTargets(FastUseType::exp).at(0)->itemId;
    game.tap("sys_main/btnBaoGuo");
    press(game, "悟道符");
    game.tap("sys_bag_use_list/pnlTiao1#1/btnSelect");
    const std::int64_t level = model<BagModel>().item(first).discipleData.level;
    game.expectText("pop_bag_item_use_2/lblNewNum", std::to_string(level + 1));
    game.tap("pop_bag_item_use_2/btnSure");
    game.waitForGone("sys_bag_use_list");
    EXPECT_EQ(model<BagModel>().item(first).discipleData.level, level + 1);
    EXPECT_EQ(held(GoodsId(119001)), 4);
}

TEST(BagRules, ButtonsAndTargets) {
    Game game;
    game.enter("veteran");
    using Kind = BagAction::Kind;
    const std::int64_t now = model<RoleModel>().getServerTime();
    const auto actionOf = [](int goodsId, std::optional<std::int64_t> expiry = {}) {
        Item item{.goodsId = GoodsId(goodsId), .count = 1};
        if (expiry) item.expiredTime = *expiry;
        return getBagAction(item);
    };
    // An expiry equal to the current time still lets the item be opened. Once it has passed, the
    // outcome depends on the goods: 117003 can be sold, while 128001 offers no action.
    EXPECT_EQ(actionOf(117011, now), (BagAction{Kind::openChoice, "使  用"}));
    EXPECT_EQ(actionOf(117003, now - 1), (BagAction{Kind::sell, "出  售"}));
    EXPECT_EQ(actionOf(101014), (BagAction{Kind::jump, "前  往"}));
    EXPECT_EQ(actionOf(128001, now - 1).kind, Kind::none);
    // The limit depends on the goods row as well as on the count passed in: 25 comes down to 2 for
    // the first, 300 to 100 for the second.
    EXPECT_EQ(getMostAtOnce(config<GoodsRow>().at(GoodsId(117201)), 25), 2);
    EXPECT_EQ(getMostAtOnce(config<GoodsRow>().at(GoodsId(114001)), 300), 100);

    const auto quenches = [](std::int64_t quality, std::int64_t recastLv, std::int64_t quenchLv) {
        Item disciple;
        disciple.discipleData = DiscipleData{.quality = quality, .recastLv = recastLv, .quenchLv = quenchLv};
        return canRaise(FastUseType::equipZS, disciple, 50);
    };
    // Levels count from 0, so the highest is the number of rows less one. A disciple one below it
    // can still be raised, one at it cannot.
    const std::int64_t top = static_cast<std::int64_t>(config<ExclusiveQuenchRow>().size()) - 1;
    EXPECT_TRUE(quenches(4, 0, top - 1));
    EXPECT_FALSE(quenches(4, 0, top));
    // Quality 5 needs a recast level first: 0 is refused and 1 accepted. Quality 4 passes without
    // one, and quality 3 is refused even with one.
    EXPECT_FALSE(quenches(5, 0, 0));
    EXPECT_TRUE(quenches(5, 1, 0));
    EXPECT_FALSE(quenches(3, 1, 0));

    Item equip;
    equip.equipData = EquipData{.level = 59, .starLv = 50};
    // Level 59 may be raised when the last argument is 30 but not when it is 29, which fits a
    // ceiling of twice that argument: 60 is above 59, 58 is not.
    EXPECT_TRUE(canRaise(FastUseType::equipQH, equip, 30));
    EXPECT_FALSE(canRaise(FastUseType::equipQH, equip, 29));
    EXPECT_FALSE(canRaise(FastUseType::equipSX, equip, 30));
}

}  // namespace
}  // namespace cloudstep
