// Cumulative recharge: rows of rewards for recharge totals that the server counts, each claimed once it is reached.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/task_config.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kShownRewards = 6;

// What sets the cumulative-recharge pages apart.
struct TotalsPage {
    int actId;
    std::string_view desc;
    std::optional<int> painting;    // A lineup painting beside the description.
    std::optional<int> background;  // A scene behind the whole page.
    std::array<int, 2> models{};    // Two disciples standing either side, when there are.
    bool road = false;              // A way to the road to immortality.
};

constexpr TotalsPage kLcfl{20011, "上仙,活动期间,累计充值达到指定额度即可领取稀有奖励", 201205, std::nullopt};
constexpr TotalsPage kLcfl24{20024,
                             "活动期间，玩家通过充值达到指定VIP等级，可额外赠送上仙魔化套装和全新技能",
                             std::nullopt,
                             6011,
                             {110201, 120201},
                             true};
constexpr TotalsPage kLcfl25{20025, "活动期间，累计充值达到指定金额，可豪取红色极品装备，助上仙征途无忧", std::nullopt,
                             6012};
constexpr TotalsPage kLcflDaofa{20017, "累计充值一定金额可获得道法装备豪礼", std::nullopt, 6013};
constexpr TotalsPage kLcflZhuanShu{20016, "累计充值一定金额可获得专属装备豪礼", std::nullopt, 6014};

const TaskConditionRow* conditionOf(const ActivityConfRow& row) {
    return config<TaskConditionRow>().find(static_cast<int>(row.number("params")));
}

class UnitLimitLcflBase : public View<int> {
public:
    explicit UnitLimitLcflBase(const TotalsPage& page) : _page(page) {}

private:
    void initWidget() override {
        widget("imgPerson").setVisible(_page.painting.has_value());
        if (_page.painting) image("imgPerson").loadTexture(iconMgr::getPaintingIconPath(*_page.painting));
        widget("imageBg").setVisible(_page.background.has_value());
        if (_page.background) image("imageBg").loadTexture(iconMgr::getBGImage(*_page.background));
        text("txtDesc").setString(std::string(_page.desc));
        const bool paired = _page.models[0] != 0;
        widget("pnlModels").setVisible(paired);
        if (paired) {
            child<DiscipleFigure>("imgPersonL").showModel(_page.models[0]);
            child<DiscipleFigure>("imgPersonR").showModel(_page.models[1]);
        }
        widget("btnJumpto").setVisible(_page.road);
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao2"), .interval = 6},
                     [this](TableViewCell& cell, const ActRowView& row, int) { fillRow(cell, row); });
        refresh();
    }

    void initEventFunc() override {
        onClick("btnJumpto", [] {
            const SystemId road = systemOf("imgR5", "sys_chengxian_main");
            if (model<OpenModel>().systemIsOpen(road)) {
                viewMgr().showUI(sys_chengxian_road);
            } else {
                viewMgr().showTip(fmt::format("{}级开启独门功法", OpenModel::getSystemOpenLv(road).value_or(0)));
            }
        });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _page.actId}),
                  model<ActivityModel>().EVENT_LIMIT_MAIN);
    }

    void redraw() override { refresh(); }

    static std::string check(const ActivityConfRow& row) {
        if (std::string fault = needsNumber(row, "params"); !fault.empty()) return fault;
        if (!conditionOf(row)) return fmt::format("its condition {} is unknown", row.number("params"));
        return {};
    }

    void refresh() {
        ActRowSet set = joinActRows(_page.actId, check);
        _ended = set.ended;
        widget("txtEnded").setVisible(_ended);
        if (_ended) set.rows.clear();
        sortClaimableFirst(set.rows);
        _rows.set(std::move(set.rows), true);
        _end = set.conf.eTime.value_or(0);
        cancelTimer("countdown");
        tick();
        timerRepeats(1, "countdown", [this] { tick(); });
    }

    // Without an end the event has been closed, and the count stays at zero.
    void tick() {
        const std::int64_t left = _end - serverTime().getTime();
        text("txtTime").setString(clockLeft(_ended ? 0 : left));
    }

    void fillRow(TableViewCell& cell, const ActRowView& row) {
        const TaskConditionRow* condition = conditionOf(row.conf);
        cell.text("txtName").setString(condition ? condition->desc : std::string());
        cell.get<RewardRow>("rewards").setGoods(row.conf.rewardColumns(kShownRewards));
        cell.widget("btnGo").setVisible(!row.complete);
        cell.widget("btn_get").setVisible(row.claimable());
        cell.widget("imageAlready").setVisible(row.claimed);
        cell.widget("txtComeToNeed").setVisible(!row.claimed);
        cell.text("txtComeToNeed").setString(fmt::format("{}/{}", std::min(row.num, row.targetNum), row.targetNum));
        const int subId = row.subId;
        cell.onClick("btn_get", [this, subId] {
            if (!limitedEnded(_page.actId) && _claimLock.take())
                ctrl<ActivityCtrl>().reqOperate({.actId = _page.actId, .subId = subId});
        });
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        cell.onClick("btnGo", [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
    }

    TotalsPage _page;
    bool _ended = true;
    std::int64_t _end = 0;
    ListOf<ActRowView> _rows;
    PressLock _claimLock{*this, "claim", 0.5};
};

struct UnitLimitLcfl : UnitLimitLcflBase {
    UnitLimitLcfl() : UnitLimitLcflBase(kLcfl) {}
};
struct UnitLimitLcfl24 : UnitLimitLcflBase {
    UnitLimitLcfl24() : UnitLimitLcflBase(kLcfl24) {}
};
struct UnitLimitLcfl25 : UnitLimitLcflBase {
    UnitLimitLcfl25() : UnitLimitLcflBase(kLcfl25) {}
};
struct UnitLimitLcflDaofa : UnitLimitLcflBase {
    UnitLimitLcflDaofa() : UnitLimitLcflBase(kLcflDaofa) {}
};
struct UnitLimitLcflZhuanShu : UnitLimitLcflBase {
    UnitLimitLcflZhuanShu() : UnitLimitLcflBase(kLcflZhuanShu) {}
};

}  // namespace

VIEW_CLASS(unit_limit_lcfl, UnitLimitLcfl, {.desc = "累计充值"})
VIEW_CLASS(unit_limit_lcfl24, UnitLimitLcfl24, {.desc = "VIP累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_lcfl25, UnitLimitLcfl25, {.desc = "装备累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_lcfl_daofa, UnitLimitLcflDaofa, {.desc = "道法累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_lcfl_zhuanshu, UnitLimitLcflZhuanShu, {.desc = "专属累充", .file = "limited/unit_limit_lcfl"})

}  // namespace cloudstep
