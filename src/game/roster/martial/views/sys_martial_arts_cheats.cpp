// The martial chapters: the strip of chapters, the four nodes of the one shown, and the realizing of the next node.
#include <algorithm>

#include "engine/widgets/list_view.h"
#include "game/base/fuben_config.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/roster/martial/martial_ctrl.h"
#include "game/roster/martial/martial_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "platform/task.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kMartialArtsCheatsOpeningEffect = 5067;
constexpr int kRealizedEffect = 5011;
constexpr int kMartialArtsCheatsFlashEffect = 5012;
constexpr int kBannerEffect = 5013;
constexpr float kMartialArtsCheatsSwipeDistance = 100;
// A step in percent of the strip's scroll range, not in pixels.
constexpr float kArrowStep = 20;

// The four looks of a chapter's cell.
enum MartialArtsCheatsCell { selected = 1, open, ahead, aheadSelected };

std::string firstAttrText(const AttrPair& pair) {
    return fmt::format("{}+{}", MartialModel::getAttrNameStrById(pair.attrType), pair.attrValue);
}

class SysMartialArtsCheats : public View<> {
    void initWidget() override {
        // Loaded first, since building the strip and finding a chapter's row both read this copy.
        _chapters = MartialModel::getAllChapterConf();
        // Nothing of the next node shows until the opening has played.
        for (const char* name : {"pnlBottom", "imgUnderstood", "imgNotUnderstood", "pnlSectionFinishTips", "pnlTips1",
                                 "pnlTips2", "pnlTips3", "pnlTips4/imgDiscipleRank"}) {
            widget(name).setVisible(false);
        }
        // This layer blocks input while a node is being realized, so it must be off at the start.
        widget("pnlSwallowTouch").setTouchEnabled(false);
        // Swipes are watched on this panel, and letting touches through keeps the balls and cells
        // under it able to take taps.
        widget("pnlTouch").setSwallowTouches(false);
        _ignoreSwipes = guide().getIsInGuide();

        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setTabs({"封神宝禄", "星  格"}, guard([this](int tab) { chooseTab(tab); }));
        tabs.setHideBackBtn(false);
        addRedDot(tabs.tab(2), RedDotId(fsTitleRedDotCfg[1]));
        // Picks the selected chapter, which opened() shows once the effect ends.
        buildStrip();
        Widget& holder = widget("pnlBg/pnlEffect");
        const Size size = holder.getContentSize();
        playEffect(kMartialArtsCheatsOpeningEffect, {.parent = &holder,
                                                     .onEnd = guard([this] { opened(); }),
                                                     .position = Vec2{size.width * 0.51F, size.height / 2}});
        drawSecondTab();
    }

    void initEventFunc() override {
        // The second tab can have opened the other window from here, so leaving closes both.
        onClick("btn_close", [] {
            viewMgr().closeUI(sys_martial_arts_cheats);
            viewMgr().closeUI(sys_god_grid_main);
        });
        onClick("btnAttribute", [] { viewMgr().showUI(pop_martial_attribute); });
        onClick("btnDigestion", [this] { realize(); });
        onClick("btnLeft", [this] { nudgeStrip(-kArrowStep); });
        onClick("btnRight", [this] { nudgeStrip(kArrowStep); });
        onClick("pnlSectionFinishTips", [this] { dismissBanner(); });
        widget("pnlTouch").onTouch(guard([this](const TouchEvent& touch) { swiped(touch); }), false, false);
        // The fourth ball gets no handler, as its tip is not one that fades.
        for (int ball = 1; ball < kNodesPerChapter; ++ball) {
            onClick(fmt::format("pnlBall{}", ball), [this, ball] { flashTip(ball); });
        }
        // A successful realizing arrives here through the model, which is why realize() passes an
        // empty success callback.
        addModelEvent(model<MartialModel>().EVENT_UPDATE_REALIZE, [this] { _tasks.start(afterRealize()); });
        // Goods bought meanwhile show in the cost at once.
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const OpenModel::SystemList&) { drawSecondTab(); });
    }

    void opened() {
        // Set before drawing, so bag changes from now on redraw the bottom panel. Earlier ones are
        // ignored, or they would reveal it during the opening.
        _shown = true;
        playAnimation("beganShow");
        showChapter(_selected);
    }

    void redraw() override {
        if (_shown) drawBottom(_selected);
    }

    // The tab bar

    static SystemId godGridSystem() { return systemOf("imgBtn2", sys_god_grid_main); }

    void drawSecondTab() {
        const OpenModel& open = model<OpenModel>();
        auto& tabs = child<TabBar>("nodeTopBar");
        const bool shown = open.isVisibleBtn(godGridSystem());
        tabs.setBtnVisible(shown, 2);
        // Visible and open are separate states: a tab may be on show before its system can be
        // used, and is grey until then.
        if (shown) tabs.setBtnGrays(!open.systemIsOpen(godGridSystem()), 2);
    }

    void chooseTab(int tab) {
        if (tab != 2) return;
        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.exitPractice(1);
        // A closed system ends the tap here, so the guide moves on only when the window has really
        // been asked for.
        if (!ctrl<OpenCtrl>().isFuncOpen(godGridSystem())) return;
        viewMgr().showUI(sys_god_grid_main);
        guide().doGuideCB();
    }

    // The strip of chapters

    const MartialChapterRow* chapterRow(int chapter) const {
        // Chapters are numbered from 1 and the vector from 0. A number outside the list gives
        // null, which callers use as the end of the chain.
        if (chapter < 1 || chapter > std::ssize(_chapters)) return nullptr;
        return &_chapters[static_cast<std::size_t>(chapter - 1)];
    }

    int lastChapter() const { return static_cast<int>(_chapters.size()); }

    // Where the chain stands: the current chapter, the last node, and whether its chapter is done.
    void readChain() {
        // These defaults stand when nothing is realized or the last node belongs to no chapter.
        // The last node is then 1001 although it is not realized.
        _current = 1;
        _lastNode = MartialConst::kFirstNode;
        _chapterDone = false;
        const std::optional<int> last = model<MartialModel>().lastNode();
        if (!last) return;
        const MartialChapterRow* chapter = MartialModel::chapterOfNode(*last);
        if (!chapter) {
            logw("martial node {} is in no chapter", *last);
            return;
        }
        _current = chapter->id;
        _lastNode = *last;
        // The current chapter stays the one just finished, with this flag set. The next node then
        // lies in chapter _current + 1, which the drawing and the strip take into account.
        _chapterDone = MartialModel::isClosingNode(*chapter, *last);
    }

    void buildStrip() {
        readChain();
        _selected = _current;
        // The strip reaches three chapters past the selected one. With nothing realized there are
        // 4 cells; midway through chapter 2 there are 5; with chapter 2 finished, chapter 3 is
        // selected and there are 6. The loop cuts this at the last chapter.
        int limit = model<MartialModel>().lastNode() ? _current + 3 : 4;
        if (_chapterDone && _current < lastChapter()) {
            _selected = _current + 1;
            limit = _current + 4;
        }
        auto& strip = child<ListView>("vwSection");
        strip.removeAllItems();
        for (int chapter = 1; chapter <= std::min(limit, lastChapter()); ++chapter) {
            addCell(chapter, chapter == _selected ? selected : chapter > _selected ? ahead : open);
        }
        // Needs the cells in place, since it divides by their number: chapter 2 of 5 scrolls to 40
        // percent.
        strip.jumpToPercentHorizontal(100.0F * static_cast<float>(_selected) / static_cast<float>(cellCount()));
    }

    int cellCount() { return child<ListView>("vwSection").getItemCount(); }

    // A cell of each chapter, which takes one of the four looks.
    void addCell(int chapter, MartialArtsCheatsCell look) {
        // Cells must be added in chapter order without a gap, because cellOf finds a chapter's
        // cell by its index.
        Widget& cell = child<ListView>("vwSection").pushBackClone(widget("btnCell"));
        cell.setName(fmt::format("pnlSection{}", chapter));
        text(cell, "txtAtlasLabel").setString(std::to_string(chapter));
        onClick(cell, [this, chapter] { choose(chapter); });
        restyle(chapter, look);
    }

    Widget* cellOf(int chapter) { return child<ListView>("vwSection").getItem(chapter - 1); }

    MartialArtsCheatsCell lookOf(int chapter) {
        const Widget* cell = cellOf(chapter);
        // A chapter without a cell reads as open, and restyling it does nothing.
        return cell ? static_cast<MartialArtsCheatsCell>(cell->getTag()) : open;
    }

    void restyle(int chapter, MartialArtsCheatsCell look) {
        Widget* cell = cellOf(chapter);
        if (!cell) return;
        // The tag is the only record of a cell's look, and lookOf reads it back.
        cell->setTag(static_cast<int>(look));
        image(*cell, "imgBg")
            .loadTexture(fmt::format("res/images/martial/fengshenbaolu_cell{}.png", static_cast<int>(look)));
        // The selected chapter's cell takes no tap.
        cell->setTouchEnabled(look != selected && look != aheadSelected);
    }

    void select(int chapter, bool forceSelectedLook = false) {
        // The limit is the number of cells, not of chapters, so a chapter the strip does not reach
        // yet cannot be selected.
        if (chapter < 1 || chapter > cellCount()) return;
        const int before = _selected;
        _selected = chapter;
        // The cell left behind returns to its unselected look: aheadSelected becomes ahead, and
        // selected becomes open.
        if (before != chapter) restyle(before, lookOf(before) == aheadSelected ? ahead : open);
        const MartialArtsCheatsCell now = lookOf(chapter);
        // A chapter ahead keeps looking locked when picked. After a realizing the forced look
        // overrides this, so a chapter that has just become reachable turns from ahead to
        // selected.
        restyle(chapter, !forceSelectedLook && (now == ahead || now == aheadSelected) ? aheadSelected : selected);
        showChapter(chapter);
    }

    void nudgeStrip(float by) {
        auto& strip = child<ListView>("vwSection");
        strip.jumpToPercentHorizontal(std::clamp(strip.getScrolledPercent().x + by, 0.0F, 100.0F));
    }

    void swiped(const TouchEvent& touch) {
        // The distance is judged once, when the finger lifts. Swipes are off for the window's
        // whole life if a guide was running when it opened.
        if (!touch.released() || _ignoreSwipes) return;
        const float travel = touch.travel().x;
        if (std::abs(travel) < kMartialArtsCheatsSwipeDistance) return;
        // A move to the right goes back a chapter, a move to the left goes on.
        const int target = travel > 0 ? _selected - 1 : _selected + 1;
        // Tested here although select() tests it too, because choose() would already have taken
        // the banner down by then.
        if (target >= 1 && target <= cellCount()) choose(target);
    }

    // The player's own pick of a chapter: a finished chapter's banner does not stay over another.
    void choose(int chapter) {
        dismissBanner();
        select(chapter);
    }

    // One chapter

    void showChapter(int chapter) {
        const MartialChapterRow* row = chapterRow(chapter);
        if (!row) return;
        drawBottom(chapter);
        drawBalls(*row);
    }

    // The chapter must have a row, which showChapter checks before calling.
    void drawBottom(int chapter) {
        text("lblName").setString(chapterRow(chapter)->name);
        // Three states come out of this. With chapter 2 finished, 1 and 2 are past, 3 is reachable
        // and 4 is locked. With chapter 2 underway, 1 is past, 2 is reachable and 3 is locked.
        const bool past = chapter < _current || (chapter == _current && _chapterDone);
        const bool next = chapter == _current + 1 && _chapterDone;
        const bool reachable = !past && (next || chapter == _current);
        widget("imgUnderstood").setVisible(past);
        widget("imgNotUnderstood").setVisible(!past && !reachable);
        widget("pnlBottom").setVisible(reachable);
        if (reachable) drawNextNode();
    }

    void drawNextNode() {
        const std::optional<int> next = model<MartialModel>().nextNode();
        const MartialNodeRow* node = next ? MartialModel::getNodeConfById(*next) : nullptr;
        // Hides the panel that drawBottom has just shown if the chain has no further node or the
        // node has no row.
        widget("pnlBottom").setVisible(node);
        if (!node) return;
        text("lblAddition").setString(gainText(*node));
        const Amount held = model<BagModel>().getGoodsCountById(node->consume.goodsId);
        // The held count changes colour when it falls short of the cost. Holding exactly the cost
        // is enough, as in realize().
        child<RichText>("pnlNeedsNumber")
            .setString(fillText("<font color=$1>$2</font><font color=#423730>/$3</font>",
                                held < node->consume.amount ? "#F90000" : "#20A539", held, node->consume.amount));
    }

    static std::string gainText(const MartialNodeRow& node) {
        // The first kind of gain that the node has is the one described: attributes, then the
        // first reward, then the quality.
        if (!node.addAttrs.empty()) {
            std::string line;
            for (const AttrPair& pair : node.addAttrs) {
                line += fmt::format("{}+{}  ", MartialModel::getAttrNameStrById(pair.attrType), pair.attrValue);
            }
            return line;
        }
        if (!node.rewards.empty()) {
            const GoodsAmount& first = node.rewards.front();
            return fmt::format("{} X{}", config<GoodsRow>().at(first.goodsId).name, first.amount);
        }
        if (node.changeQuality) {
            return std::string("上仙品质升级至") + std::string(MartialConst::qualityWord(*node.changeQuality));
        }
        return {};
    }

    void drawBalls(const MartialChapterRow& chapter) {
        const MartialModel& martial = model<MartialModel>();
        const std::optional<int> next = martial.nextNode();
        for (int ball = 1; ball <= kNodesPerChapter; ++ball) {
            Widget& holder = widget(fmt::format("pnlBall{}", ball));
            // A chapter with fewer nodes leaves 0 here, which counts as not realized and leaves
            // the ball's tip empty.
            const int node = ball <= std::ssize(chapter.nodes) ? chapter.nodes[static_cast<std::size_t>(ball - 1)] : 0;
            const bool realized = node && martial.isRealized(node);
            holder.setTag(node);
            // Balls are shared by all chapters and redrawn on each change. Without this, looping
            // effects would pile up, or stay on a ball whose node is not realized.
            for (Node* old = holder.getChildByName("realized"); old; old = holder.getChildByName("realized")) {
                old->removeFromParent();
            }
            image(holder, "imgBg2").loadTexture(std::string(MartialConst::EightDiagramImg[realized ? 1 : 0]));
            widget(holder, "imgTitle").setVisible(realized);
            // Line n - 1 leads to ball n, so the first ball has none. Its lit and unlit pictures
            // trade places with the state of the ball it leads to.
            if (ball >= 2) {
                widget(fmt::format("imgLine{}", ball - 1)).setVisible(realized);
                widget(fmt::format("imgLineB{}", ball - 1)).setVisible(!realized);
            }
            if (realized) {
                // The name is what the loop above looks for on the next drawing.
                playEffect(kRealizedEffect, {.parent = &holder, .loop = true}).setName("realized");
            }
            drawTip(ball, node, next && *next == node);
        }
    }

    void drawTip(int ball, int node, bool isNext) {
        Widget& tip = widget(fmt::format("pnlTips{}", ball));
        // A fade started by flashTip would otherwise go on and change the opacity set below.
        tip.stopAllActions();
        tip.setVisible(true);
        auto& label = child<RichText>(tip, "txtTip");
        const MartialNodeRow* row = MartialModel::getNodeConfById(node);
        if (!row) {
            logw("martial node {} has no row", node);
            label.setString("");
            return;
        }
        if (ball < kNodesPerChapter) {
            const std::string markup = row->addAttrs.empty()
                                           ? std::string()
                                           : fillText(
                                                 "<font size=23 color=#FFFFFF outline=#000000,2>$1 +</font>"
                                                 "<font size=23 color=#20a539 outline=#000000,2>$2</font>",
                                                 MartialModel::getAttrNameStrById(row->addAttrs.front().attrType),
                                                 row->addAttrs.front().attrValue);
            label.setString(markup);
            // The next node's tip stays in view, while the others are transparent until their ball
            // is tapped.
            tip.setOpacity(isNext ? 255 : 0);
            // The next node's ball takes no tap, because flashTip would end by fading out the tip
            // that has to stay.
            widget(fmt::format("pnlBall{}", ball)).setTouchEnabled(!isNext);
            return;
        }
        Image& rank = image(tip, "imgDiscipleRank");
        // Hidden first, since the chapter shown before may have left the quality picture visible.
        rank.setVisible(false);
        widget(fmt::format("pnlBall{}", ball)).setTouchEnabled(false);
        // A closing node with both a reward and a quality shows the reward here.
        if (!row->rewards.empty()) {
            const GoodsAmount& last = row->rewards.back();
            const GoodsRow& goods = config<GoodsRow>().at(last.goodsId);
            label.setString(
                fillText("<font size=23 color=$1 outline=#000000,2>$2</font>"
                         "<font size=23 color=#FFFFFF outline=#000000,2> X$3</font>",
                         getQuality16Color(goods.quality), goods.name, last.amount));
        } else if (row->changeQuality) {
            label.setString("<font size=23 color=#FFFFFF outline=#000000,2>上仙品质升级至</font>");
            rank.setVisible(true);
            rank.loadTexture(getQualityTag(*row->changeQuality));
        }
    }

    void flashTip(int ball) {
        Widget& tip = widget(fmt::format("pnlTips{}", ball));
        // A second tap during the fade starts it over from transparent, so two runs do not work on
        // one tip.
        tip.stopAllActions();
        tip.setOpacity(0);
        tip.runAction(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1)));
    }

    // Realizing

    void realize() {
        const std::optional<int> next = model<MartialModel>().nextNode();
        const MartialNodeRow* node = next ? MartialModel::getNodeConfById(*next) : nullptr;
        // Nothing is sent once the chain has ended.
        if (!node) return;
        const GoodsAmount& cost = node->consume;
        // Too little of the goods opens the window for getting them, and input has not been
        // blocked at this point.
        if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) {
            viewMgr().showUI(pop_item_approach, {.goodsId = cost.goodsId});
            return;
        }
        // A copy taken before the request, because by the time the quality window opens the bag
        // may hold the raised leader.
        if (const Item* leader = model<BagModel>().getLeaderData()) _leaderBefore = *leader;
        blockInput(true);
        // Input is blocked from here on, so a second tap cannot send the same node twice. A
        // refusal unblocks it through this callback, and a success at the end of afterRealize.
        ctrl<MartialCtrl>().realize(*next, {}, guard([this] { blockInput(false); }));
    }

    void blockInput(bool blocked) { widget("pnlSwallowTouch").setTouchEnabled(blocked); }

    Task afterRealize() {
        const int selectedBefore = _selected;
        // The model already holds the new node, so the chain is read again before anything is
        // decided from it.
        readChain();
        // Kept in a local, because the waits below let other code run before the gains are opened.
        const int last = _lastNode;
        int target = selectedBefore;
        if (_chapterDone) {
            // The reference stays good across the waits, as the chapter list is filled once and
            // not changed later.
            const MartialChapterRow& chapter = *chapterRow(_current);
            // Drawn before the flashes, so the closing ball is already lit when they pass over the
            // four.
            drawBalls(chapter);
            for (int ball = 1; ball <= kNodesPerChapter; ++ball) {
                playEffect(kMartialArtsCheatsFlashEffect, {.parent = &widget(fmt::format("pnlBall{}", ball))});
                // The wait staggers the flashes: four balls take about 0.8 seconds, and the banner
                // follows.
                co_await delay(0.2);
            }
            showBanner(chapter);
            // After the very last chapter there is no next one, and the selection stays where it
            // is.
            target = std::min(_current + 1, lastChapter());
            if (cellCount() < lastChapter()) {
                // Keeps the strip as long as buildStrip would make it: finishing chapter 2 with 5
                // cells adds the sixth.
                addCell(cellCount() + 1, ahead);
                child<ListView>("vwSection").jumpToRight();
            }
        }
        // Runs after the new cell is added and draws the target chapter, so the gain windows open
        // over a screen that is up to date.
        select(target, true);
        openGains(last);
        // Must be reached on success, as nothing else on this path lifts the block set in
        // realize().
        blockInput(false);
    }

    Task delay(double seconds) {
        // The join turns the timer's callback into something a task can wait on.
        Join join;
        timerAfter(seconds, join.add());
        co_await join;
    }

    void showBanner(const MartialChapterRow& chapter) {
        text("lblSection").setString(fillText("$1章 - $2", getNumberChineseStr(chapter.id), chapter.name));
        widget("pnlSectionFinishTips").setVisible(true);
        // The effect loops, so it runs until dismissBanner stops it.
        playEffect(kBannerEffect, {.parent = &widget("pnlSectionFinishTips/effectNode"), .loop = true});
    }

    void dismissBanner() {
        stopEffect(kBannerEffect);
        widget("pnlSectionFinishTips").setVisible(false);
    }

    void openGains(int node) {
        const MartialNodeRow* row = MartialModel::getNodeConfById(node);
        if (!row) return;
        // The three checks are independent, unlike those in gainText: a node that gives attributes
        // and a reward opens both windows. Of the attributes and rewards, the first entry is
        // shown.
        if (!row->addAttrs.empty()) {
            viewMgr().showUI(pop_digestion_attr_tips, {.data = firstAttrText(row->addAttrs.front())});
        }
        if (!row->rewards.empty()) {
            const GoodsAmount& first = row->rewards.front();
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = RewardList{{first.goodsId, first.amount}}});
        }
        // Relies on the copy made in realize(). The window fetches the present leader itself.
        if (row->changeQuality) viewMgr().showUI(pop_quality_up_tips, {.data = _leaderBefore});
    }

    std::vector<MartialChapterRow> _chapters;
    // The chapter on display, counted from 1. It may lie before or after the one where the chain
    // stands.
    int _selected = 1;
    // The chapter of the last realized node, even when that chapter is finished.
    int _current = 1;
    int _lastNode = MartialConst::kFirstNode;
    bool _chapterDone = false;
    // Read once on opening, so a guide that ends later does not bring swipes back until the window
    // is reopened.
    bool _ignoreSwipes = false;
    bool _shown = false;  // The opening effect has played.
    Item _leaderBefore;
    Tasks _tasks{*this};
};

}  // namespace

VIEW_CLASS(sys_martial_arts_cheats, SysMartialArtsCheats, {.desc = "封神宝禄", .wtype = VC::SYSTEM})

}  // namespace cloudstep
