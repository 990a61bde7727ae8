// One account's role on one server of the stand-in. It outlives connections and logins.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "net/message.h"
#include "standin/mailbox.h"

namespace cloudstep::standin {

class Player {
public:
    // Its mailbox counts towards what the account's mailboxes keep together.
    Player(std::string account, std::int64_t serverId, AccountMail& mail);
    ~Player();

    const std::string& account() const { return _account; }
    std::int64_t serverId() const { return _serverId; }
    // 0 until the role is created.
    std::int64_t roleId() const { return _roleId; }
    // As chosen at creation: 1 male, 2 female.
    std::int64_t gender() const { return _gender; }
    std::int64_t createTime() const { return _createTime; }
    bool isVeteran() const { return _account.starts_with("veteran"); }

    // What the account service's server list says of the role; the role feature keeps it current.
    struct Summary {
        std::string nickname;
        std::int64_t level = 1;
        std::int64_t lastLoginTime = 0;
    };
    Summary summary;

    // A feature's own state of this role, made on first use.
    template <class State>
    State& state() {
        return *static_cast<State*>(stateOf(
            typeid(State), []() -> void* { return new State(); },
            [](void* state) { delete static_cast<State*>(state); }));
    }

    // What a handler that only reads sees of it, made on first use as well: a new state is no change.
    template <class State>
    const State& state() const {
        return *static_cast<const State*>(stateOf(
            typeid(State), []() -> void* { return new State(); },
            [](void* state) { delete static_cast<State*>(state); }));
    }

    // Whether a login has opened a session for his pushes: without one they go nowhere, so none is encoded.
    bool hearsPushes() const;

    // Pushes made by a handler go out before its reply.
    template <class Body>
    void push(Push<Body> message, const std::type_identity_t<Body>& body = {}) {
        if (hearsPushes()) pushRaw(message, encodeBody(body));
    }
    void pushRaw(const Message& message, std::string body);

    // A push that tells the whole present state of a thing that others change, as the posts of an alliance or the
    // members of a team, named by `about`: it takes the place of the pushes about that thing that have not gone out
    // yet, so that however often others change it, a player whose link is down is left one push about it waiting.
    template <class Body>
    void pushLatest(Push<Body> message, std::string_view about, const std::type_identity_t<Body>& body = {}) {
        if (hearsPushes()) pushAbout(message, about, encodeBody(body), true);
    }
    // A push that tells a change of such a thing: a later push of its whole state takes its place too.
    template <class Body>
    void pushChange(Push<Body> message, std::string_view about, const std::type_identity_t<Body>& body = {}) {
        if (hearsPushes()) pushAbout(message, about, encodeBody(body), false);
    }

    // A line of another player, which the receiver can read again where it is kept (a channel's history, the private
    // cache, a list of applications): it is lossy for him. Only the newest few of them wait for
    // him, counted over all senders together and each channel apart, for a link that is down or reads slower than
    // others write; so however many send to him, they never end his session, close his link or hold up his own pushes.
    template <class Body>
    void pushLine(Push<Body> message, const std::type_identity_t<Body>& body = {}) {
        if (hearsPushes()) pushAbout(message, {}, encodeBody(body), false, Line::Shared);
    }
    // The same of a body encoded once for all who hear it, a line of that chat channel, whose newest wait apart.
    void pushLineRaw(const Message& message, std::string body, int channel);
    // One addressed to him alone by the role `from`: a private line, an application to him, a letter. It is as lossy,
    // but the newest few of them wait apart from the shared channels' lines, which never push them out; and of those,
    // strangers' go before the lines of one whom he counts among his own (`kin`: a friend, or one he has written to),
    // each the lines of whoever has the most waiting first.
    template <class Body>
    void pushAddressedLine(Push<Body> message, const std::type_identity_t<Body>& body, std::int64_t from,
                           bool kin = false) {
        if (hearsPushes()) pushAbout(message, {}, encodeBody(body), false, Line::Addressed, {.from = from, .kin = kin});
    }

    // An invitation of the role `from` to him, to an alliance, a team, a treasure or to help: no list keeps those
    // that a player was sent, so none is lossy for him. It is owed him, the newest of each inviter and kind waiting in
    // place of an older one not carried yet, so that what waits for him is bounded by the number of those who may
    // invite him, however often they do.
    template <class Body>
    void pushInvitation(Push<Body> message, const std::type_identity_t<Body>& body, std::int64_t from) {
        if (!hearsPushes()) return;
        pushAbout(message, std::string(message.name) + " of " + std::to_string(from), encodeBody(body), true);
    }

    // Runs `work` when that much of the server's time has passed.
    void after(double seconds, std::function<void(Player&)> work);

    // While a seed of the role being made runs, work that sums up what the seed changes, as the lineup's attributes or
    // what the counters earn as they stand, waits for the seed's end and is done there once, where each change would do
    // it again: the seed's pushes go nowhere, and the next seed finds it done. Gives whether it waits; if not, do it at
    // once.
    bool afterTheSeed(void (*work)(Player&));

private:
    friend class GameServer;

    void* stateOf(const std::type_info& type, void* (*make)(), void (*destroy)(void*)) const;
    enum class Line { None, Shared, Addressed };
    // A push of the whole state takes the place of every one about the thing not carried yet.
    void pushAbout(const Message& message, std::string_view about, std::string body, bool whole, Line line = Line::None,
                   LineSender sender = {}, int channel = 0);

    std::string _account;
    std::int64_t _serverId;
    std::int64_t _roleId = 0;
    std::int64_t _gender = 0;
    std::int64_t _createTime = 0;
    mutable std::map<std::type_index, std::shared_ptr<void>> _states;
    std::unique_ptr<Mailbox> _mailbox;
    // What waits for the end of the seed that runs, null outside a seed.
    std::vector<void (*)(Player&)>* _afterTheSeed = nullptr;
};

}  // namespace cloudstep::standin
