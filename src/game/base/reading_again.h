// One reading again at a time of a list where others' lines are kept.
#pragma once

#include <functional>
#include <utility>

#include "net/message.h"
#include "net/session.h"

namespace cloudstep {

// A list read again once pushes were missed is read once at a time. Asked for again while its reading is on its way,
// it is read once more when that is answered, however often it was asked meanwhile, since lines let go meanwhile may
// be newer than what the server read for it.
class ReadingAgain {
public:
    explicit ReadingAgain(const Message& message) : _message(message) {}

    // Calls `send` unless a reading is on its way. Its reply and its refusal call answered().
    void ask(std::function<void()> send) {
        if (onItsWay()) {
            _again = std::move(send);
            return;
        }
        _asked = true;
        send();
    }
    void answered() {
        _asked = false;
        if (std::function<void()> again = std::exchange(_again, {})) ask(std::move(again));
    }

private:
    // A new session drops what was pending with its answers.
    bool onItsWay() const { return _asked && session().pendingCount(_message) > 0; }

    Message _message;
    bool _asked = false;
    std::function<void()> _again;
};

}  // namespace cloudstep
