#include "standin/mailbox.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <ranges>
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

void dropOldest(AccountMail& account, std::deque<std::vector<Outgoing>>& answers) {
    account.answerBytes -= sizeOf(answers.front());
    answers.pop_front();
}

size_t indexOf(Cause cause) {
    return static_cast<size_t>(cause);
}

bool beyondBounds(const AccountMail& account, size_t cause) {
    return account.pushCount[cause] > Mailbox::keptByAccount || account.pushBytes[cause] > Mailbox::keptBytesOfAccount;
}

void forgetOldest(Mailbox& box, size_t cause) {
    std::deque<Outgoing>& kept = box.pushes[cause].kept;
    box.account->pushBytes[cause] -= kept.front().packet.size();
    --box.account->pushCount[cause];
    box.forgottenUpTo = std::max(box.forgottenUpTo, kept.front().stamp);
    kept.pop_front();
}

// Forgets the oldest pushes of that cause that were sent, whichever of the account's mailboxes holds them, until they
// are within their bounds. A role away from the game, all of whose pushes of the cause are unsent, counts as old as
// the moment its link went down: its session ends, as it could no longer be given all that it missed. What a link is to
// carry stays: the link is closed if it falls too far behind.
void keepPushesWithin(AccountMail& account, size_t cause) {
    while (beyondBounds(account, cause)) {
        Mailbox* oldest = nullptr;
        std::uint64_t oldestStamp = 0;
        for (Mailbox* box : account.boxes) {
            const Mailbox::Pushes& pushes = box->pushes[cause];
            std::uint64_t stamp = 0;
            if (pushes.kept.size() > pushes.unsent) {
                stamp = pushes.kept.front().stamp;
            } else if (!pushes.kept.empty() && !box->linked) {
                stamp = box->awaySince;
            } else {
                continue;
            }
            if (oldest && stamp >= oldestStamp) continue;
            oldest = box;
            oldestStamp = stamp;
        }
        if (!oldest) return;
        if (oldest->pushes[cause].kept.size() > oldest->pushes[cause].unsent) {
            forgetOldest(*oldest, cause);
        } else {
            oldest->restart({});
        }
    }
}

// And those of the role's own mailbox, as one role never keeps more than a role's bound.
void keepPushesWithin(Mailbox& box, size_t cause) {
    Mailbox::Pushes& pushes = box.pushes[cause];
    while (pushes.kept.size() > Mailbox::kept) {
        if (pushes.kept.size() > pushes.unsent) {
            forgetOldest(box, cause);
        } else if (!box.linked) {
            box.restart({});
        } else {
            break;
        }
    }
    keepPushesWithin(*box.account, cause);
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
    pass(serial);
    _ids[static_cast<size_t>(serial)] = true;
}

void HandledRequests::pass(int serial) {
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
}

void HandledRequests::clear() {
    _ids = {};
    _newest = 0;
}

void Mailbox::restart(std::string newToken) {
    for (size_t cause = 0; cause < pushes.size(); ++cause) {
        account->pushBytes[cause] -= sizeOf(pushes[cause].kept);
        account->pushCount[cause] -= pushes[cause].kept.size();
        pushes[cause] = {};
    }
    for (const std::vector<Outgoing>& answer : answers) account->answerBytes -= sizeOf(answer);
    token = std::move(newToken);
    lastPushId = 0;
    forgottenUpTo = 0;
    carriedUpTo = 0;
    uncarriedAbout.clear();
    answers.clear();
    handled.clear();
}

void Mailbox::keepPush(Outgoing push, Cause cause, std::string about) {
    const size_t index = indexOf(cause);
    push.stamp = ++account->lastStamp;
    if (!about.empty()) uncarriedAbout.emplace(push.stamp, std::move(about));
    account->pushBytes[index] += push.packet.size();
    ++account->pushCount[index];
    pushes[index].kept.push_back(std::move(push));
    ++pushes[index].unsent;
    keepPushesWithin(*this, index);
}

void Mailbox::keepAnswer(int serial, std::vector<Outgoing> answer, size_t most) {
    handled.add(serial);
    answer.back().stamp = ++account->lastStamp;
    account->answerBytes += sizeOf(answer);
    answers.push_back(std::move(answer));
    while (answers.size() > most) dropOldest(*account, answers);
    keepAnswersWithin(*account);
}

void Mailbox::withdrawUncarried(std::string_view about, size_t keep) {
    if (about.empty()) return;
    const auto tells = [&](const Outgoing& push) {
        const auto found = uncarriedAbout.find(push.stamp);
        return found != uncarriedAbout.end() && found->second == about;
    };
    // The pushes never carried are the newest of each cause, and their ids follow one another.
    std::vector<Outgoing*> uncarried;
    for (Pushes& each : pushes) {
        for (auto push = each.kept.rbegin(); push != each.kept.rend() && push->stamp > carriedUpTo; ++push) {
            uncarried.push_back(&*push);
        }
    }
    std::vector<std::uint64_t> stamps;
    for (const Outgoing* push : uncarried) {
        if (tells(*push)) stamps.push_back(push->stamp);
    }
    if (stamps.size() <= keep) return;
    std::ranges::sort(uncarried, std::less{}, &Outgoing::stamp);
    // Those about it up to this stamp go: all but the newest `keep`.
    std::ranges::sort(stamps);
    const std::uint64_t upTo = stamps[stamps.size() - keep - 1];
    const auto withdrawn = [&](const Outgoing& push) {
        return push.stamp > carriedUpTo && push.stamp <= upTo && tells(push);
    };
    // The id before them: none, before the first push of a login.
    const int first = uncarried.front()->serial;
    lastPushId = first > 1 ? first - 1 : carriedUpTo > 0 ? kLargestSerial : 0;
    for (Outgoing* push : uncarried) {
        if (withdrawn(*push)) continue;
        push->serial = lastPushId = nextSerial(lastPushId);
        renumberPush(push->packet, push->serial);
    }
    for (size_t cause = 0; cause < pushes.size(); ++cause) {
        Pushes& each = pushes[cause];
        for (const Outgoing& push : each.kept) {
            if (!withdrawn(push)) continue;
            account->pushBytes[cause] -= push.packet.size();
            --account->pushCount[cause];
            --each.unsent;
        }
        std::erase_if(each.kept, withdrawn);
    }
    std::erase_if(uncarriedAbout, [&](const auto& entry) { return entry.first <= upTo && entry.second == about; });
}

bool Mailbox::hasUnsent() const {
    return std::ranges::any_of(pushes, [](const Pushes& each) { return each.unsent > 0; });
}

std::vector<Outgoing> Mailbox::takeUnsent() {
    const auto unsentOf = [](const Pushes& each) {
        return std::ranges::subrange(each.kept.end() - static_cast<std::ptrdiff_t>(each.unsent), each.kept.end());
    };
    std::vector<Outgoing> unsent;
    std::ranges::merge(unsentOf(pushes[0]), unsentOf(pushes[1]), std::back_inserter(unsent), std::less{},
                       &Outgoing::stamp, &Outgoing::stamp);
    if (!unsent.empty()) carriedUpTo = std::max(carriedUpTo, unsent.back().stamp);
    uncarriedAbout.erase(uncarriedAbout.begin(), uncarriedAbout.upper_bound(carriedUpTo));
    for (size_t cause = 0; cause < pushes.size(); ++cause) {
        pushes[cause].unsent = 0;
        keepPushesWithin(*this, cause);
    }
    return unsent;
}

bool Mailbox::resendFrom(int serial) {
    const Outgoing* first = nullptr;
    for (const Pushes& each : pushes) {
        const auto found = std::ranges::find(each.kept, serial, &Outgoing::serial);
        if (found != each.kept.end()) first = &*found;
    }
    if (!first || first->stamp <= forgottenUpTo) return false;
    const std::uint64_t from = first->stamp;
    for (Pushes& each : pushes) {
        each.unsent = static_cast<size_t>(
            std::ranges::count_if(each.kept, [from](const Outgoing& push) { return push.stamp >= from; }));
    }
    return true;
}

const Outgoing* Mailbox::newestPush() const {
    const Outgoing* newest = nullptr;
    for (const Pushes& each : pushes) {
        if (!each.kept.empty() && (!newest || each.kept.back().stamp > newest->stamp)) newest = &each.kept.back();
    }
    return newest;
}

const Outgoing* Mailbox::oldestPush() const {
    const Outgoing* oldest = nullptr;
    for (const Pushes& each : pushes) {
        if (!each.kept.empty() && (!oldest || each.kept.front().stamp < oldest->stamp)) oldest = &each.kept.front();
    }
    return oldest;
}

void Mailbox::setLinked(bool carried) {
    if (linked && !carried) awaySince = ++account->lastStamp;
    linked = carried;
    // What it held for the link may now go, if it is beyond the bounds.
    for (size_t cause = 0; cause < pushes.size(); ++cause) keepPushesWithin(*this, cause);
}

}  // namespace cloudstep::standin
