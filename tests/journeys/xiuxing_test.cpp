#include <gtest/gtest.h>

#include "game/aide/assistant/aide_model.h"
#include "game/base/res_type.h"
#include "game/challenges/xiuxing/xiuxing_model.h"
#include "game/stores/role/role_model.h"
#include "pb/role.h"
#include "pb/travel.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// In seconds, the unit that the game's clock is advanced by.
constexpr std::int64_t kHour = 3600;

// GoogleTest builds a new fixture for each test, so no game or player is carried from one to the
// next. The player pointer is null until a test stores what game.enter returns, which must happen
// before setEnergy is called.
class TravelJourney : public testing::Test {
protected:
    // Starts from the main screen's bottom bar and returns when the first chapter's card is there,
    // so a caller can tap a card straight away.
    void openTravel() {
        game.tap("win_botton/btnJiangHu");
        game.tap("sys_fuben/btnXiu");
        game.waitFor("sys_xiuxing_main/pnlChapter1");
    }

    // Fights one guard from the travel map and comes back to it, so calls can follow one another.
    // The start button is tapped twice, but the number of fights is left for the caller to check.
    void beatGuard(int levelId) {
        game.tap("sys_xiuxing_main/pnlLevel" + std::to_string(levelId) + "/btnLevel");
        game.waitFor("pop_xiuxing_challenge/btnGo");
        game.tap("pop_xiuxing_challenge/btnGo", 2);
        game.waitFor("sys_battle");
        // A tap while the battle plays starts nothing more.
        game.tapAt({display().cx, display().cy});
        skipBattle(game);
        game.waitFor("pop_fuben_win");
        tapUntilGone(game, "pop_fuben_win");
        game.waitFor("sys_xiuxing_main");
    }

    void setEnergy(Amount energy) {
        game.serve([&] {
            standin::changeResources(*player,
                                     {{ResType::JINGLI, energy - standin::resourceOf(*player, ResType::JINGLI)}});
        });
        game.awaitReplies();
    }

    Game game;
    standin::Player* player = nullptr;
};

// One whole journey in chapter 4: two fights, a disciple and a way chosen, a start refused for
// want of energy, a start that works, the log growing as time passes, and the claim.
TEST_F(TravelJourney, BeatTheGuardsSendADisciplePastTheShortageWatchTheLogComeAndClaimWhatItBrought) {
    player = &game.enter("veteran");
    openTravel();
    beatGuard(232);
    EXPECT_EQ(game.server().count(M_Travel::challenge), 1u) << "a double tap fights once";
    EXPECT_TRUE(game.isShown("sys_xiuxing_main/pnlLevel232/imgKill"));
    beatGuard(233);
    game.tap("sys_xiuxing_main/pnlChapter4/btnXiuXing");

    // The chapter yields its goods until a disciple is picked.
    game.waitFor("sys_xiuxing_info/pnlGood1");
    game.tap("sys_xiuxing_info/pnlSelect");
    game.waitFor("pop_xiuxing_disciple/btnAdd");
    std::string picked = game.textOf("pop_xiuxing_disciple/pnlTiao#1/txtName1");
    // Cuts the name at its '+', so that it can be looked for in the log later. A name without one
    // stays whole, because find then gives npos and substr takes everything. It is read before the
    // row is tapped, while the popup is still open.
    picked = picked.substr(0, picked.find('+'));
    game.tap("pop_xiuxing_disciple/pnlTiao#1/btnAdd");
    game.waitFor("sys_xiuxing_info/btnStar");
    game.tap("sys_xiuxing_info/btnSelect2");
    game.tap("sys_xiuxing_info/btnXiu");
    game.tap("pop_xiuxing_select/pnlBtn2");
    game.waitForGone("pop_xiuxing_select");
    game.expectText("sys_xiuxing_info/txtXiu", "中级修行");
    game.expectText("sys_xiuxing_info/txtConsum", "80");

    // Short of energy: the confirmation shows the sum in red, and the start is refused before any request.
    setEnergy(79);
    // With 79 held against a cost of 80, the role is short by exactly one, the nearest case that
    // must be refused.
    game.tap("sys_xiuxing_info/btnStar");
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("灵力不足");
    EXPECT_EQ(game.server().count(M_Travel::travel), 0u);
    // The veteran holds energy pills: one is offered.
    game.tap("pop_bag_item_use/btnCance");
    game.waitForGone("pop_bag_item_use");

    setEnergy(200);
    game.tap("sys_xiuxing_info/btnStar");
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight", 2);
    game.waitFor("sys_xiuxing_info/txtTime");
    EXPECT_EQ(game.server().count(M_Travel::travel), 1u);
    // 200 less the cost of 80. Had the double tap paid twice, 40 would be left.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::JINGLI), 120);
    EXPECT_FALSE(game.isShown("sys_xiuxing_info/btnGet")) << "nothing to claim while the disciple travels";
    const std::string left = game.textOf("sys_xiuxing_info/txtTime");
    // The countdown may have begun to run before the text is read, so anything from 07:59:50 up to
    // the full eight hours passes.
    EXPECT_TRUE(left == "08:00:00" || left.starts_with("07:59:5")) << left;
    EXPECT_FALSE(game.isShown("sys_xiuxing_info/listView/pnlItem"));

    // The first line comes forty minutes in, and shows at its time; a clock that jumps past the next shows it too.
    game.clock().advance(40 * 60);
    // The lines are counted only after a short wait, so that the screen can take up the clock's
    // new time.
    game.wait(1.2);
    EXPECT_EQ(game.findAll("sys_xiuxing_info/listView/pnlItem").size(), 1u);
    EXPECT_TRUE(game.shows("sys_xiuxing_info/listView/pnlItem", picked));
    // The journey is now 1 hour, 40 minutes and 30 seconds old, and its second line must have
    // joined the first.
    game.clock().advance(kHour + 30);
    game.wait(1.2);
    EXPECT_EQ(game.findAll("sys_xiuxing_info/listView/pnlItem").size(), 2u);

    // The end comes as a push; the log is fetched again and the goods may be claimed.
    game.clock().advance(7 * kHour);
    // The three jumps add up to 8 hours, 40 minutes and 30 seconds, past the eight hours of the
    // journey.
    game.waitFor("sys_xiuxing_info/btnGet");
    // The button can be shown before it may be tapped, so its being there is not enough: the state
    // and the full log are checked only once it takes taps.
    ASSERT_TRUE(game.waitUntil([&] { return game.canTap("sys_xiuxing_info/btnGet"); }));
    EXPECT_EQ(model<XiuXingModel>().getState(4), XiuXingConst::Stated5);
    EXPECT_EQ(game.findAll("sys_xiuxing_info/listView/pnlItem").size(), 8u);
    game.tap("sys_xiuxing_info/btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Travel::reqReward), 1u);
    // A claim also closes the chapter's window, which leaves the map below the rewards.
    EXPECT_FALSE(game.isShown("sys_xiuxing_info"));
    tapUntilGone(game, "pop_tips_goods_list");
    game.waitFor("sys_xiuxing_main/pnlChapter4/btnXiuXing");
}

// The guards of a chapter stand on its card, clear of its lower border and of the card below.
TEST_F(TravelJourney, AChaptersGuardsStandWithinItsCard) {
    player = &game.enter("veteran");
    openTravel();
    const Rect card = game.waitFor("sys_xiuxing_main/pnlChapter4").getWorldBox();
    const std::vector<Node*> guards = game.findAll("sys_xiuxing_main/pnlChapter4/btnLevel");
    // Without a guard the loop would check nothing and the test would pass, so an empty list fails
    // here.
    ASSERT_FALSE(guards.empty());
    for (const Node* guard : guards) {
        const Rect box = guard->getWorldBox();
        // Both boxes are in world coordinates, so they can be compared though the guards are
        // nested in the card. Only the vertical extent is checked.
        EXPECT_GE(box.y, card.y);
        EXPECT_LE(box.y + box.height, card.y + card.height);
    }
}

// Plans chapter 3 in the one-key popup, saves it, sends it, and opens the popup again to see that
// the plan outlives its run.
TEST_F(TravelJourney, TheOneKeyPlanIsSavedWithItsCostsAndSendsEveryPlannedDisciple) {
    player = &game.enter("veteran");
    openTravel();
    game.tap("sys_xiuxing_main/btnOneXiu");
    game.waitFor("pop_one_key_xiu/listView/pnlRow3");
    game.tap("pop_one_key_xiu/listView/pnlRow3/pnlSelect");
    game.waitFor("pop_xiuxing_disciple/btnAdd");
    game.tap("pop_xiuxing_disciple/pnlTiao#1/btnAdd");
    game.waitForGone("pop_xiuxing_disciple");
    game.tap("pop_one_key_xiu/listView/pnlRow3/btnTime");
    game.tap("pop_xiuxing_select_time/pnlBtn2");
    game.waitForGone("pop_xiuxing_select_time");
    game.expectText("pop_one_key_xiu/listView/pnlRow3/txtTime", "修行8小时");
    // The total follows the choice at once, before anything is saved. The same 40 must be what the
    // run really takes.
    game.expectText("pop_one_key_xiu/txtConNum1", "40");
    game.expectText("pop_one_key_xiu/txtConNum2", "0");

    game.tap("pop_one_key_xiu/btnSave", 2);
    game.expectToast("保存成功");
    EXPECT_EQ(game.server().count(M_Travel::setSchene), 1u);

    setEnergy(100);
    game.tap("pop_one_key_xiu/btnSure");
    game.expectToast("修行成功");
    EXPECT_FALSE(game.isShown("pop_one_key_xiu"));
    // The toast and the closed popup do not prove that the new state has reached the model, so it
    // is polled for before the card and the energy are read.
    ASSERT_TRUE(game.waitUntil([] { return model<XiuXingModel>().getState(3) == XiuXingConst::Stated4; }));
    game.waitFor("sys_xiuxing_main/pnlChapter3/txtTime");
    // 100 less the planned cost of 40.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::JINGLI), 60);

    // The plan comes back as saved when the popup opens again.
    game.tap("sys_xiuxing_main/btnOneXiu");
    game.waitFor("pop_one_key_xiu/listView/pnlRow3");
    game.expectText("pop_one_key_xiu/listView/pnlRow3/txtTime", "修行8小时");
    EXPECT_TRUE(game.isShown("pop_one_key_xiu/listView/pnlRow3/txtShen2"));
}

// First a fight whose reply is late, then data that the client's tables do not know. The steps of
// beatGuard are written out here because the battle needs a longer wait than that helper gives.
TEST_F(TravelJourney, AStalledFightIsAskedOnceAndRepliesNamingChaptersOrLinesNoRowHasAreLeftOut) {
    player = &game.enter("veteran");
    openTravel();
    game.server().delay(M_Travel::challenge, 4);
    game.tap("sys_xiuxing_main/pnlLevel232/btnLevel");
    game.tap("pop_xiuxing_challenge/btnGo");
    // The limit has to be above the 4 seconds of the delay set before.
    game.waitFor("sys_battle", 10);
    EXPECT_EQ(game.server().count(M_Travel::challenge), 1u) << "no second fight while the first is awaited";
    skipBattle(game);
    game.waitFor("pop_fuben_win");
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor("sys_xiuxing_main");

    // A push of a chapter that no row has, and a log whose lines name a text and goods that no row has.
    game.serve([&] {
        player->push(M_Travel::synData,
                     {.travelData = std::vector<M_Travel::Record>{{.chapterId = 42, .state = XiuXingConst::Stated5}}});
        // Replaces the log of whichever chapter is asked for, giving back the id that was sent.
        // The handler must be in place before the window of chapter 1 is opened below, as that is
        // the log being tested.
        standin::on(M_Travel::getChapterInfo, [](standin::Player&, std::int64_t chapterId) {
            return M_Travel::ChapterLog{
                .chapterId = chapterId,
                .goodsId = GoodsId(999999),
                .textList = std::vector<M_Travel::LogLine>{
                    {.time = 1,
                     .textId = 77,
                     .goodsList = std::vector<Goods>{{.goodsId = GoodsId(101003), .count = 3}}},
                    {.time = 2, .textId = 1, .goodsList = std::vector<Goods>{}},
                    {.time = 3,
                     .textId = 2,
                     .goodsList = std::vector<Goods>{{.goodsId = GoodsId(888888), .count = 2}}}}};
        });
    });
    game.wait(0.5);
    // The unknown chapter must not be kept: no state at all is expected for it, not a default one.
    EXPECT_FALSE(model<XiuXingModel>().getState(42));
    game.tap("sys_xiuxing_main/btnClose");
    game.tap("sys_fuben/btnXiu");
    game.tap("sys_xiuxing_main/pnlChapter1/pnlLayout");
    game.waitFor("sys_xiuxing_info/btnGet");
    // Of the three lines one is left. The first names text 77, which no row has, and the second
    // brings no goods. The third has a known text, so it stays, although its goods 888888 are
    // unknown.
    EXPECT_EQ(game.findAll("sys_xiuxing_info/listView/pnlItem").size(), 1u)
        << "a line without goods, or of a text that no row has, shows nothing";
    game.tap("sys_xiuxing_info/btnClose");
    game.waitFor("sys_xiuxing_main");
}

// A way paid in yuanbao that the role cannot pay leads to the recharge prompt, and sends nothing.
TEST_F(TravelJourney, AYuanbaoWayThatCannotBePaidAsksForARecharge) {
    player = &game.enter("veteran");
    openTravel();
    game.tap("sys_xiuxing_main/pnlChapter3/btnXiuXing");
    game.tap("sys_xiuxing_info/pnlSelect");
    game.tap("pop_xiuxing_disciple/pnlTiao#1/btnAdd");
    game.tap("sys_xiuxing_info/btnXiu");
    game.tap("pop_xiuxing_select/pnlBtn3");
    game.waitForGone("pop_xiuxing_select");
    game.expectText("sys_xiuxing_info/txtConsum", "12");
    game.serve([&] {
        // Adds 11 less what is held, which leaves 11, one short of the 12 that the way costs.
        standin::changeResources(*player, {{ResType::YUANBAO, 11 - standin::resourceOf(*player, ResType::YUANBAO)}});
    });
    game.awaitReplies();
    game.tap("sys_xiuxing_info/btnStar");
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("元宝不足");
    // The recharge question comes in the same kind of two-button popup as the confirmation, so it
    // is told apart by its text. The left button declines it and returns to the chapter, ready to
    // start.
    game.expectText("pop_two_btn", "是否进行充值");
    EXPECT_EQ(game.server().count(M_Travel::travel), 0u);
    game.tap("pop_two_btn/btnLeft");
    game.waitForGone("pop_two_btn");
    EXPECT_TRUE(game.isShown("sys_xiuxing_info/btnStar"));
}

// Travel is asked again when the role reaches the level that opens it: its first chapter is then to be fought.
TEST_F(TravelJourney, ReachingTravelsLevelFetchesTheChaptersAgain) {
    // Uses a role still below the level that opens travel. It is raised to 19 first and then to
    // 20, so that only the last step can cause the new request.
    player = &game.enter("travelnovice");
    game.serve([&] { standin::raiseLevelTo(*player, 19); });
    game.awaitReplies();
    // Taken after the replies have settled, so requests made on the way to level 19 are already in
    // the number and the later check sees just the one more.
    const size_t asked = game.server().count(M_Travel::getTravelInfo);
    // A chapter may have no state yet before travel opens; that counts as Stated1 here.
    EXPECT_EQ(model<XiuXingModel>().getState(1).value_or(XiuXingConst::Stated1), XiuXingConst::Stated1);
    game.serve([&] { standin::raiseLevelTo(*player, 20); });
    ASSERT_TRUE(game.waitUntil([] { return model<XiuXingModel>().getState(1) == XiuXingConst::Stated2; }));
    EXPECT_EQ(game.server().count(M_Travel::getTravelInfo), asked + 1);
}

// The assistant claims what returned chapters brought, and plans and sends travels through travel's own popup.
TEST_F(TravelJourney, TheAssistantClaimsTheTravelGoodsAndRunsThePlanSavedInTravelsPopup) {
    player = &game.enter("veteran");
    game.tap("sys_main/btnAide");
    game.waitFor("sys_aide_main/pnlCell@入世修行奖励/listItems");
    game.tap("sys_aide_main/btnExecute");
    game.expectText("pop_aide_log", "执行入世修行奖励1次", 6);
    // The claim moves chapter 1 out of its returned state, which frees it for the plan that is
    // made and run below.
    ASSERT_TRUE(game.waitUntil([] { return model<XiuXingModel>().getState(1) == XiuXingConst::Stated3; }));
    game.tap("pop_aide_log/btnClose");
    game.waitForGone("pop_aide_log");

    // Changes to the assistant's other tab: the first one held the cell that claims goods, and
    // this one holds the cell that sends disciples.
    game.tap("sys_aide_main/imgBtn2");
    game.tap("sys_aide_main/pnlCell@入世修行/btnItemSet");
    game.waitFor("pop_one_key_xiu/listView/pnlRow1");
    game.tap("pop_one_key_xiu/listView/pnlRow1/pnlSelect");
    game.tap("pop_xiuxing_disciple/pnlTiao#1/btnAdd");
    game.waitForGone("pop_xiuxing_disciple");
    game.tap("pop_one_key_xiu/btnSave");
    game.expectToast("保存成功");
    game.tap("pop_one_key_xiu/btnClose");
    game.waitForGone("pop_one_key_xiu");

    // The saved plan is the travel play's: its switch may be turned on, and a run of the tab sends the disciple.
    game.tap("sys_aide_main/pnlCell@入世修行/btnOpen");
    game.awaitReplies();
    // Turning the switch on is saved at the server with one request. The plan has to be saved
    // before this, as the switch depends on it.
    EXPECT_EQ(game.server().count(M_Role::setScheme), 1u);
    setEnergy(100);
    game.tap("sys_aide_main/btnExecute");
    // Its cost is confirmed first.
    game.waitFor("pop_aide_execute");
    EXPECT_TRUE(game.shows("pop_aide_execute", "入世修行"));
    game.tap("pop_aide_execute/btnDefine");
    game.expectText("pop_aide_log", "道友已开始入世修行", 6);
    // The log's line may come before the model has the new state, so chapter 1 is polled for.
    ASSERT_TRUE(game.waitUntil([] { return model<XiuXingModel>().getState(1) == XiuXingConst::Stated4; }));
    EXPECT_EQ(model<XiuXingModel>().getState(3), XiuXingConst::Stated4) << "the veteran's plan had the third chapter";
    // 100 less 40 for the whole run, with both chapters sent.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::JINGLI), 60);
}

}  // namespace
}  // namespace cloudstep
