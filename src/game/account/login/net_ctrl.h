// The connection policy: what happens when the link to the game server comes up, fails, drops or falls silent, and
// when the order of its pushes breaks. The layers below only report.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"

namespace cloudstep {

// The last two come once the silent reconnects are spent and the retry dialog is up.
enum class NetStatus { connected, reconnected, connect_failed, disconnect };

class NetCtrl : public CtrlBase {
public:
    void init();

    // Without a callback the one before stays.
    void connect(const std::string& host, int port, Callback<NetStatus> onStatus = {});
    void reconnect();
    void disconnect();
    // The server has accepted the reconnected session, so whatever is pending goes out again, and the pushes that the
    // old link may have lost are asked for.
    void onAuthReconnectSuc();

private:
    void onConnected();
    void onLost(NetStatus status);
    void onHeartTimeout(double silentSeconds);
    void askForANewLogin();
    void endTheSessionLost();
    void fetchMissingPushes(int lastPushId, int shownBy);
    void fetchPushesLostWithTheLink();
    void askForMissingPushes(int lastPushId);

    // The last push id that the missing pushes were asked after, when, and how long to wait before asking again; the
    // id of the push out of turn that showed the gap last, and whether the last asking was answered.
    struct MissingPushes {
        int lastPushId = -1;
        double askedMs = 0;
        double waitSeconds = 0;
        int shownBy = -1;
        bool answered = false;
    };

    std::string _host;
    int _port = 0;
    Callback<NetStatus> _onStatus;
    int _reconnectCount = 0;
    MissingPushes _missingPushes;
    // The server would not give the pushes that the client missed, so nothing more is asked until the new login.
    bool _sessionLost = false;
    // The link went down since the missing pushes were last given: others' lines of every kind may have been let go.
    bool _linkWentDown = false;
};

}  // namespace cloudstep
