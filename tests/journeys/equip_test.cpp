/*
 * Follows pieces of equipment through the game's windows: worn, strengthened, refined, starred up,
 * composed, recycled and passed between disciples. The fixture's tests play as the veteran and
 * read results from the client's bag and lineup, while the NewcomersEquip tests log in as a player
 * for whom parts of the upgrade window are still shut. State that would take long to reach by
 * playing is written on the server inside game.serve. Amounts, levels and label texts are noted
 * before an action wherever the check is about the difference it makes.
 */
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "game/base/attr/attr.h"
#include "game/base/windows/equip_windows.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/stores/lineup/lineup_model.h"
#include "pb/errors/system.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr GoodsId kSmallStone{111001};
constexpr GoodsId kLargeStone{111004};

std::string upgrade(std::string_view widget) {
    return fmt::format("sys_equip_strong_main/{}", widget);
}

class EquipJourney : public testing::Test {
protected:
    static Amount held(GoodsId goodsId) { return model<BagModel>().getGoodsCountById(goodsId); }
    // Returns a reference into the bag, so a value wanted for a later comparison must be copied
    // out first.
    static const EquipData& dataOf(ItemId itemId) { return model<BagModel>().item(itemId).equipData; }
    // Slots count from 1 and the array from 0, so the weapon in slot 1 is equips[0]. The place
    // must hold a grid, since the pointer is dereferenced here. A slot with nothing in it gives a
    // false id.
    static ItemId worn(int place, int slot) {
        return model<LineupModel>().gridAt(LineupPlace(place))->equips[slot - 1];
    }

    void openBag() {
        game.tap("sys_main/btnYangCheng");
        game.tap("sys_main/btnZhuangBei2");
    }

    // Goes through the lineup, where the leader is in view, and taps the first slot; the button
    // passed in picks the page of the upgrade window. The pause lets that window settle before the
    // tests touch it.
    void openLeadersWeapon(std::string_view button) {
        game.tap("win_botton/btnZhenRong");
        game.tap("sys_lineup/pnlZB1");
        game.tap(fmt::format("sys_equip_info/{}", button));
        game.wait(1);
    }

    // Gives one entry for each refine request in the order received, so both the size of a batch
    // and the number of requests can be checked.
    std::vector<Amount> refineBatches() {
        std::vector<Amount> counts;
        for (const auto& sent : game.server().received(M_Equip::refine)) counts.push_back(sent.goodsList.at(0).count);
        return counts;
    }

    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(EquipJourney, APieceIsChosenWornStrengthenedAndSwipedPast) {
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/imgRW5");
    game.tap("sys_lineup/pnlZB3");
    EXPECT_FALSE(game.shows("sys_equip_change", "使用中"));
    game.tap("sys_equip_change/btn_dress1");
    game.waitForGone("sys_equip_change");
    const ItemId hat = worn(5, EquipConst::Hat);
    ASSERT_TRUE(hat);

    game.tap("sys_lineup/pnlZB3");
    game.tap("sys_equip_info/btn_stre");
    game.expectText(upgrade("lbl_curLv"), "1/100");
    const Amount silver = held(ResType::SILBER);
    game.tap(upgrade("btn_five"));
    const Amount spent = silver - held(ResType::SILBER);
    EXPECT_GT(spent, 0);
    // The hat was still at level 1, so its whole recorded cost is that of this one tap.
    EXPECT_EQ(spent, dataOf(hat).totalConsume);
    game.expectText("win_top/yinbi/txtChange", fmt::format("-{}", spent));
    game.waitFor("*/@强化5次");
    EXPECT_GE(dataOf(hat).level, 6);
    game.expectText(upgrade("lbl_curLv"), fmt::format("{}/100", *dataOf(hat).level));

    // A drag of 20 is too short to turn the page, while the 120 below goes on to the next piece.
    game.drag(upgrade("PageView_1"), {-20, 0});
    game.wait(0.5);
    game.expectText(upgrade("lbl_curTitle"), "气血");
    game.drag(upgrade("PageView_1"), {-120, 0});
    game.expectText(upgrade("lbl_curLv"), "8/100");
    game.drag(upgrade("vmPageTop"), {-120, 0});
    game.expectText(upgrade("lbl_curLv"), "1/100");
    EXPECT_FALSE(game.isShown(upgrade("btn_sRight")));
    game.tap(upgrade("btn_suit"));
    game.expectToast("集齐四件装备，即可开启武学大师。");
}

TEST_F(EquipJourney, NearTheCapTheSeveralTimesButtonSaysHowOftenItStrengthens) {
    const ItemId weapon = worn(1, EquipConst::Weapon);
    // A piece can be strengthened up to twice the player's level. Four below that, the button for
    // five must offer four and show the price of those four levels.
    const std::int64_t cap = 2 * standin::levelOf(player);
    const auto setLevel = [&](std::int64_t level) {
        game.serve([&] {
            Item& item = standin::itemOf(player, weapon);
            item.equipData.level = level;
            standin::pushItem(player, item);
        });
    };
    setLevel(cap - 4);
    openLeadersWeapon("btn_stre");
    game.expectText(upgrade("btn_five"), "强化四次");
    game.expectText(upgrade("btn_five/lbl_money"),
                    fmt::format("{}", EquipModel::getEquipStreCost(dataOf(weapon).quality, cap - 4, cap)));
}

TEST_F(EquipJourney, AHeldStoneIsSentOnceALevelAndTheRestOnRelease) {
    openLeadersWeapon("btn_refine");
    const Amount stones = held(kLargeStone);
    game.hold(upgrade("pnl_item4"), 1.1);
    game.awaitReplies();
    const std::vector<Amount> batches = refineBatches();
    ASSERT_GE(batches.size(), 3U);
    // The first two levels take 150 and 175, at 50 a stone.
    EXPECT_EQ(batches[0], 3);
    // Three stones give 150 and fall short of 175, so a fourth is needed, with 25 to spare.
    EXPECT_EQ(batches[1], 4);
    Amount fed = 0;
    for (const Amount count : batches) fed += count;
    EXPECT_EQ(held(kLargeStone), stones - fed);
    game.expectText(upgrade("pnl_item4"), fmt::format("X{}", stones - fed));
    const EquipData& weapon = dataOf(worn(1, 1));
    // A batch sent during the hold completes a level, while the one sent on release need not. The
    // weapon starts at 5, so three batches mean at least level 7.
    EXPECT_GE(weapon.refineLv, 5 + std::ssize(batches) - 1);
    game.expectText(upgrade("lbl_exp"), fmt::format("{}/", *weapon.refineExp));

    // weapon refers to live data, so the level is copied before the one-key refining changes it.
    // The dialog starts at one level and btn_add makes it two, hence level + 2 below.
    const std::int64_t level = weapon.refineLv;
    game.tap(upgrade("btn_keyRefine"));
    game.tap("pop_once_refine/btn_add");
    game.tap("pop_once_refine/btn_confirm");
    game.expectText(upgrade("lbl_jieduan"), fmt::format("{}阶", level + 2));
}

TEST_F(EquipJourney, AReleaseWithoutAnAcceptedPressFeedsNothing) {
    openLeadersWeapon("btn_refine");
    const Amount stones = held(kSmallStone);
    const Vec2 stone = game.waitFor(upgrade("pnl_item1")).getWorldPosition();
    // Pressed and released with no frame between: this is the tap that feeds the single stone
    // counted at the end.
    stage().beginTouch(stone);
    stage().endTouch(stone);
    game.awaitReplies();
    // Pressed too soon after the tap to be reported, and released late enough to be.
    stage().beginTouch(stone);
    game.wait(0.22);
    stage().endTouch(stone);
    game.awaitReplies();
    EXPECT_EQ(refineBatches(), std::vector<Amount>{1});
    EXPECT_EQ(held(kSmallStone), stones - 1);
}

TEST_F(EquipJourney, APushIsShownOnlyForThePieceInSight) {
    openLeadersWeapon("btn_stre");
    // Pushes level 43 from the server's side, with no request by the player behind it. The pause
    // inside gives labels and floaters time to appear, so the checks for their absence mean
    // something.
    const auto raiseTo43 = [&](ItemId itemId) {
        M_Equip::DataPush push;
        push.itemList.push_back({.itemId = itemId, .equipData = EquipData{.level = 43, .critCount = 2}});
        game.serve([&] { player.push(M_Equip::onSynData, push); });
        game.wait(1);
    };
    // The second piece is not the one on the page: the main label keeps the weapon's 40, and the
    // change shows in the cell pnlItem2.
    raiseTo43(worn(1, 2));
    EXPECT_EQ(game.textOf(upgrade("lbl_curLv")), "40/100");
    EXPECT_FALSE(game.isShown("*/@强化3次"));
    game.expectText(upgrade("pnlItem2"), "43");

    raiseTo43(worn(1, 1));
    EXPECT_EQ(game.textOf(upgrade("lbl_curLv")), "43/100");
    game.waitFor("*/@强化3次");
}

TEST_F(EquipJourney, APieceIsStarredUpWithDissolvedChips) {
    openLeadersWeapon("btn_upstar");
    game.tap(upgrade("btnExChange"));
    game.tap("pop_equip_wake_gain/btnResolve");
    game.expectToast("请选择分解碎片");
    game.tap("pop_equip_wake_gain/btnChoose");
    EXPECT_FALSE(game.canTap("pop_equip_wake_choose/btnSure"));
    game.tap("pop_equip_wake_choose/chk#1");
    game.hold("pop_equip_wake_choose/btn3", 1);
    game.tap("pop_equip_wake_choose/btnSure");
    game.expectText("pop_equip_wake_gain/txtResolveDes", "已选中8个碎片");
    game.tap("pop_equip_wake_gain/btnResolve");
    game.waitFor("pop_tips_goods_list");
    game.expectText("pop_equip_wake_gain/txtResolveDes", "已选中0个碎片");
    viewMgr().closePopView();

    game.tap(upgrade("btnWake"));
    game.expectText(upgrade("lblStarLv1"), "1星2品");
    // A step within a star raises no popup; the one-key run below crosses into star 2 and does.
    EXPECT_FALSE(game.isShown("pop_equip_wake_upgrade"));
    game.tap(upgrade("btnOneWake"));
    game.expectText("pop_equip_wake_onekey/txtDes", "2星0阶");
    game.tap("pop_equip_wake_onekey/btnSure");
    game.expectText("pop_equip_wake_upgrade/pnlAfter", "2星0品");
    EXPECT_FALSE(game.isShown("pop_equip_wake_onekey"));
    viewMgr().closePopView();

    const GoodsId essence{101004};
    // Emptying the essence on the server makes the next tap fail for lack of it. The client stops
    // there without a request, so the count stays at two: the single step and the one-key run.
    game.serve([&] { standin::spend(player, {{essence, standin::countOf(player, essence)}}); });
    game.tap(upgrade("btnWake"));
    game.expectToast(config<GoodsRow>().at(essence).name + "数量不足");
    game.waitFor("pop_item_approach");
    EXPECT_EQ(game.server().count(M_Equip::upStar), 2U);
}

TEST_F(EquipJourney, AChipIsComposedAndOneKeyRecyclingSparesWhatIsWorn) {
    openBag();
    // Counts worn pieces as well as spares, which is why recycling is expected to leave wornPieces
    // + 3.
    const auto pieces = [] { return model<BagModel>().getBagDataByBagType(BagType::EQUIP).size(); };
    const size_t before = pieces();
    game.tap("sys_equip_main/imgBtn2");
    game.tap("sys_equip_main/btn_type1");
    game.tap("sys_equip_main/pnl_chip@赤霄剑碎片/btn_merge");
    game.waitFor("pop_tips_goods");
    viewMgr().closePopView();
    EXPECT_EQ(pieces(), before + 1);
    game.expectText("sys_equip_main/pnl_chip@赤霄剑碎片/lbl_cur", "6");
    game.tap("sys_equip_main/pnl_chip@赤霄剑碎片/pnlItemView");
    game.tap("pop_chip_path/btn_equip");
    game.expectText("pop_chip_path/lbl_suit3", ", ");
    game.tap("pop_chip_path/btnClose");

    const size_t wornPieces = allWorn(Gear::equip).size();
    game.tap("sys_equip_main/imgBtn3");
    game.expectText("sys_equip_main/txtNumber", fmt::format("{}/", before + 1));
    game.tap("sys_equip_main/btnYiJian");
    game.tap("pop_recycle_tip_rewards/btnSure");
    game.tap("pop_recycle_second_confirm/btnSure");
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(allWorn(Gear::equip).size(), wornPieces);
    EXPECT_EQ(pieces(), wornPieces + 3) << "the orange and red spares stay too";
    game.expectText("sys_equip_main/txtNumber", fmt::format("{}/", pieces()));
}

TEST_F(EquipJourney, AnUnwornPieceIsShownAloneUntilItLeavesTheBag) {
    openBag();
    game.tap("sys_equip_main/btn_type2");
    game.wait(1);
    const ItemId spare = EquipModel::getEquipsByPos(EquipConst::Ornament, true).back()->itemId;
    game.tap("sys_equip_main/btnMore#1");
    game.tap("sys_equip_main/btnCZ1");
    game.expectText(upgrade("lbl_curLv"), "40/100");
    game.tap(upgrade("btnClose"));

    viewMgr().showUI(sys_equip_strong_main, {spare, EquipPage::SHOW_UP_STAR});
    game.expectText(upgrade("txtMax"), "SSR以下的装备无法进行升星");
    // Shown alone, the piece has no neighbours to turn to and no suit button, and below SSR it has
    // no wake buttons either.
    for (const char* name : {"btn_sLeft", "btn_sRight", "vmLstPoint", "btn_suit", "btnWake", "btnOneWake"}) {
        EXPECT_FALSE(game.isShown(upgrade(name))) << name;
    }
    game.serve([&] { standin::takeItem(player, spare); });
    // Losing its piece closes the upgrade window, and the bag's window comes back into view.
    game.waitFor("sys_equip_main");
}

TEST_F(EquipJourney, APieceIsTakenFromAnotherDiscipleAndTakenOff) {
    const ItemId sword = worn(1, 1);
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/imgRW6");
    game.tap("sys_lineup/pnlZB1");
    game.tap("sys_equip_info/btn_change");
    game.tap("sys_equip_change/chk_select");
    // Meets the first tap alone: the sword must stay with the leader. The same tap made again goes
    // through.
    game.server().refuse(M_Lineup::replaceEquip, SystemError::argument);
    game.tap("sys_equip_change/pnl_model@赤霄剑/pnlWear");
    EXPECT_EQ(worn(1, 1), sword);
    game.wait(0.3);
    game.tap("sys_equip_change/pnl_model@赤霄剑/pnlWear");
    EXPECT_EQ(worn(6, 1), sword);
    EXPECT_FALSE(worn(1, 1));

    game.tap("sys_lineup/pnlZB1");
    game.expectText("sys_equip_info/lblAdd", "(+5%)");
    game.tap("sys_equip_info/btn_disbord");
    game.waitForGone("sys_equip_info");
    EXPECT_FALSE(worn(6, 1));
}

// Back on the lineup, the weapon's cell shows its new level at once, and the panel its new figures after their pulse,
// also when the player looks at the weapon again while the power still waits.
TEST_F(EquipJourney, AStrengthenedWeaponShowsItsNewLevelAndPowerOnTheLineup) {
    const ItemId weapon = worn(1, EquipConst::Weapon);
    // Copies the grid at the moment of the call, so later uses see the current figures.
    const auto grid = [] { return *model<LineupModel>().gridAt(LineupPlace(1)); };
    const std::string power = std::to_string(*grid().fightPoint);
    const std::int64_t before = dataOf(weapon).level;
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/pnlZB1");
    const std::string attack = game.textOf("sys_equip_info/lbl_attack");
    game.tap("sys_equip_info/btn_stre");
    game.tap(upgrade("btn_five"));
    // Five and two more make seven, which puts the level past before + 5 as required below.
    game.tap(upgrade("btn_once"), 2);
    game.tap(upgrade("btnClose"));
    game.waitForGone("sys_equip_strong_main");
    const std::string level = std::to_string(*dataOf(weapon).level);
    ASSERT_GT(dataOf(weapon).level, before + 5);
    // The model must already hold a new power; otherwise the old figure on the label further down
    // would prove nothing about waiting.
    ASSERT_NE(std::to_string(*grid().fightPoint), power);

    game.expectText("sys_lineup/pnlZB1/equipsItem/txtLevel", level);
    EXPECT_EQ(game.textOf("sys_lineup/pnlOntouch/txtSX1"), power) << "the power waits for its pulse";
    game.tap("sys_lineup/pnlZB1");
    game.expectText("sys_equip_info/lbl_level", level + "/");
    EXPECT_NE(game.textOf("sys_equip_info/lbl_attack"), attack);
    game.tap("sys_equip_info/btnClose");
    game.waitForGone("sys_equip_info");
    game.wait(2.5);
    game.expectText("sys_lineup/pnlZB1/equipsItem/txtLevel", level);
    EXPECT_EQ(game.textOf("sys_lineup/pnlOntouch/txtSX1"), std::to_string(*grid().fightPoint));
    EXPECT_EQ(game.textOf("sys_lineup/pnlOntouch/txtSX2"),
              std::to_string(getAttrValue(AttrId::attack, grid().attrList).value_or(0)));
}

// The piece names its own attack; the floater and the lineup tell the leader's, which the leader's bonuses raise.
TEST(NewcomersEquip, AWeaponsFloaterTellsWhatTheLeadersShownAttackGains) {
    Game game;
    standin::Player& player = game.enter("newcomer");
    game.serve([&] {
        standin::grant(player, {{GoodsId(212001), 1}});
        // A partner whose fate raises the leader's attack by a tenth.
        standin::gridOf(player, GridId(2)).discItemId = standin::grantItem(player, GoodsId(340002)).itemId;
        // The grid was written to directly, so the lineup is refreshed before the client is asked
        // to show the partner's bonus.
        standin::refreshLineup(player);
    });
    game.wait(3);
    game.tap("win_botton/btnZhenRong");
    const auto shownAttack = [&] { return std::stoll(game.textOf("sys_lineup/pnlOntouch/txtSX2")); };
    const std::int64_t before = shownAttack();
    game.tap("sys_lineup/pnlZB1");
    game.tap("sys_equip_change/btn_dress1");
    game.waitFor("*/tip_change");
    // The floater is read as soon as it appears, the attack after three more seconds, when the
    // panel has its new figure.
    const std::string floated = game.textOf("*/tip_change");
    game.wait(3);
    const std::int64_t gain = shownAttack() - before;
    EXPECT_GT(gain, 40) << "the leader's bonus raises what the piece gives";
    // Both numbers come from the screen, so the floater is held to the rise the player sees and
    // not to the piece's own attack.
    EXPECT_NE(floated.find(fmt::format("攻击+{}", gain)), std::string::npos) << floated;
}

TEST(NewcomersEquip, StrengthensUpToTheCapWhileTheOtherPagesAreStillToOpen) {
    Game game;
    standin::Player& player = game.enter("newcomer");
    game.wait(3);  // The opening of the campaign holds the bottom bar.
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/pnlZB1");
    game.tap("sys_equip_change/btn_get");
    game.expectText("pop_item_approach", "青锋剑");
    game.tap("pop_item_approach/btnClose");
    game.tap("sys_equip_change/btnClose");

    game.serve([&] { standin::grant(player, {{GoodsId(212001), 1}, {ResType::SILBER, 1000}}); });
    game.tap("sys_lineup/pnlZB1");
    game.tap("sys_equip_change/btn_dress1");
    game.tap("sys_lineup/pnlZB1");
    game.tap("sys_equip_info/btn_refine");
    // Refining is not open to this player yet, so its button leaves the window closed; btn_stre
    // then opens it.
    EXPECT_FALSE(game.isShown("sys_equip_strong_main"));
    game.tap("sys_equip_info/btn_stre");
    game.tap(upgrade("btn_keyStrong"));
    game.tap(upgrade("imgBtn2"));
    EXPECT_EQ(game.server().count(M_Equip::strengthen), 0U);
    EXPECT_FALSE(game.isShown(upgrade("pnl_refine")));
    EXPECT_FALSE(game.isShown(upgrade("imgBtn3")));
    EXPECT_FALSE(game.isShown(upgrade("btn_suit")));

    game.tap(upgrade("btn_five"));
    // The cap is 2 here, so the button for five stops at level 2 and then shows a price of 0.
    game.expectText(upgrade("lbl_curLv"), "2/2");
    EXPECT_EQ(game.textOf(upgrade("btn_five/lbl_money")), "0");
    game.tap(upgrade("btn_once"));
    game.expectToast("该装备已达到当前强化等级上限");

    game.serve([&] { standin::raiseLevelTo(player, 12); });
    // The new level opens another page while the window is still up, and its tab must appear
    // without reopening it.
    game.waitFor(upgrade("imgBtn3"));
}

}  // namespace
}  // namespace cloudstep
