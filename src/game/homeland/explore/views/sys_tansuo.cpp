// The exploration board: the die, the walker on an endless path of three pages of nine cells, what a throw found, the
// tokens and attempts with the restore countdown, the strip of met events and the one-key exploration.
#include <fmt/format.h>

#include <cmath>

#include "engine/scene/action.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/number_const.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_board.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_tips.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_config.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "platform/task.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Drives a throw from button to result as one coroutine over a step count kept in a user variable.
// startThrow() locks the buttons and clears old finds, throwDie() sends the request and awaits
// walkStep() once per step, and walkEnded() unlocks. The answer lands in TanSuoModel meanwhile;
// the walk copies its flags into _road one step before the end, so that the find can be marked on
// the cell ahead. On entry the board is rebuilt from the step count, and pages and backdrops are
// used in turn as the walker climbs.
constexpr GoodsId kTansuoToken{101016};
constexpr std::string_view kStepVar = "tansuoStep";
constexpr int kThrowSound = 6054;
constexpr int kStepSound = 6053;
constexpr int kDieEffect = 5349;
constexpr int kTansuoGlowEffect = 5350;
constexpr int kTansuoBurstEffect = 5347;
constexpr std::string_view kThiefWords = "上仙,有山贼闯入玄境啦！";
constexpr std::string_view kVisited = "res/csbimages/tansuo/tsdfw_0006.png";
constexpr std::string_view kUnvisited = "res/csbimages/tansuo/tsdfw_0004.png";
constexpr std::string_view kSpecialMarker = "res/csbimages/tansuo/tsdfw_0010.png";
constexpr std::string_view kNormalMarker = "res/csbimages/tansuo/tsdfw_0009.png";
// Fraction of a page's height at which boardLift() holds the walker's cell: 378 up for a page of
// 900.
constexpr double kMarkAt = 0.42;
// Speeds up the walk animation; playingTime() divides by the same value, or the glide and the
// steps would end apart.
constexpr float kWalkPace = 1.3F;

// The face is added to 15, so face 3 gives tsdfw_0018.png. The leading zeros are fixed text, which
// suits two-digit numbers only.
std::string dieFace(int face) {
    return fmt::format("res/csbimages/tansuo/tsdfw_00{}.png", 15 + face);
}

// How long the effect takes over that animation at its pace; the figure glides from cell to cell as long.
double playingTime(Effect& effect, std::string_view animation) {
    const SkeletonRef& data = effect.getSkeleton().getData();
    const SkeletonData::Animation* found = data ? data->findAnimation(animation) : nullptr;
    // An animation of 1.3 seconds takes 1 second at this pace. Without skeleton data or that
    // animation the time is 0.
    return found ? found->duration / kWalkPace : 0;
}

bool mirrored(int cell) {
    return cell == 1 || cell == 2 || cell == 6 || cell == 7;
}

class SysTanSuo : public View<> {
    void initWidget() override {
        _scroll = &widget("scrollView");
        _base = getUIChild("nodeBase");
        _pages = getUIChild("nodeState");
        _strip = &child<ListView>("vwItem");
        image("imageTansuoLing").loadTexture(iconMgr::getGoodsIconPath(kTansuoToken));
        const Widget& page = widget("pnlMove");
        // Slots, lifts and the walker's mark are measured in this height, so it has to be read
        // before buildBoard() runs.
        _pageHeight = page.getContentSize().height;
        for (int k = 1; k <= 2; ++k) {
            Widget& backdrop = widget(fmt::format("imageBg{}", k));
            // Only the width is stretched to the scroll area. The height stays, since leapfrog()
            // stacks the backdrops by their unscaled content height.
            backdrop.setScale(static_cast<float>(_scroll->getContentSize().width / backdrop.getContentSize().width), 1);
            _backdrops.push_back(&backdrop);
        }
    }

    void initEventFunc() override {
        onClick("btnTanSuo", [this] { startThrow(false); });
        onClick("btnYiJianTanSuo", [this] {
            // Visibility and permission are separate checks: onEnter() decides whether the button
            // shows, this one whether a press does anything.
            if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystem())) return;
            startThrow(true);
        });
        onClick("btnShouHuo", [] { viewMgr().showUI(pop_tansuo_award_day, {}); });
        onClick("btnAdd", [] { viewMgr().showUI(pop_tansuo_buy, {}); });
        TanSuoModel& tansuo = model<TanSuoModel>();
        refreshOn(tansuo.EVENT_EXPLORED, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<NumberModel>().EVENT_CHANGE_NUMBER);
        addModelEvent(tansuo.EVENT_LUYU_DELE, [this] { buildStrip(); });
        addModelEvent(tansuo.EVENT_LUYU_CHANGED, [this] { buildStrip(); });
        addModelEvent(tansuo.EVENT_MET_EVENT, [this](std::optional<std::int64_t> id) { metEvent(id); });
        _strip->onScroll(guard([this](ScrollEvent) { showArrows(true); }));
    }

    void onEnter() override {
        buildStrip();
        buildBoard();
        widget("btnYiJianTanSuo").setVisible(model<OpenModel>().isVisibleBtn(oneKeySystem()));
    }

    static SystemId oneKeySystem() { return systemOf("btnYiJianTanSuo", "sys_tansuo"); }

    // Counts

    void redraw() override {
        text("txtLPNum").setString(model<BagModel>().getGoodsCountById(kTansuoToken));
        const NumberModel& numbers = model<NumberModel>();
        // Kept for startThrow(), which decides from this cached count whether a throw is possible.
        _attempts = numbers.getCurCountByType(NumberType::NUM_XJ_TS);
        const Amount most = numbers.getMaxNumber(NumberType::NUM_XJ_TS);
        text("txtNum").setString(fmt::format("{}/{}", _attempts, most));
        if (!_glow) _glow = playEffect(kTansuoGlowEffect, {.parent = getUIChild("nodeEffect"), .loop = true});
        _glow->setVisible(_attempts > 0);
        // Stopped before the check for full attempts, so that a timer from an earlier redraw can't
        // bring the text back. Below the maximum, at 3/5 for instance, it is started anew.
        cancelTimer("restore");
        Text& countdown = text("txtTime");
        if (most <= _attempts) {
            countdown.setVisible(false);
            return;
        }
        showCountdown();
        timerRepeats(1, "restore", [this] { showCountdown(); });
    }

    void showCountdown() {
        const NumberRow* row = config<NumberRow>().find(static_cast<int>(NumberType::NUM_XJ_TS));
        // A missing row or an empty list gives an interval of 0.
        const std::int64_t interval = row && !row->intervalTimeSend.empty() ? row->intervalTimeSend.front() : 0;
        const std::string shown =
            restoreCountdown(model<RoleModel>().getServerTime(),
                             model<NumberModel>().getlastIntervalTimer(NumberType::NUM_XJ_TS), interval);
        Text& countdown = text("txtTime");
        countdown.setVisible(!shown.empty());
        countdown.setString(shown);
    }

    // The event strip

    void buildStrip() {
        _strip->removeAllItems();
        const Widget& pattern = widget("pnlChooseBtn");
        int position = 0;
        for (const ExploreEvent& record : model<TanSuoModel>().getEventLst()) {
            const TanSuoConst::Incident* kind = TanSuoConst::incidentOf(*record.eventType);
            // Kinds without an incident entry get no button and take no position, so position
            // keeps matching the button's place in the strip.
            if (!kind) continue;
            Widget& button = _strip->pushBackClone(pattern);
            button.setVisible(true);
            button.setTag(++position);
            image(button, "imgChoose").setVisible(false);
            image(button, "imgIcon").loadTexture(TanSuoConst::imagePath(kind->btnPath));
            image(button, "imgTubiao").loadTexture(TanSuoConst::imagePath(kind->tuBiaoPath));
            image(button, "imgBottom").loadTexture(TanSuoConst::bottomPath(*kind));
            const Size size = button.getContentSize();
            showRedDian(button, model<TanSuoModel>().getRedMap(*record.eventId),
                        Vec2{size.width * 0.75F, size.height * 0.75F});
            // position and id are copied here, because position goes on counting with the next
            // record.
            onClick(button, [this, position, id = *record.eventId] {
                scrollStripTo(position);
                viewMgr().showUI(sys_tansuo_incident, {.chooseIndex = id});
            });
        }
        _stripCount = position;
        // A shrunken strip pulls the choice back to its last button: with 4 chosen and 2 left it
        // becomes 2. The call is forced, since fresh items may need scrolling even when the number
        // is unchanged.
        if (position > 0) scrollStripTo(std::min(_chosen, position), true);
        showArrows(false);
    }

    void scrollStripTo(int index, bool first = false) {
        if (index == _chosen && !first) return;
        Widget* button = _strip->getItem(index - 1);
        if (!button) return;
        // Positions and the inner width are read below, so items just added have to be laid out
        // first.
        _strip->doLayout();
        const float inner = _strip->getInnerContainerSize().width;
        const float visible = _strip->getContentSize().width;
        const float offset = -_strip->getContentOffset().x;
        const float x = button->getPositionX() - button->getContentSize().width * button->getAnchorPoint().x;
        const float width = button->getContentSize().width;
        if (inner > visible) {
            // Going right, a button's right edge must be out of sight: with 500 visible and no
            // offset, one from 480 to 580 scrolls. Otherwise only a left edge lying before the
            // offset does.
            if (index > _chosen && x + width - offset > visible) {
                _strip->scrollToPercentHorizontal(100 * (x + width) / inner, 0.5);
            } else if (x < offset) {
                _strip->scrollToPercentHorizontal(100 * x / inner, 0.5);
            }
        }
        _chosen = index;
    }

    void showArrows(bool scrolling) {
        Widget& left = widget("btn_left");
        Widget& right = widget("btn_right");
        // At rest only the right arrow may show, from 5 buttons on. During scrolling, a strip of
        // up to 5 buttons leaves the arrows as they are.
        if (!scrolling || _stripCount <= 5) {
            if (scrolling) return;
            right.setVisible(_stripCount >= 5);
            left.setVisible(false);
            return;
        }
        const float inner = _strip->getInnerContainerSize().width;
        const float visible = _strip->getContentSize().width;
        const float offset = -_strip->getContentOffset().x;
        // Being 5 points or less from an end counts as having reached it: inner 1000, visible 600
        // and offset 396 leave 4, which hides the right arrow.
        right.setVisible(inner - offset - visible > 5);
        left.setVisible(offset > 5);
    }

    // The board

    static std::int64_t readStep() { return variables().getUserVar(kStepVar).asInt(kDefaultStep); }

    // Restores the board from the step count alone; no list of visited cells is kept. On the
    // walker's page the cells before its own are visited, so at cell 4 these are 1 to 3.
    void buildBoard() {
        const std::int64_t step = readStep();
        const BoardPlace place = boardPlaceOf(step);
        // The current page stands in the middle slot; the next above it, the previous below.
        for (int page = 1; page <= kBoardPages; ++page) {
            int slot = 0;
            if (page == nextPage(place.page)) slot = 1;
            if (page == previousPage(place.page)) slot = -1;
            // Before step 7 the pages are not yet a ring: seen from page 1, page 3 gets slot 2
            // instead of -1.
            if (step < 7) slot = page - place.page;
            Widget& built = buildPage(page, slot);
            for (int cell = 1; cell <= kPageCells; ++cell) {
                bool visited = false;
                if (page == place.page) visited = cell < place.cell;
                if (page == previousPage(place.page) && step >= 7) visited = step > 18 || place.page != 1;
                if (step < 7 && page < place.page) visited = true;
                cellOf(built, cell).loadTexture(visited ? kVisited : kUnvisited);
            }
        }
        _page = place.page;
        _cell = place.cell;
        placeWalker(_page, _cell);
        _base->setPosition(0, -boardLift(_page, _cell, step));
        leapfrog();
    }

    // How far the board stands lifted so that the cell is at the mark above the area's foot.
    double boardLift(int page, int cell, std::int64_t step) const {
        if (step < 7 && page == 1) return 0;
        const Widget& built = *_built.at(page);
        const double y = bottomOf(built) + cellOf(built, cell).getPositionY();
        // Held at 0 so that the board is never pushed down from its start. A page bottom at 900
        // and a cell at 200 give 1100 - 378 = 722; a cell at 300 on a page at 0 gives 0.
        return std::max(0.0, y - kMarkAt * _pageHeight);
    }

    // Replaces the page of that number with a fresh clone; a walker or marker on the old one goes
    // with it. Slots count page heights from the bottom of the page numbered _page, or from 0
    // while that one is not built: a bottom of 900 and slot 1 put the new page's bottom at 1800.
    Widget& buildPage(int page, int slot) {
        const std::string name = fmt::format("pnlMove{}", page);
        if (Node* old = _pages->getChildByName(name)) old->removeFromParent();
        Widget& built = widget("pnlMove").cloneInto(*_pages);
        built.setName(name);
        built.setVisible(true);
        const double base = _built.contains(_page) && _built[_page] ? bottomOf(*_built[_page]) : 0;
        // Pages keep their centre anchor: the bottom of the current page is the base of the slots.
        const Size size = built.getContentSize();
        built.setPosition(size.width / 2, static_cast<float>(base + slot * _pageHeight + size.height / 2));
        _built[page] = &built;
        for (int cell = 1; cell <= kPageCells; ++cell) cellOf(built, cell).loadTexture(kUnvisited);
        return built;
    }

    static double bottomOf(const Widget& page) { return page.getPositionY() - page.getContentSize().height / 2; }

    // Cell must be 1 to 9, since the child's name is built from it and the child is taken to
    // exist. Another widget type would make the cast throw.
    Image& cellOf(const Widget& page, int cell) const {
        return dynamic_cast<Image&>(*page.getChildByName(fmt::format("imageState{}", cell)));
    }

    // The result is in the page's own space. Points on another page or outside have to pass
    // through world space, as in walkStep() and flyGoods().
    Vec2 cellCentre(int page, int cell) const {
        const Image& spot = cellOf(*_built.at(page), cell);
        return spot.getPosition();
    }

    // The walker is a child of the page it stands on. Within a page it is only moved; on a new
    // page, or after its page was replaced, it is cloned afresh and starts standing.
    void placeWalker(int page, int cell) {
        Widget& built = *_built.at(page);
        if (!_walker || _walker->getParent() != &built) {
            if (_walker) _walker->removeFromParent();
            Widget& walker = widget("imagePerson").cloneInto(built);
            walker.setVisible(true);
            walker.setName("walker");
            playEffect(walkerEffect(),
                       {.parent = walker.getChildByName("nodeRole"), .loop = true, .animation = "stand"});
            _walker = walker;
        }
        _walker->setPosition(cellCentre(page, cell));
        // A negative x scale flips the figure. The text node inside it is flipped too, which
        // cancels out and keeps the words readable.
        const bool flip = mirrored(cell);
        _walker->setScale(flip ? -1.0F : 1.0F, 1.0F);
        _walker->getChildByName("imageTextFather")->setScale(flip ? -1.0F : 1.0F, 1.0F);
    }

    // Either effect needs the animations stand and walk_1 to walk_9, which placeWalker() and
    // walkStep() play by name.
    int walkerEffect() const { return model<RoleModel>().getSex() == 1 ? 160198 : 160199; }

    // Lets two backdrops cover an endless climb: one whose top is at or below the area's foot
    // moves on top of the other. With heights of 1900 standing at 0 and 1900, a foot at 2000 sends
    // the first to 3800.
    void leapfrog() {
        const double foot = -_base->getPositionY();
        for (Widget* backdrop : _backdrops) {
            const double top = backdrop->getPositionY() + backdrop->getContentSize().height;
            if (top > foot) continue;
            Widget* other = backdrop == _backdrops[0] ? _backdrops[1] : _backdrops[0];
            backdrop->setPositionY(other->getPositionY() + other->getContentSize().height);
        }
    }

    // The throw

    void startThrow(bool oneKey) {
        // Holds from the throw until walkEnded(), so two walks can't move _page and _cell at once.
        if (_busy) return;
        if (_attempts <= 0) {
            viewMgr().showUI(pop_tansuo_buy, {});
            return;
        }
        _busy = true;
        setButtonsTouch(false);
        // A find whose reply came after its walk had read the flags is not carried into this walk: its event waits in
        // the strip, its goods in the day's gains.
        TanSuoModel& tansuo = model<TanSuoModel>();
        tansuo.setEventState();
        tansuo.setSpecialReward();
        tansuo.setHaveThief();
        tansuo.setNormalReward();
        // A throw needs at least 2 steps: the find is read after step n - 1, which a throw of 1
        // would never reach. The guide gets a fixed 3.
        const int steps = guide().getIsInGuide() ? 3 : static_cast<int>(rng().between(2, 6));
        _walk.start(throwDie(steps, oneKey), guard([this] { walkEnded(); }));
    }

    void setButtonsTouch(bool touch) {
        for (const char* name : {"btnTanSuo", "btnYiJianTanSuo", "btnShouHuo"}) widget(name).setTouchEnabled(touch);
    }

    // Lets a coroutine wait on the view's timer: the join completes when the timer calls the
    // callback it handed out.
    Task delay(double seconds) {
        Join join;
        timerAfter(seconds, join.add());
        co_await join;
    }

    Task throwDie(int steps, bool oneKey) {
        audio().playSound(kThrowSound);
        widget("imageLight").setScale(0.01F);
        playAnimation("animation0");
        co_await delay(0.25);
        Image& face = image("imageBtn");
        face.setVisible(false);
        {
            Join join;
            playEffect(kDieEffect, {.parent = &widget("btnTanSuo"), .onEnd = join.add(), .animation = "effect_1"});
            co_await join;
        }
        playAnimation("animation1");
        face.setVisible(true);
        co_await delay(0.25);
        widget("imageLight").setScale(1.1F);
        face.loadTexture(dieFace(steps));
        // These are set before the request because metEvent() reads _oneKey and writes
        // _metEventId; a reset after it could wipe the answer.
        _oneKey = oneKey;
        _metEventId.reset();
        _road = {};
        ctrl<TanSuoCtrl>().startExplore(oneKey);
        // Each step is awaited to its end, scrolling included, so the next one starts from a
        // settled _page and _cell.
        for (int i = 1; i <= steps; ++i) co_await walkStep(i, steps);
    }

    // In one-key mode an answer without an id ends that mode at once: the strip is rebuilt here
    // and walkEnded() opens no award window. The id, present or not, is kept for showFinding().
    void metEvent(std::optional<std::int64_t> id) {
        if (_oneKey && !id) {
            _oneKey = false;
            buildStrip();
        }
        _metEventId = id;
    }

    Task walkStep(int i, int n) {
        const std::int64_t step = readStep() + 1;
        // Stored before the figure moves, so a board built during the walk would already start
        // from the new cell.
        variables().setUserVar(kStepVar, step);
        const int fromPage = _page;
        const int fromCell = _cell;
        const BoardPlace place = boardPlaceOf(step);
        _page = place.page;
        _cell = place.cell;
        // Has to follow the update of _page, whose panel is the base for the new slot. With three
        // pages in the ring the one replaced is not the page just left, so the cell behind can
        // still be marked below.
        if (_cell == 1) rebuildAhead();
        Image& left = cellOf(*_built.at(fromPage), fromCell);
        // True on the first step after a throw that ended on an event. The cell left behind takes
        // the event's picture itself, and the marker above it goes.
        if (_endedOnEvent) {
            const TanSuoConst::Incident* kind = TanSuoConst::incidentOf(model<TanSuoModel>().getNewEventType());
            left.loadTexture(kind ? TanSuoConst::imagePath(kind->tuBiaoPath) : std::string(kVisited));
            if (_marker) _marker->removeFromParent();
            _marker.reset();
            _endedOnEvent = false;
        } else {
            left.loadTexture(kVisited);
        }
        // Taken before placeWalker(), which may remove the walker and clone it on another page;
        // world space carries the point across.
        const Vec2 from = _walker->getParent()->convertToWorldSpace(_walker->getPosition());
        placeWalker(_page, _cell);
        // The standing figure waits hidden at its goal while a separate walking effect covers the
        // way there.
        _walker->setVisible(false);
        timerAfter(0.15, [] { audio().playSound(kStepSound); });
        {
            Join join;
            Widget& built = *_built.at(_page);
            const std::string walk = fmt::format("walk_{}", _cell);
            Effect& walking = playEffect(walkerEffect(), {.parent = &built,
                                                          .onEnd = join.add(),
                                                          .animation = walk,
                                                          .position = built.convertToNodeSpace(from),
                                                          .speed = kWalkPace});
            // The glide lasts as long as the animation, so the figure arrives as its steps end.
            walking.runAction(act::moveTo(playingTime(walking, walk), cellCentre(_page, _cell)));
            co_await join;
        }
        _walker->setVisible(true);
        // With n = 4 this is after step 3. The answer must be in the model by now; flags set later
        // are not read by this walk.
        if (i == n - 1) {
            _road = model<TanSuoModel>().getRoadEventState();
            buildStrip();
            showFinding();
        }
        // Clears the model's flags but not the copy in _road, which showBubble() still needs.
        if (i == n) clearFinding();
        showBubble();
        // boardLift() works from the absolute place, so a scroll skipped here is made up by the
        // next one.
        if (_cell != 5 && i != n - 1) co_await scrollBoard();
    }

    // The page after the walker's is made afresh, all unvisited, above it.
    void rebuildAhead() { buildPage(nextPage(_page), 1); }

    // From cell 9 the target is cell 1 of the next page. Entering that page replaces the one after
    // it, so a marker set on the target survives the last step.
    BoardPlace targetAfter() const {
        if (_cell == kPageCells) return {nextPage(_page), 1};
        return {_page, _cell + 1};
    }

    // Marks the cell of the last step with one picture: an event ranks before a special reward,
    // and that before a normal one. An event type without an incident entry falls through to the
    // rewards; with no flag set nothing is drawn.
    void showFinding() {
        const BoardPlace target = targetAfter();
        Widget& page = *_built.at(target.page);
        const Vec2 at = cellCentre(target.page, target.cell);
        const TanSuoConst::Incident* kind = TanSuoConst::incidentOf(model<TanSuoModel>().getNewEventType());
        std::string picture;
        if (_road.event && kind) {
            picture = TanSuoConst::imagePath(kind->tuBiaoPath);
        } else if (_road.specialReward) {
            picture = kSpecialMarker;
        } else if (_road.normalReward) {
            picture = kNormalMarker;
        } else {
            return;
        }
        Widget& marker = widget("imageEvent").cloneInto(page);
        marker.setVisible(true);
        marker.setPosition(at);
        image(marker, "imageMarker").loadTexture(picture);
        const bool event = _road.event && kind;
        if (_marker) _marker->removeFromParent();
        _marker = marker;
        // After 0.4 seconds the finds part ways. An event's marker loses its bubble but stays
        // until the next throw's first step; a reward's marker is removed, and the goods fly once
        // the burst has ended.
        timerAfter(0.4, [this, event, at, page = &page, target] {
            if (event) {
                if (Node* bubble = _marker ? _marker->getChildByName("imagePao") : nullptr) bubble->removeFromParent();
                // Without an id there is no event to open, so neither the burst nor the window
                // follows.
                if (!_metEventId) return;
                playEffect(kTansuoBurstEffect, {.parent = page,
                                                .onEnd = guard([id = *_metEventId] {
                                                    viewMgr().showUI(sys_tansuo_incident, {.chooseIndex = id});
                                                }),
                                                .position = at});
                return;
            }
            if (_marker) _marker->removeFromParent();
            _marker.reset();
            playEffect(kTansuoBurstEffect,
                       {.parent = page, .onEnd = guard([this, target] { flyGoods(target); }), .position = at});
        });
    }

    // Clears the one find that ranks first, in the order used by showFinding(). Other flags still
    // set are cleared by the next startThrow().
    void clearFinding() {
        if (_road.event) {
            _endedOnEvent = true;
            model<TanSuoModel>().setEventState();
        } else if (_road.specialReward) {
            model<TanSuoModel>().setSpecialReward();
            model<TanSuoModel>().setCopySpecialRewardsNull();
        } else if (_road.normalReward) {
            model<TanSuoModel>().setNormalReward();
        }
    }

    // Runs after every step, but _road is empty until step n - 1, so the bubble can show for the
    // last two only. An event's words win over the thief's, which also stand in when the event
    // type has no tip row.
    void showBubble() {
        Widget& walker = *_walker;
        const bool shown = _road.event || _road.thief;
        walker.getChildByName("imageAmazing")->setVisible(shown);
        Node& found = *walker.getChildByName("imageTextFather");
        found.setVisible(shown);
        if (!shown) return;
        std::string words(kThiefWords);
        if (_road.event) {
            const ExploreEventTipsRow* row = config<ExploreEventTipsRow>().find(model<TanSuoModel>().getNewEventType());
            if (row) words = row->des;
        }
        dynamic_cast<HTMLLabel&>(*found.getChildByName("txtFound")).setString(words);
        if (_road.thief) model<TanSuoModel>().setHaveThief();
    }

    // Moves by the difference between the wanted and the present position: a lift of 722 with the
    // base at -500 gives -222. Under half a point it returns at once. leapfrog() comes after the
    // move, when a backdrop may have dropped out of sight.
    Task scrollBoard() {
        const double lift = boardLift(_page, _cell, readStep());
        const double by = -lift - _base->getPositionY();
        if (std::abs(by) < 0.5) co_return;
        Join join;
        _base->runAction(act::sequence(act::moveBy(0.5, {0, static_cast<float>(by)}), act::call(join.add())));
        co_await join;
        leapfrog();
    }

    // Flies the newly gained goods, in order of their ids, from the found cell to the gains
    // button. With no goods the tip is left out.
    void flyGoods(BoardPlace from) {
        const std::map<GoodsId, GoodsAmount> goods = model<TanSuoModel>().getNewNeedShowGoods();
        Widget& row = widget("pnlGoods");
        row.removeAllChildren();
        std::vector<std::string> lines;
        const int n = static_cast<int>(goods.size());
        int k = 0;
        for (const auto& [id, pair] : goods) {
            ItemCell& cell = row.add<ItemCell>();
            cell.show(pair);
            const Size size = cell.getContentSize();
            cell.setPosition(static_cast<float>(flightCellX(++k, n, size.width, row.getContentSize().width)),
                             size.height / 2);
            lines.push_back(fmt::format("{}x{}", getGoodsName(id), pair.amount));
        }
        if (!lines.empty()) tanSuoTips(lines);
        // The resting place is noted before the row is moved, for the callback that empties the
        // row and puts it back at full size.
        const Vec2 home = row.getPosition();
        // Start and target are converted to the space of the row's parent, in which setPosition()
        // and moveTo work.
        const Vec2 start = row.getParent()->convertToNodeSpace(
            _built.at(from.page)->convertToWorldSpace(cellCentre(from.page, from.cell)));
        Widget& gains = widget("btnShouHuo");
        const Vec2 target = row.getParent()->convertToNodeSpace(gains.getWorldPosition()) + Vec2{10, 15};
        row.setPosition(start);
        row.setVisible(true);
        row.runAction(act::sequence(act::delay(0.5), act::spawn(act::moveTo(0.8, target), act::scaleTo(0.8, 0.1F)),
                                    act::call(guard([this, home] {
                                        Widget& flown = widget("pnlGoods");
                                        flown.removeAllChildren();
                                        flown.setPosition(home);
                                        flown.setScale(1);
                                        widget("btnShouHuo")
                                            .runAction(act::sequence(act::scaleTo(0.2, 1.3F), act::delay(0.2),
                                                                     act::scaleTo(0.2, 1.0F)));
                                    }))));
    }

    // Unlocks first, whatever the mode. The award window needs _oneKey still set, so metEvent()
    // must not have ended the mode, and a stored result.
    void walkEnded() {
        _busy = false;
        setButtonsTouch(true);
        if (!_oneKey) return;
        _oneKey = false;
        buildStrip();
        if (const std::optional<OneKeyResult>& result = model<TanSuoModel>().getOneTansuoData()) {
            viewMgr().showUI(pop_tansuo_award, {.data = result->reply});
        }
    }

    Widget* _scroll = nullptr;
    Node* _base = nullptr;
    Node* _pages = nullptr;
    ListView* _strip = nullptr;
    std::vector<Widget*> _backdrops;
    // Weak, because the node tree holds the pages and buildPage() removes and replaces them.
    std::map<int, Weak<Widget>> _built;
    Weak<Widget> _walker;
    Weak<Widget> _marker;
    Weak<Effect> _glow;
    // Replaced in initWidget() by the real height of pnlMove.
    double _pageHeight = 900;
    // Where the walker stands, with page and cell counted from 1; buildBoard() and walkStep() keep
    // them in line with the stored step.
    int _page = 1;
    int _cell = 3;
    int _chosen = 1;
    int _stripCount = 0;
    Amount _attempts = 0;
    bool _busy = false;
    bool _oneKey = false;
    // Carries an event find over to the first step of the next throw.
    bool _endedOnEvent = false;
    std::optional<std::int64_t> _metEventId;
    // Copy of the model's flags, read once per walk and emptied by throwDie().
    RoadEventState _road;
    Tasks _walk{*this};
};

}  // namespace

VIEW_CLASS(sys_tansuo, SysTanSuo, {.desc = "探索", .wtype = VC::SYSTEM})

}  // namespace cloudstep
