// What the server remembers of one login, so that it can go on where it was after a reconnection.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/message.h"

namespace cloudstep::standin {

struct Outgoing {
    MessageId messageId;
    // Of others' lines, one addressed to the role alone (a private line, an application to it, a letter), which waits
    // within bounds of its own: no line of a shared channel ever pushes it out. Who addressed it the mailbox keeps
    // apart (`Mailbox::addressed`), as few of the pushes kept are such lines.
    bool addressed = false;
    // Of a line of a shared channel, which: each channel's newest wait for the role apart, as many as its list shows.
    std::uint8_t channel = 0;
    int serial;
    std::string packet;
    // The order in which the mailboxes of the account took it.
    std::uint64_t stamp = 0;
    // Its place among the pushes of the login, counted from 1 without going round the ring as ids do.
    std::uint64_t order = 0;
};
// A role keeps thousands of these, up to 1,024 pushes of each cause and as many answers, most of which are a reply
// alone: at 56 bytes an answer of one fits a heap block of 64, and nine pushes a block of the deque. A field added here
// is paid for in every one of them; what only some pushes need is kept beside them, as who addressed a line is.
static_assert(sizeof(Outgoing) <= 56, "every push and answer kept pays for each byte of it");

// What a mailbox keeps of one cause, in the order of their stamps: those that a link was handed, and after them those
// that none was, held apart, so that taking back the oldest of those that wait moves none of the others.
class KeptPushes {
public:
    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Outgoing;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const Outgoing*, Outgoing*>;
        using reference = std::conditional_t<Const, const Outgoing&, Outgoing&>;
        using Owner = std::conditional_t<Const, const KeptPushes, KeptPushes>;

        Iterator() = default;
        Iterator(Owner* owner, size_t at) : _owner(owner), _at(at) {}
        reference operator*() const { return (*_owner)[_at]; }
        pointer operator->() const { return &(*_owner)[_at]; }
        reference operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) {
            const Iterator was = *this;
            ++*this;
            return was;
        }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) {
            const Iterator was = *this;
            --*this;
            return was;
        }
        Iterator& operator+=(difference_type n) {
            _at = static_cast<size_t>(static_cast<difference_type>(_at) + n);
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        friend Iterator operator+(Iterator at, difference_type n) { return at += n; }
        friend Iterator operator-(Iterator at, difference_type n) { return at -= n; }
        friend difference_type operator-(const Iterator& one, const Iterator& other) {
            return static_cast<difference_type>(one._at) - static_cast<difference_type>(other._at);
        }
        friend bool operator==(const Iterator& one, const Iterator& other) { return one._at == other._at; }
        friend auto operator<=>(const Iterator& one, const Iterator& other) { return one._at <=> other._at; }

    private:
        Owner* _owner = nullptr;
        size_t _at = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    size_t size() const { return _carried.size() + _uncarried.size(); }
    bool empty() const { return size() == 0; }
    Outgoing& operator[](size_t n) { return n < _carried.size() ? _carried[n] : _uncarried[n - _carried.size()]; }
    const Outgoing& operator[](size_t n) const {
        return n < _carried.size() ? _carried[n] : _uncarried[n - _carried.size()];
    }
    Outgoing& front() { return (*this)[0]; }
    Outgoing& back() { return (*this)[size() - 1]; }
    const Outgoing& front() const { return (*this)[0]; }
    const Outgoing& back() const { return (*this)[size() - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // The first that no link was handed.
    iterator uncarried() { return {this, _carried.size()}; }

    // A push just made, which no link was handed yet.
    void push_back(Outgoing push) { _uncarried.push_back(std::move(push)); }
    void pop_front();
    void erase(iterator at);
    // Those from that one to the end.
    void eraseFrom(iterator from);
    // Those stamped up to that stamp were handed to a link, and none of the others: a link has taken some, or pushes
    // put behind others were stamped anew.
    void settle(std::uint64_t carriedUpTo);

private:
    std::deque<Outgoing> _carried;
    std::deque<Outgoing> _uncarried;
};

// Who addressed a line to a role alone, and whether the role counts him among its own, whose lines go only after every
// stranger's.
struct LineSender {
    std::int64_t from = 0;
    bool kin = false;
};

// Whose doing a push is: the role's own, as its requests and the server's grants cause them; another player's that
// the role is owed, as the state of its alliance or its team or an invitation; or another player's line, which the role
// can read again where it is kept (a channel's history, the private cache, the lists of applications) and which is
// therefore lossy for it. Each is kept within bounds of its own, so that however much others say, they never push out
// what the role's own doings told it; and others' lines never end its session nor hold up its link: only the newest
// few of them wait, counted over all senders together.
enum class Cause { Own, Others, Lines };
inline constexpr size_t kCauses = 3;

// What bounds other players' lines for a player, on every road that they take to him: as they are said, sent again
// after a gap that his client asks to have filled, after a reconnection. Only the newest few of them wait for him,
// counted over all senders together, and a link is handed them only while little of what it was sent
// is unread, so that they never stand long before his own answers and pushes, which go out at once. Unread is what
// the server handed a link that its peer has not read yet: what waits in the server's buffers and in the system's.
struct LineBound {
    // The lines that wait for him, and no more bytes of them: the older go, as he reads them in the histories. Those
    // addressed to him alone are counted apart, and those of each shared channel apart, each within these bounds, so
    // that what a world says never pushes out what one said to him, nor a line that his alliance's list would keep.
    static constexpr size_t waiting = 100;
    static constexpr size_t waitingBytes = 64 << 10;
    // What a link may hold unread before the lines wait in the mailbox instead, where the newest take the place of
    // older ones; and no more than it carries in `aheadSeconds` at the pace at which it was last seen to carry what it
    // was handed (`DeliveryPace`), though never less than `leastUnread`: on a slow link as on a fast one, what the
    // player asks for waits behind them no longer than that.
    static constexpr size_t unread = 32 << 10;
    static constexpr double aheadSeconds = 1;
    static constexpr size_t leastUnread = 4 << 10;

    // The word that lines said to him alone were let go brings his client's readings again of the lists that keep them,
    // which cost what those lists hold (`costOfReadingAgain`): it is given only once the bytes of such lines that his
    // links were handed since the last word, or the login, come to this many times what those readings would cost now,
    // so that however fast lines come, reading them again costs a tenth of them at most. Lines let go that no word
    // brings him to read again are read at the next reconnection, as lines lost on the way are.
    static constexpr size_t readingShare = 10;

    // A reading of a list where others' lines are kept answers over a link of known pace with no more of them than the
    // link carries in this long, though never fewer bytes than `leastReading`, what a link of 1 KB/s carries in as
    // long: the rest come in the readings after it (`owesReadingAgain` of `tools/standin/feature.h`), a part at a
    // time, so that what the player asks for after a part waits behind it no longer than that, and his heartbeats pass
    // between the parts. A link whose pace is not known yet has carried too little to be slow.
    static constexpr double readingSeconds = 5;
    static constexpr size_t leastReading = 5 << 10;
    static constexpr size_t readingRoomAt(double bytesPerSecond) {
        if (bytesPerSecond <= 0) return SIZE_MAX;
        return std::max(leastReading, static_cast<size_t>(bytesPerSecond * readingSeconds));
    }

    // What a link of that pace, 0 where it is not known yet, may hold unread before the lines wait.
    static constexpr size_t mostUnreadAt(double bytesPerSecond) {
        if (bytesPerSecond <= 0) return unread;
        return std::clamp(static_cast<size_t>(bytesPerSecond * aheadSeconds), leastUnread, unread);
    }
    // How many bytes of lines a link may be handed with that much unread, of that most; the line that crosses it goes
    // too.
    static constexpr size_t roomWith(size_t unreadNow, size_t most = unread) {
        return unreadNow < most ? most - unreadNow : 0;
    }
};

// How fast a link carries what it is handed, as a server can tell: by what left its sight (its own buffers and the
// system's) over a second in which something was unread all along, so that the link, and not what there was to send,
// set the pace; the newest such second counts. A link that carries at least `drainedAtLeast` bytes to the last in
// less is at least as fast as it carried them: that is its pace where none is known yet, and where one is, the pace
// that it beats `fasterBy` times or more, so that the pace follows a link that is fast again. Unknown until then.
class DeliveryPace {
public:
    static constexpr double measuredOverMs = 1000;
    static constexpr size_t drainedAtLeast = LineBound::leastUnread;
    static constexpr double fasterBy = 2;

    // `carried` is all that the link has taken out of the server's sight so far, `unread` what it holds now, and
    // `heldBack` whether the server keeps more for it than it handed it: a link that carried all that it was handed
    // while more waited was waited for by the server, not idle, and what it carries over such moments counts on.
    void note(double nowMs, size_t carried, size_t unread, bool heldBack = false);
    double bytesPerSecond() const { return _bytesPerSecond; }

private:
    std::optional<double> _sinceMs;
    size_t _carriedSince = 0;
    double _bytesPerSecond = 0;
};

struct Mailbox;

// The ids of the requests of one login that were carried out, so that none is carried out twice: a request sent again
// under its id whose answer is no longer kept is refused. The client numbers its requests in a ring and sends one again
// under the id that it had, so an id in the half of the ring behind the newest names a request seen before, or one that
// never arrived, and an id in the half ahead a new one: passing an id forgets the one half a ring behind it. A bit for
// each id, as a role's last answers may be forgotten long before the client comes round again.
class HandledRequests {
public:
    bool has(int serial) const;
    void add(int serial);
    // Every id that comes moves the ring on, a read's and a heartbeat's too, though only one carried out is added.
    void pass(int serial);
    // Whether the id lies in the half of the ring behind the newest, the newest among them: only such an id can name
    // a request that came before.
    bool isBehind(int serial) const;
    void clear();

private:
    std::vector<bool> _ids;
    int _newest = 0;
};

// What the mailboxes of one account's roles hold together, on every server.
struct AccountMail {
    // Of the pushes of each cause, and apart of the answers.
    std::array<size_t, kCauses> pushBytes{};
    std::array<size_t, kCauses> pushCount{};
    size_t answerBytes = 0;
    std::uint64_t lastStamp = 0;
    std::vector<Mailbox*> boxes;
};

struct Mailbox {
    // Older answers are forgotten, and the roles of one account, one on each server, keep no more together than a few
    // roles keep, but never fewer than these each: a role's bound alone would let one account keep as much as 34
    // roles in play.
    static constexpr size_t kept = 1024;
    static constexpr size_t keptByAccount = 4 * kept;
    static constexpr size_t leastKept = 64;
    // And no more bytes of each kind together, the oldest going first whichever role holds it: one answer may hold a
    // whole conversation, while a role's last pushes and answers are some tens of KiB in play, and a reconnection
    // wants only those of the last moments. The answers are bounded apart, as they hold only what the account's own
    // requests caused: the pushes are everybody's lines, and however many others send, they never push out an answer.
    // The pushes of each cause are a role's last 1,024, and the account's 4,096 together and 1 MiB, whichever of its
    // roles holds them: a world line reaches the account's role on every server while one of them is played.
    static constexpr size_t keptBytesOfAccount = 1 << 20;

    explicit Mailbox(AccountMail& account) : account(&account) { account.boxes.push_back(this); }
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // Forgets all for a new login with that token; without one the session is over, and pushes go nowhere.
    void restart(std::string newToken);
    // A push is kept until it is sent, and afterwards as long as the account's pushes of its cause are within their
    // bounds, for a client that lost it with its link to ask for again. None of the role's own or owed that a link is
    // to carry is ever forgotten unsent: past the bounds the oldest sent go first, a role away from the game counting
    // as old as the moment its link went down, and then its session ends, as it could no longer be given all that it
    // missed. Others' lines past their bounds are let go, the oldest first, sent or not, and never end the session.
    // `about` names the thing that it tells of, if a later push may take its place: empty for any other. `sender` is
    // who addressed a line addressed to the role alone.
    void keepPush(Outgoing push, Cause cause, std::string about = {}, LineSender sender = {});
    // Takes back the pushes about that thing that no link has carried yet, as a push of its whole state is to take
    // their place, or all but the newest `keep` of them: those made after them take their ids in turn, so that the
    // client never misses an id.
    void withdrawUncarried(std::string_view about, size_t keep = 0);
    // The pushes that a request caused and then its reply; the request counts as handled.
    void keepAnswer(int serial, std::vector<Outgoing> answer, size_t most);
    bool hasUnsent() const;
    // What a link is to carry now, in the order it was made: all that is unsent of the role's own and owed, and of
    // others' lines the oldest unsent until they hold `lineRoom` bytes (the one that crosses it taken too; see
    // `LineBound`). The rest of the lines wait, renumbered to follow what is taken, the newest of them within their
    // bound. So it is wherever the pushes come from, a range sent again among them.
    std::vector<Outgoing> takeUnsent(size_t lineRoom = SIZE_MAX);
    // Sends again the pushes from the one of that id on: false, sending nothing, unless all of them that were the
    // role's own or owed are kept. Others' lines forgotten among them are passed over, those after them renumbered;
    // those that they hold are sent within the lines' bound as any others, after the role's own where they wait.
    bool resendFrom(int serial);
    // The client has been given what it missed, and reads again what others said to it.
    void gaveWhatWasMissed();
    // Numbers the next push after that id, as if those between had been made and forgotten, so that none from before
    // them can be sent again: a test's way to have a client miss pushes for good, or to come near the ring's end.
    void skipIdsTo(int serial);
    const Outgoing* newestPush();
    const Outgoing* oldestPush();
    // A connection carries the role's pushes, or it stops doing so, as the link has broken.
    void setLinked(bool linked);

    AccountMail* account;
    // The token that the login was made with; empty while nobody has logged in, and pushes go nowhere.
    std::string token;
    int lastPushId = 0;
    // For each cause, what is kept, in the order they were made, and how many of the last of them are still unsent.
    struct Pushes {
        KeptPushes kept;
        size_t unsent = 0;
    };
    std::array<Pushes, kCauses> pushes;
    // The place of the newest push numbered, and of the newest of the role's own or owed forgotten: none from before
    // it can be sent again with all that followed it.
    std::uint64_t lastOrder = 0;
    std::uint64_t forgottenOrder = 0;
    // The stamp of the newest push that was taken for a link: the ones after it were never on their way.
    std::uint64_t carriedUpTo = 0;
    // Where pushes never carried were taken back, the id and place that the first of those left bears, the others
    // following in turn: they are given them once they are next read, so that taking back the oldest of a hundred lines
    // that wait costs what taking back one costs.
    struct Numbers {
        int serial = 0;
        std::uint64_t order = 0;
    };
    std::optional<Numbers> numberedFrom;
    // Of others' lines never carried, those of the shared channels and those addressed to the role alone: how many
    // wait, and their bytes, so that a line is weighed against their bounds without counting them again.
    struct Waiting {
        size_t count = 0;
        size_t bytes = 0;
    };
    std::array<Waiting, 2> linesWaiting;
    // And of those of the shared channels, each channel's.
    std::map<std::uint8_t, Waiting> channelsWaiting;
    // The things that the pushes never carried tell of, by the pushes' stamps, for those that a later push may take
    // the place of. A push that a link took is never taken back, so the many kept for a reconnection and in the
    // answers hold no such name.
    std::map<std::uint64_t, std::string> uncarriedAbout;
    // Of the lines addressed to the role alone that are kept, by their stamps, the oldest first: who addressed each, of
    // whose lines those of whoever has the most waiting go first, and the stamp that it was made with, which it keeps
    // when it is stamped anew to wait behind others.
    struct AddressedLine {
        std::uint64_t stamp = 0;
        std::uint64_t made = 0;
        LineSender sender;
    };
    std::vector<AddressedLine> addressed;
    // Whether lines addressed to the role alone were let go, never carried, while a link carried its pushes, of those
    // made since the client last asked for missed pushes, after which it reads again what others said to it: it is to
    // learn of it and read again.
    bool letGoUnheard = false;
    std::uint64_t readAgainUpTo = 0;
    // Whether a reading of such lines left some out for want of room on a slow link: the client is to read it again,
    // and is given them then. It stays owed until the client reads it: a push in turn that follows the word before
    // the client asks for what it missed may show the client its gap as closed, so the word goes again after such a
    // push. `readingToldAt` is the stamp of the newest push when the word went, 0 while none went, and
    // `readingWordHeard` whether the client has asked for missed pushes since.
    bool readingOwed = false;
    std::uint64_t readingToldAt = 0;
    bool readingWordHeard = false;
    // How many links have carried the role's pushes, counted on through every login.
    std::uint64_t links = 0;
    // Since the last word of lines let go, or the login, the bytes of lines addressed to the role alone that its links
    // were handed; and what reading them again cost when it was last worked out (see `LineBound::readingShare`).
    size_t linesSinceWord = 0;
    size_t readingCost = 0;
    // Whether a connection carries the pushes, and else since when none has.
    bool linked = false;
    std::uint64_t awaySince = 0;
    // When the client of the session was last heard from, on the clock that counts the time its machine slept.
    double heardMs = 0;
    // For each request, the pushes it caused and then its reply: a resent request gets the same again.
    std::deque<std::vector<Outgoing>> answers;
    // Which requests were carried out, also once their answers are forgotten.
    HandledRequests handled;
};

}  // namespace cloudstep::standin
