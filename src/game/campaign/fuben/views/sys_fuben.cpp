// The chapter map: the chapters reached, from the first at the bottom to the newest at the top.
#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/trial_windows.h"
#include "game/campaign/campaign_hooks.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/evil/evil_model.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/stores/open/jump_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "platform/random.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws the chapters reached as a zig-zag map in a scroll view and opens a chapter at a tap.
// rebuild() is the centre: it clears and draws the map, then brings the red dots, the hand, the
// side buttons and the scroll position up to date, and model events call it again. On the first
// visit an opening effect plays with the bottom bar locked, and its end calls rebuild(). The place
// to scroll to comes from the arguments or from the position that openChapter() saved in
// FubenModel.
constexpr int kFubenOpeningEffect = 5170;
constexpr int kNewTagEffect = 5172;
constexpr int kNewestEffect = 5182;
constexpr int kEvilEffect = 5340;
constexpr int kInvasionEffect = 5341;
constexpr int kOpeningSound = 6039;
// The land below the first chapter, in item heights.
constexpr float kFoot = 0.3F;

// Each button is paired with the window that gates it. Adding a button calls for one more entry in
// kLineLengths too, which is indexed by how many are visible.
constexpr std::pair<std::string_view, std::string_view> kPackedButtons[]{{"btnShilian", sys_tempering_main},
                                                                         {"btnLegend", "sys_hero_legend"},
                                                                         {"btnXiu", "sys_xiuxing_main"},
                                                                         {"btnInvasion", sys_evil_invasion}};
// From no visible button to all four: two visible take 323.
constexpr float kLineLengths[]{0, 182, 323, 459, 591};

void addMark(Node& parent, std::string_view path, Vec2 at) {
    parent.add<Sprite>(path).setPosition(parent.getContentSize().at(at));
}

// The evil look is twice as wide as a chapter's picture: at the left of the zig-zag it would reach past the map's left
// edge, under the chat button that rests there, and at the right a little past the right edge. It is moved in as
// little as keeps all of it on the map and the left edge clear of the button; the reward prompt goes with it, to stand
// at its upper right as at a picture's.
constexpr float kEvilLeftRoom = 60;

void showEvilLook(Widget& item, Button& button) {
    button.loadTextureNormal("");
    button.setContentSize({516, 271});
    // Measured after the new size is set, and carried from the button's parent into the space
    // above it, because that parent is itself offset inside the item.
    const Rect box = button.getParent()->toParent().apply(button.getBoundingBox());
    // In an item 720 wide, a box from 20 to 536 moves by 40 so that it starts at 60, and one from
    // 240 to 756 moves by -36 so that it ends at 720.
    const float by =
        std::max(kEvilLeftRoom - box.minX(), 0.F) + std::min(item.getContentSize().width - box.maxX(), 0.F);
    button.setPositionX(button.getPositionX() + by);
    Widget& prompt = item.get("imgPrompt1");
    prompt.setPositionX(prompt.getPositionX() + by);
    playLoop(button, kEvilEffect);
    if (campaignHooks().isGhostAbroad()) {
        addMark(button, "res/csbimages/fuben/xlwj_0023.png", {0.5F, 0.85F});
    } else if (campaignHooks().isKillStarAbroad()) {
        addMark(button, "res/csbimages/fuben/xlwj_0024.png", {0.5F, 0.85F});
    }
}

void showRewardPrompt(Widget& item) {
    Widget& bubble = item.get("imgPrompt1");
    bubble.setVisible(true);
    bubble.setScale(0.01F);
    bubble.runAction(act::scaleTo(0.5, 1));
    // The pause is drawn once for each bubble, between 2 and 3.5 seconds, and then repeats
    // unchanged, so bubbles tend to hop out of step.
    const auto hop = act::sequence(act::jumpBy(0.8, {}, 20, 2), act::delay(rng().between(20, 35) / 10.0));
    item.get("imgPrompt2").runAction(act::sequence(act::delay(0.8), act::show(), act::repeatForever(hop)));
}

void showAsNewest(Widget& item, Button& button, bool evil) {
    Widget& tag = item.get("imgNew");
    const Vec2 place = tag.getPosition();
    tag.setPosition(place - Vec2{200, 0});
    tag.runAction(act::sequence(act::delay(0.6), act::show(), act::moveTo(0.5, place)));
    playThenLoop(tag, kNewTagEffect);
    if (!evil) {
        button.runAction(act::repeatForever(act::sequence(act::scaleTo(1, 1.3F), act::scaleTo(1, 1))));
        const auto sparkle = act::call(button.guard([&button] { playOnce(button, kNewestEffect); }));
        button.runAction(act::repeatForever(act::sequence(sparkle, act::delay(4))));
    }
    item.setOpacity(0);
    item.runAction(act::sequence(act::delay(0.1), act::fadeIn(0.8)));
}

class SysFuben : public View<ChapterMapArgs> {
    void initWidget() override {
        ctrl<FubenCtrl>().reqChapters();
        _hand.setCatcher(widget("pnlSilent"));
        scroll().onScroll(guard([this] {
            // An offset beyond half an item's height counts as pulled too far. The automatic
            // motion is stopped first, as it could otherwise carry on after the jump.
            if (scroll().getContentOffset().y <= itemHeight() / 2) return;
            scroll().stopAutoScroll();
            scroll().jumpToBottom();
        }));
    }

    void initEventFunc() override {
        const auto redraw = [this] { rebuild(); };
        addModelEvent(_fuben.EVENT_LEVEL_UPDATA, redraw);
        addModelEvent(_evil.EVENT_UPDATA_EVIL_CHAPTER, redraw);
        addModelEvent(campaignHooks().EVENT_GHOST_UPDATA_CHAPTER, redraw);
        addModelEvent(_fuben.EVENT_HAND_UPDATA, [this] { checkHand(); });
        addModelEvent(_fuben.EVENT_CLEAR_HAND, [this] {
            cancelTimer("hand");
            _hand.remove();
        });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const OpenModel::SystemList& systems) {
            showSideButtons();
            if (OpenModel::isRreshSystemOpenLevel(systems, FubenModel::getRefreshSystemIdList())) rebuild();
        });
        addModelEvent(model<JumpModel>().EVENT_JUMP_SECOND, [this](const SecondJump& jump) { onJump(jump); });
        addModelEvent(model<FubenModel>().EVENT_JUMP_CHAPTER, [this](ChapterId chapterId) {
            if (!isShown()) return;
            // The chapter replaces the arguments, so later calls of scrollIntoPlace() aim at it as
            // well.
            args() = {chapterId};
            scrollIntoPlace();
        });
        onUpdate<NewChapter>([this] {
            // The scroll reads the saved position, so forgetting it has to come second.
            // PopChapterOver sends this update when it goes.
            scrollIntoPlace();
            _fuben.setSaveChapterPos({});
        });
    }

    void onEnter() override {
        _firstVisit = isFirstTime("onefuben");
        // Later visits draw at once. The first waits for playOpening(), whose end calls rebuild();
        // meanwhile the land is hidden and the side buttons are set up.
        if (!_firstVisit) return rebuild();
        lockBottomBar(true);
        showLand(false);
        preloadEffect(kFubenOpeningEffect, guard([this] { playOpening(); }));
        showSideButtons();
    }

    void active(bool show) override {
        View::active(show);
        if (show) checkHand();
    }

    // An opening that is cut short must not leave the bar locked.
    void destroy() override {
        if (_locksBottomBar) lockBottomBar(false);
    }

    ScrollView& scroll() { return child<ScrollView>("scrollView"); }
    float itemHeight() { return widget("pnlItem").getContentSize().height; }
    int chapterCount() const { return static_cast<int>(_fuben.getChapterData().size()); }
    // Bottom edge of a chapter in the map: number 1 stands at 0.3 item heights, number 3 at 2.3.
    // The number after the last gives the height of the whole map, 5.3 for five chapters.
    float heightOf(int number) { return (static_cast<float>(number) - 1 + kFoot) * itemHeight(); }
    // Odd and even chapters alternate to make the zig-zag: at a width of 720 they stand at 324 and
    // 72.
    float leftOf(int number) { return scroll().getContentSize().width * (number % 2 == 1 ? 0.45F : 0.1F); }

    void lockBottomBar(bool locked) {
        // Remembered so that destroy() undoes only a lock that this view holds.
        _locksBottomBar = locked;
        _fuben.setFubenEnableBtn(locked);
    }

    void showLand(bool shown) {
        for (const auto name : {"imgBg2", "imgBg3", "imgBg4"}) widget(name).setVisible(shown);
    }

    void playOpening() {
        timerAfter(2, [] { audio().playSound(kOpeningSound); });
        const auto onEnd = guard([this] {
            rebuild();
            guide().getGuide();
            lockBottomBar(false);
        });
        // The effect stays after its end, and drawChapters() leaves out the strips on this visit.
        // The scale is taken against 720 by 1280, so a display of 1080 by 1920 gives 1.5 both
        // ways.
        playEffect(kFubenOpeningEffect, {.parent = &widget("pnlOpening"), .onEnd = onEnd, .autoRemove = false})
            .setScale(display().width / 720, display().height / 1280);
    }

    // The order counts: red dots and the hand refer to the items that drawChapters() makes, and
    // scrolling needs the new inner height.
    void rebuild() {
        showLand(true);
        drawChapters();
        ctrl<RedDotCtrl>().updateView(sys_fuben);
        updateRedDot();
        checkHand();
        showSideButtons();
        scrollIntoPlace();
    }

    void drawChapters() {
        // Kept over the clearing and resizing, so a redraw does not by itself move the map under
        // the player.
        const Vec2 offset = scroll().getContentOffset();
        scroll().getInnerContainer().removeAllChildren();
        scroll().setInnerContainerSize({scroll().getContentSize().width, heightOf(chapterCount() + 1)});
        scroll().setContentOffset(offset);
        if (!_firstVisit) drawStrips();
        const Vec2 foot = widget("pnlItem").get("pnlItem2").getContentSize().at({0.5F, 0.25F});
        const auto footOf = [&](int number) { return Vec2{leftOf(number), heightOf(number)} + foot; };
        for (int number = 1; number <= chapterCount(); ++number) {
            // Each trail runs to the foot of the next chapter; from the newest it runs to where
            // the next would stand, and the last argument is false.
            drawTrail(scroll().getInnerContainer(), footOf(number), footOf(number + 1), number < chapterCount());
            drawChapter(number, _fuben.getChapterData()[static_cast<size_t>(number - 1)]);
        }
    }

    void drawStrips() {
        const Vec2 scale{0.86F * display().width / 720, display().height / 1280};
        // Two strips for each started 1280 of map height: 3000 gives 3 pairs, or 6 strips. The
        // inner height must be set before this, as drawChapters() does.
        const int pairs = static_cast<int>(std::ceil(scroll().getInnerContainerSize().height / 1280));
        float bottom = -200 * scale.y;
        for (int strip = 0; strip < 2 * pairs; ++strip) {
            const auto path =
                strip % 2 == 0 ? "res/images/fuben/zhangjie_0002.png" : "res/images/fuben/zhangjie_0001.png";
            Sprite& land = scroll().addChild(std::make_unique<Sprite>(path), -2);
            land.setAnchorPoint(anchor::bottom);
            land.setScale(scale.x, scale.y);
            land.setPosition(scroll().getContentSize().width / 2, bottom);
            bottom += land.getContentSize().height * scale.y;
        }
    }

    void drawChapter(int number, const ChapterRecord& record) {
        const ChapterRow& chapter = chapterConf(record.chapterId);
        const bool newest = number == chapterCount();
        const bool evil = _evil.IsHaveEvilChapter(chapter.id);
        Widget& item = widget("pnlItem").cloneInto(scroll());
        // checkHand() finds the newest item by this name.
        item.setName(fillText("pnlChapter$1", number));
        item.setPosition(0, heightOf(number));
        Widget& body = item.get("pnlItem2");
        body.setPosition(leftOf(number), 0);

        item.get<Text>("txtChpterNum").setString(number);
        item.get<Text>("txtChapterName").setString(chapter.chapterName);
        item.get<Text>("txtConsum").setString(fillText("$1/$2", record.curStars, record.totalStars));
        item.get<Image>("imgTitleBg").loadTexture(fillText("res/csbimages/fuben/zhangjie_00$1.png", newest ? 12 : 11));
        for (const auto name : {"txtChpterNum", "txtChpterDes1", "txtChpterDes2"}) {
            item.get<Text>(name).setTextColor(colorToRGB(newest ? "#361612" : "#454545"));
        }
        // A passed chapter shows one of the two marks, depending on whether all its stars are won;
        // one not passed shows neither.
        item.get("imgChapterState").setVisible(record.isPass && record.curStars == record.totalStars);
        item.get("imgChapterState2").setVisible(record.isPass && record.curStars != record.totalStars);
        item.get("pnlDetail").setVisible(!evil);

        auto& button = item.get<Button>("btnChapter");
        button.setName(fillText("btnChapter$1", number));
        // The id is copied into the handler, so a tap does not depend on the record still being
        // there.
        onClick(button, [this, id = chapter.id] { openChapter(id); });
        if (evil) {
            showEvilLook(item, button);
        } else {
            button.loadTextureNormal(iconMgr::getFubenIconPath(chapter.chapterIcon));
            addRedDot(body, subDotId(redDots().idOf(sys_fuben, "pnlItem2"), number));
        }
        if (record.rewardFlag) showRewardPrompt(item);
        if (newest) showAsNewest(item, button, evil);
    }

    void openChapter(ChapterId chapterId) {
        // Saved for scrollIntoPlace(), which returns the map to this spot.
        _fuben.setSaveChapterPos(scroll().getContentOffset());
        if (!_fuben.isHaveLevelListData(chapterId)) ctrl<FubenCtrl>().reqLevelsByChapters(chapterId);
        viewMgr().showUI(sys_fuben_info, {.chapterId = chapterId});
    }

    // Percent runs from 0 at the top to 100 at the bottom. Chapter 1 gives 100, and from 30 on a
    // chapter's own height counts. Between them, the last four chapters go to the top and others
    // aim one chapter lower: of 12 chapters, 9 to 12 give 0 and 5 gives at(4), which is 100 - 3.3
    // * 100 / 12.3 or about 73.
    float percentOf(int number) {
        constexpr int kFarChapter = 30;
        const auto at = [this](int shown) { return 100 - heightOf(shown) * 100 / heightOf(chapterCount() + 1); };
        if (number == 1) return 100;
        if (number >= kFarChapter) return at(number);
        return number >= chapterCount() - 3 && number <= chapterCount() ? 0 : at(number - 1);
    }

    void scrollIntoPlace() {
        // A chapter to jump to comes before a saved position; with neither the map stays put. The
        // percent is worked out now, not when the timer fires.
        if (args().jumpChapterId) {
            const float percent = percentOf(chapterConf(args().jumpChapterId).idx);
            timerAfter(0.1, "scroll", [this, percent] { scroll().scrollToPercentVertical(percent, 2); });
        } else if (const auto saved = _fuben.getSaveChapterPos()) {
            scroll().setContentOffset(*saved);
            // The saved spot is restored first, and unless getSaveChapterIsPass() is true the map
            // then glides from there to the top.
            if (!_fuben.getSaveChapterIsPass()) timerAfter(0.2, "scroll", [this] { scroll().scrollToTop(2); });
        }
    }

    void showSideButtons() {
        size_t packed = 0;
        for (const auto& [name, window] : kPackedButtons) {
            gateButton(widget(name), window);
            // Counted after gateButton() has run for the button; the sum picks the line's length.
            if (widget(name).isVisible()) ++packed;
        }
        gateButton(widget("btnIllustrated"), sys_fuben_illustrated);
        widget("imgLine1").setVisible(packed > 0);
        widget("imgLine1").setHeight(kLineLengths[packed]);

        Widget& marks = widget("pnlInvasionMarks");
        // Emptied first, as this runs on each rebuild and each opened system, and the effects
        // would pile up.
        marks.removeAllChildren();
        if (_evil.isHaveCanChallgeLevel()) {
            playLoop(marks, kInvasionEffect);
            if (campaignHooks().isGhostAbroad()) addMark(marks, "res/csbimages/fuben/xlwj_0022.png", anchor::top);
        }
        showEvilPanel();
    }

    void showEvilPanel() {
        // Only the first devil is described, and front() is reached only once the list is known
        // not to be empty.
        const std::vector<Devil> devils = _evil.getFilter();
        const bool shown =
            !devils.empty() && model<OpenModel>().systemIsOpen(systemOf("btnInvasion", sys_evil_invasion));
        widget("pnlEvilInfo").setVisible(shown);
        if (!shown) return;
        text("txtEvilChapterName").setString(EvilModel::placeText(devils.front()));
        text("txtEvilName").setString(fillText("$1邪灵", EvilConst::getTypeName(devils.front().type)));
        std::string names;
        for (const Goods& goods : devils.front().rewards) names += getGoodsName(goods.goodsId) + "   ";
        text("txtEvilReward").setString(names);
        timerAfter(3, "evilGuide", [this] { offerEvilGuide(); });
    }

    void offerEvilGuide() {
        // Asked when the 3 seconds are over, since a guide or a popup may have started meanwhile.
        if (guide().isInGuideInterval() || !_evil.isHaveCanChallgeLevel()) return;
        if (viewMgr().findShowPopUI(pop_system_open) || viewMgr().findShowPopUI(pop_fuben_quick)) return;
        guide().checkAppointUiGuide(sys_evil_invasion);
    }

    void checkHand() {
        _hand.remove();
        if (guide().getIsInGuide() || !_fuben.isOpenSoftGuid()) return;
        timerRepeats(SoftHand::kSeconds, "hand", [this] {
            // Looked up by name at each tick, because a rebuild replaces the items; if none is
            // found, the tick does nothing.
            Node* newest = getUIChild(fillText("pnlChapter$1", chapterCount()));
            // On the chapter's picture, clear of its name and number below.
            if (newest) _hand.show(*newest, {leftOf(chapterCount()) + 190, 215});
        });
    }

    void onJump(const SecondJump& jump) {
        // Jumps for other windows and those without a chapter are ignored; the level is optional.
        if (!JumpModel::ifMineJunpEvent(jump.functionId, getUiName()) || !jump.param || !jump.param->chapterId) return;
        StageMapArgs stageMap{.chapterId = ChapterId(jump.param->chapterId)};
        if (jump.param->levelId) stageMap.jumpData = StageJump{.levelId = LevelId(jump.param->levelId)};
        viewMgr().closeUI(sys_fuben_info);
        viewMgr().showUI(sys_fuben_info, stageMap);
    }

    FubenModel& _fuben = model<FubenModel>();
    EvilModel& _evil = model<EvilModel>();
    SoftHand _hand;
    bool _firstVisit = false;
    bool _locksBottomBar = false;
};

}  // namespace

VIEW_CLASS(sys_fuben, SysFuben, {.desc = "副本章节界面", .wtype = VC::SYSTEM})

}  // namespace cloudstep
