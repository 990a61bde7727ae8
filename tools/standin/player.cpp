/*
 * Turns what features tell a role into numbered, framed packets in its mailbox, and keeps the
 * features' states of that role. The push variants meet in pushAbout, which asks the GameServer of
 * the current scope for the push's cause, so pushes and timers need the server's scope entered.
 * While no session has given the mailbox a token, a push leaves no trace there.
 */
#include "standin/player.h"

#include <algorithm>

#include "net/net_proto.h"
#include "platform/services.h"
#include "standin/game_server.h"
#include "standin/mailbox.h"

namespace cloudstep::standin {

Player::Player(std::string account, std::int64_t serverId, AccountMail& mail)
    : _account(std::move(account)), _serverId(serverId), _mailbox(std::make_unique<Mailbox>(mail)) {}

Player::~Player() = default;

bool Player::hearsPushes() const {
    return !_mailbox->token.empty();
}

void Player::pushRaw(const Message& message, std::string body) {
    pushAbout(message, {}, std::move(body), false);
}

void Player::pushLineRaw(const Message& message, std::string body, int channel) {
    if (hearsPushes()) pushAbout(message, {}, std::move(body), false, Line::Shared, {}, channel);
}

void Player::pushAbout(const Message& message, std::string_view about, std::string body, bool whole, Line line,
                       LineSender sender, int channel) {
    Mailbox& mailbox = *_mailbox;
    if (!hearsPushes()) return;
    // Done before the new push is kept, or it would be withdrawn with the old ones.
    if (whole) mailbox.withdrawUncarried(about);
    const Cause cause = service<GameServer>().causeOf(*this, line != Line::None);
    // Advanced once per push kept, as the record and the packet must carry the same number.
    mailbox.lastPushId = nextSerial(mailbox.lastPushId);
    mailbox.keepPush({.messageId = message.id,
                      .addressed = cause == Cause::Lines && line == Line::Addressed,
                      .channel = static_cast<std::uint8_t>(channel),
                      .serial = mailbox.lastPushId,
                      .packet = framePush(message.id, mailbox.lastPushId, body)},
                     cause, std::string(about), sender);
}

bool Player::afterTheSeed(void (*work)(Player&)) {
    if (!_afterTheSeed) return false;
    // Compared by function pointer, so asking twice for the same work runs it once.
    if (std::ranges::find(*_afterTheSeed, work) == _afterTheSeed->end()) _afterTheSeed->push_back(work);
    return true;
}

void Player::after(double seconds, std::function<void(Player&)> work) {
    // The timer holds a bare pointer to this role, which must still exist when it fires.
    service<GameServer>().timerAfter(seconds, [this, work] { work(*this); });
}

void* Player::stateOf(const std::type_info& type, void* (*make)(), void (*destroy)(void*)) const {
    // A first use inserts a null entry; if make() throws, it stays null and the next call tries
    // again.
    std::shared_ptr<void>& state = _states[type];
    if (!state) state.reset(make(), destroy);
    return state.get();
}

}  // namespace cloudstep::standin
