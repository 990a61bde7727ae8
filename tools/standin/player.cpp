#include "standin/player.h"

#include "net/net_proto.h"
#include "platform/services.h"
#include "standin/game_server.h"
#include "standin/mailbox.h"

namespace cloudstep::standin {

Player::Player(std::string account, std::int64_t serverId)
    : _account(std::move(account)), _serverId(serverId), _mailbox(std::make_unique<Mailbox>()) {}

Player::~Player() = default;

void Player::pushRaw(const Message& message, std::string body) {
    Mailbox& mailbox = *_mailbox;
    if (mailbox.token.empty()) return;
    mailbox.lastPushId = nextSerial(mailbox.lastPushId);
    const Outgoing push{message.id, mailbox.lastPushId, framePush(message.id, mailbox.lastPushId, body)};
    const size_t kept = service<GameServer>().keptFor(*this);
    mailbox.unsent.push_back(push);
    while (mailbox.unsent.size() > kept) mailbox.unsent.pop_front();
    mailbox.pushes.push_back(push);
    while (mailbox.pushes.size() > kept) mailbox.pushes.pop_front();
}

void Player::after(double seconds, std::function<void(Player&)> work) {
    service<GameServer>().timerAfter(seconds, [this, work] { work(*this); });
}

void* Player::stateOf(const std::type_info& type, void* (*make)(), void (*destroy)(void*)) {
    std::shared_ptr<void>& state = _states[type];
    if (!state) state.reset(make(), destroy);
    return state.get();
}

}  // namespace cloudstep::standin
