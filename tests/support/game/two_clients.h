// Two clients on one machine and one stand-in: the one that the test plays by taps, and a peer driven by its
// controllers in a scope of its own, a frame for each of the first one's frames.
//
//     TwoClients game;
//     game.enter("veteran");
//     game.startPeer("veteran2");
//     game.onPeer([] { ctrl<FriendCtrl>().applicationFriend(roleId); });   // the peer's code runs in its own scope
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/client.h"
#include "game/account/login/login_ctrl.h"
#include "net/session.h"
#include "standin/features/guild.h"
#include "standin/features/role.h"
#include "support/game/game.h"

namespace cloudstep {

class TwoClients : public Game {
public:
    ~TwoClients() override {
        if (!_peer) return;
        const Services::Use inside(*_peerApp);
        _peer.reset();
    }

    template <class Work>
    decltype(auto) onPeer(Work work) {
        const Services::Use inside(*_peerApp);
        return work();
    }

    void startPeer(const std::string& account) {
        {
            const Services::Use inside(_peerScope);
            _peer = std::make_unique<Client>();
            // The application object's scope, which it made current.
            _peerApp = &Services::current();
        }
        ASSERT_TRUE(waitUntil([this] { return onPeer([] { return viewMgr().findShowUI("sys_login") != nullptr; }); }));
        onPeer([&] {
            viewMgr().closePopView();
            ctrl<LoginCtrl>().authLogin(account, "secret");
        });
        // The account service has answered once the way into the server is offered.
        ASSERT_TRUE(waitUntil([this] { return onPeer([this] { return isShown("sys_login/btnAccessServe"); }); }, 30));
        onPeer([] { ctrl<LoginCtrl>().connectServer(); });
        ASSERT_TRUE(waitUntil(
            [this] { return onPeer([] { return viewMgr().getEnterGameTag() && session().pendingCount() == 0; }); },
            30));
    }

    // Makes the role of `account` one that never set a name and a member of the alliance of `player`, before its
    // client starts.
    standin::Player& namelessMember(const std::string& account, standin::Player& player) {
        standin::Player& member = server().player(account);
        server().run([&] {
            standin::changeRole(member, {.nickname = "", .changeNameCount = 0});
            if (standin::allianceOfRole(member.roleId()) == 0)
                standin::joinAlliance(member, standin::allianceIdOf(player));
        });
        return member;
    }

    // Closes the peer's client, as its player does.
    void stopPeer() {
        if (!_peer) return;
        const Services::Use inside(*_peerApp);
        _peer.reset();
    }

protected:
    void stepClient() override {
        Game::stepClient();
        if (!_peer) return;
        // Each client's calls are answered apart, so that neither's reach the stand-in among the other's.
        finishHttp();
        const Services::Use inside(*_peerApp);
        _peer->step(kFrameSeconds);
        // The peer's logins pass through other threads too, which the shared virtual clock must not outrun.
        finishHttp();
    }

private:
    Services _peerScope{&machine()};
    std::unique_ptr<Client> _peer;
    Services* _peerApp = nullptr;
};

}  // namespace cloudstep
