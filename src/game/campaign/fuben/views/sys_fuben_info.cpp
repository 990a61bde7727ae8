// The stage map: one chapter with its levels, treasures, little stages and star bar.
#include <fmt/format.h>

#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/evil/evil_model.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLittleStageEffect = 5025;
constexpr int kNewestLevelEffect = 5138;
constexpr int kBossGlow = 5142;
constexpr int kStarBoxGlow = 5163;
constexpr int kTreasureEffect = 5183;
constexpr int kFubenInfoTitleEffect = 5285;
constexpr int kEvilMist = 5343;

// Each of the three sizes of box has three images in a row.
enum class FubenInfoBoxLook { closed = 1, opened, ready };

// Larger boxes sit later in the row but earlier in the image numbers. Box 1 closed gives 3 * 2 + 1
// = 7, so baoxiang_0007; box 3 ready gives 0 + 3, so baoxiang_0003. From the fourth box on, the
// third size is reused. idx counts from 1.
std::string starBoxImage(int idx, FubenInfoBoxLook look) {
    const int number = 3 * (3 - std::min(idx, 3)) + static_cast<int>(look);
    return fmt::format("res/csbimages/common/treasure/baoxiang_{:04}.png", number);
}

// The badge's place comes from the red dot table; a missing row, or a position without exactly two
// numbers, falls back to 68, 68.
void addBoxBadge(Node& box, std::string_view widgetName) {
    const RedDotRow* row = redDots().getRedDotInfoByKey(sys_fuben_info, widgetName);
    const bool placed = row && row->pos.size() == 2;
    createRedDian(box, placed ? Vec2{static_cast<float>(row->pos[0]), static_cast<float>(row->pos[1])} : Vec2{68, 68});
}

// The marker starts 100 above its place, waits 0.5 seconds and drops for 0.4, which is why the
// button's bobbing waits 0.9. The drop moves the item and the bobbing moves the button, so the two
// do not fight over one position. Call it after the item has its final position, because that is
// where the drop ends.
void showLevelAsNewest(Widget& item, Button& button, bool boss) {
    const Vec2 place = item.getPosition();
    item.setPosition(place + Vec2{0, 100});
    item.runAction(act::sequence(act::delay(0.5), act::moveTo(0.4, place)));
    const auto bob = act::sequence(act::moveBy(0.7, {0, 10}), act::moveBy(0.7, {0, -10}));
    button.runAction(act::sequence(act::delay(0.9), act::repeatForever(bob)));
    Effect& light = playLoop(item.get("imgItemBg"), kNewestLevelEffect, boss ? "effect_1" : "effect_2");
    // The light starts invisible, or it would be seen at full strength during the half second
    // before its fade begins.
    light.setOpacity(0);
    light.runAction(act::sequence(act::delay(0.5), act::fadeIn(1.5)));
}

// Every change of level data goes through drawMap(), which clears the map and builds it again from
// the models, so nothing placed on the map survives a redraw. _stars is summed there and then read
// by the star bar. The hand is led by args().jumpData, which is set either by whoever opened the
// view or by the timer in startSoftGuide().
class SysFubenInfo : public View<StageMapArgs> {
    void initWidget() override {
        // Remembered apart from jumpData, because the soft guide later writes jumpData itself and
        // its presence would no longer tell how the view was opened.
        _openedWithJump = args().jumpData.has_value();
        _fuben.setSaveChapterId(chapterId());
        _hand.setCatcher(widget("pnlSilent"));
        const ChapterRow& chapter = chapterConf(chapterId());
        image("imgScene").loadTexture(iconMgr::getFubenScenePath(chapter.sceneId));
        if (chapter.effectId) playLoop(image("imgScene"), chapter.effectId).setScale(coverScale());
        text("txtChapterName").setString(chapter.chapterName);
        text("txtChapterNum2").setString(chapter.idx);
        // Until the list arrives drawMap() returns at once; EVENT_LEVEL_LIST_DATA then draws the
        // map.
        if (!_fuben.isHaveLevelListData(chapterId())) ctrl<FubenCtrl>().reqLevelsByChapters(chapterId());
        gateHandbook();

        _pnlChapterTitle = widget("pnlChapterTitle");
        _pnlLoad = widget("pnlLoad");
    }

    void initEventFunc() override {
        addModelEvent(model<FubenModel>().EVENT_JUMP_CHAPTER, [this] { close(); });
        onClick("btnStarRank", [] {
            ctrl<RankCtrl>().getRankList(RankType::LEVEL_STARS);
            viewMgr().showUI(pop_fuben_xxrank);
        });
        for (Event<>* event : {&_fuben.EVENT_LEVEL_LIST_DATA, &_fuben.EVENT_LEVEL_UPDATA, &_fuben.EVENT_XW_DATA,
                               &_evil.EVENT_UPDATA_EVIL}) {
            addModelEvent(*event, [this] { drawMap(); });
        }
        // A claimed reward changes no level, so only the bar is redrawn, with the _stars of the
        // last drawMap().
        addModelEvent(_fuben.EVENT_REWARD_DATA, [this] { drawStarBar(); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { gateHandbook(); });
        // Dropping the jump data keeps the next drawMap() from putting the hand back, and
        // resetting the flag lets the soft guide start from then on, even in a view opened with a
        // jump.
        addModelEvent(_fuben.EVENT_CLEAR_HAND, [this] {
            _hand.remove();
            cancelTimer("hand");
            args().jumpData.reset();
            _openedWithJump = false;
        });
    }

    void onEnter() override {
        playAnimation("enter");
        playOnce(*_pnlChapterTitle, kFubenInfoTitleEffect);
        _pnlLoad->setVisible(false);
        guide().guideRecord(fillText("chapter$1", chapterId()));
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        guide().checkGuideInFuben();
        startSoftGuide();
    }

    void destroy() override { _fuben.setChangeHand(); }

    ChapterId chapterId() const { return args().chapterId; }
    Widget& map() { return widget("pnlLevel"); }
    void gateHandbook() { gateButton(widget("btnIllustrated"), sys_fuben_illustrated); }

    void redraw() override { drawMap(); }

    // The levels, trails, treasures and little stages, with the newest level's entrance and the guide's hand.
    void drawMap() {
        if (!_fuben.isHaveLevelListData(chapterId())) return;
        // This also takes away the mist and the clones made by place(), which is why each of them
        // is added again below.
        map().removeAllChildren();
        _stars = 0;
        const std::vector<LevelRecord>& records = _fuben.getLevelList(chapterId());
        for (size_t place = 0; place < records.size(); ++place) {
            // A level that fails this test is neither drawn nor counted in the stars. The numbers
            // still follow the place in the list: if the second of three is left out, the buttons
            // are btnItem1 and btnItem3.
            if (!_fuben.isPassXwAgainLevel(records[place].levelId)) continue;
            drawLevel(records[place], place + 1);
            _stars += records[place].stars;
        }
        // Trails and treasures come from the configured levels, not from the records, so they also
        // show for levels the player has no data for. Three levels give two trails, each told
        // whether its later end has data.
        const auto levels = getChapterLevelConf(chapterId());
        for (size_t place = 0; place < levels.size(); ++place) {
            const LevelRow& level = *levels[place];
            if (place > 0)
                drawTrail(map(), levels[place - 1]->levelPos, level.levelPos, _fuben.isHaveLevelData(level.id));
            if (level.rewardLevel) drawTreasure(level, place + 1);
        }
        showJumpHand();
        startSoftGuide();
        // Must come after the loop over the records, since the bar and its boxes compare against
        // the finished sum in _stars.
        drawStarBar();
        checkPreface();
        for (const StageStepRow* step : getChapterStageConf(chapterId())) drawLittleStage(*step);
    }

    // Copies a template into the map at the given position. The copy belongs to the map and goes
    // with its children at the next drawMap().
    Widget& place(std::string_view templateName, Vec2 position) {
        Widget& copy = widget(widget("pnlTemplates"), templateName).cloneInto(map());
        copy.setPosition(position);
        return copy;
    }

    void drawLevel(const LevelRecord& record, size_t number) {
        const LevelRow& level = levelConf(record.levelId);
        const bool newest = _fuben.isNewLevelGame(level.id);
        Widget& item = place("pnlItem", level.levelPos);
        auto& button = item.get<Button>("btnItem");
        // The clones share the template's button name, so each is given its number to be told
        // apart.
        button.setName(fillText("btnItem$1", number));
        onClick(button, [this, id = level.id] { openLevel(id); });
        if (_evil.isShowLevelEvil(level.id)) {
            showEvilMarker(item, button, _evil.getEvilLevelData(level.id)->type);
        } else {
            showMarker(item, button, level, newest);
        }

        auto& name = item.get<Text>("txtLevelName");
        name.setString(level.levelName);
        name.setTextColor(getColorByQuality(level.quality));
        name.setVisible(level.property != PropertyType::ordinary);
        // With two stars the first two images show and the third is hidden.
        for (int star = 1; star <= 3; ++star) item.get(fillText("imgBright$1", star)).setVisible(star <= record.stars);
        if (newest) showLevelAsNewest(item, button, level.property == PropertyType::boss);
    }

    // Dresses the marker by the level's property: an ordinary one has a fixed picture, an elite
    // adds a head icon and shrinks the whole button to 0.8, and a boss gets a standing body, with
    // a glow behind it only while it is the newest level.
    void showMarker(Widget& item, Button& button, const LevelRow& level, bool newest) {
        const bool ordinary = level.property == PropertyType::ordinary;
        button.loadTextureNormal(ordinary ? "res/images/fuben/10001.png" : getLevelBg(level.id));
        item.get<Image>("imgItemBg").loadTexture(fillText("res/images/fuben/guanqia_$1.png", ordinary ? 2 : 3));
        if (level.property == PropertyType::elite) {
            button.add<Image>(iconMgr::getHeadIconPath(level.icon)).pinTo(anchor::center);
            button.setScale(0.8F);
        } else if (level.property == PropertyType::boss) {
            if (newest) playLoop(button, kBossGlow).setLocalZOrder(-1);
            Widget& stand = widget(widget("pnlTemplates"), "pnlItemShow").cloneInto(button);
            stand.get<Image>("imgBody").loadTexture(iconMgr::getSearchGodBodyPath(level.icon));
        }
    }

    void showEvilMarker(Widget& item, Button& button, std::int64_t type) {
        button.loadTextureNormal(EvilConst::EvilType(type));
        item.get("pnlItemDes").setVisible(false);
        item.get("imgItemBg").setVisible(false);
        // The name serves as the mark that the mist is already there, so several evil levels on
        // one map share a single effect.
        if (!map().getChildByName("evilMist")) playLoop(map(), kEvilMist).setName("evilMist");
    }

    // The evil state is asked again at the click, so the window follows the state of that moment
    // and not the one the marker was drawn with.
    void openLevel(LevelId levelId) {
        if (_evil.isShowLevelEvil(levelId)) {
            viewMgr().showUI(pop_evil_chechpoint, {.levelId = levelId});
        } else {
            viewMgr().showUI(pop_fuben_checkpoint, {.levelId = levelId});
        }
    }

    // A treasure has three looks: not reached plays effect_1, reached but unclaimed plays effect_2
    // with a badge, and claimed is a still picture. A click opens the reward window in all three,
    // with the state as it was when the box was drawn.
    void drawTreasure(const LevelRow& level, size_t number) {
        const BoxRewardArgs treasure{.chapterId = chapterId(),
                                     .levelId = level.id,
                                     .isGet = _fuben.getLevelgotTreasure(level.id),
                                     .isReach = _fuben.isLevelCustom(level.id)};
        Widget& box = place("btnBox", level.boxPos);
        box.setName(fillText("btnBox$1", number));
        if (treasure.isReach && treasure.isGet) {
            box.add<Image>("res/images/fuben/222.png").pinTo(anchor::center);
        } else {
            playLoop(box, kTreasureEffect, treasure.isReach ? "effect_2" : "effect_1");
            if (treasure.isReach) addBoxBadge(box, "btnBox");
        }
        onClick(box, [this, treasure] {
            _hand.remove();
            viewMgr().showUI(pop_box_reward, treasure);
        });
    }

    // Can run on its own after a reward, so it empties the row before adding the boxes. A chapter
    // without star rewards hides the whole bar.
    void drawStarBar() {
        Widget& row = widget("pnlBox");
        row.removeAllChildren();
        const int boxes = static_cast<int>(chapterConf(chapterId()).chapterRewards.size());
        widget("pnlLoad").setVisible(boxes > 0);
        if (boxes == 0) return;
        text("txtLoadConsum1").setString(_stars);
        text("txtLoadConsum2").setString(fillText("/$1", getChapterStarNum(chapterId())));
        child<LoadingBar>("loadingBar").setPercent(static_cast<float>(getLoadPercent(_stars, chapterId())));
        for (int idx = 1; idx <= boxes; ++idx) {
            Widget& item = widget(widget("pnlTemplates"), "pnlLoadBox").cloneInto(row);
            // Boxes are spread evenly and the last stands at the right end: four of them stand at
            // 0.25, 0.5, 0.75 and 1 of the width, at half height.
            item.setPosition(row.getContentSize().at({static_cast<float>(idx) / static_cast<float>(boxes), 0.5F}));
            fillStarBox(item, idx);
        }
    }

    // A box is reached when its need is at most _stars, so 10 stars are enough for a need of 10.
    // Being reached is tested before being claimed, so an unreached box looks closed whatever
    // isGet says.
    void fillStarBox(Widget& item, int idx) {
        const StarBoxRow& row = getStarBox(chapterId(), idx);
        const BoxRewardArgs box{.chapterId = chapterId(),
                                .idx = idx,
                                .isGet = _fuben.isGetReWard(chapterId(), row.id),
                                .isReach = row.needStars <= _stars};
        const FubenInfoBoxLook look = !box.isReach ? FubenInfoBoxLook::closed
                                      : box.isGet  ? FubenInfoBoxLook::opened
                                                   : FubenInfoBoxLook::ready;
        item.get<Text>("txtConsumNum").setString(row.needStars);
        auto& button = item.get<Button>("btnLoadBox");
        button.setName(fillText("btnLoadBox$1", idx));
        button.loadTextureNormal(starBoxImage(idx, look));
        onClick(button, [box] { viewMgr().showUI(pop_box_reward, box); });
        // The click is already set by now, so boxes that are not ready still open their window;
        // only the glow and the badge are left out.
        if (look != FubenInfoBoxLook::ready) return;
        playLoop(item.get("nodeGlow"), kStarBoxGlow).setScale(0.8F);
        addBoxBadge(button, "pnlLoadBox");
    }

    void checkPreface() {
        const std::vector<LevelRecord>& records = _fuben.getLevelList(chapterId());
        // The order of the tests matters: front() needs a list that is not empty, and
        // isFirstTime() is asked only once the first level is known to have a count of 0.
        if (records.empty() || records.front().count > 0 || !isFirstTime("chpterperface", chapterId().value())) return;
        viewMgr().showUI(pop_chapter_preface, {.chapterId = chapterId()});
    }

    void drawLittleStage(const StageStepRow& step) {
        const bool played = _fuben.isPassXw(step.id);
        Widget& item = place("pnlWu", step.pos);
        // The stage is placed in any case and merely hidden until its level passes this test; a
        // later redraw shows it.
        item.setVisible(_fuben.isLevelCustom(step.levelId));
        item.get("imgWu").setVisible(played);
        auto& button = item.get<Button>("btnWu");
        if (played) {
            button.loadTextureNormal("res/csbimages/fuben/zhangjie_0042.png");
            button.setTouchEnabled(false);
            return;
        }
        playLoop(button, kLittleStageEffect, "effect_1");
        // The row is held by reference and must outlive the button. With a story the little stage
        // opens when the story closes, without one it opens at once; the guide's callback runs
        // straight away in both cases.
        onClick(button, [this, &step] {
            const Callback<> play = guard([id = step.id] { viewMgr().showUI(pop_xiao_wu, {.id = id}); });
            step.storyAgnId ? showStory({.storyId = step.storyAgnId, .onClosed = play}) : play();
            guide().doGuideCB();
        });
    }

    // Safe to repeat, as the old hand goes first. For a level at 200, 300 the hand hangs at 230,
    // 400 on a boss and at 220, 360 on others; for a treasure it is the box's position moved 10 to
    // the right.
    void showJumpHand() {
        _hand.remove();
        if (!args().jumpData) return;
        const LevelRow& level = levelConf(args().jumpData->levelId);
        // The marker stands on its position, and the hand hangs from its fingertip.
        const Vec2 onMarker = level.property == PropertyType::boss ? Vec2{30, 100} : Vec2{20, 60};
        const bool atTreasure = args().jumpData->typed == StageJump::Target::treasure;
        _hand.show(map(), atTreasure ? Vec2(level.boxPos) + Vec2{10, 0} : Vec2(level.levelPos) + onMarker);
    }

    // Points at the newest level while the player is idle on the map. The hand comes only if the
    // last record is a new level marked isSilent that may be drawn, no guide is running and
    // neither the reward nor the level window is open.
    void startSoftGuide() {
        if (_openedWithJump) return;
        timerRepeats(SoftHand::kSeconds, "hand", [this] {
            _hand.remove();
            const std::vector<LevelRecord>& records = _fuben.getLevelList(chapterId());
            if (records.empty()) return cancelTimer("hand");
            const LevelId last = records.back().levelId;
            if (!_fuben.isNewLevelGame(last) || !levelConf(last).isSilent || !_fuben.isPassXwAgainLevel(last)) return;
            if (guide().getIsInGuide() || viewMgr().findShowPopUI(pop_box_reward)) return;
            if (viewMgr().findShowPopUI(pop_fuben_checkpoint)) return;
            // Stored as jump data so that showJumpHand() finds the level now and again after a
            // redraw. _openedWithJump stays false, so the timer can still be started.
            args().jumpData = StageJump{.levelId = last};
            showJumpHand();
        });
    }

    FubenModel& _fuben = model<FubenModel>();
    EvilModel& _evil = model<EvilModel>();
    SoftHand _hand;
    // The stars of the levels drawn last, not of all records; valid only after drawMap().
    std::int64_t _stars = 0;
    bool _openedWithJump = false;

    Weak<Widget> _pnlChapterTitle;
    Weak<Widget> _pnlLoad;
};

}  // namespace

VIEW_CLASS(sys_fuben_info, SysFubenInfo, {.desc = "副本关卡界面", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
