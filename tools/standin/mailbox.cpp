#include "standin/mailbox.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "net/net_proto.h"

namespace cloudstep::standin {
namespace {

size_t sizeOf(const std::vector<Outgoing>& answer) {
    return std::accumulate(answer.begin(), answer.end(), size_t{0},
                           [](size_t sum, const Outgoing& outgoing) { return sum + outgoing.packet.size(); });
}

size_t sizeOf(const std::deque<Outgoing>& queue) {
    return std::accumulate(queue.begin(), queue.end(), size_t{0},
                           [](size_t sum, const Outgoing& outgoing) { return sum + outgoing.packet.size(); });
}

void dropOldest(AccountMail& account, std::deque<Outgoing>& queue) {
    account.bytes -= queue.front().packet.size();
    queue.pop_front();
}

void dropOldest(AccountMail& account, std::deque<std::vector<Outgoing>>& answers) {
    account.answerBytes -= sizeOf(answers.front());
    answers.pop_front();
}

// Forgets the oldest pushes that the account's mailboxes hold until they are within their bound, though never the
// push being sent.
void keepPushesWithin(AccountMail& account) {
    while (account.bytes > Mailbox::keptBytesOfAccount) {
        std::uint64_t oldest = account.lastStamp;
        std::deque<Outgoing>* oldestQueue = nullptr;
        for (Mailbox* box : account.boxes) {
            for (std::deque<Outgoing>* queue : {&box->pushes, &box->unsent}) {
                if (queue->empty() || queue->front().stamp >= oldest) continue;
                oldest = queue->front().stamp;
                oldestQueue = queue;
            }
        }
        if (!oldestQueue) return;
        dropOldest(account, *oldestQueue);
    }
}

// And the oldest answers, though never that of the request being served.
void keepAnswersWithin(AccountMail& account) {
    while (account.answerBytes > Mailbox::keptBytesOfAccount) {
        std::uint64_t oldest = account.lastStamp;
        std::deque<std::vector<Outgoing>>* oldestAnswers = nullptr;
        for (Mailbox* box : account.boxes) {
            if (box->answers.empty() || box->answers.front().back().stamp >= oldest) continue;
            oldest = box->answers.front().back().stamp;
            oldestAnswers = &box->answers;
        }
        if (!oldestAnswers) return;
        dropOldest(account, *oldestAnswers);
    }
}

constexpr int kHalfRing = kLargestSerial / 2;

// The id that many after that one, round the ring.
int idAfter(int serial, int steps) {
    return (serial - 1 + steps % kLargestSerial + kLargestSerial) % kLargestSerial + 1;
}

// Forgets that many ids from that one on, round the ring, a word at a time: a client chooses how far its ids leap.
void forgetIds(std::vector<bool>& ids, int first, int count) {
    const int beforeTheEnd = std::min(count, kLargestSerial + 1 - first);
    std::fill(ids.begin() + first, ids.begin() + first + beforeTheEnd, false);
    std::fill(ids.begin() + 1, ids.begin() + 1 + (count - beforeTheEnd), false);
}

}  // namespace

bool HandledRequests::has(int serial) const {
    return !_ids.empty() && serial >= 1 && serial <= kLargestSerial && _ids[static_cast<size_t>(serial)];
}

void HandledRequests::add(int serial) {
    if (serial < 1 || serial > kLargestSerial) return;
    if (_ids.empty()) {
        _ids.assign(kLargestSerial + 1, false);
        _newest = serial;
    }
    const int ahead = (serial - _newest + kLargestSerial) % kLargestSerial;
    if (ahead > 0 && ahead <= kHalfRing) {
        // The ids that fall from the half behind into the half ahead, as the newest moves on.
        forgetIds(_ids, idAfter(_newest, kHalfRing + 1), ahead);
        _newest = serial;
    }
    _ids[static_cast<size_t>(serial)] = true;
}

void HandledRequests::clear() {
    _ids = {};
    _newest = 0;
}

void Mailbox::restart(std::string newToken) {
    account->bytes -= sizeOf(pushes) + sizeOf(unsent);
    for (const std::vector<Outgoing>& answer : answers) account->answerBytes -= sizeOf(answer);
    token = std::move(newToken);
    lastPushId = 0;
    pushes.clear();
    unsent.clear();
    answers.clear();
    handled.clear();
}

void Mailbox::keepPush(Outgoing push, size_t most) {
    push.stamp = ++account->lastStamp;
    account->bytes += 2 * push.packet.size();
    unsent.push_back(push);
    while (unsent.size() > most) dropOldest(*account, unsent);
    pushes.push_back(std::move(push));
    while (pushes.size() > most) dropOldest(*account, pushes);
    keepPushesWithin(*account);
}

void Mailbox::keepAnswer(int serial, std::vector<Outgoing> answer, size_t most) {
    handled.add(serial);
    answer.back().stamp = ++account->lastStamp;
    account->answerBytes += sizeOf(answer);
    answers.push_back(std::move(answer));
    while (answers.size() > most) dropOldest(*account, answers);
    keepAnswersWithin(*account);
}

std::deque<Outgoing> Mailbox::takeUnsent() {
    account->bytes -= sizeOf(unsent);
    return std::exchange(unsent, {});
}

void Mailbox::resendFrom(std::deque<Outgoing>::const_iterator first) {
    account->bytes -= sizeOf(unsent);
    unsent.assign(first, pushes.cend());
    account->bytes += sizeOf(unsent);
    keepPushesWithin(*account);
}

}  // namespace cloudstep::standin
