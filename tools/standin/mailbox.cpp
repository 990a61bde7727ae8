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

size_t sizeOf(const KeptPushes& queue) {
    return std::accumulate(queue.begin(), queue.end(), size_t{0},
                           [](size_t sum, const Outgoing& outgoing) { return sum + outgoing.packet.size(); });
}

void dropOldest(AccountMail& account, std::deque<std::vector<Outgoing>>& answers) {
    account.answerBytes -= sizeOf(answers.front());
    answers.pop_front();
}

size_t indexOfMailbox(Cause cause) {
    return static_cast<size_t>(cause);
}

constexpr int kHalfRing = kLargestSerial / 2;

bool beyondBounds(const AccountMail& account, size_t cause) {
    return account.pushCount[cause] > Mailbox::keptByAccount || account.pushBytes[cause] > Mailbox::keptBytesOfAccount;
}

constexpr size_t kMailboxLines = static_cast<size_t>(Cause::Lines);

// The place of what is kept beside a line addressed to the role alone, or where it would go.
size_t addressedAt(const Mailbox& box, std::uint64_t stamp) {
    return static_cast<size_t>(std::ranges::lower_bound(box.addressed, stamp, {}, &Mailbox::AddressedLine::stamp) -
                               box.addressed.begin());
}

const Mailbox::AddressedLine& addressedOf(const Mailbox& box, const Outgoing& line) {
    return box.addressed[addressedAt(box, line.stamp)];
}

// What was kept beside a line that goes.
void forgetAddressed(Mailbox& box, const Outgoing& line) {
    if (!line.addressed) return;
    const size_t at = addressedAt(box, line.stamp);
    if (at < box.addressed.size() && box.addressed[at].stamp == line.stamp) {
        box.addressed.erase(box.addressed.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void forgetOldest(Mailbox& box, size_t cause) {
    KeptPushes& kept = box.pushes[cause].kept;
    forgetAddressed(box, kept.front());
    box.account->pushBytes[cause] -= kept.front().packet.size();
    --box.account->pushCount[cause];
    if (cause != kMailboxLines) box.forgottenOrder = std::max(box.forgottenOrder, kept.front().order);
    kept.pop_front();
}

// The id that many after that one, round the ring: steps may be negative.
int idAfter(int serial, std::int64_t steps) {
    const std::int64_t ring = kLargestSerial;
    return static_cast<int>(((serial - 1 + steps % ring) % ring + ring) % ring) + 1;
}

using Kept = KeptPushes;

Kept::iterator unsentFrom(Mailbox::Pushes& pushes) {
    return pushes.kept.end() - static_cast<std::ptrdiff_t>(pushes.unsent);
}

// The pushes of every cause between those places, in the order they were made: each cause's are in that order
// already, so they are merged.
std::vector<Outgoing*> inOrder(std::array<Kept::iterator, kCauses> from,
                               const std::array<Kept::iterator, kCauses>& to) {
    size_t count = 0;
    for (size_t cause = 0; cause < kCauses; ++cause) count += static_cast<size_t>(to[cause] - from[cause]);
    std::vector<Outgoing*> merged;
    merged.reserve(count);
    while (merged.size() < count) {
        size_t next = kCauses;
        for (size_t cause = 0; cause < kCauses; ++cause) {
            if (from[cause] != to[cause] && (next == kCauses || from[cause]->stamp < from[next]->stamp)) next = cause;
        }
        merged.push_back(&*from[next]++);
    }
    return merged;
}

std::array<Kept::iterator, kCauses> endsOf(Mailbox& box) {
    std::array<Kept::iterator, kCauses> ends;
    for (size_t cause = 0; cause < kCauses; ++cause) ends[cause] = box.pushes[cause].kept.end();
    return ends;
}

// The pushes never carried, of every cause, in the order they were made: the newest of each cause, whose ids follow
// one another.
std::vector<Outgoing*> uncarriedOf(Mailbox& box) {
    std::array<Kept::iterator, kCauses> from;
    for (size_t cause = 0; cause < kCauses; ++cause) from[cause] = box.pushes[cause].kept.uncarried();
    return inOrder(from, endsOf(box));
}

size_t uncarriedCount(Mailbox& box) {
    size_t count = 0;
    for (Mailbox::Pushes& each : box.pushes) {
        count += static_cast<size_t>(each.kept.end() - each.kept.uncarried());
    }
    return count;
}

// Gives the pushes, in that order, the ids and places that follow one another from those of the first.
void numberInTurn(const std::vector<Outgoing*>& pushes, int firstId, std::uint64_t firstOrder) {
    for (size_t n = 0; n < pushes.size(); ++n) {
        Outgoing& push = *pushes[n];
        if (push.order == firstOrder + n) continue;
        push.order = firstOrder + n;
        push.serial = idAfter(firstId, static_cast<std::int64_t>(n));
        renumberPush(push.packet, push.serial);
    }
}

// Gives the pushes never carried the numbers that they are to bear since some of them were taken back.
void numberUncarried(Mailbox& box) {
    if (!box.numberedFrom) return;
    numberInTurn(uncarriedOf(box), box.numberedFrom->serial, box.numberedFrom->order);
    box.numberedFrom.reset();
}

// The numbers that the first push never carried bears, or is to bear: none where a link was handed all.
std::optional<Mailbox::Numbers> firstUncarriedNumbers(Mailbox& box) {
    if (box.numberedFrom) return box.numberedFrom;
    const Outgoing* first = nullptr;
    for (Mailbox::Pushes& each : box.pushes) {
        const auto from = each.kept.uncarried();
        if (from != each.kept.end() && (!first || from->stamp < first->stamp)) first = &*from;
    }
    if (!first) return std::nullopt;
    return Mailbox::Numbers{.serial = first->serial, .order = first->order};
}

// The answers kept for requests sent again hold their pushes under the ids that those pushes now bear, as they were
// numbered again to be sent again: a client takes a push whose id follows its last as new.
void renumberAnswers(Mailbox& box, const std::vector<Outgoing*>& pushes) {
    std::map<std::uint64_t, const Outgoing*> byStamp;
    for (const Outgoing* push : pushes) byStamp.emplace(push->stamp, push);
    for (std::vector<Outgoing>& answer : box.answers) {
        // The last is the reply, which keeps the request's id.
        for (size_t n = 0; n + 1 < answer.size(); ++n) {
            const auto found = byStamp.find(answer[n].stamp);
            if (found == byStamp.end() || answer[n].serial == found->second->serial) continue;
            answer[n].serial = found->second->serial;
            answer[n].order = found->second->order;
            renumberPush(answer[n].packet, answer[n].serial);
        }
    }
}

// Counts that line of others' among those that wait, or no longer.
void countWaiting(Mailbox& box, const Outgoing& line, bool waits) {
    for (Mailbox::Waiting* waiting :
         {&box.linesWaiting[line.addressed], line.addressed ? nullptr : &box.channelsWaiting[line.channel]}) {
        if (!waiting) continue;
        waiting->count = waits ? waiting->count + 1 : waiting->count - 1;
        waiting->bytes = waits ? waiting->bytes + line.packet.size() : waiting->bytes - line.packet.size();
    }
}

// What the mailbox counts of a push never carried that is taken back.
void forgetWithdrawn(Mailbox& box, size_t cause, const Outgoing& push) {
    box.account->pushBytes[cause] -= push.packet.size();
    --box.account->pushCount[cause];
    --box.pushes[cause].unsent;
    if (cause == kMailboxLines) countWaiting(box, push, false);
    forgetAddressed(box, push);
}

// Those made after the pushes taken back take their ids in turn from the first never carried, so that the client never
// misses an id. They are given them when they are next read (see `Mailbox::numberedFrom`).
void numberAfterWithdrawal(Mailbox& box, const Mailbox::Numbers& first) {
    // The id before them: none, before the first push of a login.
    const size_t left = uncarriedCount(box);
    box.lastOrder = first.order - 1 + left;
    box.lastPushId = left == 0 ? (first.serial > 1  ? first.serial - 1
                                  : first.order > 1 ? kLargestSerial
                                                    : 0)
                               : idAfter(first.serial, static_cast<std::int64_t>(left) - 1);
    if (left == 0) {
        box.numberedFrom.reset();
    } else {
        box.numberedFrom = first;
    }
}

// Takes back the pushes never carried that `withdrawn` names.
template <class Withdrawn>
void withdrawIf(Mailbox& box, const Withdrawn& withdrawn) {
    const std::optional<Mailbox::Numbers> first = firstUncarriedNumbers(box);
    if (!first) return;
    size_t gone = 0;
    for (size_t cause = 0; cause < kCauses; ++cause) {
        Kept& kept = box.pushes[cause].kept;
        const auto from = kept.uncarried();
        for (auto push = from; push != kept.end(); ++push) {
            if (!withdrawn(*push)) continue;
            ++gone;
            forgetWithdrawn(box, cause, *push);
        }
        kept.eraseFrom(std::remove_if(from, kept.end(), [&](const Outgoing& push) { return withdrawn(push); }));
    }
    if (gone > 0) numberAfterWithdrawal(box, *first);
}

// Takes back the lines never carried that bear those stamps, in order: where it is one, as when a line that comes takes
// the place of the oldest waiting, it is found and taken out alone.
void withdrawLines(Mailbox& box, const std::vector<std::uint64_t>& stamps) {
    if (stamps.size() > 1) {
        return withdrawIf(box, [&](const Outgoing& push) { return std::ranges::binary_search(stamps, push.stamp); });
    }
    const std::optional<Mailbox::Numbers> first = firstUncarriedNumbers(box);
    Kept& lines = box.pushes[kMailboxLines].kept;
    const auto line = std::lower_bound(lines.uncarried(), lines.end(), stamps.front(),
                                       [](const Outgoing& push, std::uint64_t stamp) { return push.stamp < stamp; });
    forgetWithdrawn(box, kMailboxLines, *line);
    lines.erase(line);
    numberAfterWithdrawal(box, *first);
}

// Others' lines never carried, of the shared channels or addressed to the role alone, the oldest first.
std::vector<const Outgoing*> waitingLinesOf(Mailbox& box, bool addressed) {
    std::vector<const Outgoing*> waiting;
    Kept& kept = box.pushes[kMailboxLines].kept;
    for (auto push = kept.uncarried(); push != kept.end(); ++push) {
        if (push->addressed == addressed) waiting.push_back(&*push);
    }
    return waiting;
}

// Of the lines addressed to the role, those that go to leave the rest within their bounds: one at a time the oldest of
// whoever has the most waiting, strangers before those whom the role counts among its own, so that however fast one
// writes, or however many write, another's line stays, and a friend's.
std::vector<std::uint64_t> addressedToLetGo(const Mailbox& box, const std::vector<const Outgoing*>& waiting,
                                            size_t most, size_t mostBytes) {
    std::map<std::pair<bool, std::int64_t>, std::deque<const Outgoing*>> bySender;
    size_t bytes = 0;
    for (const Outgoing* push : waiting) {
        const LineSender& sender = addressedOf(box, *push).sender;
        bySender[{sender.kin, sender.from}].push_back(push);
        bytes += push->packet.size();
    }
    // The sender whose oldest goes next: a stranger, the most waiting, the oldest of them.
    const auto goesBefore = [](const auto& one, const auto& other) {
        const bool oneKin = one.first.first;
        const bool otherKin = other.first.first;
        if (oneKin != otherKin) return otherKin;
        if (one.second.size() != other.second.size()) return one.second.size() > other.second.size();
        return one.second.front()->stamp < other.second.front()->stamp;
    };
    std::vector<std::uint64_t> stamps;
    for (size_t left = waiting.size(); left > 1 && (left > most || bytes > mostBytes); --left) {
        auto next = bySender.begin();
        for (auto sender = bySender.begin(); sender != bySender.end(); ++sender) {
            if (goesBefore(*sender, *next)) next = sender;
        }
        stamps.push_back(next->second.front()->stamp);
        bytes -= next->second.front()->packet.size();
        next->second.pop_front();
        if (next->second.empty()) bySender.erase(next);
    }
    std::ranges::sort(stamps);
    return stamps;
}

// Lets go of the lines of that kind waiting beyond their bounds: of each shared channel the oldest, and of those
// addressed to the role the oldest of whoever has the most waiting, whose newest still comes. `oneShared` lets go of
// the oldest of the shared channels' alone, whichever channel's.
void keepLinesWaitingWithin(Mailbox& box, bool addressed, size_t most, size_t mostBytes, bool oneShared = false) {
    // The newest always stays while one may.
    const auto beyond = [&](const Mailbox::Waiting& waiting) {
        return waiting.count > most || (waiting.bytes > mostBytes && waiting.count > 1);
    };
    if (addressed ? !beyond(box.linesWaiting[true])
                  : !oneShared && std::ranges::none_of(box.channelsWaiting,
                                                       [&](const auto& each) { return beyond(each.second); })) {
        return;
    }
    // Stamps are the account's, one a push.
    std::vector<std::uint64_t> stamps;
    if (addressed) {
        stamps = addressedToLetGo(box, waitingLinesOf(box, true), most, mostBytes);
    } else if (oneShared) {
        Kept& lines = box.pushes[kMailboxLines].kept;
        const auto oldest =
            std::find_if(lines.uncarried(), lines.end(), [](const Outgoing& line) { return !line.addressed; });
        if (oldest != lines.end()) stamps.push_back(oldest->stamp);
    } else {
        // Each channel beyond its bounds lets go of its oldest until it is within them, and the walk over what waits
        // ends there, so that a line that takes the place of its channel's oldest costs what finding that one costs.
        Kept& lines = box.pushes[kMailboxLines].kept;
        for (const auto& [channel, waiting] : box.channelsWaiting) {
            Mailbox::Waiting left = waiting;
            for (auto line = lines.uncarried(); line != lines.end() && beyond(left); ++line) {
                if (line->addressed || line->channel != channel) continue;
                stamps.push_back(line->stamp);
                --left.count;
                left.bytes -= line->packet.size();
            }
        }
        std::ranges::sort(stamps);
    }
    if (stamps.empty()) return;
    if (addressed && box.linked && !box.letGoUnheard) {
        box.letGoUnheard = std::ranges::any_of(stamps, [&](std::uint64_t stamp) {
            return box.addressed[addressedAt(box, stamp)].made > box.readAgainUpTo;
        });
    }
    withdrawLines(box, stamps);
}

// Whether a mailbox all of whose lines are unsent can let one of others' go: a shared channel's, or one addressed to
// the role alone while another is, as the newest of those always stays.
bool canLetALineGo(const Mailbox& box) {
    return box.linesWaiting[false].count > 0 || box.linesWaiting[true].count > 1;
}

// Forgets the oldest pushes of that cause that were sent, whichever of the account's mailboxes holds them, until they
// are within their bounds. A role away from the game, all of whose pushes of the cause are unsent, counts as old as
// the moment its link went down: its session ends, as it could no longer be given all that it missed. What a link is to
// carry stays: the link is closed if it falls too far behind. Of others' lines, the oldest waiting go instead.
void keepPushesWithin(AccountMail& account, size_t cause) {
    while (beyondBounds(account, cause)) {
        Mailbox* oldest = nullptr;
        std::uint64_t oldestStamp = 0;
        for (Mailbox* box : account.boxes) {
            const Mailbox::Pushes& pushes = box->pushes[cause];
            std::uint64_t stamp = 0;
            if (pushes.kept.size() > pushes.unsent) {
                stamp = pushes.kept.front().stamp;
            } else if (cause == kMailboxLines ? canLetALineGo(*box) : !pushes.kept.empty() && !box->linked) {
                stamp = cause == kMailboxLines ? pushes.kept.front().stamp : box->awaySince;
            } else {
                continue;
            }
            if (oldest && stamp >= oldestStamp) continue;
            oldest = box;
            oldestStamp = stamp;
        }
        if (!oldest) return;
        Mailbox::Pushes& pushes = oldest->pushes[cause];
        if (pushes.kept.size() > pushes.unsent) {
            forgetOldest(*oldest, cause);
        } else if (cause != kMailboxLines) {
            oldest->restart({});
        } else {
            // The shared channels' lines go before any addressed to the role alone.
            const bool addressed = oldest->linesWaiting[false].count == 0;
            keepLinesWaitingWithin(*oldest, addressed, oldest->linesWaiting[addressed].count - 1, SIZE_MAX, !addressed);
        }
    }
}

// And those of the role's own mailbox, as one role never keeps more than a role's bound.
void keepPushesWithin(Mailbox& box, size_t cause) {
    Mailbox::Pushes& pushes = box.pushes[cause];
    if (cause == kMailboxLines) {
        for (const bool addressed : {false, true}) {
            keepLinesWaitingWithin(box, addressed, LineBound::waiting, LineBound::waitingBytes);
        }
    }
    while (pushes.kept.size() > Mailbox::kept) {
        if (pushes.kept.size() > pushes.unsent) {
            forgetOldest(box, cause);
        } else if (!box.linked && cause != kMailboxLines) {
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

// How many of the unsent lines lie past the room that a link has for them, the oldest going first: the newest of them
// wait.
size_t linesBeyond(Mailbox::Pushes& lines, size_t room) {
    size_t bytes = 0;
    size_t beyond = lines.unsent;
    for (auto line = unsentFrom(lines); line != lines.kept.end() && bytes < room; ++line) {
        bytes += line->packet.size();
        --beyond;
    }
    return beyond;
}

// What goes now takes the first ids, and the lines that wait, the newest `waits` of them, the ones after it, stamped
// anew as made after it, as no link carries them now. Where what goes was carried before, as a range sent again is, the
// answers kept hold its new ids.
void putBehind(Mailbox& box, const std::vector<Outgoing*>& going, size_t waits) {
    Kept& lines = box.pushes[kMailboxLines].kept;
    const auto waiting = lines.end() - static_cast<std::ptrdiff_t>(waits);
    const Outgoing& first = going.empty() || waiting->stamp < going.front()->stamp ? *waiting : *going.front();
    const int firstId = first.serial;
    const std::uint64_t firstOrder = first.order;
    const bool carriedBefore =
        std::ranges::any_of(going, [&](const Outgoing* push) { return push->stamp <= box.carriedUpTo; });
    std::vector<Outgoing*> inTurn = going;
    for (auto line = waiting; line != lines.end(); ++line) inTurn.push_back(&*line);
    numberInTurn(inTurn, firstId, firstOrder);
    // What is kept beside the lines addressed to the role among them is the newest kept, in their order: it takes
    // their new stamps, the newest of all, so that it goes last.
    auto beside = std::ranges::lower_bound(box.addressed, waiting->stamp, {}, &Mailbox::AddressedLine::stamp);
    for (auto line = waiting; line != lines.end(); ++line) {
        line->stamp = ++box.account->lastStamp;
        if (line->addressed) (beside++)->stamp = line->stamp;
    }
    if (carriedBefore) renumberAnswers(box, going);
}

// Forgets that many ids from that one on, round the ring, a word at a time: a client chooses how far its ids leap.
void forgetIds(std::vector<bool>& ids, int first, int count) {
    const int beforeTheEnd = std::min(count, kLargestSerial + 1 - first);
    std::fill(ids.begin() + first, ids.begin() + first + beforeTheEnd, false);
    std::fill(ids.begin() + 1, ids.begin() + 1 + (count - beforeTheEnd), false);
}

}  // namespace

void KeptPushes::pop_front() {
    if (_carried.empty()) {
        _uncarried.pop_front();
    } else {
        _carried.pop_front();
    }
}

void KeptPushes::erase(iterator at) {
    const size_t place = static_cast<size_t>(at - begin());
    if (place < _carried.size()) {
        _carried.erase(_carried.begin() + static_cast<std::ptrdiff_t>(place));
    } else {
        _uncarried.erase(_uncarried.begin() + static_cast<std::ptrdiff_t>(place - _carried.size()));
    }
}

void KeptPushes::eraseFrom(iterator from) {
    const size_t place = static_cast<size_t>(from - begin());
    if (place < _carried.size()) {
        _carried.erase(_carried.begin() + static_cast<std::ptrdiff_t>(place), _carried.end());
        _uncarried.clear();
    } else {
        _uncarried.erase(_uncarried.begin() + static_cast<std::ptrdiff_t>(place - _carried.size()), _uncarried.end());
    }
}

void KeptPushes::settle(std::uint64_t carriedUpTo) {
    while (!_uncarried.empty() && _uncarried.front().stamp <= carriedUpTo) {
        _carried.push_back(std::move(_uncarried.front()));
        _uncarried.pop_front();
    }
    while (!_carried.empty() && _carried.back().stamp > carriedUpTo) {
        _uncarried.push_front(std::move(_carried.back()));
        _carried.pop_back();
    }
}

void DeliveryPace::note(double nowMs, size_t carried, size_t unread, bool heldBack) {
    if (unread == 0) {
        // A link that carried all that it held, and enough of it to tell, much faster than its pace is at least as
        // fast as it carried that: a link that a slow moment left with a slow pace never has a whole second unread.
        const bool toTell = _sinceMs && carried >= _carriedSince + drainedAtLeast;
        if (toTell) {
            const double drainedPerSecond =
                static_cast<double>(carried - _carriedSince) * 1000 / std::max(nowMs - *_sinceMs, 1.0);
            if (_bytesPerSecond <= 0 || drainedPerSecond > fasterBy * _bytesPerSecond) {
                _bytesPerSecond = drainedPerSecond;
            }
        }
        if (toTell || !heldBack) _sinceMs.reset();
        return;
    }
    if (!_sinceMs || carried < _carriedSince) {
        _sinceMs = nowMs;
        _carriedSince = carried;
        return;
    }
    if (nowMs - *_sinceMs < measuredOverMs) return;
    _bytesPerSecond = static_cast<double>(carried - _carriedSince) * 1000 / (nowMs - *_sinceMs);
    _sinceMs = nowMs;
    _carriedSince = carried;
}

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

bool HandledRequests::isBehind(int serial) const {
    if (_ids.empty() || serial < 1 || serial > kLargestSerial) return false;
    const int ahead = (serial - _newest + kLargestSerial) % kLargestSerial;
    return ahead == 0 || ahead > kHalfRing;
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
    lastOrder = 0;
    forgottenOrder = 0;
    carriedUpTo = 0;
    uncarriedAbout.clear();
    addressed = {};
    letGoUnheard = false;
    readAgainUpTo = 0;
    readingOwed = false;
    readingToldAt = 0;
    readingWordHeard = false;
    linesSinceWord = 0;
    readingCost = 0;
    numberedFrom.reset();
    linesWaiting = {};
    channelsWaiting.clear();
    answers.clear();
    handled.clear();
}

void Mailbox::keepPush(Outgoing push, Cause cause, std::string about, LineSender sender) {
    const size_t index = indexOfMailbox(cause);
    push.stamp = ++account->lastStamp;
    push.order = ++lastOrder;
    if (!about.empty()) uncarriedAbout.emplace(push.stamp, std::move(about));
    if (push.addressed) addressed.push_back({.stamp = push.stamp, .made = push.stamp, .sender = sender});
    account->pushBytes[index] += push.packet.size();
    ++account->pushCount[index];
    if (cause == Cause::Lines) countWaiting(*this, push, true);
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
    std::vector<std::uint64_t> stamps;
    for (const Outgoing* push : uncarriedOf(*this)) {
        if (tells(*push)) stamps.push_back(push->stamp);
    }
    if (stamps.size() <= keep) return;
    // Those about it up to this stamp go: all but the newest `keep`.
    const std::uint64_t upTo = stamps[stamps.size() - keep - 1];
    withdrawIf(*this, [&](const Outgoing& push) { return push.stamp <= upTo && tells(push); });
    std::erase_if(uncarriedAbout, [&](const auto& entry) { return entry.first <= upTo && entry.second == about; });
}

bool Mailbox::hasUnsent() const {
    return std::ranges::any_of(pushes, [](const Pushes& each) { return each.unsent > 0; });
}

std::vector<Outgoing> Mailbox::takeUnsent(size_t lineRoom) {
    numberUncarried(*this);
    Pushes& lines = pushes[kMailboxLines];
    const size_t waits = linesBeyond(lines, lineRoom);
    std::array<Kept::iterator, kCauses> from;
    for (size_t cause = 0; cause < kCauses; ++cause) from[cause] = unsentFrom(pushes[cause]);
    std::array<Kept::iterator, kCauses> to = endsOf(*this);
    to[kMailboxLines] -= static_cast<std::ptrdiff_t>(waits);
    const std::vector<Outgoing*> going = inOrder(from, to);
    if (waits > 0) putBehind(*this, going, waits);
    std::vector<Outgoing> taken;
    taken.reserve(going.size());
    for (const Outgoing* push : going) taken.push_back(*push);
    if (!taken.empty()) carriedUpTo = std::max(carriedUpTo, taken.back().stamp);
    uncarriedAbout.erase(uncarriedAbout.begin(), uncarriedAbout.upper_bound(carriedUpTo));
    for (Pushes& each : pushes) each.kept.settle(carriedUpTo);
    // What waits now is all that no link was handed: those put behind, and any that a client asking for pushes from
    // an id it was never handed left out of those to send again.
    linesWaiting = {};
    channelsWaiting.clear();
    for (auto line = lines.kept.uncarried(); line != lines.kept.end(); ++line) countWaiting(*this, *line, true);
    for (size_t cause = 0; cause < pushes.size(); ++cause) {
        pushes[cause].unsent = cause == kMailboxLines ? waits : 0;
        keepPushesWithin(*this, cause);
    }
    return taken;
}

bool Mailbox::resendFrom(int serial) {
    numberUncarried(*this);
    // How many pushes were numbered from that id on, and the place of the first of them.
    const auto behind = static_cast<std::uint64_t>((lastPushId - serial + kLargestSerial) % kLargestSerial);
    if (serial < 1 || serial > kLargestSerial || behind >= kHalfRing || behind >= lastOrder) return false;
    const std::uint64_t from = lastOrder - behind;
    if (from <= forgottenOrder) return false;
    // No link was handed a push after one that none carried, so a client that asks for those after such a push alone
    // asks for what it was never handed: the pushes before them would never go.
    for (Pushes& each : pushes) {
        const auto uncarried = each.kept.uncarried();
        if (uncarried != each.kept.end() && uncarried->order < from) return false;
    }
    std::vector<Outgoing*> again;
    for (Pushes& each : pushes) {
        size_t count = 0;
        for (size_t n = each.kept.size(); n > 0 && each.kept[n - 1].order >= from; --n, ++count) {
            again.push_back(&each.kept[n - 1]);
        }
        each.unsent = count;
    }
    std::ranges::sort(again, std::less{}, &Outgoing::stamp);
    // Others' lines forgotten among them leave no gap in the ids.
    numberInTurn(again, serial, from);
    renumberAnswers(*this, again);
    if (!again.empty()) {
        lastOrder = again.back()->order;
        lastPushId = again.back()->serial;
    } else {
        lastOrder = from - 1;
        lastPushId = idAfter(serial, -1);
    }
    return true;
}

void Mailbox::gaveWhatWasMissed() {
    letGoUnheard = false;
    readingWordHeard = readingToldAt > 0;
    readAgainUpTo = account->lastStamp;
}

void Mailbox::skipIdsTo(int serial) {
    numberUncarried(*this);
    lastOrder += static_cast<std::uint64_t>((serial - lastPushId + kLargestSerial) % kLargestSerial);
    forgottenOrder = lastOrder;
    lastPushId = serial;
}

const Outgoing* Mailbox::newestPush() {
    numberUncarried(*this);
    const Outgoing* newest = nullptr;
    for (const Pushes& each : pushes) {
        if (!each.kept.empty() && (!newest || each.kept.back().stamp > newest->stamp)) newest = &each.kept.back();
    }
    return newest;
}

const Outgoing* Mailbox::oldestPush() {
    numberUncarried(*this);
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
