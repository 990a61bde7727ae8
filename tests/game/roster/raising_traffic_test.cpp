// What the controllers of disciples, gear and recycling do with a reply or a push. The answers are scripted.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/base/attr/attr.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/res_type.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "ui/components/html_label.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Logs in as the veteran and lets a test decide what the server replies or pushes. The usual
// course is to script the answer, call the controller, await the replies and read the records in
// the bag. The answers need not fit the player's real state on the server, so the tests look at
// the client only.
class Raising : public testing::Test, public Owner {
protected:
    template <class Body, class Reply>
    void answer(Request<Body, Reply> message, const std::type_identity_t<Reply>& reply) {
        game.server().run([&] { standin::on(message, [reply](standin::Player&) { return reply; }); });
    }

    // Pushes are in order with replies, so one more round trip is enough to have it handled.
    template <class Body>
    void push(Push<Body> message, const std::type_identity_t<Body>& body) {
        game.server().run([&] { player.push(message, body); });
        ctrl<LineupCtrl>().reqLineupGrids();
        game.awaitReplies();
    }

    Game game;
    standin::Player& player = game.enter("veteran");
    BagModel& bag = model<BagModel>();
    // A copy of the second grid as it is at login, so its item ids stay the same whatever happens
    // to the lineup. It needs the player to have entered, hence its place below that member.
    const LineupGrid second = model<LineupModel>().grids()[1];
    const ItemId disciple = second.discItemId;
};

std::vector<Attr> attrs(int attrType, int value) {
    return {{.attrType = attrType, .attrValue = value}};
}

TEST_F(Raising, ATrainingResultWaitsOnTheRecordUntilItIsAnswered) {
    answer(M_Disciple::trainning, {.list = attrs(1, 7), .flag = true});
    answer(M_Disciple::replyTrain, {});
    // Refers to the record in the bag, so the checks below see each reply once it has been taken
    // in.
    const DiscipleData& data = bag.item(disciple).discipleData;
    ctrl<DiscipleCtrl>().trainning({.itemId = disciple, .trainType = 1, .times = 1});
    game.awaitReplies();
    EXPECT_EQ(getAttrValue(1, data.lastTrainRet), 7);

    ctrl<DiscipleCtrl>().replyTrain({.itemId = disciple, .accept = false});
    game.awaitReplies();
    // Turning the result down clears it from the record, but the disciple still shows the label of
    // one who has trained.
    EXPECT_FALSE(data.lastTrainRet.has());
    EXPECT_EQ(DiscipleModel::isPeiYan(bag.item(disciple)), "已洗髓");
}

TEST_F(Raising, SoulRefiningCallsBackOnlyForANewLevelAndBeforeThePatch) {
    std::vector<std::int64_t> levelsSeen;
    const DiscipleData& data = bag.item(disciple).discipleData;
    // The first reply brings practice only and must not call back; the second brings level 3.
    for (const DiscipleData& reply : {DiscipleData{.itemId = disciple, .practice = 9},
                                      DiscipleData{.itemId = disciple, .refineLv = 3, .practice = 0}}) {
        answer(M_Disciple::refineSoul, reply);
        ctrl<DiscipleCtrl>().refineSoul(disciple, guard([&] { levelsSeen.push_back(data.refineLv); }));
        game.awaitReplies();
        EXPECT_EQ(data.practice, reply.practice);
    }
    // The callback ran once and still saw level 2, so it comes before the record takes the reply.
    // A callback that compares old and new relies on this order.
    EXPECT_EQ(levelsSeen, std::vector<std::int64_t>{2});
    EXPECT_EQ(data.refineLv, 3);
    // The replies did not mention the level, so it is left alone: only the fields that are sent
    // are changed.
    EXPECT_EQ(data.level, 45);

    answer(M_Disciple::activeRealm, {.itemId = disciple, .realmLv = 0, .practice = 77});
    ctrl<DiscipleCtrl>().activeRealm(disciple);
    game.awaitReplies();
    // The whole reply is dropped, its practice of 77 included.
    EXPECT_EQ(data.practice, 0) << "a reply without a higher realm is passed over";
}

TEST_F(Raising, AnEquipmentPushGoesToThePieceItNamesWithNoScreenOpen) {
    std::vector<ItemId> announced;
    std::vector<std::string> heard;
    // Read before the push, because the record is overwritten by the time the events are sent.
    const auto before = static_cast<std::int64_t>(bag.item(second.equips[2]).equipData.level);
    bag.EVENT_BAG_INFO_CHANGED.subscribe(guard([&] { heard.push_back("bag"); }));
    model<EquipModel>().EVENT_UPDATE_EQUIP.subscribe(guard([&](const EquipStrengthened& change) {
        announced.push_back(change.curEquip);
        heard.push_back(fmt::format("equip {}->{}", static_cast<std::int64_t>(change.oldTipsData.level),
                                    static_cast<std::int64_t>(change.newTipsData.level)));
    }));
    M_Equip::DataPush patches;
    // No piece in the bag has this id; the patch is skipped without an event and does not stop the
    // one after it.
    patches.itemList.push_back({.itemId = ItemId(5), .equipData = EquipData{.level = 2}});
    patches.itemList.push_back({.itemId = second.equips[2], .equipData = EquipData{.level = 33}});
    push(M_Equip::onSynData, patches);
    EXPECT_EQ(announced, std::vector{second.equips[2]});
    // The record has taken the push by the time the equipment's event tells what it was.
    EXPECT_EQ(heard, (std::vector<std::string>{"bag", fmt::format("equip {}->33", before)}));
    EXPECT_EQ(bag.item(second.equips[2]).equipData.level, 33);
    // The push named only the level, so the refine level of the same piece stays.
    EXPECT_EQ(bag.item(second.equips[2]).equipData.refineLv, 4);
    EXPECT_EQ(bag.item(second.equips[0]).equipData.level, 32);
}

// The refine floater shows at a new level only, and counts the gain from the record before it takes the reply.
TEST_F(Raising, TheRefineFloaterCountsFromTheRecordBeforeItTakesTheNewLevel) {
    const ItemId sword = second.equips[0];
    const auto floater = [] { return viewMgr().getNotifyLayer().getChildByName("tip_change"); };
    // Makes 4 the level already known, so the first reply below is not a new one.
    model<EquipModel>().setOldRefinelv(4);
    ctrl<TipsCtrl>().cleanTipsView();
    // The first reply stays at level 4 and records an attack of 500 without a floater. The second
    // reaches level 5 with 530, so the floater shows 530 - 500 = 30.
    for (const auto& [level, attack] : {std::pair{4, 500}, std::pair{5, 530}}) {
        EquipData reply{.refineLv = level, .refineExp = 10};
        reply.refineAttrs.edit()[AttrId::attack] = {AttrId::attack, attack};
        answer(M_Equip::refine, reply);
        ctrl<EquipCtrl>().refine({.itemId = sword});
        game.awaitReplies();
        EXPECT_EQ(floater() != nullptr, level == 5) << "level " << level;
    }
    ASSERT_TRUE(floater());
    const Node& lines = *floater()->getChildren().back();
    ASSERT_FALSE(lines.getChildren().empty());
    // The last child of the floater holds the lines, and the last child of a line is its label.
    const Node& last = *lines.getChildren().back();
    EXPECT_EQ(dynamic_cast<const HTMLLabel&>(*last.getChildren().back()).getContentString(), "攻击+30");
    EXPECT_EQ(bag.item(sword).equipData.refineLv, 5);
}

TEST_F(Raising, ADunwuReplyIsTakenOnceWithoutItsScreen) {
    int merges = 0;
    model<DaofaModel>().EVENT_DAOFA_STRENGTH.subscribe(guard([&] { ++merges; }));
    answer(M_DaoFa::reqItemsStre, {.level = 20, .streExp = 5});
    ctrl<DaofaCtrl>().reqItemsStre(second.daofas[0], {});
    game.awaitReplies();
    EXPECT_EQ(bag.item(second.daofas[0]).daofaData.level, 20);
    // Nothing was held back and the reply has been taken already, so finishing must not take it a
    // second time.
    ctrl<DaofaCtrl>().finishDunwu();
    EXPECT_EQ(merges, 1);

    game.server().refuse(M_DaoFa::daoFaRefine, SystemError::argument);
    ctrl<DaofaCtrl>().daoFaRefine(second.daofas[0]);
    game.awaitReplies();
    // A refusal has to release the refine button as well, or it would stay locked.
    EXPECT_TRUE(model<DaofaModel>().isRefineBtnTouchable());
}

// An upgrade screen whose animation never ends by itself: it holds the reply back and never finishes it.
class AnimatingScreen : public View<DaofaUpgradeArgs> {};

TEST_F(Raising, AHeldDunwuReplyIsTakenWhenItsScreenCloses) {
    WindowRow row{.wtype = VC::SYSTEM, .name = sys_daofa_strong_main.name, .argsType = &typeid(DaofaUpgradeArgs)};
    row.make = []() -> ViewBase* { return new AnimatingScreen; };
    // The row keeps the real window's name, so the old one is removed before this one is added.
    // Its argument type must be the one the view is built for.
    viewConf().remove(row.name);
    viewConf().add(row);
    ViewBase* screen = viewMgr().showUI(sys_daofa_strong_main, {});
    ASSERT_TRUE(screen);

    answer(M_DaoFa::reqItemsStre, {.level = 20});
    ctrl<DaofaCtrl>().reqItemsStre(second.daofas[0], {}, screen->guard([] { ctrl<DaofaCtrl>().holdDunwu(); }));
    game.awaitReplies();
    // The reply has arrived, but holdDunwu keeps it off the record, which still shows level 9
    // until the screen closes.
    EXPECT_EQ(bag.item(second.daofas[0]).daofaData.level, 9);
    viewMgr().closeUI(sys_daofa_strong_main);
    EXPECT_EQ(bag.item(second.daofas[0]).daofaData.level, 20);
}

TEST_F(Raising, OnlyTheFirstStepOfAStarOpensItsPopup) {
    const auto& popup = spyOn(pop_equip_wake_upgrade);
    // Level 6 is the first step of a star that ends at 10. Reaching 10 is a later step of the same
    // star and opens nothing.
    for (const int starLv : {6, 10}) {
        answer(M_Equip::upStar, {.starLv = starLv});
        ctrl<EquipCtrl>().upStar({.itemId = second.equips[0], .starLv = starLv});
        game.awaitReplies();
    }
    ASSERT_EQ(popup.opened.size(), 1u);
    EXPECT_EQ(popup.opened[0].starLv, 6);
    EXPECT_EQ(popup.opened[0].newStarLv, 10);
}

TEST_F(Raising, OnlyARunsFirstRoundOpensItsPopupAndAnIdleRoundDoesNotCount) {
    const auto& popup = spyOn(pop_disciple_auto_training);
    // The request count is what remains, this round included: 3 of 3 is the first round and 2 of 3
    // the second.
    const auto runRound = [&](int requestCount, int extraData) {
        answer(M_Disciple::fastTrainning, {.extraData = extraData});
        ctrl<DiscipleCtrl>().fastTrainning(
            {.request = {.itemId = disciple}, .requestCount = requestCount, .totalRequestCount = 3});
        game.awaitReplies();
        // Closes the popup, if there is one, so that each round starts with none open.
        viewMgr().closePopView();
    };
    runRound(3, 0);
    runRound(2, 0);
    runRound(3, 1);
    ASSERT_EQ(popup.opened.size(), 2u);
    EXPECT_EQ(popup.opened[0].requestData.roundsDone(), 1);
    // The third call is again a first round, so its popup opens, but it stopped for lack of
    // potential and counts as 0 rounds done.
    EXPECT_EQ(popup.opened[1].requestData.roundsDone(), 0);
    EXPECT_EQ(popup.opened[1].extraData, TrainingStop::noPotential);
}

TEST_F(Raising, ARuneChangesItsKindAlsoWhenNobodyWaitsForTheReply) {
    answer(M_Rune::qualityUp, {.confId = GoodsId(600015), .level = 2, .normalExp = 500});
    ctrl<RunesCtrl>().reqQualityUp(second.runes[0]);
    game.awaitReplies();
    // The value follows from the new kind and level in the reply, so it shows that both reached
    // the record without a callback.
    EXPECT_EQ(RunesModel::attrOf(bag.item(second.runes[0])), (AttrPair{AttrId::attackBase, 240}));
}

TEST_F(Raising, RecyclingPreviewsThenPerformsTheSameOrder) {
    const GoodsId pill(102001);
    std::vector<RecyclePreview> previews;
    int performed = 0;
    const auto keep = guard([&](const RecyclePreview& p) { previews.push_back(p); });
    // Counts the recyclings really carried out; a preview must leave it at 0.
    model<RecycleNews>().UPDATE_UI.subscribe(guard([&] { ++performed; }));
    const M_Recycle::Refund refund{.goodsList = toGoods({{ResType::SILBER, 100}, {pill, 3}})};
    answer(M_Recycle::recycle, {.list = std::vector{refund, refund}});
    answer(M_Recycle::rebirth, refund);
    bag.updateDiscipleDrugsData(disciple, {pill, 5});

    // With the flag set, the order asks for a preview only, which goes to the callback.
    ctrl<RecycleCtrl>().recycle({.order = {.flag = true, .type = RecycleConst::disciple}}, keep);
    ctrl<RecycleCtrl>().rebirth({.order = {.flag = true, .type = RecycleConst::disciple, .itemId = disciple}}, keep);
    game.awaitReplies();
    ASSERT_EQ(previews.size(), 2u);
    // Two refunds of 100 silver and 3 pills are merged into one entry for each kind: 200 and 6.
    EXPECT_EQ(previews[0].goodsList, (GoodsAmounts{{ResType::SILBER, 200}, {pill, 6}}));
    EXPECT_EQ(performed, 0);

    // Sends the previewed order again with the flag cleared, and this time it is carried out.
    ctrl<RecycleCtrl>().confirm(previews[1].requestData);
    game.awaitReplies();
    EXPECT_FALSE(game.server().received(M_Recycle::rebirth).back().flag);
    EXPECT_EQ(performed, 1);
    // The 3 pills refunded come off the 5 on record. The preview had not touched them.
    EXPECT_EQ(bag.item(disciple).discipleData.drugs.at(0).count, 2);
}

TEST_F(Raising, OnlyADisciplesRebirthTakesBackItsPills) {
    const GoodsId pill(102001);
    answer(M_Recycle::rebirth, {.goodsList = toGoods({{pill, 3}})});
    bag.updateDiscipleDrugsData(disciple, {pill, 5});
    for (const auto kind : {RecycleConst::equip, RecycleConst::daofa, RecycleConst::rune}) {
        // The disciple's id is used for the other kinds too, so pills taken back by mistake would
        // show on its record.
        ctrl<RecycleCtrl>().rebirth({.order = {.type = kind, .itemId = disciple}});
        game.awaitReplies();
        EXPECT_EQ(bag.item(disciple).discipleData.drugs.at(0).count, 5) << kind;
    }
    ctrl<RecycleCtrl>().rebirth({.order = {.type = RecycleConst::disciple, .itemId = disciple}});
    game.awaitReplies();
    EXPECT_EQ(bag.item(disciple).discipleData.drugs.at(0).count, 2);
}

TEST_F(Raising, EveryDiscipleHasItsOwnPicturesAndFigure) {
    for (const GoodsRow* row : DiscipleModel::allDiscipleCfgs()) {
        for (const auto kind : {MODEL_ICON_TYPE::HALFBODY, MODEL_ICON_TYPE::ICON, MODEL_ICON_TYPE::PAINTING,
                                MODEL_ICON_TYPE::BTNHEAD, MODEL_ICON_TYPE::BODY, MODEL_ICON_TYPE::SEARCH_GOD_BODY}) {
            // The file name contains the model id without its last two digits: 203401 is looked
            // for as 2034.
            EXPECT_NE(getIconById(row->id, kind).find(std::to_string(row->model / 100)), std::string::npos)
                << row->name;
        }
    }
    EXPECT_EQ(getIconById(GoodsId(7), MODEL_ICON_TYPE::ICON), "");
    // An unknown model falls back to the icon of model 110101, whereas an unknown goods id gives
    // an empty path.
    EXPECT_EQ(getIconByModelId(7, MODEL_ICON_TYPE::ICON), getIconByModelId(110101, MODEL_ICON_TYPE::ICON));

    Node parent;
    EXPECT_NE(getDiscipleRes(110101, parent).skeleton, nullptr);
    // For a model without a skeleton the pointer is null, so a caller has to check it.
    EXPECT_EQ(getDiscipleRes(7, parent).skeleton, nullptr);
    std::vector<int> ready;
    for (const int modelId : {203401, 7}) getDiscipleResSync(modelId, guard([&](int id) { ready.push_back(id); }));
    // The callback for 7 runs within the call itself. The one for 203401 may come later, which is
    // why the count is checked only after a wait.
    EXPECT_EQ(ready.back(), 7) << "a painting is ready at once";
    game.wait(1);
    EXPECT_EQ(ready.size(), 2u);
}

}  // namespace
}  // namespace cloudstep
