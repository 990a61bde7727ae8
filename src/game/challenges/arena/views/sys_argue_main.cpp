// The arena's ladder: 23 places around the player's own, the rank and its reward, the way to the shop, the lineup,
// the prestige targets and the leaders, and the figure that flies to each fight.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>

#include "engine/widgets/check_box.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/challenges/arena/argue_ctrl.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/challenges/arena/views/unit_argue_role_node.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/pointing_hand.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

// The ladder always has this many places built; a shorter list hides the spare ones and a longer
// one is cut to fit.
constexpr int kArgueMainPlaces = 23;
// With the margin at both ends the ladder is 23 * 230 + 2 * 160 = 5610 high. Place 1 then has its
// centre at 5335 and place 23 at 275, counted from the foot.
constexpr float kPlaceHeight = 230;
constexpr float kLadderMargin = 160;
constexpr double kArgueMainTalkSeconds = 15;
constexpr double kSilenceSeconds = 5;
constexpr double kFlightSeconds = 0.8;
// Shorter than the flight, so the fight is started while the figure is still on its way.
constexpr double kFightDelay = 0.5;
constexpr double kPerchSeconds = 0.4;
constexpr double kFlyInDelay = 0.1;
// Has to stay above kFlyInDelay + kPerchSeconds, 0.5 in all, or the figure would count as perched
// before it has arrived.
constexpr double kPerchedAfter = 0.65;
// Where the figure's feet stand in its box, as a share of its height.
constexpr float kFeetHeight = 70.F / 420;
constexpr int kFlightEffect = 5083;
constexpr int kArgueMainCloudEffect = 5084;
constexpr int kRankUpEffect = 5088;
constexpr int kTopTenCloud = 5127;
constexpr int kArgueMainOpeningEffect = 5219;
constexpr int kDigitEffect = 5320;
constexpr int kFlightSound = 7020;
constexpr int kGuideLevel = 10;
constexpr size_t kArgueMainTopTen = 10;
constexpr int kCloudPlaces[]{3, 4, 6, 8, 10};
// How many places each group of the ladder holds: the first three on the summit, the rest down the column below.
constexpr int kGroupSizes[]{1, 1, 1, 3, 2, 3, 2, 3, 2, 3, 2};
constexpr int kSummitGroups = 3;
// buildLadder makes one place for each member of each group, and refreshList indexes the places up
// to kArgueMainPlaces without a check, so the two must agree.
static_assert(std::accumulate(std::begin(kGroupSizes), std::end(kGroupSizes), 0) == kArgueMainPlaces);
constexpr int kGuidePlace = 19;
// The summit and the mist at the foot are wider than the view, and slide left over the last stretch to the top.
constexpr float kExtraWidth = 0.2F;
constexpr float kParallaxStretch = 2400;
constexpr float kMistHeight = 80;
constexpr float kFloorMargin = 200;

// Both the check for showing a button and the check for wiring it go through here, so they ask
// about the same system.
SystemId gate(std::string_view widget, std::string_view window) {
    return systemOf(widget, window);
}

}  // namespace

// The ladder is built empty, then filled when the model reports a list. refreshList takes the list
// over, startFill spreads the filling over time, and the player's own place reports back through
// ownFilled, which either sends the leader flying to the perch or first plays out a change of
// rank. From the perch runBattle flies the figure to a chosen opponent. The state in between lives
// in a few flags: _perched, _flying, _jumpArmed, _autoMoving and _deferred.
class SysArgueMain : public View<> {
    void initWidget() override {
        image("img_consume").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JINGLI));
        buildLadder();
        if (model<OpenModel>().isVisibleBtn(gate("chk_check", sys_argue_main.name))) {
            // The choice counts as on until the player has switched it off once. The model is told
            // as well, so that it agrees with the box from the start.
            const bool on = variables().getUserVar("seeLineup").asInt(1) == 1;
            child<CheckBox>("chk_check").setSelected(on);
            model<ArgueModel>().setSeeLineup(on);
        }
    }

    void initEventFunc() override {
        onClick("btn_shop", [] { viewMgr().showUI(sys_argue_shop, {}); });
        onClick("btn_plan", [] { viewMgr().showUI(pop_lineup_embattle); });
        onClick("btn_receive", [] {
            viewMgr().showUI(pop_argue_prestige,
                             {.goodsId = ResType::LJSW, .data = model<ArgueModel>().getPrestigeParam()});
        });
        const OpenModel& open = model<OpenModel>();
        if (open.systemIsOpen(gate("btn_rank", pop_argue_rank.name))) {
            onClick("btn_rank", [] { viewMgr().showUI(pop_argue_rank, {}); });
        }
        if (open.systemIsOpen(gate("chk_check", sys_argue_main.name))) {
            child<CheckBox>("chk_check").onEvent(guard([](bool on) {
                model<ArgueModel>().setSeeLineup(on);
                variables().setUserVar("seeLineup", on ? 1 : 0);
            }));
        }
        ArgueModel& arena = model<ArgueModel>();
        addModelEvent(arena.UPDATE_ARGUE_MAIN_LIST, [this] { refreshList(); });
        addModelEvent(arena.CLOSE_RANK_UP, [this] { rankUpClosed(); });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(model<FubenModel>().EVENT_CLEAR_HAND, [this] { removeHand(); });
        onUpdate<EmbattleConfirmed>([this] { runBattle(); });
        onUpdate<ArguePlayConfigEffect>([this] {
            playWinTopEffect(kArgueMainOpeningEffect, false);
            jump();
        });
        child<ScrollView>("svLadder").onScroll(guard([this](ScrollEvent event) { scrolled(event); }));
        getUiNode().onTouch(guard([this](const TouchEvent&) { removeHand(); }), false, false);
        // The touch listener only clears the hand, so the touch must still reach the ladder and
        // the buttons.
        getUiNode().setSwallowTouches(false);
    }

    void onEnter() override {
        ctrl<ArgueCtrl>().reqChallengeList();
        timerRepeats(kArgueMainTalkSeconds, "talk", [this] { talk(); });
    }

    void active(bool show) override {
        View::active(show);
        // Set before anything else, because refreshList below would defer itself again if the view
        // still counted as hidden.
        _visible = show;
        if (!show) return;
        const std::optional<std::int64_t> rank = model<ArgueModel>().getArgueMyRank();
        // Coming back with the same rank and no list held back, only the flight is repeated. On
        // the first showing _shownRank is empty, so the full path below is taken.
        if (rank && _shownRank && *rank == *_shownRank && !_deferred) return flyInAgain();
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::LUNJIAN_AWARD);
        jump();
        // The flag is cleared in the same step as it is read, so a list held back while the view
        // was hidden is applied once.
        if (std::exchange(_deferred, false)) refreshList();
    }

    void redraw() override { gateButtons(); }

    // The one on the perch above the ladder: every place on the ladder holds a figure of that name too.
    DiscipleFigure& perchedFigure() { return child<DiscipleFigure>(widget("pnlPerch"), "figure"); }

    void gateButtons() {
        const OpenModel& open = model<OpenModel>();
        widget("btn_rank").setVisible(open.isVisibleBtn(gate("btn_rank", pop_argue_rank.name)));
        widget("chk_check").setVisible(open.isVisibleBtn(gate("chk_check", sys_argue_main.name)));
    }

    // The places zig-zag up the ladder, place 1 at the top: a marker for each under pnl_pos, where it stands, and
    // its node in a group of the summit (pnl_parent) or of the column below it (pnl_left).
    void buildLadder() {
        auto& ladder = child<ScrollView>("svLadder");
        const float width = ladder.getContentSize().width;
        // The ladder is wider than the view by this much: a view 640 wide gets 128 more, 768 in
        // all. slideSummit uses up the difference near the top.
        _extraWidth = std::round(width * kExtraWidth);
        const Size content{width + _extraWidth, kArgueMainPlaces * kPlaceHeight + 2 * kLadderMargin};
        ladder.setInnerContainerSize(content);
        Panel& inner = ladder.getInnerContainer().add<Panel>(content);
        inner.setName("pnlLadder");

        Panel& bottom = inner.add<Panel>(Size{content.width, kMistHeight});
        bottom.setName("pnl_bottom");
        Image& mist = bottom.add<Image>("res/csbimages/argue/ladder_mist.png");
        mist.setName("imgMist");
        mist.setAnchorPoint({0, 0});
        mist.setContentSize(bottom.getContentSize());

        // The summit is 160 + 3 * 230 = 850 high, which leaves 4760 for the column. The summit's
        // foot therefore stands at 4760 and the column's at 0.
        const float summitHeight = kLadderMargin + kSummitGroups * kPlaceHeight;
        Panel& summit = inner.add<Panel>(Size{content.width, summitHeight});
        summit.setName("pnl_parent");
        summit.setPosition({0, content.height - summitHeight});
        Image& peak = summit.add<Image>("res/csbimages/argue/ladder_summit.png");
        peak.setAnchorPoint({0.5F, 1});
        peak.setPosition({content.width / 2, summitHeight});
        Panel& column = inner.add<Panel>(Size{content.width, content.height - summitHeight});
        column.setName("pnl_left");

        // This panel starts at the ladder's origin and has its full size, so a marker's position
        // is a position on the whole ladder. The scrolling relies on that.
        Panel& markers = inner.add<Panel>(content);
        markers.setName("pnl_pos");
        int place = 0;
        for (int group = 1; group <= std::ssize(kGroupSizes); ++group) {
            Panel& host = group <= kSummitGroups ? summit : column;
            // As large as its host and at its origin, so a place keeps the same coordinates in the
            // group as in the host.
            Panel& members = host.add<Panel>(host.getContentSize());
            members.setName(fillText("imgRole_$1", group));
            for (int each = 0; each < kGroupSizes[group - 1]; ++each) addPlace(markers, members, ++place, width);
        }
        // Two clouds of the top ten hang beside the column, away from the places.
        for (const auto& [name, x, beside] : {std::tuple{"pnl_pos_effect1", 0.08F, 5}, {"pnl_pos_effect2", 0.92F, 8}}) {
            Panel& marker = column.add<Panel>(Size{120, 120});
            marker.setName(name);
            marker.setAnchorPoint({0.5F, 0.5F});
            // Halfway to the next place down: place 5 is at 4415, so its cloud hangs at 4300. The
            // markers must exist by now, which is why this follows the loop over the groups.
            marker.setPosition(
                {width * x, markerAt(static_cast<size_t>(beside - 1)).getPositionY() - kPlaceHeight / 2});
            _sideClouds.push_back(&marker);
        }
    }

    // Odd places stand at 0.3 of the view's width and even ones at 0.7. The width is the view's
    // and not the ladder's, so the extra width for the slide does not push them sideways.
    void addPlace(Panel& markers, Panel& group, int place, float width) {
        const Size content = markers.getContentSize();
        const Vec2 at{width * (place % 2 == 1 ? 0.3F : 0.7F),
                      content.height - kLadderMargin - (static_cast<float>(place) - 0.5F) * kPlaceHeight};
        Panel& marker = markers.add<Panel>(Size{260, 300});
        marker.setName(fillText("pnl_pos$1", place));
        marker.setAnchorPoint({0.5F, 0.5F});
        marker.setPosition(at);
        Panel& slot = group.add<Panel>(Size{260, 300});
        slot.setName(fillText("pnlPlace$1", place));
        slot.setAnchorPoint({0.5F, 0.5F});
        // The marker's position is on the whole ladder, the place's is inside its host. In the
        // summit place 1 goes from 5335 to 5335 - 4760 = 575; in the column nothing is taken off.
        slot.setPosition(at - Vec2{0, group.getParent()->getPositionY()});
        auto& node = static_cast<UnitArgueRoleNode&>(createUnitView(unit_argue_role_node, slot));
        node.setName(fillText("nodeRole_$1", place));
        node.setRoleLoadCall([this](UnitArgueRoleNode& own, const ArgueOpponent&) { ownFilled(own); });
        if (place == kGuidePlace) node.setRoleGuideNodeName("nodeGuide19");
        slot.setVisible(false);
        // The three lists grow together, so one position means the same place in each: place 1 is
        // position 0. They hold plain pointers to widgets that belong to the ladder.
        _markers.push_back(&marker);
        _places.push_back(&slot);
        _nodes.push_back(&node);
    }

    UnitArgueRoleNode& nodeAt(size_t position) { return *_nodes.at(position); }
    Panel& markerAt(size_t position) { return *_markers.at(position); }

    // Offset from the bottom of the ladder, and the whole way up.
    float scrolled() { return -child<ScrollView>("svLadder").getContentOffset().y; }

    void jump() {
        auto& ladder = child<ScrollView>("svLadder");
        ladder.jumpToBottom();
        // Taken once, before slideSummit starts to stretch the mist; read again later, it would
        // give a stretched height and the mist would grow with each use.
        if (!_mistHeight) _mistHeight = widget("pnl_bottom").getContentSize().height;
        if (_shownList.empty()) return;
        scrollToOwn();
        restartSilence();
    }

    // The player's place comes down the view in step with its depth on the ladder, a little above it for the places
    // near the foot.
    void scrollToOwn() {
        const std::optional<size_t> own = model<ArgueModel>().getArgueMyPos();
        if (!own) return;
        size_t place = *own + 1;
        // At this level the view aims one place above the player's own. The check on 1 keeps the
        // place from falling to 0, for which there is no marker.
        if (model<RoleModel>().getLv() == kGuideLevel && place > 1) --place;
        auto& ladder = child<ScrollView>("svLadder");
        // The ladder takes no touches while it glides by itself; scrolled() clears the flag and
        // gives them back.
        _autoMoving = true;
        ladder.setTouchEnabled(false);
        if (place <= 3) return ladder.scrollToTop(1);
        // The marker's height above the foot of the ladder, and how much lower than its share the view stands.
        const float height = ladder.getInnerContainerSize().height;
        const float rise = markerAt(place - 1).getPositionY();
        // A positive lift aims higher up the ladder, a negative one nearer the foot. Place 10
        // stands at 3265, so it scrolls to 100 * (1 - 3465 / 5610), about 38 percent of the way
        // down.
        float lift = place <= 18 ? 200 : -200;
        // Place 20 stands at 965. As the last place shown it scrolls to about 86 percent, with
        // more places below it to about 89.
        if (place == 20) lift = place == _shownList.size() ? -200 : -350;
        const float percent = 100 * (1 - std::abs(rise + lift) / height);
        // Near the ends, showing a place whole could ask for a little more than the ladder can
        // scroll, so the percentage is held between 0 and 100.
        ladder.scrollToPercentVertical(std::clamp(keepInView(place, percent), 0.F, 100.F), 1);
    }

    // On a view much shorter than the ladder was drawn for, the share of the way down can leave the player's own
    // place below the view or above it: the scroll then goes just far enough to show all of it.
    float keepInView(size_t place, float percent) {
        auto& ladder = child<ScrollView>("svLadder");
        const float view = ladder.getContentSize().height;
        const float travel = ladder.getInnerContainerSize().height - view;
        // The whole ladder fits the view, so there is nothing to scroll and nothing to divide by
        // below.
        if (travel <= 0) return percent;
        const Panel& marker = markerAt(place - 1);
        const float half = marker.getContentSize().height / 2;
        // Offset from the bottom, as the view would stand, and the lowest and highest that show the place whole.
        const float offset = travel * (1 - percent / 100);
        // For a view 1000 high and place 10 at 3265 with a marker 300 high, the offset may lie
        // between 2415 and 3115. The 38 percent from scrollToOwn gives about 2847, so it stays as
        // it is.
        const float lowest = marker.getPositionY() + half - view;
        const float highest = marker.getPositionY() - half;
        // On a view lower than the marker the lowest offset would exceed the highest, and
        // std::clamp needs its bounds in order; the std::min sees to that.
        return 100 * (1 - std::clamp(offset, std::min(lowest, highest), highest) / travel);
    }

    void refreshList() {
        // A list that comes while the view is hidden is only noted; active() applies it when the
        // view shows again.
        if (!_visible) {
            _deferred = true;
            return;
        }
        ArgueModel& arena = model<ArgueModel>();
        // The old rank is kept before the new one replaces it, since ownFilled compares the two to
        // tell whether the player has moved.
        _previousRank = _shownRank;
        // Only the first known rank is written straight away. A later change leaves the old number
        // standing until endRoll puts the new one in.
        if (!_shownRank && arena.getArgueMyRank()) text("atls_nums").setString(*arena.getArgueMyRank());
        _shownRank = arena.getArgueMyRank();
        showRankReward();
        _shownList = arena.getArgueList();
        if (_shownList.size() > kArgueMainPlaces) _shownList.resize(kArgueMainPlaces);
        scrollToOwn();
        restartSilence();
        const Panel& lowest = markerAt(_shownList.empty() ? 0 : _shownList.size() - 1);
        // The lowest offset the player may scroll to, so that hidden places at the foot stay out
        // of reach. Ten places give 3265 - 160 = 3105; the full 23 give 275 - 160 - 200, which is
        // below zero and so becomes 0.
        _floor = std::max(
            0.F, lowest.getPositionY() - kLadderMargin - (_shownList.size() == kArgueMainPlaces ? 200.F : 0.F));
        for (size_t position = 0; position < kArgueMainPlaces; ++position)
            _places[position]->setVisible(position < _shownList.size());
        setTopTenClouds();
        // The figure leaves the perch until the new list has filled the player's own place, which
        // brings it back.
        groundFigure();
        // With an empty list there is no last entry to read, and back() must not be called.
        if (_shownList.empty()) return;
        // Filling waits for the model of the last opponent in the list to be loaded.
        preloadArmature(static_cast<int>(*_shownList.back().modelId), guard([this] { startFill(); }));
    }

    void showRankReward() {
        // No rank gives an empty reward, which hides all three pairs.
        const GoodsAmounts reward = _shownRank ? ArgueModel::getRewardByRankLv(*_shownRank) : GoodsAmounts{};
        for (int pair = 1; pair <= 3; ++pair) {
            const bool shown = pair <= std::ssize(reward);
            widget(fillText("lbl_res$1", pair)).getParent()->setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& goods = reward[static_cast<size_t>(pair - 1)];
            text(fillText("lbl_res$1", pair)).setString(goods.amount);
            image(fillText("rankIcon$1", pair)).loadTexture(iconMgr::getGoodsSmallIconPath(goods.goodsId));
        }
    }

    // The player's own place at once, then the others outward from it.
    void startFill() {
        const std::optional<size_t> own = model<ArgueModel>().getArgueMyPos();
        _fillOrder.clear();
        const size_t count = _shownList.size();
        const size_t from = own.value_or(0);
        // The order alternates below and above the player: with six places and the player at
        // position 2 it is 3, 1, 4, 0, 5. Once one side runs out, the other goes on alone.
        for (size_t distance = 1; distance < count; ++distance) {
            if (from + distance < count) _fillOrder.push_back(from + distance);
            if (distance <= from) _fillOrder.push_back(from - distance);
        }
        if (own) fillAt(*own, false);
        fillStep();
        // The number of further steps of two: for 23 places 12 - 1 = 11, which with the step just
        // done covers the 22 others. One or two places give 0, and the rest is filled at once.
        const int run = static_cast<int>((count + 1) / 2) - 1;
        cancelTimer("fill");
        if (run <= 0) return flushFill();
        timerRepeats(1, "fill", [this, run] {
            // The outer timer starts the bursts and ends itself once the queue has run dry.
            if (_fillOrder.empty()) return cancelTimer("fill");
            timerRepeats(
                0.1, "fillRun", [this] { fillStep(); }, run);
        });
    }

    void fillStep() {
        // Two places a step, as a rule one from each side of the player, so the figures are not
        // all built in the same frame.
        for (int each = 0; each < 2 && !_fillOrder.empty(); ++each) {
            fillAt(_fillOrder.front(), true);
            _fillOrder.erase(_fillOrder.begin());
        }
    }

    void flushFill() {
        while (!_fillOrder.empty()) fillStep();
    }

    void fillAt(size_t position, bool silent) {
        // The queue can be older than the list: refreshList replaces the list at once, while the
        // queue is only rebuilt after the model has loaded. Positions past the end of a shorter
        // list are skipped.
        if (position < _shownList.size()) nodeAt(position).fill(_shownList[position], silent);
    }

    // The player's own figure is hidden on the ladder because the one on the perch stands in for
    // it. With the rank unchanged the leader flies in after a second. After a won fight the beaten
    // opponent is put on the place first, and the player takes it over once the rank-up window has
    // closed.
    void ownFilled(UnitArgueRoleNode& own) {
        _home = &own;
        own.cleanShadow();
        own.hideArmature();
        const bool changed = _previousRank && _shownRank && *_previousRank != *_shownRank;
        const std::optional<ArgueOpponent> beaten = model<ArgueModel>().getBattleTagData();
        if (!changed) {
            timerAfter(1, "flyIn", [this] { flyIn(); });
            return;
        }
        if (!beaten) return;
        own.fill(*beaten, true);
        // Used up here, so that the next list does not play the same scene again.
        model<ArgueModel>().setBattleTagData(std::nullopt);
        groundFigure();
        timerRepeats(1, "rankUp", [this] {
            // Asked once a second for as long as the rank-up window is open; only then does the
            // timer end and the swap happen.
            if (viewMgr().findShowUI(firstInstance(pop_argue_up))) return;
            cancelTimer("rankUp");
            // Looked up again now, since the list may have changed while the window was open.
            const std::optional<size_t> position = model<ArgueModel>().getArgueMyPos();
            if (!position || !_home) return;
            _home->fill(_shownList.at(*position), true);
            _home->armaturePlay("stand", true);
            // The jump is not played here but by the next scroll event that gets past the floor
            // check in scrolled().
            _jumpArmed = true;
        });
    }

    void afterBattleJump() {
        if (!_home) return;
        _home->cleanShadow();
        _home->armaturePlay("jump", false);
        // Leaves the jump time to play before the place is emptied and the leader flies in.
        timerAfter(1.3, "flyIn", [this] { flyIn(); });
    }

    void flyInAgain() {
        if (_home) flyIn();
    }

    // Away from the perch until it flies in again, a flight in that was under way included.
    void groundFigure() {
        // Both steps of flyIn run on named timers. Left alone, they would show the figure again
        // and mark it as perched after it was sent away.
        for (const char* step : {"flyStart", "perch"}) cancelTimer(step);
        widget("pnlPerch").removeChildByName("perchEffect");
        perchedFigure().setVisible(false);
        _perched = false;
    }

    // The cloud the perched leader rides on, at its feet; made once with the figure, and shown only while it perches.
    Effect& rideCloud() {
        auto& figure = perchedFigure();
        // The name serves as the memory: the cloud is found again by it, and made only when no
        // such effect is there yet.
        if (auto* cloud = dynamic_cast<Effect*>(figure.getChildByName("cloud"))) return *cloud;
        Effect& cloud = figure.add<Effect>(kArgueMainCloudEffect, false);
        cloud.setName("cloud");
        cloud.setPosition(figure.getContentSize().at({0.5F, kFeetHeight}));
        cloud.play("effect_2", true);
        cloud.setVisible(false);
        return cloud;
    }

    // The leader rides in from beyond the left edge and perches by the rank, where a cloud gathers under it.
    void flyIn() {
        auto& figure = perchedFigure();
        const Item* leader = model<BagModel>().getGoodsInfoByItemId(model<LineupModel>().getLeaderItemId());
        const int modelId = leader ? model<BagModel>().getGoodsModel(*leader->goodsId) : 0;
        // Without a leader or a model for him nothing below runs, so the figure and the player's
        // place stay as they are.
        if (!modelId) return;
        figure.showModel(modelId, model<RoleModel>().getRoleQuality());
        if (Armature* armature = figure.armature()) armature->play("stand", true);
        rideCloud().setVisible(false);
        // The player must not be seen twice, so the figure on the ladder goes as the other sets
        // off.
        if (_home) {
            _home->cleanShadow();
            _home->hideArmature();
        }
        Widget& perchPanel = widget("pnlPerch");
        perchPanel.removeChildByName("perchEffect");
        const Vec2 perch = perchPanel.getContentSize().at({0.5F, 0.5F});
        // A flight to a fight may have left the figure moving or leaning; both are undone before
        // it gets a new start.
        figure.stopAllActions();
        figure.setRotation(0);
        figure.setVisible(false);
        // Beyond the left edge of the screen, level with the player's place: it rises from there to the perch.
        const float edge = perchPanel.convertToNodeSpace(Vec2{0, 0}).x - figure.getContentSize().width;
        figure.setPosition({edge, levelWithOwnPlace(figure)});
        _perched = false;
        timerAfter(kFlyInDelay, "flyStart", [this, perch] {
            auto& flying = perchedFigure();
            flying.setVisible(true);
            flying.runAction(act::moveTo(kPerchSeconds, perch));
            playOnce(widget("pnlPerch"), kArgueMainCloudEffect, "effect_1").setName("perchEffect");
        });
        // The move starts at 0.1 and takes 0.4, so the figure is there at 0.5. The riding cloud
        // follows at 0.65, and only from then on does runBattle let it fly to a fight.
        timerAfter(kPerchedAfter, "perch", [this] {
            widget("pnlPerch").removeChildByName("perchEffect");
            rideCloud().setVisible(true);
            _perched = true;
        });
    }

    // The height in the perch's panel at which the figure stands level with the player's own figure on the ladder; the
    // perch's own height while his place is not filled yet.
    float levelWithOwnPlace(const DiscipleFigure& figure) {
        if (!_home) return figure.getPositionY();
        const Node& own = child<DiscipleFigure>(_home->getUiNode(), "figure");
        const float centre = figure.getParent()->convertToNodeSpace(own.getWorldBox().center()).y;
        // Moves the figure by the distance between the two centres, so anchors do not matter: at
        // height 100 with its centre at 180 and the player's at -420, it goes to 100 - 420 - 180 =
        // -500.
        return figure.getPositionY() + centre - figure.getBoundingBox().center().y;
    }

    void runBattle() {
        UnitArgueRoleNode* target = nullptr;
        for (UnitArgueRoleNode* node : _nodes) {
            if (node->isBattleTag()) {
                target = node;
                break;
            }
        }
        // During a flight no new target is taken: each place but the one flown to is cancelled. If
        // that one no longer exists, all of them are.
        if (_flying) {
            for (UnitArgueRoleNode* node : _nodes) {
                if (node != _flyingTo.get()) node->cancelPending();
            }
            return;
        }
        if (!target) return;
        // One fight at a time: presses on other places while this one runs are let go.
        for (UnitArgueRoleNode* node : _nodes) {
            if (node != target) node->cancelPending();
        }
        // No figure on the perch means no flight, and the fight starts at once.
        if (!_perched) return target->goFn();
        if (_home) _home->hideArmature();
        rideCloud().setVisible(false);
        auto& figure = perchedFigure();
        if (Armature* armature = figure.armature()) armature->play("hover", true);
        audio().playSound(kFlightSound);
        playLoop(figure, kFlightEffect, "effect_1").setName("flight");
        // The target and the figure have different parents, so the place is carried over through
        // world coordinates.
        const Vec2 there = figure.getParent()->convertToNodeSpace(target->getParent()->getWorldPosition());
        _perched = false;
        figure.setRotation(headingTo(figure, there));
        figure.runAction(act::sequence(act::moveTo(kFlightSeconds, there), act::call(guard([this] {
                                           auto& flown = perchedFigure();
                                           flown.removeChildByName("flight");
                                           playOnce(flown, kFlightEffect, "effect_2");
                                           flown.setRotation(0);
                                       }))));
        // Held weakly, as the node may be gone before the delay is over; the fight is then not
        // started.
        const Weak<UnitArgueRoleNode> chosen = *target;
        _flying = true;
        _flyingTo = chosen;
        timerAfter(kFightDelay, "fight", [this, chosen] {
            _flying = false;
            if (chosen) chosen->goFn();
        });
    }

    // The figure leans along its flight, from the edge it leads with to the place: clockwise, in degrees.
    static float headingTo(const Node& figure, Vec2 there) {
        // The leading edge is the one towards the goal, half a width from the position, which is
        // taken as the middle of the figure.
        const float lead = figure.getContentSize().width / 2 * (there.x < figure.getPositionX() ? -1.F : 1.F);
        const Vec2 way = there - (figure.getPosition() + Vec2{lead, 0});
        if (way.x == 0 && way.y == 0) return 0;
        // The sideways distance counts without its sign, which gives the lean for a flight to the
        // right; the return mirrors it for the left. A goal 300 across and 300 up gives -45 to the
        // right and 45 to the left.
        const float degrees = std::atan2(-way.y, std::abs(way.x)) * 180 / std::numbers::pi_v<float>;
        return way.x < 0 ? -degrees : degrees;
    }

    void scrolled(ScrollEvent event) {
        if (event != ScrollEvent::SCROLLING && event != ScrollEvent::AUTOSCROLL_ENDED) return;
        auto& view = child<ScrollView>("svLadder");
        // The glide to the player's place is not held at the floor on its way up from the bottom.
        if (_autoMoving && event == ScrollEvent::SCROLLING && !view.isDragging()) return;
        _autoMoving = false;
        // While a guide is running the ladder stays locked, so that the player cannot scroll its
        // target away.
        if (!viewMgr().findShowUI(firstInstance(pop_guide_layer)) && !guide().getIsInGuide()) {
            child<ScrollView>("svLadder").setTouchEnabled(true);
        }
        restartSilence();
        auto& ladder = child<ScrollView>("svLadder");
        const float offset = scrolled();
        // Below the floor the ladder is set back and nothing else is worked out; an armed jump
        // stays armed for a later event.
        if (offset < _floor) {
            ladder.setContentOffset({0, -_floor});
            return;
        }
        slideSummit(offset);
        // The highest number talk() may draw. An offset of 1000 gives 24 - 3 = 21; at the very
        // foot the 24 is cut to 23, the last place there is.
        _talkIndex = offset <= 7000 ? std::min(23, 24 - static_cast<int>(std::ceil(offset / 400))) : 3;
        if (std::exchange(_jumpArmed, false)) afterBattleJump();
    }

    // Over the last stretch to the top the summit and the mist slide left by the ladder's extra width, and the mist
    // thins from twice its height at the foot to its own height at the top.
    void slideSummit(float offset) {
        auto& ladder = child<ScrollView>("svLadder");
        const float top = ladder.getInnerContainerSize().height - ladder.getContentSize().height;
        if (top <= 0) return;
        // Zero until the last 2400 before the top, then rising to 1. With the top at 4610, an
        // offset of 3410 gives 0.5, and an extra width of 128 moves the summit 64 to the left.
        const float share = std::max(0.F, (offset - (top - kParallaxStretch)) / kParallaxStretch);
        widget("pnl_parent").setPositionX(-_extraWidth * share);
        Widget& bottom = widget("pnl_bottom");
        bottom.setPositionX(-_extraWidth * share);
        if (!_mistHeight) return;
        // A mist 80 high is 160 at the foot, 120 halfway up and 80 at the top.
        const Size size{bottom.getContentSize().width, *_mistHeight + std::abs(*_mistHeight) * (1 - offset / top)};
        bottom.setContentSize(size);
        widget("imgMist").setContentSize(size);
    }

    void talk() {
        if (!_talkIndex || _shownList.empty()) return;
        const int place = rng().between(*_talkIndex - 2, *_talkIndex);
        const std::optional<size_t> own = model<ArgueModel>().getArgueMyPos();
        // A draw that falls off the list or on the player himself is not repeated; that round
        // simply stays silent.
        if (place < 1 || place > std::ssize(_shownList) || (own && place == static_cast<int>(*own) + 1)) return;
        nodeAt(static_cast<size_t>(place - 1)).showTalk();
    }

    void setTopTenClouds() {
        const std::optional<size_t> own = model<ArgueModel>().getArgueMyPos();
        // The clouds hang only while the player stands below the first ten: position 9 is place 10
        // and has none, position 10 is place 11 and has them. Each marker is checked for its
        // cloud, so repeated calls neither double nor miss one.
        const bool above = own && *own + 1 > kArgueMainTopTen;
        for (const int place : kCloudPlaces) {
            Panel& marker = markerAt(static_cast<size_t>(place - 1));
            Node* cloud = marker.getChildByName("cloud");
            if (above && !cloud) playLoop(marker, kTopTenCloud).setName("cloud");
            if (!above && cloud) cloud->removeFromParent();
        }
        for (Panel* marker : _sideClouds) {
            Node* cloud = marker->getChildByName("cloud");
            if (above && !cloud) playLoop(*marker, kTopTenCloud).setName("cloud");
            if (!above && cloud) cloud->removeFromParent();
        }
    }

    void restartSilence() {
        timerAfter(kSilenceSeconds, "silence", [this] { showHand(); });
    }

    void showHand() {
        removeHand();
        if (guide().getIsInGuide()) return;
        // Above the level set in the configuration the hand no longer appears. Without that entry
        // the limit is 0, which rules it out from level 1.
        if (model<RoleModel>().getLv() > commonConfig<int>("closeArgueSoftGuid", 0)) return;
        const std::optional<size_t> own = model<ArgueModel>().getArgueMyPos();
        // At the top there is nobody above to point at, and the position below would wrap around.
        if (!own || *own == 0) return;
        Panel& above = *_places.at(*own - 1);
        addPointingHand(above, above.getContentSize().at({0.5F, 0.7F}));
    }

    void removeHand() {
        // The countdown goes with the hand, so after a touch it returns only once a scroll, a jump
        // or a new list starts the wait again.
        cancelTimer("silence");
        for (Panel* place : _places) place->removeChildByName("imgHand");
    }

    // The beaten opponent's extra rewards, then the rank rolls to the new one.
    void rankUpClosed() {
        const std::optional<GoodsAmounts> extra = model<ArgueModel>().getArgueAwardExtraAct();
        // The roll is handed to the reward windows as their callback; without extra rewards it is
        // called directly.
        const Callback<> roll =
            guard([this] { playOnce(widget("pnl_top"), kRankUpEffect, "effect", guard([this] { rollDigits(); })); });
        if (!extra || extra->empty()) return roll();
        if (extra->size() == 1) {
            return void(viewMgr().showUI(
                pop_tips_goods, {.goodsId = extra->front().goodsId, .amount = extra->front().amount, .cb = roll}));
        }
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = *extra, .cb = roll});
    }

    void rollDigits() {
        const ArgueTarget& enemy = model<ArgueModel>().getArgueResultEnemy();
        const std::string before = std::to_string(*enemy.myRank);
        std::string after = std::to_string(*enemy.crank);
        // A rank that got shorter is padded in front, so the digits stay in their columns: 120 to
        // 95 rolls as blank, 9, 5.
        if (after.size() < before.size()) after.insert(0, before.size() - after.size(), ' ');
        Widget& digits = widget("pnlRoll");
        digits.removeAllChildren();
        text("atls_nums").setVisible(false);
        for (size_t position = 0; position < after.size(); ++position) {
            const char digit = after[position];
            // The digits 1 to 9 use the action of their own number, zero uses effect_10 and the
            // blank effect_11.
            const std::string action = digit == ' '   ? "effect_11"
                                       : digit == '0' ? "effect_10"
                                                      : fillText("effect_$1", digit - '0');
            const bool last = position + 1 == after.size();
            // Each digit starts 0.2 seconds after the one to its left, and only the last carries
            // the callback that ends the roll.
            timerAfter(0.2 * static_cast<double>(position), [this, &digits, action, last] {
                Panel& slot = digits.add<Panel>(Size{30, 56});
                // Each place keeps the digit it landed on until the whole rank has rolled.
                Effect& roll =
                    slot.add<Effect>(kDigitEffect, false, last ? guard([this] { endRoll(); }) : Callback<>());
                roll.setPosition(slot.getContentSize().at(anchor::center));
                roll.play(action);
            });
        }
    }

    void endRoll() {
        timerAfter(0.2, "rolled", [this] {
            widget("pnlRoll").removeAllChildren();
            Text& digits = text("atls_nums");
            // The number that stays is the rank from the latest list, not the one the roll was
            // made from.
            if (_shownRank) digits.setString(*_shownRank);
            digits.setVisible(true);
        });
    }

    std::vector<Panel*> _markers;
    std::vector<Panel*> _places;
    std::vector<Panel*> _sideClouds;
    float _extraWidth = 0;
    std::optional<float> _mistHeight;
    std::vector<UnitArgueRoleNode*> _nodes;
    std::vector<ArgueOpponent> _shownList;
    std::vector<size_t> _fillOrder;
    std::optional<std::int64_t> _shownRank;
    std::optional<std::int64_t> _previousRank;
    // Empty until the first scroll that gets past the floor check; talk() does nothing before
    // that.
    std::optional<int> _talkIndex;
    // The node of the player's own place, null until it has been filled for the first time. The
    // flight and the jump depend on it.
    UnitArgueRoleNode* _home = nullptr;
    float _floor = 0;
    bool _visible = false;
    bool _deferred = false;
    bool _autoMoving = false;
    bool _perched = false;
    bool _jumpArmed = false;
    bool _flying = false;
    // Means something only while _flying is set: the opponent whose press is kept when the others
    // are cancelled.
    Weak<UnitArgueRoleNode> _flyingTo;
};

VIEW_CLASS(sys_argue_main, SysArgueMain, {.desc = "斗法", .wtype = VC::SYSTEM})

}  // namespace cloudstep
