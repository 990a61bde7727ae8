/*
 * Counts references by hand for two shared records: the State behind an owner's tokens and the
 * Body behind copies of a callback. Retiring or renewing an owner marks its State dead, which
 * every token copied from it sees at once. The counts are plain integers, so no other thread may
 * touch them.
 */
#include "platform/lifetime.h"

#include "platform/fault.h"
#include "platform/type_name.h"

namespace cloudstep {

LifeToken::LifeToken(const LifeToken& other) : _state(other._state) {
    if (_state) ++_state->references;
}

LifeToken& LifeToken::operator=(const LifeToken& other) {
    LifeToken copy(other);
    std::swap(_state, copy._state);
    return *this;
}

LifeToken::~LifeToken() {
    if (_state && --_state->references == 0) delete _state;
}

Owner::~Owner() {
    retire();
}

void Owner::retire() {
    _retired = true;
    renew();
}

void Owner::renew() {
    // Tokens held elsewhere keep this State allocated, so they can still read that it is dead.
    if (_token._state) _token._state->alive = false;
    _token = LifeToken();
}

LifeToken Owner::token() const {
    // The State is made on first request. After retirement the token stays empty, which reads as
    // not alive.
    if (!_retired && !_token._state) _token._state = new LifeToken::State;
    return _token;
}

void failGone(const std::type_info& type) {
    fail("{} is used after it has gone", typeName(type));
}

struct CallbackBase::Body {
    int references;
    // Tells a callback made without an owner, which may run, from one whose owner has gone; the
    // token is not alive in either case.
    bool owned;
    LifeToken owner;
    void* function;
    AnyCall call;
    Destroy destroy;
};

CallbackBase::CallbackBase(const LifeToken* owner, void* function, AnyCall call, Destroy destroy)
    : _body(new Body{1, owner != nullptr, owner ? *owner : LifeToken(), function, call, destroy}) {}

CallbackBase::CallbackBase(const CallbackBase& other) : _body(other._body) {
    if (_body) ++_body->references;
}

CallbackBase::CallbackBase(CallbackBase&& other) noexcept : _body(std::exchange(other._body, nullptr)) {}

CallbackBase& CallbackBase::operator=(CallbackBase other) noexcept {
    std::swap(_body, other._body);
    return *this;
}

CallbackBase::~CallbackBase() {
    if (!_body || --_body->references > 0) return;
    _body->destroy(_body->function);
    delete _body;
}

CallbackBase::operator bool() const {
    return _body && (!_body->owned || _body->owner.alive());
}

void* CallbackBase::function() const {
    return _body->function;
}

CallbackBase::AnyCall CallbackBase::call() const {
    return _body->call;
}

}  // namespace cloudstep
