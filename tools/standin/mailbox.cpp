#include "standin/mailbox.h"

#include <numeric>
#include <utility>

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
    account.bytes -= sizeOf(answers.front());
    answers.pop_front();
}

// Forgets the oldest that the account's mailboxes hold until they are within their bound, though never what came
// last: the answer of a request being served or the push being sent.
void keepWithin(AccountMail& account) {
    while (account.bytes > Mailbox::keptBytesOfAccount) {
        std::uint64_t oldest = account.lastStamp;
        std::deque<Outgoing>* oldestQueue = nullptr;
        std::deque<std::vector<Outgoing>>* oldestAnswers = nullptr;
        for (Mailbox* box : account.boxes) {
            for (std::deque<Outgoing>* queue : {&box->pushes, &box->unsent}) {
                if (queue->empty() || queue->front().stamp >= oldest) continue;
                oldest = queue->front().stamp;
                oldestQueue = queue;
                oldestAnswers = nullptr;
            }
            if (!box->answers.empty() && box->answers.front().back().stamp < oldest) {
                oldest = box->answers.front().back().stamp;
                oldestQueue = nullptr;
                oldestAnswers = &box->answers;
            }
        }
        if (oldestQueue) {
            dropOldest(account, *oldestQueue);
        } else if (oldestAnswers) {
            dropOldest(account, *oldestAnswers);
        } else {
            return;
        }
    }
}

}  // namespace

void Mailbox::restart(std::string newToken) {
    account->bytes -= sizeOf(pushes) + sizeOf(unsent);
    for (const std::vector<Outgoing>& answer : answers) account->bytes -= sizeOf(answer);
    token = std::move(newToken);
    lastPushId = 0;
    pushes.clear();
    unsent.clear();
    answers.clear();
}

void Mailbox::keepPush(Outgoing push, size_t most) {
    push.stamp = ++account->lastStamp;
    account->bytes += 2 * push.packet.size();
    unsent.push_back(push);
    while (unsent.size() > most) dropOldest(*account, unsent);
    pushes.push_back(std::move(push));
    while (pushes.size() > most) dropOldest(*account, pushes);
    keepWithin(*account);
}

void Mailbox::keepAnswer(std::vector<Outgoing> answer, size_t most) {
    answer.back().stamp = ++account->lastStamp;
    account->bytes += sizeOf(answer);
    answers.push_back(std::move(answer));
    while (answers.size() > most) dropOldest(*account, answers);
    keepWithin(*account);
}

std::deque<Outgoing> Mailbox::takeUnsent() {
    account->bytes -= sizeOf(unsent);
    return std::exchange(unsent, {});
}

void Mailbox::resendFrom(std::deque<Outgoing>::const_iterator first) {
    account->bytes -= sizeOf(unsent);
    unsent.assign(first, pushes.cend());
    account->bytes += sizeOf(unsent);
    keepWithin(*account);
}

}  // namespace cloudstep::standin
