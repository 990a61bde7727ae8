// The role's card: who it is, what it holds, when that recovers, and the way to the services.
#include "engine/widgets/loading_bar.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/profile_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/item/head_cell.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_windows.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/app_base.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kExploreTries{101016};
// In the order of the lines, which count from 1.
constexpr GoodsId kLineGoods[]{ResType::GONGXIAN, kExploreTries,   ResType::SILBER,
                               ResType::PHYSIC,   ResType::JINGLI, ResType::YUANBAO};
enum MainMsgLine { contribution = 1, exploration, silver, stamina, energy, yuanbao };

bool passesGate(std::string_view button, std::string_view window) {
    const FunctionId function = model<FunctionOpenModel>().getBtnFunctionId(button, window);
    // A button without a function id has no gate and passes.
    return !function || model<OpenModel>().functionIsOpen(function);
}

// The card is drawn in three parts that change at different times: redraw covers identity and
// resources, showCountdowns covers the recovering lines and repeats itself, and the head has an
// event of its own.
class PopMainMsg : public View<> {
    void initWidget() override {
        _headView = child<HeadCell>("headView");
        int number = 0;
        for (const GoodsId goods : kLineGoods) {
            image(line(++number), "imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(goods));
        }
        initServices();
    }

    void initServices() {
        // Ties a service button to a window behind its gate. The handler keeps views of both
        // names, so they must refer to text that outlives this call, as the literals and window
        // ids below do.
        const auto opens = [this](std::string_view button, std::string_view window) {
            onClick(button, [button, window] {
                if (passesGate(button, window)) viewMgr().showUI(window);
            });
        };
        // Written out instead of using the helper, because it passes isClick, updates the recharge
        // window and closes the card.
        onClick("btnDown1", [this] {
            if (passesGate("btnDown1", sys_recharge)) viewMgr().showUI(sys_recharge, {.isClick = true});
            viewMgr().updateData(sys_recharge, RechargeIsClick{});
            close();
        });
        opens("btnDown2", sys_notice);
        opens("btnDown3", pop_change_sex);
        opens("btnDown4", pop_question_feedback);
        opens("btnDown6", pop_system_set);
        opens("btnDown9", pop_gift_convert);
        // These two services have no window yet and answer with a tip.
        for (const auto button : {"btnDown5", "btnDown7"}) {
            onClick(button, [] { viewMgr().showTip("即将开启，敬请期待！"); });
        }
        onClick("btnDown8", [] { ctrl<LoginCtrl>().switchAccount(); });
        // The gift code button is hidden while the iOS verify flag is set.
        widget("btnDown9").setVisible(!app().isIosVerifyFlag());
    }

    void initEventFunc() override {
        onClick("btnOne1", [] { viewMgr().showUI(pop_tx_change); });
        onClick("btnOne2", [] { viewMgr().showUI(pop_name_change); });
        onClick("btnCreatName", [] { viewMgr().showUI(pop_establish_name); });
        onClick("btn2", [this] { close(); });
        refreshOn(_role.EVENT_UPDATE_DETAILINFO, _role.EVENT_RES_INFO_CHANGED);
        addModelEvent(_role.EVENT_ROLE_DATA_CHANGED, [this](const RoleDetail& fields) {
            // The event carries the changed fields; the identity is redrawn for a new name or
            // rename count and left alone for the rest.
            if (fields.changeNameCount.has() || fields.nickname.has()) showIdentity();
        });
        addModelEvent(_role.EVENT_RES_RECOVERTIME, [this] { showCountdowns(); });
        // The exploration tries are held by NumberModel, so their line follows that model's event
        // and not the role's.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this] { showCountdowns(); });
        addModelEvent(_role.EVENT_UPDATE_HEADICON, [this] { _headView->showRole(); });
    }

    void onEnter() override {
        showCountdowns();
        _headView->showRole();
    }

    Widget& line(int number) { return widget("pnlRes" + std::to_string(number)); }

    void redraw() override {
        showIdentity();
        showResources();
    }

    void showIdentity() {
        const RoleDetail& detail = _role.getDetailInfo();
        text("txtName2").setString(_role.getName());
        text("txtName2").setTextColor(getColorByQuality(_role.getRoleQuality()));
        text("txtOne2").setString(_role.getLv());
        text("txtVip").setString(_role.getVipLv());
        text("txtOne4").setString(*detail.fightPoint);
        text("txtOne6").setString(detail.guildName.empty() ? "未加入道盟" : *detail.guildName);
        // A first name is made once; after that the name is changed by renaming.
        widget("btnCreatName").setVisible(detail.changeNameCount == 0);
        const std::optional<std::string> godName = _role.getXianMingIconPath();
        // A role without a rank icon hides the image, so that an earlier one does not stay on
        // display.
        image("imgDiscipleRank").setVisible(godName.has_value());
        if (godName) image("imgDiscipleRank").loadTexture(*godName);
    }

    void showResources() {
        // The level's row gives the experience needed and the maxima of stamina and energy.
        const ExpRow& level = config<ExpRow>().at(_role.getLv());
        const Amount exp = _role.getResNum(ResType::EXP);
        // A level that needs no experience is the last one: the bar is set full directly, as there
        // is no total to measure against, and the text says so.
        if (level.needExp > 0) {
            child<LoadingBar>("barEXP").setProgress(static_cast<double>(exp), static_cast<double>(level.needExp));
        } else {
            child<LoadingBar>("barEXP").setPercent(100);
        }
        text("txtExp").setString(level.needExp > 0 ? fillText("$1/$2", exp, level.needExp) : "已满级");
        // These three have no maximum and show the bare amount.
        for (const MainMsgLine plain : {contribution, silver, yuanbao}) {
            text(line(plain), "txtAmount").setString(_role.getResNum(kLineGoods[plain - 1]));
        }
        showStock(stamina, _role.getResNum(ResType::PHYSIC), level.maxVitality);
        showStock(energy, _role.getResNum(ResType::JINGLI), level.maxEnergy);
    }

    void showStock(MainMsgLine number, Amount held, Amount most) {
        text(line(number), "txtAmount").setString(fillText("$1/$2", held, most));
        // Holding more than the maximum counts as full too: 120/100 shows the full mark and hides
        // the countdown. Exactly one of the two is visible.
        widget(line(number), "txtFull").setVisible(held >= most);
        widget(line(number), "txtCountdown").setVisible(held < most);
    }

    void showRecovery(MainMsgLine number, std::int64_t nextAt, std::string hint) {
        const std::int64_t rest = nextAt - _role.getServerTime();
        // A time already past leaves the countdown blank instead of showing a negative one.
        text(line(number), "txtCountdown").setString(rest < 0 ? "" : countdownText(rest));
        text(line(number), "txtHint").setString(std::move(hint));
    }

    void showCountdowns() {
        for (const MainMsgLine number : {stamina, energy}) {
            const ResRecoverRow& rule = config<ResRecoverRow>().at(kLineGoods[number - 1]);
            // The interval is in minutes and the times are in seconds: a last recovery at 1000
            // with an interval of 6 gives 1000 + 360 = 1360, so at server time 1300 there are 60
            // seconds left. Without a recorded recovery the sum starts from 0, which lies far in
            // the past and leaves the countdown blank.
            showRecovery(number, _role.getLastRecoverTime(rule.id).value_or(0) + rule.intervalTime * kSecondsPerMinute,
                         fillText("(每$1分钟恢复$2点)", rule.intervalTime, rule.count));
        }
        const NumberModel& counters = model<NumberModel>();
        constexpr NumberType counter = NumberType::NUM_XJ_TS;
        showStock(exploration, counters.getCurCountByType(counter), counters.getMaxNumber(counter));
        const NumberRow* rule = config<NumberRow>().find(counter);
        // Tries without a rule, or with an empty one, keep their count but get no countdown or
        // hint.
        if (rule && !rule->intervalTimeSend.empty()) {
            const std::vector<std::int64_t>& grant = rule->intervalTimeSend;
            showRecovery(exploration, counters.getlastIntervalTimer(counter) + grant[0],
                         fillText("(每$1分钟恢复$2次)", grant[0] / kSecondsPerMinute, grant.size() > 1 ? grant[1] : 1));
        }
        // Each run arms the next one a second later, which keeps the countdowns moving between
        // events.
        timerAfter(1, "countdown", [this] { showCountdowns(); });
    }

    // Declared as a reference to the shared model, so each redraw reads the current values and the
    // card keeps no copy.
    RoleModel& _role = model<RoleModel>();

    Weak<HeadCell> _headView;
};

}  // namespace

VIEW_CLASS(pop_main_msg, PopMainMsg, {.desc = "角色信息", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
