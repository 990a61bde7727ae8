#include <gtest/gtest.h>

#include "engine/widgets/page_view.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/canzhang/canzhang_model.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/hub/guide/guide_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "pb/errors/lackchapter.h"
#include "pb/lackchapter.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/canzhang.h"
#include "standin/features/task.h"
#include "support/game/campaign_steps.h"
#include "support/game/rewards.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr std::string_view kScreen = "sys_canzhang";
constexpr GoodsId kThunder{510401};   // three of its four fragments held
constexpr GoodsId kFire{510501};      // none held
constexpr GoodsId kMissing{5104014};  // the thunder's fourth
constexpr GoodsId kSeekItem{113002};

std::string at(std::string_view target) {
    return fmt::format("{}/{}", kScreen, target);
}

// The cast is to a reference, so a widget of another type throws here and does not hand back a
// null. Looked up at each call, which also waits until the screen has its pages.
PageView& pages(Game& game) {
    return dynamic_cast<PageView&>(game.waitFor(at("pvDaofa")));
}

// A widget of the page in view.
std::string onPage(Game& game, std::string_view target) {
    // The view counts its pages from 0 and the widgets are named from 1, so index 2 gives
    // pnlPage3. The path belongs to the page in view at the time of the call and goes stale when
    // the page turns.
    return at(fmt::format("pnlPage{}/{}", pages(game).getCurrentPageIndex() + 1, target));
}

void openRaids(Game& game, GoodsId daofa = {}) {
    game.tap("sys_main/btnCanZhang");
    game.waitFor(kScreen);
    // Without an id the screen stays on the page it opens with. The wait below lets the page
    // settle before anything on it is tapped or measured.
    if (daofa) game.tap(at(fmt::format("pnlItem_{}", daofa.value())));
    game.wait(1.5);
}

// Counts what the client's bag holds, so a change shows up only once the server's news has
// arrived.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Fills the one gap in a set by robbing and then compounds the set, following the count on the
// slot, on the server and in the bag.
TEST(CanZhangJourney, FiveRobsOfARobotFillTheSlotAndTheSetIsCompounded) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openRaids(game, kThunder);
    game.expectText(onPage(game, "pnlCanZhang4/txtCount"), "0");
    // An empty slot leads to the list of players to rob, where a filled one shows the fragment's
    // details.
    game.tap(onPage(game, "pnlCanZhang4/btnSlot"));
    game.waitFor("sys_canzhang_pvp/pnlRow");
    game.tap("sys_canzhang_pvp/pnlRow#1/btnDuo5Ci");
    game.expectText("sys_canzhang_result/btnEnd", "抢夺成功");
    game.expectText("sys_canzhang_result/vwQiangDuo", "巽篇");
    EXPECT_TRUE(model<GuideModel>().isDoDelay()) << "a guide that a level brings waits for the rows to be read";
    game.tap("sys_canzhang_result/btnEnd");
    game.waitForGone("sys_canzhang_result");
    EXPECT_FALSE(model<GuideModel>().isDoDelay());
    EXPECT_FALSE(game.isShown("sys_canzhang_pvp")) << "the results take the robbers' list with them";
    game.expectText(onPage(game, "pnlCanZhang4/txtCount"), "1");
    // The slot shows the client's view; this confirms that the server's player really holds the
    // fragment.
    EXPECT_EQ(game.server().run([&] { return standin::fragmentsOf(player, kMissing); }), 1);

    const Amount daofas = held(kThunder);
    game.tap(at("btnGet"));
    game.expectToast("残章合成成功！");
    game.waitFor("pop_canzhang_msg");
    EXPECT_EQ(held(kThunder), daofas + 1);
    // The fourth fragment was held once and compounding used it, so the set has its gap again.
    EXPECT_FALSE(model<CanZhangModel>().isFullDaoFa(kThunder).full);
}

TEST(CanZhangJourney, ASearchWithAutoUseEatsASeekItemWhenEnergyRunsOut) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // With all energy gone, the search can go on only by eating the seek item.
    game.serve([&] { standin::spend(player, {{ResType::JINGLI, standin::countOf(player, ResType::JINGLI)}}); });
    openRaids(game, kFire);
    const Amount seekItems = held(kSeekItem);
    // Stops the test here if the account has none, since the check for a lower count at the end
    // would mean nothing.
    ASSERT_GT(seekItems, 0);
    game.tap(at("btnGetAll"));
    game.tap("pop_canzhang_search/btnGo");
    game.waitFor("sys_canzhang_result");
    game.expectText("sys_canzhang_result/vwSouXun", "自动服用了一颗回灵丹");
    // The search asks again by itself, so several requests are let through before the button stops
    // it.
    game.waitUntil([&] { return game.server().count(M_LackChapter::reqSeekLackChapter) >= 3; }, 5);
    game.tap("sys_canzhang_result/btnEnd");
    game.expectText("sys_canzhang_result/btnEnd", "继续搜寻");
    // Counted after the button's text has changed, when the search has stopped; any request sent
    // during the wait that follows would raise the number.
    const size_t sent = game.server().count(M_LackChapter::reqSeekLackChapter);
    game.wait(1.5);
    EXPECT_EQ(game.server().count(M_LackChapter::reqSeekLackChapter), sent) << "stopped, it asks no more";
    // Each request has to carry the flag for automatic use, not just the first.
    for (const auto& body : game.server().received(M_LackChapter::reqSeekLackChapter)) EXPECT_EQ(body.useYuanQiFlag, 1);
    EXPECT_LT(held(kSeekItem), seekItems);
    EXPECT_TRUE(model<GuideModel>().isDoDelay());
    game.tap("sys_canzhang_result/btnClose");
    game.waitFor(kScreen);
    EXPECT_FALSE(model<GuideModel>().isDoDelay());
}

TEST(CanZhangJourney, ATruceTokenStartsACountdownThatRunsOut) {
    Game game;
    game.enter("veteran");
    openRaids(game);
    EXPECT_FALSE(game.isShown(at("txtTimer")));
    game.tap(at("btnBH"));
    game.tap("pop_canzhang_avoid/imgItem1/cell");
    game.waitForGone("pop_canzhang_avoid");
    // The last digit is left open, so anything from 01:59:50 to 01:59:59 passes for a truce of two
    // hours that has just begun.
    game.expectText(at("txtTimer"), "01:59:5");
    EXPECT_FALSE(game.canTap(at("btnBH"))) << "no second truce while one runs";
    // Passes the full two hours on the clock; the countdown then has to vanish by itself, without
    // a tap.
    game.clock().advance(2 * 3600);
    game.waitForGone(at("txtTimer"), 3);
    EXPECT_FALSE(model<CanZhangModel>().getCDTime());
}

// A truce set elsewhere, by a token used from the bag, closes the truce popup and the token's shop with it.
TEST(CanZhangJourney, ATruceFromTheServerClosesTheTrucePopups) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openRaids(game);
    game.tap(at("btnBH"));
    game.waitFor("pop_canzhang_avoid");
    // Opened directly on top of the truce popup, so that both are up when the server's news
    // arrives.
    viewMgr().showUI(pop_canzhang_avoid_buy, GoodsId(101017));
    game.waitFor("pop_canzhang_avoid_buy");
    // Pushed without any request from the client, as an end time one hour ahead, which is why the
    // countdown starts just under 01:00:00.
    game.serve([&] { player.push(M_LackChapter::onSynProtectTime, standin::now() + 3600); });
    game.waitForGone("pop_canzhang_avoid");
    game.waitForGone("pop_canzhang_avoid_buy");
    game.expectText(at("txtTimer"), "00:59:5");
}

TEST(CanZhangJourney, AReRandomIsConfirmedOnceAndThenSentWithoutAsking) {
    Game game;
    game.enter("veteran");
    openRaids(game);
    // Compounding comes first, since the panel with the re-random button appears after it.
    game.tap(at("btnGet"));
    game.waitFor(at("pnlReset"), 4);
    game.expectText(at("txtRestNum"), "0");
    game.tap(at("btnResetDF"));
    // Ticked before confirming, this is what lets the second re-random go out without the
    // question.
    game.tap("pop_canzhang_reset_tips/btnIsSel");
    game.tap("pop_canzhang_reset_tips/btnGo");
    game.expectText(at("txtRestNum"), "1");
    game.tap(at("btnResetDF"));
    EXPECT_FALSE(game.isShown("pop_canzhang_reset_tips"));
    game.expectText(at("txtRestNum"), "2");
    // One request for each re-random: the confirmed one and the one sent without asking.
    EXPECT_EQ(game.server().count(M_LackChapter::daofaRandom), 2u);
}

// Across the pages, from their middle, which stands still while a page turns.
void swipeLeft(Game& game, double seconds = 0.3) {
    game.drag(at("pvDaofa"), {-220, 0}, seconds);
}

// Covers the three ways to turn a page: a swipe, an arrow and a tap on the list below, of which
// the last shows its page without a slide.
TEST(CanZhangJourney, ASwipeSlidesTheNextDaofaInAndAnArrowTurnsBackWithTheRing) {
    Game game;
    game.enter("veteran");
    openRaids(game);
    game.expectText(onPage(game, "txtDFName"), "玄冰宝箓");
    swipeLeft(game);
    game.wait(0.5);
    EXPECT_EQ(pages(game).getCurrentPageIndex(), 1);
    game.expectText(onPage(game, "txtDFName"), "离火真经");
    // The list's selection has to follow the swipe, although its item was never tapped.
    EXPECT_TRUE(game.isShown(at("pnlItem_510501/imgSel")));
    game.waitFor(onPage(game, "pnlCanZhang1"));
    // The arrow's one step turns the page back with its slide.
    game.tap(at("btnGoL"));
    // Read straight after the tap, while the slide is still running.
    EXPECT_TRUE(pages(game).isAutoScrolling());
    // A swipe right after an arrow waits.
    swipeLeft(game, 0.1);
    game.wait(0.5);
    EXPECT_EQ(pages(game).getCurrentPageIndex(), 0);
    game.expectText(onPage(game, "txtDFName"), "玄冰宝箓");
    // A page further off is shown at once.
    game.tap(at("pnlItem_510401"));
    // No wait comes before this check, because a jump from the first page to the third must not
    // slide.
    EXPECT_EQ(pages(game).getCurrentPageIndex(), 2);
}

std::string shown(const Rect& box) {
    return fmt::format("[{}, {} .. {}, {}]", box.minX(), box.minY(), box.maxX(), box.maxY());
}

// Within a hair, which the scaling of a box may add.
bool within(const Rect& box, const Rect& frame) {
    // A frame from 0 to 100 takes boxes from -0.5 to 100.5, on both axes.
    const Rect loose = frame.expanded(0.5F);
    return box.minX() >= loose.minX() && box.maxX() <= loose.maxX() && box.minY() >= loose.minY() &&
           box.maxY() <= loose.maxY();
}

// The ring of the page in view, after checking that its fragments stand whole on it, each with its count beneath it,
// clear of the daofa's name and of the arrows.
Rect fittedRing(Game& game) {
    // Everything is measured in world boxes, so widgets with different parents can be compared
    // directly.
    const Rect view = pages(game).getWorldBox();
    const Rect ring = game.waitFor(onPage(game, "pnlRing")).getWorldBox();
    const Rect name = game.waitFor(onPage(game, "txtDFName")).getWorldBox();
    std::vector<Rect> arrows;
    for (const std::string_view arrow : {"btnGoL", "btnGoR"}) {
        // An arrow may be hidden where there is no page to turn to, so only those on show count as
        // obstacles; at least one has to be there.
        if (game.isShown(at(arrow))) arrows.push_back(game.waitFor(at(arrow)).getWorldBox());
    }
    EXPECT_FALSE(arrows.empty());
    int slots = 0;
    for (int number = 1; number <= 6; ++number) {
        const std::string slot = onPage(game, fmt::format("pnlCanZhang{}", number));
        // A daofa may have fewer than six fragments, and the slots it does not use are hidden.
        if (!game.isShown(slot)) continue;
        ++slots;
        SCOPED_TRACE(slot);
        const Rect box = game.waitFor(slot).getWorldBox();
        const Rect count = game.waitFor(slot + "/txtCount").getWorldBox();
        EXPECT_TRUE(within(box, ring)) << "the slot " << shown(box) << " runs past its ring " << shown(ring);
        EXPECT_TRUE(within(box, view)) << "the slot " << shown(box) << " is cut by the page " << shown(view);
        EXPECT_TRUE(within(count, view)) << "its count " << shown(count) << " is cut by the page";
        EXPECT_FALSE(box.intersects(name)) << "the name " << shown(name) << " lies over the slot " << shown(box);
        for (const Rect& arrow : arrows) {
            EXPECT_FALSE(box.intersects(arrow)) << "an arrow " << shown(arrow) << " lies over the slot " << shown(box);
        }
    }
    // Keeps the loop from passing for want of anything to check: at least four slots must have
    // been measured.
    EXPECT_GE(slots, 4);
    return ring;
}

// On every shape the fragments stand whole on their ring, clear of the name and the arrows, and the ring takes the
// same room again once a compounded daofa's taller buttons are gone, where the ring was as large on a short screen as
// on a tall one: the name lay over the top slot, the arrows over the side ones, and the bottom slot was cut off at the
// foot of the page.
TEST(CanZhangJourney, TheRingOfFragmentsFitsItsRoomOnEveryShape) {
    // A middling, a tall and narrow, and a nearly square screen; each gets a Game of its own.
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Game game({.device = {.frameWidth = width, .frameHeight = height}});
        game.enter("veteran");
        openRaids(game);
        fittedRing(game);
        const GoodsId first = model<CanZhangModel>().getTab().front().daofaId;
        game.tap(at(fmt::format("pnlItem_{}", kThunder.value())));
        game.wait(1.5);
        // Measured before anything is compounded, as the size that the ring has to come back to.
        const Rect ring = fittedRing(game);
        game.tap(at(fmt::format("pnlItem_{}", first.value())));
        game.wait(1.5);
        // Compounds the first daofa, whose page then shows the taller buttons; going back to the
        // thunder's page has to undo their effect on the ring.
        game.tap(at("btnGet"));
        game.waitFor(at("pnlReset"), 4);
        game.tap(at(fmt::format("pnlItem_{}", kThunder.value())));
        game.wait(1.5);
        EXPECT_EQ(fittedRing(game), ring) << "the ring kept the room of the taller buttons";
    }
}

TEST(CanZhangJourney, AHeldFragmentShowsItsDetailsAndTheDaofasSources) {
    Game game;
    game.enter("veteran");
    openRaids(game, kThunder);
    game.tap(onPage(game, "pnlCanZhang1/btnSlot"));
    game.expectText("pop_canzhang_msg/txtUp", "残篇详情");
    game.expectText("pop_canzhang_msg/txtCZNum", "3");
    // The same popup switches from the fragment to its daofa, and from there leads on to the
    // sources.
    game.tap("pop_canzhang_msg/btnDaoFa");
    game.expectText("pop_canzhang_msg/txtUp", "道法详情");
    game.expectText("pop_canzhang_msg/txtDFName", "掌心雷");
    game.tap("pop_canzhang_msg/btnHuoQu");
    game.expectText("pop_canzhang_gain/txtCZName", "掌心雷");
    game.waitFor("pop_canzhang_gain/imgDown/unit_jump_view");
}

// Covers two ways a rob can go wrong: a refusal, after which the client must not count as
// fighting, and a slow answer, during which a second tap must not send another request.
TEST(CanZhangJourney, ARobTappedTwiceOnAStalledServerIsSentOnceAndARefusalLetsGo) {
    Game game;
    game.enter("veteran");
    openRaids(game, kThunder);
    game.tap(onPage(game, "pnlCanZhang4/btnSlot"));
    game.waitFor("sys_canzhang_pvp/pnlRow");
    game.server().refuse(M_LackChapter::challenge, LackChapterError::notSeekItem);
    game.tap("sys_canzhang_pvp/pnlRow#1/btnQiangDuo");
    game.expectToast("对方已没有该残章");
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());

    game.server().delay(M_LackChapter::challenge, 2);
    game.tap("sys_canzhang_pvp/pnlRow#1/btnQiangDuo", 2);
    game.waitFor("sys_battle", 6);
    // One request is the refused rob, the other comes from the double tap; a second tap that got
    // through would make it 3.
    EXPECT_EQ(game.server().count(M_LackChapter::challenge), 2u);
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    game.tap("pop_canzhang_pvp_award/btn_award2");
    EXPECT_FALSE(game.textOf("pop_canzhang_pvp_award/lbl_name2").empty());
    // One card is picked, so its name alone is filled in and the first card's text stays empty.
    EXPECT_TRUE(game.textOf("pop_canzhang_pvp_award/lbl_name1").empty()) << "the others stay face down";
    game.tapAt({display().cx, 120});
    game.waitFor("sys_canzhang_pvp");
}

TEST(CanZhangJourney, WithoutEnergyARefusedRobOffersTheSeekItem) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openRaids(game, kThunder);
    game.tap(onPage(game, "pnlCanZhang4/btnSlot"));
    game.waitFor("sys_canzhang_pvp/pnlRow");
    // Emptied after the robbers' list is open, so the shortage first matters when the rob is
    // tapped.
    game.serve([&] { standin::spend(player, {{ResType::JINGLI, standin::countOf(player, ResType::JINGLI)}}); });
    game.tap("sys_canzhang_pvp/pnlRow#2/btnQiangDuo");
    game.expectToast("灵力数量不足");
    game.waitFor("pop_canzhang_buy");
    game.expectText("pop_canzhang_buy/txtCiShu", "还可以购买");
}

TEST(CanZhangJourney, OpeningTheRaidsTellsTheTrialsHubThatItsSecondModeWasVisited) {
    Game game;
    game.enter("veteran");
    std::vector<int> visited;
    // Replaces the rule with a recorder. The comparison with exactly {2} fails on another position
    // and on a second call alike.
    redDotRules().cleanLilianExRed = [&](int position) { visited.push_back(position); };
    openRaids(game);
    EXPECT_EQ(visited, std::vector<int>{2});
}

// The reward button's list holds the raids' tasks, the one that waits to be claimed first.
TEST(CanZhangJourney, TheRewardListPutsADoneTaskFirstAndAClaimStampsIt) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // One search is counted on the server before the screen opens, which makes that task claimable
    // and leaves the compounding task at 0/1.
    game.serve([&] { standin::countTask(player, "seekFragment"); });
    openRaids(game);
    game.tap(at("btnJL"));
    // Here # picks a row by its place and @ by its text, so this line checks the order and the
    // next one the progress.
    game.expectText("pop_canzhang_award/pnlTiao1#1/txtTitle", "搜寻残篇1次");
    game.expectText("pop_canzhang_award/pnlTiao1@合成道法1次/txtNum", "0/1");
    const Amount silver = held(GoodsId(100001));
    // A double tap on the claim: paid twice, the silver would rise by 40000 and not by 20000.
    game.tap("pop_canzhang_award/pnlTiao1#1/btnGet", 2);
    dismissRewards(game, "pop_tips_goods_list");
    game.waitFor("pop_canzhang_award/pnlTiao1@搜寻残篇1次/imgEnd");
    EXPECT_FALSE(game.isShown("pop_canzhang_award/pnlTiao1@搜寻残篇1次/btnGet"));
    EXPECT_EQ(held(GoodsId(100001)), silver + 20000) << "claimed once for a double tap";
}

}  // namespace
}  // namespace cloudstep
