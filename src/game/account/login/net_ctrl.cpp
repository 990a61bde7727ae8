#include "game/account/login/net_ctrl.h"

#include <utility>

#include "game/base/enter_registry.h"
#include "game/base/windows/dialog_windows.h"
#include "net/net_mgr.h"
#include "net/net_msg.h"
#include "pb/auth.h"
#include "platform/clock.h"
#include "runtime/log.h"
#include "ui/app_base.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int MAX_TRY_CONNECT_TIMES = 2;
// After a longer silence the server has given the session up.
constexpr double AUTO_CONNECT_TIME = 300;
// The missing pushes after one push id are asked for again only after this wait, doubled at each asking.
constexpr double kFirstMissingPushWait = 3;
constexpr double kLongestMissingPushWait = 60;

}  // namespace

void NetCtrl::init() {
    NetMgr& mgr = service<NetMgr>();
    mgr.setUiBlockCall([](bool shown) { shown ? viewMgr().showRequest() : viewMgr().hideRequest(); });
    mgr.CONNECTED.subscribe(guard([this] { onConnected(); }));
    mgr.ANSWERED.subscribe(guard([this] { _reconnectCount = 0; }));
    mgr.CONNECT_FAILED.subscribe(guard([this] { onLost(NetStatus::connect_failed); }));
    mgr.DISCONNECT.subscribe(guard([this] { onLost(NetStatus::disconnect); }));
    mgr.HEART_TIMEOUT.subscribe(guard([this](double seconds) { onHeartTimeout(seconds); }));
    service<NetMsg>().PUSHID_ERR.subscribe(guard([this](int last, int shownBy) { fetchMissingPushes(last, shownBy); }));
}

void NetCtrl::connect(const std::string& host, int port, Callback<NetStatus> onStatus) {
    _host = host;
    _port = port;
    if (onStatus) _onStatus = std::move(onStatus);
    service<NetMgr>().connect(_host, _port);
}

void NetCtrl::reconnect() {
    ++_reconnectCount;
    disconnect();
    service<NetMgr>().connect(_host, _port);
}

void NetCtrl::disconnect() {
    service<NetMgr>().disconnect();
}

void NetCtrl::onAuthReconnectSuc() {
    _linkWentDown = true;
    service<NetMsg>().removeNoUseCacheMsg(M_Auth::heartbeat);
    service<NetMsg>().reSendAllMsg();
    fetchPushesLostWithTheLink();
}

// The reconnections are counted until the server answers, since a stopped one still takes connections.
void NetCtrl::onConnected() {
    _onStatus(_reconnectCount > 0 ? NetStatus::reconnected : NetStatus::connected);
}

void NetCtrl::onLost(NetStatus status) {
    if (_reconnectCount < MAX_TRY_CONNECT_TIMES) return reconnect();
    viewMgr().showUI(pop_reconnect, {.desc = "网络连接失败,请检查网络后重试",
                                     .btnStr = {"离 开", "重 试"},
                                     .cb1 = [] { app().reboot(); },
                                     .cb2 = guard([this] { reconnect(); }),
                                     .btnShowType = DialogButtons::Two});
    _onStatus(status);
}

// A silent link is lost as a closed one is; closing it keeps the spinner of its resends off the retry dialog.
void NetCtrl::onHeartTimeout(double silentSeconds) {
    if (silentSeconds < AUTO_CONNECT_TIME) {
        if (_reconnectCount >= MAX_TRY_CONNECT_TIMES) disconnect();
        return onLost(NetStatus::disconnect);
    }
    askForANewLogin();
}

void NetCtrl::askForANewLogin() {
    viewMgr().showUI(pop_reconnect, {.desc = "游戏已断开,请重新登录游戏。", .cb1 = [] { app().reboot(); }});
}

// The pushes that came while the asking was on its way were dropped, and a server that refuses to give them again has
// left the client's state behind its own for good: the player logs in anew, where every later push would be dropped as
// out of order without a word.
void NetCtrl::endTheSessionLost() {
    log4net.warn("the server refused the missing pushes after {}; the session is lost", _missingPushes.lastPushId);
    _sessionLost = true;
    cancelTimer("REQ_MISSING_PUSH");
    disconnect();
    askForANewLogin();
}

// A server that answers the asking and yet cannot fill the gap leaves the same gap each time, so the askings after one
// push id are spaced out instead of following each other as fast as the link goes. One that shows the same push out of
// turn again once the client has had all that its answer made it read again tells that there is more to read: that is
// asked for at once, and the spacing starts over.
void NetCtrl::fetchMissingPushes(int lastPushId, int shownBy) {
    if (_sessionLost) return;
    // An asking that waits is for the gap after the same push id; one after an older id is done with, as pushes came
    // in order since, and this gap is a new one.
    if (hasTimer("REQ_MISSING_PUSH")) {
        if (_missingPushes.lastPushId == lastPushId) return;
        cancelTimer("REQ_MISSING_PUSH");
    }
    if (_missingPushes.lastPushId != lastPushId) _missingPushes = {.lastPushId = lastPushId};
    const bool toldAgain =
        _missingPushes.answered && _missingPushes.shownBy == shownBy && service<NetMsg>().pendingCount() == 0;
    _missingPushes.shownBy = shownBy;
    if (toldAgain) _missingPushes.waitSeconds = 0;
    const double dueMs = _missingPushes.askedMs + _missingPushes.waitSeconds * 1000;
    const double waitSeconds = (dueMs - service<Clock>().nowMs()) / 1000;
    if (_missingPushes.waitSeconds == 0 || waitSeconds <= 0) return askForMissingPushes(lastPushId);
    log4net.warn("the pushes after {} were asked for lately; asking again in {:.1f} s", lastPushId, waitSeconds);
    timerAfter(waitSeconds, "REQ_MISSING_PUSH", [this, lastPushId] {
        // Pushes that came in order meanwhile have closed the gap.
        if (service<NetMsg>().lastPushId() == lastPushId) askForMissingPushes(lastPushId);
    });
}

// The server may have sent pushes on the old link after the last that came, and only a later push would show the gap,
// which a quiet channel may never bring: they are asked for at once, unless an asking is already on its way.
void NetCtrl::fetchPushesLostWithTheLink() {
    const NetMsg& msg = service<NetMsg>();
    if (_sessionLost || msg.pendingCount(M_Auth::reqMissingPush) > 0) return;
    // With no push yet there is none to ask after; what others sent meanwhile is read again all the same.
    if (!msg.lastPushId()) {
        _linkWentDown = false;
        return service<EnterRegistry>().runResumeHooks({.sharedLines = true});
    }
    const int lastPushId = *msg.lastPushId();
    cancelTimer("REQ_MISSING_PUSH");
    if (_missingPushes.lastPushId != lastPushId) _missingPushes = {.lastPushId = lastPushId};
    askForMissingPushes(lastPushId);
}

void NetCtrl::askForMissingPushes(int lastPushId) {
    _missingPushes.askedMs = service<Clock>().nowMs();
    _missingPushes.answered = false;
    const double waited = _missingPushes.waitSeconds;
    _missingPushes.waitSeconds = waited == 0 ? kFirstMissingPushWait : std::min(waited * 2, kLongestMissingPushWait);
    service<NetMsg>().setDealPushMsg(false);
    // What the server no longer kept of others' lines among them was passed over: the features read it again. Over a
    // link that stayed up nothing was lost but what the server let go and told of, the lines said to the player alone.
    const auto onGiven = [this, lastPushId] {
        if (_missingPushes.lastPushId == lastPushId) _missingPushes.answered = true;
        service<NetMsg>().setDealPushMsg(true);
        service<EnterRegistry>().runResumeHooks({.sharedLines = std::exchange(_linkWentDown, false)});
    };
    request(M_Auth::reqMissingPush, lastPushId, onGiven, [this] { endTheSessionLost(); });
}

}  // namespace cloudstep
