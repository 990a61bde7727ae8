// The sign-in popup of the main screen: today's or the coming reward, and the thirty days of the cycle.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/server_time.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::string_view kNewdayQiandaoFolder = "res/csbimages/activitynew/mrqd/";
constexpr size_t kStripMost = 6;
constexpr int kNewdayQiandaoSignEffect = 5399;
constexpr int kNewdayQiandaoTodayEffect = 5400;
constexpr int kDecorEffect = 5412;
constexpr int kNewdayQiandaoPortrait = 301207;

std::string pictureNewdayQiandao(std::string_view name) {
    return fmt::format("{}{}.png", kNewdayQiandaoFolder, name);
}

// Keeps the last computed view and configuration rows, so that the presses between two redraws
// work on what the window shows.
class PopNewdayQiandao : public View<> {
    void initWidget() override {
        // The negative order draws the effect behind the panel's other children.
        playEffect(kDecorEffect, {.parent = &widget("pnlDecor"), .loop = true}).setLocalZOrder(-1);
        image("imgPortrait").loadTexture(iconMgr::getPortraitIconPath(kNewdayQiandaoPortrait));
    }

    void initEventFunc() override {
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kNewSignInAct}));
        onClick("btnSign", [this] {
            // The lock is tried only when signing is possible, so a press without effect does not
            // use it up.
            if (_view.signable && _signLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = kNewSignInAct});
        });
        for (int day = 1; day <= kSignInCycle; ++day) {
            onClick(fmt::format("btnDay{}", day), [this, day] { openDay(day); });
        }
    }

    void redraw() override {
        // The view and the rows come first: `rewardsOf` and `drawCard` below read both of them.
        _view = signInView(model<ActivityModel>().getDailyDataById(kNewSignInAct), serverTime().getTime());
        _rows = signInRows(model<ActivityModel>().getActConfigById(kNewSignInAct));
        Button& sign = button("btnSign");
        sign.setTouchEnabled(_view.signable);
        sign.setGray(!_view.signable);
        image(sign, "imgSign").loadTexture(pictureNewdayQiandao(_view.signable ? "mrqd_0008" : "mrqd_0009"));
        // The effect is started the first time signing is possible; later redraws only show or
        // hide it.
        if (_view.signable && !_signEffect) {
            _signEffect = playEffect(kNewdayQiandaoSignEffect, {.parent = &sign, .loop = true});
            _signEffect->setLocalZOrder(-1);
        }
        if (_signEffect) _signEffect->setVisible(_view.signable);
        image("imgHeader").loadTexture(pictureNewdayQiandao(_view.signable ? "mrqd_0012" : "mrqd_0010"));
        GoodsAmounts strip = rewardsOf(_view.day);
        // The strip has room for six rewards, so a longer list loses its tail here; `openDay`
        // still shows all of them.
        if (strip.size() > kStripMost) strip.resize(kStripMost);
        child<RewardRow>("pnlStrip").setGoods(strip);
        for (int day = 1; day <= kSignInCycle; ++day) drawCard(day);
    }

    // Days count from 1 while the rows count from 0, so day 1 reads `_rows[0]`. A day outside the
    // configured rows gives an empty list.
    GoodsAmounts rewardsOf(int day) const {
        return day >= 1 && day <= std::ssize(_rows) ? signInRewards(_rows[day - 1], _view.rewardSet) : GoodsAmounts{};
    }

    void drawCard(int day) {
        Widget& card = widget(fmt::format("btnDay{}", day));
        // The length is checked first, as the configuration may have fewer rows than the cycle has
        // days.
        const bool gift = day <= std::ssize(_rows) && _rows[day - 1].has("giftmark");
        // Days up to the view's position count as signed: with a position of 4, cards 1 to 4 are
        // marked and card 5 is not.
        const bool signed_ = day <= _view.position;
        // Signed wins over gift, so a gift day changes to the signed picture once it has been
        // taken.
        image(card, "imgBase")
            .loadTexture(pictureNewdayQiandao(signed_ ? "mrqd_0004"
                                              : gift  ? "mrqd_0003"
                                                      : "mrqd_0002"));
        widget(card, "imgGift").setVisible(gift && !signed_);
        widget(card, "imgSigned").setVisible(signed_);
        Widget& today = widget(card, "imgToday");
        // Only the day that can be signed right now is highlighted; after signing no card is.
        today.setVisible(!signed_ && _view.signable && day == _view.day);
        // The child count tells whether the effect has been started on this card, so repeated
        // redraws do not pile up copies.
        if (today.isVisible() && today.getChildrenCount() == 0)
            playEffect(kNewdayQiandaoTodayEffect, {.parent = &today, .loop = true});
        text(card, "txtDay").setString(fmt::format("第{}天", day));
    }

    void openDay(int day) { viewMgr().showUI(pop_qiandao_goods, {.data = rewardsOf(day)}); }

    SignInView _view;
    std::vector<ActivityConfRow> _rows;
    Weak<Effect> _signEffect;
    // Keeps quick presses from sending the sign-in request again before the state has been
    // refreshed.
    PressLock _signLock{*this, "sign", 0.5};
};

// Shows the rewards of one day, which `openDay` hands over ready made.
class PopQiandaoGoods : public View<SignInGoodsArgs> {
    void initWidget() override { child<RewardRow>("pnlGoods").setGoods(args().data); }
    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_newday_qiandao, PopNewdayQiandao, {.desc = "签到", .wtype = VC::POPUP})
VIEW_CLASS(pop_qiandao_goods, PopQiandaoGoods, {.desc = "签到奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
