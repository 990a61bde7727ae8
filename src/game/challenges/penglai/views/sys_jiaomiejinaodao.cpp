// The island of the Penglai realm: four gates of ten points held by other players, taken along their links.
#include <set>

#include "engine/widgets/loading_bar.h"
#include "game/base/quality.h"
#include "game/challenges/penglai/island_paths.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/challenges/penglai/shop_badge.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

namespace JinAoDao = PenglaixianyuConst::JinAoDao;
using island::LitLine;

// Draws the current gate as a map of points and links, and opens the popups for a fight, a series
// and the gate reward. Showing the view asks for the chapter, and the model's event brings it to
// refresh, which stores it in _data and rebuilds the map. The order there matters: lit lines are
// collapsed, cells are rebuilt, then established links get their full length and new ones grow.
// Taps read _data later, so they act on the newest chapter.
constexpr int kReachableEffect = 5232;
constexpr int kGateClearedEffect = 5233;
constexpr double kGrowSeconds = 1;
constexpr double kBlinkSeconds = 1;
constexpr int kBlinkTag = 31;
constexpr int kGates = 4;
// An angle in degrees, turned into radians where the slope of the diagonals is worked out.
constexpr float kDiagonalRise = 50;
constexpr Vec2 kSeriesOffset{72, 64};
constexpr std::array kDiagonals{"imgLine_7", "imgLine_8", "imgLine_9", "imgLine_10"};
const Color kCurrentGate = Color::hex(0xFF7800);
const Color kOtherGate = Color::hex(0xFFD3B2);

// A holder whose icon has no config row gets the picture for icon 0.
std::string headOfJiaomiejinaodao(const PlayerData& holder) {
    const HeadIconRow* row = config<HeadIconRow>().find(static_cast<int>(holder.icon.orElse(0)));
    return iconMgr::getSystemTxIcon(row ? row->icon : 0);
}

std::string pointName(int point) {
    return fmt::format("pnlItem{}", point);
}

}  // namespace

class SysJinAoDao : public View<> {
    void initWidget() override {
        // Both panels stay hidden until refresh has data to fill them.
        widget("pnlBox").setVisible(false);
        widget("pnlButtomBar").setVisible(false);
        _lchSystem = systemOf("btnLCH", sys_jiaomiejinaodao.name);
        // Each point's series button sits at the top right of its cell.
        for (int point = 1; point <= island::kPoints; ++point) {
            widget(fmt::format("btnLCH{}", point)).setPosition(widget(pointName(point)).getPosition() + kSeriesOffset);
        }
        addModelEvent(ctrl<PenglaixianyuCtrl>().getModel().EVENT_UPDATE_JINAODAO,
                      [this](const M_Ebi::ChapterData& data) { refresh(data); });
    }

    void initEventFunc() override {
        for (int point = 1; point <= island::kPoints; ++point) {
            // The chapter is read from _data at the moment of the tap, because none has arrived
            // when the handlers are bound.
            onClick(fmt::format("btnLCH{}", point), [this, point] {
                viewMgr().showUI(pop_lianchuang_tips, {.chapter = _data.chapter.orElse(0), .pointId = point});
            });
        }
        onClick("btnRewardBox", [this] { openGateReward(); });
        onClick("btnYueLi", [] { viewMgr().showUI(sys_penglaixianyu_shop); });
    }

    // Shown again after a fight, the map asks for the chapter as it now stands.
    void active(bool show) override {
        View::active(show);
        if (!show) return;
        ctrl<PenglaixianyuCtrl>().getCurrGateDataJAD();
        mirrorShopBadge(widget("btnYueLi"));
    }

    void refresh(const M_Ebi::ChapterData& data) {
        // Empty data leaves the map and the stored chapter as they were.
        if (PenglaixianyuModel::isEmpty(data)) return;
        // Stored before the rest runs, since the helpers below and the delayed effect callback
        // read the chapter from here.
        _data = data;
        // As long as the gate is cleared and its reward unclaimed, each refresh plays the effect
        // and offers the reward again.
        if (data.isAccess.orElse(false) && !data.isGetReward.orElse(false)) {
            // Over a clear layer that keeps taps off the map until the popup is up.
            playWinTopEffect(kGateClearedEffect, true, guard([this] { openGateReward(); }), 0);
        }
        const island::Points points(_data.teamList);
        sizeLines();
        // Hidden for all points first, because buildCell shows the button where a series is
        // possible but never hides it.
        for (int point = 1; point <= island::kPoints; ++point) widget(fmt::format("btnLCH{}", point)).setVisible(false);
        for (int point = 1; point <= island::kPoints; ++point) buildCell(points, point);
        // Established lines must be set before the growing ones: grow skips a line already at full
        // scale.
        for (const LitLine& line : island::staticLines(points)) lineOf(line).setScaleX(1);
        for (const LitLine& line : island::growingLines(points, realm().getCurChallengeId())) grow(lineOf(line));
        showGates();
        showBar();
        widget("pnlBox").setVisible(true);
        widget("pnlButtomBar").setVisible(true);
    }

    static PenglaixianyuModel& realm() { return ctrl<PenglaixianyuCtrl>().getModel(); }

    Node& lineOf(const LitLine& line) {
        // Diagonals are widgets with names of their own; other lines are children of their point's
        // panel, found by a tag made of the yellow base and the direction.
        if (!line.diagonal.empty()) return widget(line.diagonal);
        Node* found = widget(pointName(line.point)).getChildByTag(JinAoDao::YELLOW_LINE_TAG + line.direction);
        // The unary plus makes the direction print as a plain number.
        if (!found)
            throw std::runtime_error(fmt::format("{} has no lit line {}", pointName(line.point), +line.direction));
        return *found;
    }

    // The lines are as long as the points are apart, and every lit one starts collapsed.
    void sizeLines() {
        // One horizontal and one vertical gap stand for all the straight links, so the points must
        // sit on an even grid.
        const Vec2 seven = widget(pointName(7)).getPosition();
        const float across = distance(seven, widget(pointName(8)).getPosition());
        const float up = distance(seven, widget(pointName(4)).getPosition());
        // The grey line upward from point 1 sets the thickness for all lines, with 8 as the
        // fallback.
        const Node* firstUp = widget(pointName(1)).getChildByTag(JinAoDao::GRAY_LINE_TAG + JinAoDao::UP);
        const float thickness = firstUp ? firstUp->getContentSize().height : 8;
        for (int point = 1; point <= island::kPoints; ++point) {
            Widget& panel = widget(pointName(point));
            // Each child of a point's panel is treated as a line, so nothing else may be placed in
            // these panels.
            for (Node* line : panel.getChildren()) {
                // Every line starts at its point's middle and runs toward the neighbour.
                line->setAnchorPoint({0, 0.5F});
                line->setPosition(panel.getContentSize().center());
                // The remainder is the direction, which requires base tags that are multiples of
                // 1000: a tag of 2003 would give direction 3.
                const int direction = line->getTag() % 1000;
                const bool vertical = direction == JinAoDao::UP || direction == JinAoDao::DOWN;
                // The length goes into the width for vertical lines too, because collapse and grow
                // work on the X scale.
                line->setContentSize({vertical ? up : across, thickness});
                // Tags below the grey base belong to lit lines; the grey ones keep their full
                // length.
                if (line->getTag() < JinAoDao::GRAY_LINE_TAG) collapse(*line);
            }
        }
        const Vec2 from = widget("imgLine_7").getPosition();
        Widget& boss = widget(pointName(island::kBoss));
        // The two upper diagonals attach 5 inside each edge of the boss panel: a width of 210
        // leaves 200, so they start 100 to either side of its position.
        const float width = boss.getContentSize().width - 10;
        const float x2 = boss.getPositionX() - width / 2;
        // The height follows from the horizontal distance and the 50 degree slope: 100 across
        // gives about 119 up, and so a line about 156 long.
        const float y2 = from.y + (x2 - from.x) * std::tan(kDiagonalRise * std::numbers::pi_v<float> / 180);
        widget("imgLine_9").setPosition(x2, y2);
        widget("imgLine_10").setPosition(x2 + width, y2);
        const float length = distance(from, {x2, y2});
        for (const char* name : kDiagonals) {
            widget(name).setContentSize({length, thickness});
            collapse(widget(name));
        }
        // The loop above gave these two grey lines the ordinary vertical length, so the diagonal
        // length must be set after it.
        for (const int point : {7, 9}) {
            if (Node* grey = widget(pointName(point)).getChildByTag(JinAoDao::GRAY_LINE_TAG + JinAoDao::UP)) {
                grey->setContentSize({length, thickness});
            }
        }
    }

    static float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    static void collapse(Node& line) {
        // A line may still be growing from an earlier refresh; unless that action is stopped it
        // would go on stretching the line. The zero scale hides the line while it stays visible to
        // the engine.
        line.stopAllActions();
        line.setVisible(true);
        line.setScaleX(0);
    }

    void grow(Node& line) {
        // A line already at full length is left alone; otherwise the tween's share becomes its X
        // scale over one second.
        if (line.getScaleX() >= 1) return;
        line.runAction(act::tween(kGrowSeconds, line.guard([&line](float share) { line.setScaleX(share); })));
    }

    void buildCell(const island::Points& points, int number) {
        // A refresh replaces the cells, so the previous clone is removed first. The weak reference
        // is empty on the first build or if the widget is already gone.
        if (Weak<Widget>& old = _cells[static_cast<std::size_t>(number)]) old->removeFromParent();
        const M_Ebi::Point* point = points.at(number);
        if (!point) return;
        const bool boss = number == island::kBoss;
        const bool defeated = point->isDefeat.orElse(false);
        const bool reachable = point->canChanenge.orElse(false);
        // A beaten ordinary point turns into the grey cell, while the boss keeps its own cell even
        // when beaten.
        const char* source = defeated && !boss ? "pnlCellGray" : boss ? "pnlCellBoss" : "pnlCell";
        Widget& panel = widget(pointName(number));
        // Cloned into the panel's parent, not the panel itself, whose children sizeLines would
        // resize as lines.
        Widget& cell = widget(source).cloneInto(*panel.getParent());
        cell.setVisible(true);
        cell.setName(fmt::format("pnlPoint{}", number));
        cell.setPosition(panel.getPosition());
        cell.setLocalZOrder(1);
        _cells[static_cast<std::size_t>(number)] = Weak<Widget>(cell);
        // The grey cell needs no holder, no parts and no tap.
        if (defeated && !boss) return;

        const PlayerData& holder = point->playerData.orElse({});
        image(cell, "imgIcon").loadTexture(headOfJiaomiejinaodao(holder));
        const std::int64_t quality = holder.quality.orElse(1);
        image(cell, "imgIconBg")
            .loadTexture(boss ? std::string(JinAoDao::iconBgOf(quality)) : getHeadBgQuality(quality));
        // Beaten ordinary points have already returned, so the first set applies to the boss
        // alone. A reachable point shows name, power and health; one out of reach shows its mask
        // instead.
        const std::set<std::string_view> shown =
            defeated ? std::set<std::string_view>{"imgDiscount", "imgIconBg", "imgCap", "imgIcon"}
            : reachable
                ? std::set<std::string_view>{"imgIconBg", "imgIcon", "imgCap", "txtName", "txtPower", "LoadingBarHP"}
                : std::set<std::string_view>{"pnlMask", "imgIcon", "imgIconBg", "imgCap"};
        // The full list of parts is walked so that those outside the chosen set are hidden,
        // whatever the template shows.
        for (const char* part :
             {"imgDiscount", "imgIconBg", "imgCap", "imgIcon", "pnlMask", "txtName", "txtPower", "LoadingBarHP"}) {
            widget(cell, part).setVisible(shown.contains(part));
        }
        if (defeated) return;
        if (reachable) {
            text(cell, "txtName").setString(holder.nickname.orElse(""));
            text(cell, "txtName").setTextColor(getColorByQuality(quality));
            text(cell, "txtPower").setString(fillText("战力 $1", holder.fightPoint.orElse(0)));
            cell.get<LoadingBar>("LoadingBarHP")
                .setPercent(static_cast<float>(std::clamp<std::int64_t>(point->hpRatio.orElse(100), 0, 100)));
            // A series needs both an attempt left and its system open.
            const bool series = _data.surplusCount.orElse(0) > 0 && model<OpenModel>().systemIsOpen(_lchSystem);
            widget(fmt::format("btnLCH{}", number)).setVisible(series);
            std::set<int>& played = _effectPlayed[_data.chapter.orElse(0)];
            // insert reports true just the first time, so point 4 of gate 2 plays its effect once
            // in this view's life, though its cell is rebuilt at each refresh.
            if (played.insert(number).second) playEffect(kReachableEffect, {.parent = &cell});
        }
        // Points out of reach get this handler too; a beaten boss has already returned.
        onClick(cell, [this, number] { askEnemy(number); });
    }

    // A second tap while the holder's lineup is on its way asks nothing more.
    void askEnemy(int number) {
        if (!_asking.take()) return;
        // Looked up again at the tap, so the popup gets the point as _data now has it.
        const island::Points points(_data.teamList);
        const M_Ebi::Point* point = points.at(number);
        if (!point) return;
        // The handler keeps its own copy, so a refresh during the wait does not change the chapter
        // or point shown; the answer adds the disciples.
        IslandEnemyArgs enemy{
            .chapter = _data.chapter.orElse(0), .surplusCount = _data.surplusCount.orElse(0), .point = *point};
        ctrl<PenglaixianyuCtrl>().reqGetLineupData({.chapter = enemy.chapter, .pointId = number},
                                                   guard([enemy](const M_Ebi::Lineup& lineup) mutable {
                                                       enemy.gridlist = lineup.list;
                                                       viewMgr().showUI(pop_jinaodao_enemy, enemy);
                                                   }));
    }

    void showGates() {
        const std::int64_t chapter = _data.chapter.orElse(1);
        for (int gate = 1; gate <= kGates; ++gate) {
            const bool current = gate == chapter;
            image(fmt::format("imgGate{}", gate))
                .loadTexture(current ? JinAoDao::gateBg.brightBg : JinAoDao::gateBg.darkBg);
            text(fmt::format("txtGate{}", gate)).setTextColor(current ? kCurrentGate : kOtherGate);
        }
        for (int gate = 1; gate < kGates; ++gate) {
            Widget& separator = widget(fmt::format("imageDes{}", gate));
            // Separators before the current gate blink: at gate 3 these are 1 and 2. The tag check
            // keeps a later refresh from adding a second blink to the same one.
            if (gate >= chapter || separator.hasAction(kBlinkTag)) continue;
            separator.runAction(act::repeatForever(act::sequence(act::fadeIn(kBlinkSeconds), act::delay(kBlinkSeconds),
                                                                 act::fadeOut(kBlinkSeconds))),
                                kBlinkTag);
        }
    }

    void showBar() {
        const std::int64_t tries = _data.surplusCount.orElse(0);
        // The day is over when the last gate is cleared or no attempts are left; the bar then
        // shows the grade instead of the count.
        const bool finished = (_data.chapter.orElse(0) == kGates && _data.isAccess.orElse(false)) || tries <= 0;
        text("txtChallengeTitle").setString(finished ? "今日通关评价:" : "剩余挑战次数:");
        widget("imgPingfen").setVisible(finished);
        widget("txtChallengeNum").setVisible(!finished);
        if (!finished) {
            text("txtChallengeNum").setString(tries);
            return;
        }
        std::int64_t grade = _data.evaluateLevel.orElse(0);
        // The clearance is held as a local copy, so it can be cleared from the model before the
        // popup opens. Without the clearing, the next refresh would open the popup again. Its
        // grade takes precedence over the chapter's.
        if (const std::optional<IslandClearance> pending = realm().getTongGuanReward()) {
            realm().clearTongGuanReward();
            grade = pending->evaluateLevel;
            viewMgr().showUI(pop_jinaodao_tongguan, {.clearance = *pending, .getToChapter = _data.chapter.orElse(0)});
        }
        image("imgPingfen").loadTexture(PenglaixianyuConst::passQualityOf(grade));
    }

    void openGateReward() {
        // The popup gets the state of the chapter as it is now and decides for itself whether the
        // reward can be claimed.
        viewMgr().showUI(pop_jinaodao_reward,
                         {.rewardLst = toAmounts(_data.chapterRewards),
                          .isGetReward = _data.isGetReward.orElse(false),
                          .isAccess = _data.isAccess.orElse(false),
                          .place = {.chapter = _data.chapter.orElse(0), .pointId = _data.pointId.orElse(0)}});
    }

    M_Ebi::ChapterData _data;
    SystemId _lchSystem{};
    // One slot more than there are points, so a point's number is its index and slot 0 stays
    // unused.
    std::array<Weak<Widget>, island::kPoints + 1> _cells;
    // The points whose reachable effect has played, by gate.
    std::map<std::int64_t, std::set<int>> _effectPlayed;
    PressLock _asking{*this, "askEnemy", 1};
};

VIEW_CLASS(sys_jiaomiejinaodao, SysJinAoDao, {.desc = "剿灭金鳌岛", .wtype = VC::SYSTEM})

}  // namespace cloudstep
