// The kill-star boss on the map of the homeland it stands in: its health falling with time, the damage that others
// deal floating up from it, and a tap that opens the line-up for a challenge.
#include <fmt/format.h>

#include <cmath>
#include <deque>

#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_name.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kIdleEffect = 5374;
constexpr double kFloatEvery = 0.7;

// A line is known by the role that dealt it where the server names it, or else by the name it bears.
bool sameDealer(const M_Homeland::KillStarLine& one, const M_Homeland::KillStarLine& other) {
    if (one.roleId.has() && other.roleId.has()) return *one.roleId == *other.roleId;
    return !one.data->empty() && !other.data->empty() && one.data->front() == other.data->front();
}

// The player's own line: a default name, which every nameless role of a sex bears, tells no one apart.
bool isOwnLineXuanjingBoss(const M_Homeland::KillStarLine& line) {
    const RoleModel& role = model<RoleModel>();
    if (line.roleId.has()) return *line.roleId == role.getRoleId();
    return !line.data->empty() && !isDefaultRoleName(line.data->front()) && line.data->front() == role.getName();
}

bool isSteadyTapXuanjingBoss(const TouchEvent& touch) {
    const Vec2 travel = touch.travel();
    return std::abs(travel.x) <= Widget::kDragLimit && std::abs(travel.y) <= Widget::kDragLimit;
}

class UnitXuanJingBoss : public View<> {
    void initWidget() override {
        playEffect(kIdleEffect, {.parent = &widget("imgBoss"), .loop = true});
        _floatTemplate = widget("pnlActionDes");
        refresh();
    }

    void initEventFunc() override {
        addModelEvent(model<XuanJingModel>().EVENT_XAUN_UPDATA, [this] { refresh(); });
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_CHANGED, [this] { refresh(); });
        addModelEvent(model<KillstarModel>().EVENT_KILLSTAR_UPDATA, [this] { refresh(); });
        addModelEvent(model<KillstarModel>().EVENT_HIDDING_KILLSTAR, [this](bool shown) { boss().setVisible(shown); });
        Widget& inner = widget("imgBoss").get("btnKillstar");
        inner.setSwallowTouches(false);
        inner.onTouch(guard([this](const TouchEvent& touch) {
            if (touch.ended() && isSteadyTapXuanjingBoss(touch)) challenge();
        }));
    }

    // The boss node and the button inside it bear one name: the node is the layout's own child.
    Widget& boss() { return ownChild<Widget>(getUiNode(), "btnKillstar"); }

    void refresh() {
        const auto& record = model<KillstarModel>().getKSData();
        const bool shown = model<XuanJingModel>().getSpecialMode() && model<KillstarModel>().isBeganKillStar();
        boss().setVisible(shown);
        if (!shown) {
            cancelTimer("floats");
            cancelTimer("health");
            _queue.reset();
            return;
        }
        if (!_queue) _queue.emplace();
        for (const M_Homeland::KillStarLine& line : *record->records) {
            if (line.data->empty()) continue;
            const bool queued = std::ranges::any_of(
                *_queue, [&](const M_Homeland::KillStarLine& held) { return sameDealer(held, line); });
            if (!queued) _queue->push_back(line);
        }
        if (!hasTimer("floats")) timerRepeats(kFloatEvery, "floats", [this] { floatOne(); });
        timerRepeats(
            1, "health", [this] { showHealth(); }, 0, true);
    }

    void floatOne() {
        if (!_queue || _queue->empty()) return cancelTimer("floats");
        const M_Homeland::KillStarLine line = _queue->front();
        _queue->pop_front();
        const std::vector<std::string>& data = *line.data;
        if (data.size() < 3 || isOwnLineXuanjingBoss(line)) return;
        Widget& boss = widget("imgBoss");
        Widget& drift = _floatTemplate->cloneInto(boss);
        drift.setVisible(true);
        Text& name = drift.get<Text>("txtAcName");
        name.setString(data[0]);
        name.setTextColor(getColorByQuality(parseInteger(data[1]).value_or(1)));
        drift.get<Text>("txtAcValue").setString(fillText("-$1", data[2]));
        const Size size = boss.getContentSize();
        // Two floats are in the air at a time: they take turns at either end of the span, so that they never meet.
        // They rise from the boss's lower half, above its health bar, and end below the damage ranking beside it.
        const bool left = (_floated++ % 2) == 0;
        const Vec2 from{size.width * static_cast<float>(left ? rng().between(30, 34) : rng().between(76, 80)) / 100,
                        static_cast<float>(rng().between(10, 30)) * size.height / 100};
        drift.setPosition(from);
        drift.runAction(act::sequence(act::moveTo(1.2, from + Vec2{0, 45}), act::delay(0.2), act::removeSelf()));
    }

    void showHealth() {
        const auto& record = model<KillstarModel>().getKSData();
        if (!record || !record->bTime.has()) {
            cancelTimer("floats");
            cancelTimer("health");
            return;
        }
        const double ratio = KillstarModel::hpRatio(*record, serverTime().getTime());
        child<LoadingBar>("LoadingBar").setPercent(static_cast<float>(std::floor(ratio * 100)));
        text("lblPercent").setString(fmt::format("{:.1f}%", ratio * 100));
    }

    void challenge() {
        const auto& record = model<KillstarModel>().getKSData();
        if (!record || KillstarModel::hpRatio(*record, serverTime().getTime()) <= 0) {
            viewMgr().showTip("邪灵已被击退，上仙可离开此玄境！");
            return;
        }
        viewMgr().showUI(pop_argue_embattle,
                         {.enemyData = KillstarModel::getEnemy(static_cast<int>(record->levelId.orElse(0))),
                          .callBack = guard([] { ctrl<KillstarCtrl>().reqChanenge(); })});
    }

    Weak<Widget> _floatTemplate;
    std::optional<std::deque<M_Homeland::KillStarLine>> _queue;
    int _floated = 0;
};

}  // namespace

VIEW_CLASS(unit_xuanjing_boss, UnitXuanJingBoss, {.desc = "玄境煞星首领"})

}  // namespace cloudstep
