// The login screen: the account, the chosen server and the way into the game.
#include "engine/scene/action.h"
#include "engine/scene/stage.h"
#include "engine/widgets/edit_box.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/login_windows.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/account/login/sdk/sdk.h"
#include "game/account/login/update/update_mgr.h"
#include "game/base/game_flow.h"
#include "game/base/guide.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/prologue_windows.h"
#include "platform/accelerometer.h"
#include "platform/keyring.h"
#include "platform/settings_store.h"
#include "platform/utf8.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/app_base.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSkyEffect = 5993;
constexpr int kMovieEffect = 5999;
constexpr int kMistEffect = 160101;
constexpr float kWidestDrift = 50;

std::string lowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

// Empty when the form can be sent.
std::string_view complaintAbout(const std::string& account, const std::string& password) {
    if (account.empty() && password.empty()) return "密码错误";
    if (password.empty()) return "密码不可为空";
    if (account.empty()) return "账号不可为空";
    return utf8::isValid(account) ? "" : "命名不合法请重新输入";
}

class ViewLogin : public View<> {
    void initWidget() override {
        const std::string account = settingsStore().getString("account");
        if (!account.empty()) {
            child<EditBox>("editAccount").setText(account);
            child<EditBox>("editPassword").setText(service<Keyring>().password(account));
        }
        widget("sdkview").setVisible(globalSettings().USE_SDK);
        widget("imgLogin").setVisible(!globalSettings().USE_SDK);
        buildMovieLayer();
    }

    void initEventFunc() override {
        onClick("btnAccessGame", [this] { logIn(); });
        onClick("btnAccessServe", [this] { whenUpToDate(guard([this] { enter(); })); });
        onClick("btnSwitchover", [] { viewMgr().showUI(pop_server); });
        onClick("btnNotice", [] { viewMgr().showUI(sys_notice); });
        onClick("btnSwitchAccount", [] { ctrl<LoginCtrl>().switchAccount(); });
        if (globalSettings().USE_SDK) {
            onClick("sdkview", [this] { whenUpToDate([] { sdk().login(); }); });
            onClick("imgBg", [] { sdk().login(); });
        }

        refreshOn(_login.EVENT_UPDATE_VERSION);
        addModelEvent(_login.EVENT_AUTH, [this] { showServer(); });
        addModelEvent(_login.EVENT_UPDATE_SERVER, [this] { showServer(); });
        addModelEvent(_login.EVENT_SDK_LOGIN_SUCCESS, [this] { showLoggedIn(); });
        addModelEvent(_login.EVENT_CREATE_NEW_ROLE, [this] { playMovie(); });
        addModelEvent(_login.EVENT_ENTER_GAME, [this](bool suc) {
            if (!suc) showWaiting(false);
        });
    }

    void onEnter() override {
        showServer();
        viewMgr().showUI(sys_notice);
    }

    void redraw() override {
        text("txtVersion").setString(globalSettings().SHOW_VERSION ? "v" + updateMgr().getVersionName() : "");
    }

    void whenUpToDate(Callback<> proceed) {
        updateMgr().checkVersion(guard([proceed](bool upToDate) {
            if (upToDate) return proceed();
            viewMgr().showUI(pop_one_btn, {.desc = "发现新版本,需要重新登录",
                                           .btnStr = {"确 定"},
                                           .cb1 = [] { app().reboot(); },
                                           .textWidth = 0});
        }));
    }

    void logIn() {
        const std::string account = lowerCase(child<EditBox>("editAccount").getText());
        const std::string password = lowerCase(child<EditBox>("editPassword").getText());
        if (const std::string_view complaint = complaintAbout(account, password); !complaint.empty()) {
            return viewMgr().showTip(complaint);
        }
        settingsStore().setString("account", account);
        service<Keyring>().keepPassword(account, password);
        whenUpToDate(guard([account, password] { ctrl<LoginCtrl>().authLogin(account, password); }));
    }

    void showLoggedIn() {
        // 进入游戏 takes the place of the form, and the second tap of a double tap on 登录 is not for it.
        if (widget("imgLogin").isVisible()) stage().quietAfterLastTap(Widget::MIN_TOUCH_DIFF_TIME);
        widget("imgLogin").setVisible(false);
        widget("sdkview").setVisible(false);
        widget("btnSwitchover").setVisible(true);
    }

    void showServer() {
        if (!_login.hasServers()) return;
        showLoggedIn();
        widget("pnlEnter").setVisible(true);
        app().setIosVerifyFlag(_login.getAuthInfo()->res_flag == 1);
        gameFlow().setFuncFlagData(_login.getAuthInfo()->res_flag2);

        const ServerEntry& server = _login.getServerInfo();
        text("txtAreaName").setString(server.name);
        text("txtAreaSer").setString(server.numberText());
        image("imgState").loadTexture(RES_PATH_STATUS(server.status));

        const auto [featured, coming] = _login.getFeaturedServer();
        widget("pnl_cs").setVisible(featured != nullptr);
        widget("txtOpenFlag").setVisible(featured && !coming && featured->sid == server.sid);
        if (!featured) return;
        text("lbl_csSer").setString(featured->numberText());
        text("lbl_csName").setString(featured->name);
        image("imgOpenFlag")
            .loadTexture(fillText("res/csbimages/login/$1.png", coming ? "denglu_0026" : "denglu_0030"));
    }

    void enter() {
        // The version check takes a moment, in which the button may have been tapped again.
        if (widget("pnlLoginAnim").isVisible()) return;
        showWaiting(true);
        playAnimation("animTxtJump", true);
        ctrl<LoginCtrl>().connectServer();
    }

    void showWaiting(bool waiting) {
        widget("pnlLoginAnim").setVisible(waiting);
        widget("btnAccessServe").setVisible(!waiting);
        widget("btnSwitchover").setTouchEnabled(!waiting);
    }

    Effect& addToMovie(int effectId, int zOrder, Callback<> onEnd = {}) {
        Widget& layer = widget("pnlMovie");
        Effect& effect = layer.add<Effect>(effectId, false, std::move(onEnd));
        effect.setPosition(layer.getLocalBox().center());
        effect.setLocalZOrder(zOrder);
        return effect;
    }

    void buildMovieLayer() {
        _sky = addToMovie(kSkyEffect, 1);
        _mist = addToMovie(kMistEffect, 3);
        _sky->play("effect_1", true);
        _mist->play("effect_1", true);
        service<Accelerometer>().listen(guard([this](double x, double y) {
            drift(*_sky, Vec2(x, y) * 2);
            drift(*_mist, Vec2(x, y) * 5);
        }));
    }

    void drift(Node& effect, Vec2 by) {
        const Vec2 centre = widget("pnlMovie").getLocalBox().center();
        const Vec2 offset = effect.getPosition() + by - centre;
        effect.setPosition(centre + Vec2(std::clamp(offset.x, -kWidestDrift, kWidestDrift),
                                         std::clamp(offset.y, -kWidestDrift, kWidestDrift)));
    }

    void playMovie() {
        widget("pnlMain").setVisible(false);
        widget("imgBg").setVisible(false);
        widget("pnlMovie").setVisible(true);
        _sky->setPosition(widget("pnlMovie").getLocalBox().center());
        _mist->setPosition(_sky->getPosition());
        Effect& movie = addToMovie(kMovieEffect, 2, guard([this] { endMovie(false); }));
        movie.setVisible(false);

        widget("txtSkip").setVisible(device().isPC() || variables().getSysVar("HAS_SEE_MOVIE").asBool(false));
        onClick("txtSkip", [this] {
            audio().stopMusic();
            endMovie(true);
        });
        timerAfter(0.2, [this, &movie] {
            audio().playMusic(kOpeningMusic, false);
            movie.setVisible(true);
            movie.play("effect");
            _sky->play("effect_2");
            _mist->play("effect_2");
        });
    }

    void endMovie(bool skipped) {
        variables().setSysVar("HAS_SEE_MOVIE", true);
        guide().xuzhangRecord(skipped);
        close();
        viewMgr().showUI(sys_xuzhang_pre);
    }

    LoginModel& _login = model<LoginModel>();
    Weak<Effect> _sky;
    Weak<Effect> _mist;
};

}  // namespace

VIEW_CLASS(sys_login, ViewLogin, {.desc = "登录界面", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
