// The lineup, xinfa and qiling controllers against the stand-in.
#include <gtest/gtest.h>

#include "game/base/attr/attr.h"
#include "game/base/battle_guard.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "game/roster/xinfa/xinfa_ctrl.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/lineup.h"
#include "pb/errors/system.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// Logs in as the veteran and lets each test send lineup requests, wait for the replies and compare
// the client's model with the server's state. Client changes may show before the reply, so a test
// that checks the agreed state calls awaitReplies first.
class Veteran : public testing::Test, public Owner {
protected:
    // The pointer is followed unchecked, so the id must be one of the role's grids. The result
    // refers to the model's own grid and therefore shows later changes without being fetched
    // again.
    const LineupGrid& grid(int id) { return *lineup.getDiscipleDataFormIndex(GridId(id)); }
    // Takes the last of the goods found, so the role must own at least one of that kind: back() on
    // an empty list is undefined.
    ItemId spare(int goodsId) { return model<BagModel>().getGoodsById(GoodsId(goodsId)).back()->itemId; }

    template <class List>
    static std::vector<int> gridIds(const List& list) {
        std::vector<int> ids;
        for (const auto& entry : list) ids.push_back(entry.idx.value());
        return ids;
    }

    // Builds the lineup on the server from the player's state and compares it grid by grid with
    // the client's. Call it once the replies are in, or a change still under way shows up as a
    // difference.
    void expectSameAsServer() {
        const M_Lineup::Lineup served = game.server().run([&] { return standin::lineupOf(player); });
        std::int64_t power = 0;
        for (const LineupGrid& theirs : served.gridList) {
            const LineupGrid& ours = grid(theirs.idx.value());
            EXPECT_EQ(*ours.discItemId, *theirs.discItemId);
            for (const Gear gear : {Gear::equip, Gear::daofa, Gear::rune})
                EXPECT_EQ(slotsOf(gear, ours), slotsOf(gear, theirs));
            EXPECT_EQ(*ours.fateList, *theirs.fateList);
            // Runs over the client's attributes, so a wrong value is caught, but an attribute that
            // only the server lists is not noticed here.
            for (const Attr& attr : ours.attrList)
                EXPECT_EQ(getAttrValue(attr.attrType, theirs.attrList), *attr.attrValue);
            power += ours.fightPoint;
        }
        EXPECT_EQ(gridIds(lineup.order()), gridIds(served.embtlOrder));
        // The powers of the single grids must add up to the total that the role's details show.
        EXPECT_EQ(power, *model<RoleModel>().getDetailInfo().fightPoint);
    }

    // The order of these members matters: the player comes from the game, and the lineup model and
    // controller are looked up only after the login.
    Game game;
    standin::Player& player = game.enter("veteran");
    LineupModel& lineup = model<LineupModel>();
    LineupCtrl& lineupCtrl = ctrl<LineupCtrl>();
};

TEST(NewRole, HasItsLeaderAloneWhoRisesWithIt) {
    Game game;
    standin::Player& player = game.enter("novice");
    const LineupModel& lineup = model<LineupModel>();
    ASSERT_EQ(lineup.getDiscipleList().size(), 1u);
    EXPECT_EQ(lineup.getLeaderItemId(), *model<BagModel>().getLeaderData()->itemId);
    EXPECT_FALSE(lineup.isBattleFull());
    // The answer can be empty as well as true or false, so it is compared with false itself;
    // EXPECT_FALSE would ask only whether there is an answer. Place 9 is the case without one.
    EXPECT_EQ(lineup.isPosOpen(LineupPlace(4)), false);
    EXPECT_EQ(lineup.isPosOpen(LineupPlace(4), "imgRW1"), true);
    EXPECT_EQ(lineup.isPosOpen(LineupPlace(9)), std::nullopt);

    const std::int64_t power = lineup.grids()[0].fightPoint;
    // The level rises on the server alone. The xinfa list requested next is not looked at; it
    // provides the round trip after which the client knows the new level.
    game.server().run([&] { standin::raiseLevelTo(player, 6); });
    ctrl<XinFaCtrl>().reqXinFaList();
    game.awaitReplies();
    EXPECT_EQ(model<BagModel>().getLeaderData()->discipleData.level, 6);
    EXPECT_GT(lineup.grids()[0].fightPoint, power);
    // The index starts at 0, so at level 6 the fourth grid is open and the fifth still closed.
    EXPECT_TRUE(lineup.grids()[3].open);
    EXPECT_FALSE(lineup.grids()[4].open);
}

TEST_F(Veteran, ArrivesWithTheLeaderFirstInTheListThoughNotInBattle) {
    expectSameAsServer();
    // Two orders are kept apart: order() is the battle order, where the leader's grid 1 is third,
    // while grids() puts grid 1 first and the others behind it in battle order.
    EXPECT_EQ(gridIds(lineup.order()), (std::vector{2, 3, 1, 4, 5, 6, 7}));
    EXPECT_EQ(gridIds(lineup.grids()), (std::vector{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lineup.getDressXinFa(LineupPlace(1)), 1);
    EXPECT_EQ(model<XinFaModel>().getXinFaGoodName(1), model<RoleModel>().getName());
    EXPECT_TRUE(lineup.isBattleFull());
    EXPECT_FALSE(lineup.isLineupFull());
    EXPECT_FALSE(lineup.getCombines(GoodsId(350025)).empty());
    EXPECT_TRUE(lineup.getCombines(GoodsId(350013)).empty());
    EXPECT_EQ(model<BagModel>().checkWhetherBagIsFull(), std::nullopt);

    const SortedDisciples sorted = model<DiscipleModel>().getDiscipleSortList();
    // The second length includes the first: entries 0 to 5 make up the lineup, 6 and 7 the next
    // group, and the rest starts at 8. The checks below read the first entry behind each length.
    EXPECT_EQ(sorted.lineupLen, 6u);
    EXPECT_EQ(sorted.lineupYFLen, 8u);
    EXPECT_EQ(*sorted.list[6]->goodsId, GoodsId(350018));
    EXPECT_EQ(*sorted.list[8]->goodsId, GoodsId(350002));
    EXPECT_EQ(*sorted.list.back()->goodsId, GoodsId(310001));
}

TEST_F(Veteran, AMoveShiftsTheOthersAndTakesItsXinfaAlong) {
    lineupCtrl.swapOrder({.srcIdx = BattlePosition(1), .dstIdx = BattlePosition(5)});
    game.awaitReplies();
    // The request moves one grid and does not exchange two: grid 2 leaves position 1, the grids
    // from 2 to 5 each move up by one, and grid 2 lands at 5.
    EXPECT_EQ(gridIds(lineup.order()), (std::vector{3, 1, 4, 5, 2, 6, 7}));
    EXPECT_EQ(gridIds(lineup.grids()), (std::vector{1, 3, 4, 5, 2, 6, 7}));
    EXPECT_EQ(lineup.getDressXinFa(LineupPlace(5)), 2);

    // Position 2 now holds the leader's grid, and the leader may not go to the aid position: below
    // it is still found at 2.
    lineupCtrl.swapOrder({.srcIdx = BattlePosition(2), .dstIdx = LineupConst::kAidPosition});
    lineupCtrl.swapXinFa({.srcIdx = BattlePosition(1), .dstIdx = BattlePosition(2)}, true);
    game.awaitReplies();
    EXPECT_EQ(lineup.positionOf(LineupConst::kLeaderGrid), BattlePosition(2));
    // Xinfa 1 went from the leader at position 2 to grid 3 at position 1, and the leader got none
    // in return.
    EXPECT_EQ(lineup.xinfaTypeOf(GridId(3)), 1);
    EXPECT_FALSE(lineup.isDressXinFa(LineupConst::kLeaderGrid));
    expectSameAsServer();
}

TEST_F(Veteran, APartnerActivatesAFateFromAGridOrAFateSlot) {
    const ItemId spearwoman = grid(5).discItemId;
    // Asks the model afresh at each call, so the counts before and after a request can be
    // compared.
    const auto activeFates = [&] { return lineup.getActivityFateList(spearwoman).size(); };
    const size_t before = activeFates();
    const ItemId partner = spare(350014);
    std::vector<Replacement> heard;
    lineup.EVENT_WILL_PLACE_DISCIPLE.subscribe(guard([&](const Replacement& change) { heard.push_back(change); }));

    lineupCtrl.repFateDisciple({.itemId = partner, .idx = FateSlot(3)});
    // The partner already stands in fate slot 3, so this placement must come to nothing: grid 7
    // stays empty and no event is sent for it.
    lineupCtrl.repDisciple({.itemId = partner, .idx = GridId(7)});
    game.awaitReplies();
    EXPECT_EQ(activeFates(), before + 1);
    EXPECT_TRUE(YuanFenModel::getGoodsfateListByQuality(spearwoman, 5).front().active);
    EXPECT_FALSE(*grid(7).discItemId) << "nobody stands twice";

    // A request without an item id empties the slot, which also ends the fate.
    lineupCtrl.repFateDisciple({.idx = FateSlot(3)});
    game.awaitReplies();
    EXPECT_EQ(activeFates(), before);

    lineupCtrl.repDisciple({.itemId = partner, .idx = GridId(7)});
    game.awaitReplies();
    EXPECT_EQ(activeFates(), before + 1);
    EXPECT_EQ(lineup.getNewChoose(), LineupConst::kAidPlace);
    EXPECT_TRUE(lineup.getDiscipleIsYuanFormItemId(partner));
    // Three events for four requests: into the fate slot, out of it, and into grid 7. The
    // placement that was turned down is not announced, so heard[1] is the emptying of the slot.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[1].inFateLineup && heard[1].oldItemId == partner && !heard[1].newItemId);
    expectSameAsServer();
}

TEST_F(Veteran, ABetterWeaponIsSuggestedUntilItIsWorn) {
    const auto isSuggested = [&] {
        // The list of equipment is fetched at each call, because wearing a piece changes what is
        // on offer.
        return lineup.isEquipClothes(LineupPlace(1), 1, EquipModel::getEquipsByPos(1, true));
    };
    EXPECT_TRUE(isSuggested());

    lineupCtrl.replaceEquip({.itemId = spare(216001), .idx = GridId(1), .equipIdx = 1});
    // An empty item id takes off what is worn in slot 2.
    lineupCtrl.replaceEquip({.itemId = ItemId{}, .idx = GridId(1), .equipIdx = 2});
    game.awaitReplies();
    EXPECT_FALSE(isSuggested());
    EXPECT_EQ(EquipModel::getGridsEquips(grid(1).discItemId)[1].pos, 2) << "an empty slot takes no number";
    expectSameAsServer();
}

TEST_F(Veteran, GearWornElsewhereLeavesAtOnceAndComesBackOnARefusal) {
    const ItemId sword = grid(1).equips[0];
    const ItemId daofa = grid(1).daofas[1];
    const auto takeBoth = [&] {
        lineupCtrl.replaceEquip({.itemId = sword, .idx = GridId(6), .equipIdx = 1});
        lineupCtrl.replaceDaoFa({.itemId = daofa, .idx = GridId(6), .equipIdx = 1});
        // Checked before the replies are awaited: the old wearer loses both pieces as soon as the
        // requests are made.
        EXPECT_FALSE(grid(1).equips[0] || grid(1).daofas[1]);
        game.awaitReplies();
    };
    // A refusal applies to the next request of its kind only, which is why the second takeBoth
    // below goes through.
    game.server().refuse(M_Lineup::replaceEquip, LineupError::cantPlaceLoadedEquip);
    game.server().refuse(M_Lineup::replaceDaoFa, LineupError::cantPalceRepeatDaofa);
    takeBoth();
    // Slots are numbered from 1 in requests and from 0 in the grid's lists, so equipIdx 1 is
    // equips[0].
    EXPECT_EQ(grid(1).equips[0], sword);
    expectSameAsServer();

    takeBoth();
    lineupCtrl.replaceRune({.itemId = grid(1).runes[0], .idx = GridId(6), .equipIdx = 4});
    game.awaitReplies();
    EXPECT_EQ(findWearer(Gear::daofa, daofa)->gridId, GridId(6));
    EXPECT_FALSE(grid(1).runes[0]);
    expectSameAsServer();
}

TEST_F(Veteran, ARefusalDoesNotPushOutWhatHasFilledTheSlotMeanwhile) {
    game.server().refuse(M_Lineup::replaceEquip, LineupError::cantPlaceLoadedEquip);
    lineupCtrl.replaceEquip({.itemId = grid(1).equips[0], .idx = GridId(6), .equipIdx = 1});
    // Changes the client's model directly while the request is under way, so the slot is taken
    // when the refusal arrives. The server never hears of this piece, and so the test does not
    // compare the two sides at the end.
    lineup.changeEquip({.itemId = spare(216001), .idx = GridId(1), .equipIdx = 1});
    game.awaitReplies();
    EXPECT_EQ(grid(1).equips[0], spare(216001));
}

TEST_F(Veteran, SuggestsOnlyWhatWouldHelp) {
    const LineupPlace leader(1);
    EXPECT_TRUE(lineup.isEquipRunes(LineupPlace(2), 1)) << "a stronger rune of the same attribute";
    EXPECT_FALSE(lineup.isEquipRunes(leader, 2)) << "only weaker ones, or other attributes";
    EXPECT_TRUE(lineup.isEquipRunes(leader, 4));
    EXPECT_TRUE(lineup.isEquipDaofa(leader, 1));
    EXPECT_FALSE(lineup.isEquipDaofa(LineupConst::kAidPlace, 1)) << "nobody stands there";
    // The two kinds of work are judged separately: the leader should recast but not quench, and
    // place 3 the other way round.
    EXPECT_TRUE(lineup.isEquipCZ(leader, ForgeWork::recast));
    EXPECT_FALSE(lineup.isEquipCZ(leader, ForgeWork::quench));
    EXPECT_TRUE(lineup.isEquipCZ(LineupPlace(3), ForgeWork::quench));
    EXPECT_FALSE(lineup.isEquipCZ(LineupPlace(3), ForgeWork::recast));
    EXPECT_FALSE(lineup.isYuanFenRegister(FateSlot(1)));
    EXPECT_TRUE(lineup.isYuanFenRegister(FateSlot(3)));

    EXPECT_TRUE(lineup.isEquipXinfa(LineupPlace(3)));
    lineupCtrl.replaceXinFa({.xinfaType = 4, .idx = GridId(5)});
    game.awaitReplies();
    // Grid 5 took the xinfa, yet the suggestion at place 3 ends, so it depends on what the others
    // wear as well.
    EXPECT_FALSE(lineup.isEquipXinfa(LineupPlace(3)));
}

TEST_F(Veteran, LearnsTheXinfaWhoseTaskIsComplete) {
    const XinFaModel& xinfa = model<XinFaModel>();
    const auto stateOf = [&](int typeId) {
        const auto listed = xinfa.getXinfaList();
        // The result of the search is used unchecked, so the type must be in the list.
        return std::find_if(listed.begin(), listed.end(), [&](const auto& entry) { return entry.typeId == typeId; })
            ->sort;
    };
    EXPECT_EQ(stateOf(1), XinFaState::canAdvance);
    EXPECT_EQ(stateOf(3), XinFaState::learned);
    EXPECT_EQ(xinfa.getXinfaList().back().sort, XinFaState::locked);

    const std::int64_t power = grid(1).fightPoint;
    // Three cases in one go: type 1 can advance, type 3 is learned already and stays at 301, and
    // type 8 is not learned by asking.
    for (const int typeId : {1, 3, 8}) ctrl<XinFaCtrl>().reqActiveXinFa(typeId);
    game.awaitReplies();
    EXPECT_EQ(stateOf(1), XinFaState::mastered);
    EXPECT_EQ(xinfa.getHaveXinFaId(3), 301);
    EXPECT_EQ(xinfa.getHaveXinFaId(8), 0);
    // This id is given for a type not yet learned too, whereas getHaveXinFaId answers 0 for it.
    EXPECT_EQ(xinfa.getXinFaId(8), 801);
    // Grid 1 wears type 1, so mastering that type raises its power.
    EXPECT_GT(grid(1).fightPoint, power);
}

TEST_F(Veteran, OneQilingChallengeRunsAtATime) {
    EXPECT_EQ(model<QilingModel>().getQilingData().discipleIds.size(), 2u);
    const auto offered = QilingModel::getAllChallengeConfig();
    EXPECT_EQ(offered[0]->model, model<RoleModel>().getLeadModelId());
    EXPECT_EQ(offered[1]->id, 9);

    game.server().refuse(M_QiLing::challengeQL, SystemError::argument);
    ctrl<QilingCtrl>().reqChallengeQL(9);
    // Sent while the first challenge still waits for its answer, so it must not reach the server:
    // the count below stays at 1.
    ctrl<QilingCtrl>().reqChallengeQL(10);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_QiLing::challengeQL), 1u);
    // The refused challenge must also give up the battle guard.
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

}  // namespace
}  // namespace cloudstep
