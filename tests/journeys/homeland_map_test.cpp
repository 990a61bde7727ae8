#include <gtest/gtest.h>

#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "runtime/variable.h"
#include "support/game/game.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void openHomeland(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
    // The map swells as the homeland opens; positions and drags are only meaningful once it has
    // settled.
    game.wait(1.5);
}

// Also one that is hidden.
Effect& effectOn(Game& game, std::string_view name) {
    Node& all = game.waitFor("sys_xuanjing/pnlAll");
    // The result of the wait is dropped on purpose: if the effect does not appear, the lookup
    // below gives null and the throw names what was missing.
    game.waitUntil([&all, name] { return all.findByName(name) != nullptr; });
    Node* map = all.findByName(name);
    if (!map) throw std::runtime_error(fmt::format("{} is not on the map", name));
    return dynamic_cast<Effect&>(*map);
}

bool touchable(Game& game, std::string_view button) {
    // Reads the button itself rather than its container; a node of that name that is no Widget
    // makes the cast throw and fails the test.
    return dynamic_cast<Widget&>(game.waitFor(fmt::format("sys_xuanjing/{}", button))).isTouchEnabled();
}

TEST(HomelandMap, TheBuildingsInViewStirAndTheFishSwimsOffOnceForARun) {
    Game game;
    game.enter("veteran");
    // A trade run has just set off.
    model<XuanJingModel>().setPlayableDayuEff2(true);
    // The map asks the exchange through these hooks, so replacing them puts a run on its way
    // without sending one from the trade screens.
    homelandPeers().exchange.getRunState = [] { return HomelandPeers::RunState::running; };
    homelandPeers().exchange.isRunCd = [] { return true; };
    openHomeland(game);
    Effect& fish = effectOn(game, "env5537");
    EXPECT_FALSE(fish.isVisible()) << "in the middle of the map the fish is not asked, and a run is away";

    // The left third: the Guanyin hall stirs, the main hall rests; the fish leaves for the run's length.
    auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
    scene.jumpToLeft();
    // The effects are read only after a drag and half a second, not straight after the jump; the
    // right end below repeats these steps with the stroke reversed.
    game.drag("sys_xuanjing/vwScene", {200, 0});
    game.wait(0.5);
    // A building at rest stays on the map with its skeleton frozen, so rest is told by isFrozen
    // and not by visibility.
    EXPECT_FALSE(effectOn(game, "effXuYuan").getSkeleton().isFrozen());
    EXPECT_TRUE(effectOn(game, "effDaDian").getSkeleton().isFrozen());
    EXPECT_TRUE(fish.isVisible());
    EXPECT_EQ(fish.getAnimation(), "effect_2");
    EXPECT_TRUE(model<XuanJingModel>().isPlayingDayuEff2());
    // The swim starts from the middle of the fish's parent and goes left, so half a second in the
    // fish is already short of this x.
    const float start = fish.getParent()->getContentSize().width / 2;
    EXPECT_LT(fish.getPositionX(), start);
    game.wait(7);
    EXPECT_FALSE(model<XuanJingModel>().isPlayingDayuEff2());
    // The swim covers a distance equal to the x of the market's container: from a start of 1000
    // with the container at 300, the fish would end at 700.
    EXPECT_FLOAT_EQ(fish.getPositionX(), start - game.waitFor("sys_xuanjing/btnShiErContainer").getPositionX());

    // It swims off once: asked again, it waits at its place, unseen while the run is away.
    game.drag("sys_xuanjing/vwScene", {100, 0});
    game.wait(0.5);
    EXPECT_FLOAT_EQ(fish.getPositionX(), start);
    EXPECT_FALSE(fish.isVisible());
    // The test set this flag to true before opening the homeland; the one swim has used it up.
    EXPECT_FALSE(model<XuanJingModel>().isPlayableDayuEff2());

    // The right third: the brewery stirs and the Guanyin hall rests.
    scene.jumpToRight();
    game.drag("sys_xuanjing/vwScene", {-200, 0});
    game.wait(0.5);
    EXPECT_FALSE(effectOn(game, "effNiangJiu").getSkeleton().isFrozen());
    EXPECT_TRUE(effectOn(game, "effXuYuan").getSkeleton().isFrozen());
    EXPECT_TRUE(effectOn(game, "effMiJing").getSkeleton().isFrozen())
        << "the secret realm has no system and never stirs";
}

TEST(HomelandMap, TheFishComesBackFromARunWithGoodsAndAVisitShowsNone) {
    Game game;
    game.enter("veteran");
    // A collectable run picks the other swim, effect_1 with its own pair of flags, where a running
    // one picks effect_2.
    homelandPeers().exchange.getRunState = [] { return HomelandPeers::RunState::collectable; };
    openHomeland(game);
    Effect& fish = effectOn(game, "env5537");
    auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
    scene.jumpToLeft();
    game.drag("sys_xuanjing/vwScene", {200, 0});
    game.wait(0.5);
    EXPECT_EQ(fish.getAnimation(), "effect_1");
    EXPECT_TRUE(model<XuanJingModel>().isPlayaedDayuEff1());
    // The user variable outlives the model. A missing one reads as false here, so the check passes
    // only if the swim has stored it.
    EXPECT_EQ(variables().getUserVar("isPlayDayuEff1").asBool(false), true) << "once a run, across sessions";

    // Leaving the homeland mid-swim lets the next one run.
    game.tap("win_botton/btnShouYe");
    game.waitForGone("sys_xuanjing");
    // The screen closes soon after the swim began, so the flag has to be cleared by the closing
    // and not by the swim's end.
    EXPECT_FALSE(model<XuanJingModel>().isPlayingDayuEff1());
}

TEST(HomelandMap, AmbienceRestsAndTheBuildingsComeToLightStageByStageOfTheOpening) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    Effect& mist = effectOn(game, "env5538");
    Widget& farmland = dynamic_cast<Widget&>(game.waitFor("sys_xuanjing/btnLingTianContainer"));

    // This message prepares the opening by hiding the titles; the stages then bring them back one
    // at a time.
    viewMgr().updateData(sys_xuanjing.name, XuanJingGuide::readyGuideEff);
    EXPECT_EQ(farmland.get("imgTitleBG").getOpacity(), 0);

    // The farmland: the ambience rests while the light falls on it, and the mist stirs again after.
    viewMgr().updateData(sys_xuanjing.name, XuanJingGuide::beginGuideEffect);
    EXPECT_TRUE(effectOn(game, "env5518").getSkeleton().isFrozen());
    EXPECT_TRUE(mist.getSkeleton().isFrozen());
    EXPECT_FALSE(touchable(game, "btnDaDian")) << "the buildings wait until the opening is over";
    game.wait(1.7);
    EXPECT_EQ(farmland.get("imgTitleBG").getOpacity(), 0) << "a light falls on the farmland first";
    // With the 1.7 seconds before, this makes 4 seconds for the stage: the title is still hidden
    // at 1.7 and fully shown at 4.
    game.wait(2.3);
    EXPECT_FALSE(mist.getSkeleton().isFrozen());
    EXPECT_EQ(farmland.get("imgTitleBG").getOpacity(), 255);
    EXPECT_TRUE(effectOn(game, "env5518").getSkeleton().isFrozen())
        << "the rest of the ambience waits for the last stage";

    // Exploration, the pill pavilion, then the Guanyin hall, whose stage wakes everything.
    for (int stage = 2; stage <= 4; ++stage) {
        // The message is the same for every stage and carries no number, so each stage must be
        // given its 4 seconds to end before the next begins.
        viewMgr().updateData(sys_xuanjing.name, XuanJingGuide::beginGuideEffect);
        game.wait(4);
    }
    EXPECT_FALSE(effectOn(game, "env5518").getSkeleton().isFrozen());
    EXPECT_EQ(game.waitFor("sys_xuanjing/btnTanSuoContainer").getChildByName("imgTitleBG")->getOpacity(), 255);
    EXPECT_EQ(game.waitFor("sys_xuanjing/btnXuYuanContainer").getChildByName("imgTitleBG")->getOpacity(), 255);
    EXPECT_TRUE(touchable(game, "btnXuYuan"));
}

TEST(HomelandMap, ThePreviewOpensAfterTheCloudsOnceForWhatOpenedSinceTheLastVisit) {
    Game game;
    game.enter("veteran");
    // Both stored levels are put at 30, as if the last visit had been made then; the preview opens
    // for what the veteran has gained past that level.
    variables().setUserVar("firstOpenLv", 30);
    variables().setUserVar("enterXjLvLog", 30);
    game.tap("win_botton/btnXuanJing");
    game.waitFor("pop_xuanjing_open_preview");
    game.tapOutside();
    game.waitForGone("pop_xuanjing_open_preview");

    // Seen at this level, it stays shut when the homeland is entered again.
    game.tap("win_botton/btnShouYe");
    game.waitForGone("sys_xuanjing");
    game.tap("win_botton/btnXuanJing");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
    // isShown looks only at the present moment, so the preview is first given the time in which it
    // would have opened.
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_xuanjing_open_preview"));
}

TEST(HomelandMap, TheSuggestionIconsTakeWhatTheHomelandsNeighboursSay) {
    Game game;
    game.enter("veteran");
    HomelandPeers& peers = homelandPeers();
    bool taskDone = false;
    // The flag is captured by reference, so that setting it later changes the hook's answer
    // without replacing the hook.
    peers.juxian.isPnlIconTask = [&taskDone] { return taskDone; };
    // No building of the hall is tired here.
    peers.juxian.isPnlIConFlag = [] { return false; };
    peers.exchange.checkPaoshangFlag = [] { return true; };
    openHomeland(game);
    const auto imageOf = [&game](std::string_view icon) {
        auto& image = dynamic_cast<Image&>(game.waitFor(fmt::format("sys_xuanjing/{}/imgIcon", icon)));
        return image.getTexturePath();
    };
    EXPECT_EQ(imageOf("pnlIconShier"), "res/csbimages/xuanjing/xuanjing_0086.png");
    EXPECT_TRUE(game.isShown("sys_xuanjing/pnlIconShier"));
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlIconDamen"));

    // A finished task of the mercenary hall lights its icon once the stall's news comes.
    taskDone = true;
    // Changing the answer tells the homeland nothing by itself; this event makes it ask its
    // neighbours again.
    peers.exchange.EVENT_GET_EXCHANGE_SUC.fire();
    game.waitFor("sys_xuanjing/pnlIconDamen");
    EXPECT_EQ(imageOf("pnlIconDamen"), "res/csbimages/xuanjing/xuanjing_0088.png");
}

}  // namespace
}  // namespace cloudstep
