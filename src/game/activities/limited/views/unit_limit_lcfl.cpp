// Rows of rewards for totals that the server counts, each claimed once it is reached: recharge totals, their
// rebates in yuanbao, and the counts of one action done while an event runs.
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
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLimitLcflShownRewards = 6;

// What sets the pages apart.
struct TotalsPage {
    int actId;
    std::string_view desc;
    std::optional<int> painting;           // A lineup painting beside the description.
    std::optional<int> background;         // A scene behind the whole page.
    std::array<int, 2> models{};           // Two disciples standing either side, when there are.
    bool road = false;                     // A way to the road to immortality.
    bool clamped = true;                   // The count is shown no higher than its target.
    bool toMidnight = false;               // Two counts to the first midnight, in place of one to the event's end.
    std::optional<GoodsId> disciple = {};  // A disciple's painting beside the description.
    std::string_view title = {};           // The page's own title image.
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
constexpr TotalsPage kLcflDaofa{.actId = 20017,
                                .desc = "累计充值一定金额可获得道法装备豪礼",
                                .background = 6013,
                                .title = "res/csbimages/activity/lcfl_daofa_title.png"};
constexpr TotalsPage kLcflZhuanShu{.actId = 20016,
                                   .desc = "累计充值一定金额可获得专属装备豪礼",
                                   .background = 6014,
                                   .title = "res/csbimages/activity/lcfl_zhuanshu_title.png"};

constexpr TotalsPage kRebate{0, "上仙,活动期间,累计充值达到指定额度即可领取丰厚元宝", std::nullopt, std::nullopt};

// The counts of one action: campaign battles, refreshes of the soul hall, and divinations.
TotalsPage countsPage(int actId) {
    TotalsPage page{actId,
                    "活动期间伏羲神演达到一定次数，即可获得丰厚奖励。",
                    std::nullopt,
                    std::nullopt,
                    {},
                    false,
                    false,
                    true,
                    GoodsId(360006),
                    "res/csbimages/activity/zhengtufuli_0002.png"};
    if (actId == 20006) {
        page.desc = "活动期间征途达到一定次数，即可获得丰厚奖励。";
        page.disciple = GoodsId(360005);
        page.title = "res/csbimages/activity/zhengtufuli_0001.png";
    } else if (actId == 20007) {
        page.desc = "活动期间万魂殿刷新达到一定次数，即可获得丰厚奖励。";
        page.disciple = GoodsId(350012);
        page.title = "res/csbimages/activity/zhengtufuli_0003.png";
    }
    return page;
}

const TaskConditionRow* conditionOfLimitLcfl(const ActivityConfRow& row) {
    return config<TaskConditionRow>().find(static_cast<int>(row.number("params")));
}

class UnitLimitLcflBase : public View<int> {
public:
    // Told the activity the hub opens it for, it says what the page shows.
    explicit UnitLimitLcflBase(std::function<TotalsPage(int actId)> pick) : _pick(std::move(pick)) {}

private:
    void initWidget() override {
        _page = _pick(args());
        widget("imgPerson").setVisible(_page.painting || _page.disciple);
        if (_page.painting) image("imgPerson").loadTexture(iconMgr::getPaintingIconPath(*_page.painting));
        if (_page.disciple) image("imgPerson").loadTexture(ActivityModel::getDiscipleIcon(*_page.disciple));
        widget("imageType").setVisible(!_page.title.empty());
        if (!_page.title.empty()) image("imageType").loadTexture(std::string(_page.title));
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
        if (!conditionOfLimitLcfl(row)) return fmt::format("its condition {} is unknown", row.number("params"));
        return {};
    }

    void refresh() {
        // Once the event has ended its rows stay as they are: whether a claim is still taken is the server's say.
        ActRowSet set = joinActRows(_page.actId, check);
        sortClaimableFirst(set.rows);
        _rows.set(std::move(set.rows), true);
        _end = set.conf.eTime.value_or(0);
        cancelTimer("countdown");
        if (_page.toMidnight) {
            // Both counts keep the midnight of the first count for the page's whole life.
            if (!_midnight) _midnight = nextMidnight(serverTime().getTime());
            tickToMidnight();
            timerRepeats(0, "countdown", [this] { tickToMidnight(); });
            return;
        }
        tick();
        timerRepeats(1, "countdown", [this] { tick(); });
    }

    // Without an end the event has been closed, and the count stays at zero.
    void tick() { text("txtTime").setString(countdownText(std::max<std::int64_t>(_end - serverTime().getTime(), 0))); }

    void tickToMidnight() {
        const std::int64_t left = *_midnight - serverTime().getTime();
        const std::string clock = left > 0 ? countdownText(left) : std::string();
        text("txtActEnd").setString(left > 0 ? "活动截止时间:" + clock : "已结束");
        text("txtClaimEnd").setString(left > 0 ? "领奖截止时间:" + clock : "已结束");
        if (left > 0) return;
        logw("时间到了");
        cancelTimer("countdown");
    }

    void fillRow(TableViewCell& cell, const ActRowView& row) {
        const TaskConditionRow* condition = conditionOfLimitLcfl(row.conf);
        cell.text("txtName").setString(condition ? condition->desc : std::string());
        cell.get<RewardRow>("rewards").setGoods(row.conf.rewardColumns(kLimitLcflShownRewards));
        cell.widget("btnGo").setVisible(!row.complete);
        cell.widget("btn_get").setVisible(row.claimable());
        cell.widget("imageAlready").setVisible(row.claimed);
        cell.widget("txtComeToNeed").setVisible(!row.claimed);
        const std::int64_t count = _page.clamped ? std::min(row.num, row.targetNum) : row.num;
        cell.text("txtComeToNeed").setString(fmt::format("{}/{}", count, row.targetNum));
        const int subId = row.subId;
        // Each tap is a claim of its own, and the server refuses one made twice.
        cell.onClick("btn_get",
                     [this, subId] { ctrl<ActivityCtrl>().reqOperate({.actId = _page.actId, .subId = subId}); });
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        cell.onClick("btnGo", [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
    }

    std::function<TotalsPage(int)> _pick;
    TotalsPage _page{};
    std::optional<std::int64_t> _midnight;
    std::int64_t _end = 0;
    ListOf<ActRowView> _rows;
};

// The recharge totals' pages keep to their own event, whichever the hub names.
std::function<TotalsPage(int)> fixed(TotalsPage page) {
    return [page](int) { return page; };
}
// The rebates' page serves every event the hub opens it for.
std::function<TotalsPage(int)> serving(TotalsPage page) {
    return [page](int actId) {
        TotalsPage own = page;
        own.actId = actId;
        return own;
    };
}

struct UnitLimitLcfl : UnitLimitLcflBase {
    UnitLimitLcfl() : UnitLimitLcflBase(fixed(kLcfl)) {}
};
struct UnitLimitLcfl24 : UnitLimitLcflBase {
    UnitLimitLcfl24() : UnitLimitLcflBase(fixed(kLcfl24)) {}
};
struct UnitLimitLcfl25 : UnitLimitLcflBase {
    UnitLimitLcfl25() : UnitLimitLcflBase(fixed(kLcfl25)) {}
};
struct UnitLimitLcflDaofa : UnitLimitLcflBase {
    UnitLimitLcflDaofa() : UnitLimitLcflBase(fixed(kLcflDaofa)) {}
};
struct UnitLimitLcflZhuanShu : UnitLimitLcflBase {
    UnitLimitLcflZhuanShu() : UnitLimitLcflBase(fixed(kLcflZhuanShu)) {}
};
struct UnitLimitRebate : UnitLimitLcflBase {
    UnitLimitRebate() : UnitLimitLcflBase(serving(kRebate)) {}
};
struct UnitLimitJourney : UnitLimitLcflBase {
    UnitLimitJourney() : UnitLimitLcflBase(countsPage) {}
};

}  // namespace

VIEW_CLASS(unit_limit_lcfl, UnitLimitLcfl, {.desc = "累计充值"})
VIEW_CLASS(unit_limit_lcfl24, UnitLimitLcfl24, {.desc = "VIP累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_lcfl25, UnitLimitLcfl25, {.desc = "装备累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_lcfl_daofa, UnitLimitLcflDaofa, {.desc = "道法累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_lcfl_zhuanshu, UnitLimitLcflZhuanShu, {.desc = "专属累充", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_rebate, UnitLimitRebate, {.desc = "充值返利", .file = "limited/unit_limit_lcfl"})
VIEW_CLASS(unit_limit_journey, UnitLimitJourney, {.desc = "征途返利"})
VIEW_CLASS(unit_limit_wanhun, UnitLimitJourney, {.desc = "万魂返利", .file = "limited/unit_limit_journey"})
VIEW_CLASS(unit_limit_xunzong, UnitLimitJourney, {.desc = "寻踪返利", .file = "limited/unit_limit_journey"})

}  // namespace cloudstep
