// The stand-in's TCP side: connections, logins, and the way from a request to its feature's handler and back.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "net/net_proto.h"
#include "platform/tcp_socket.h"
#include "runtime/timer.h"
#include "standin/mailbox.h"
#include "standin/player.h"

namespace cloudstep::standin {

// The server that a new account is offered, and on which veterans are at home. The account service lists the
// servers from kFirstServerId up to it; one of them is stopped.
inline constexpr std::int64_t kHomeServerId = 1035;
inline constexpr std::int64_t kFirstServerId = 1001;
inline constexpr std::int64_t kStoppedServerId = 1033;

// What a test has arranged for the next request or push of a message.
struct Mishap {
    enum Kind { Refuse, Delay, Drop, Split, Cut, Twice } kind;
    ErrorCode code = 0;
    double seconds = 0;
};

class GameServer : public Timed<Owner> {
public:
    GameServer(int port, bool keepsRequests);

    int port() const { return _listener.port(); }
    void poll();

    // What the account service hands out for a login at that time. It is signed with a secret of this run.
    std::string tokenFor(const std::string& account, std::int64_t signTime) const;
    // Makes the role if the account has none there.
    Player& role(const std::string& account, std::int64_t serverId);
    std::vector<Player*> players();
    // How many of its pushes and answers the role's mailbox keeps, by how many roles its account has.
    size_t keptFor(const Player& player) const;

    void arrange(MessageId id, Mishap mishap) { _mishaps.emplace(id, mishap); }
    void forgetMishaps() { _mishaps.clear(); }
    void setLatency(double seconds) { _latencyMs = seconds * 1000; }
    // The links of that role carry no more than that many bytes a second from then on; 0 lifts the bound. As on a real
    // network, what a link has taken and not yet brought is out of the server's sight, up to `holds` bytes: in flight
    // and in the reader's receive buffer, which a slow link fills before the server's own buffers grow.
    void setLinkRate(const Player& player, double bytesPerSecond, size_t holds) {
        _links[&player] = {bytesPerSecond / 1000, holds};
    }
    void cutLinks();
    void setAway(bool away);
    void setSilent(bool silent) { _silent = silent; }
    void setCutOff(bool cutOff);
    void sendRaw(const std::string& bytes);
    static void setLastPushId(Player& player, int pushId) { player._mailbox->skipIdsTo(pushId); }
    static int lastPushId(const Player& player) { return player._mailbox->lastPushId; }
    static size_t keptAnswerBytes(const Player& player) { return player._mailbox->account->answerBytes; }
    // The role of that id, on whichever server it is.
    Player* findRole(std::int64_t roleId);
    // Online while a client is logged in to the role and linked; offline from its logout, the moment its last link
    // went, which is 0 while none has gone.
    static bool isOnline(const Player& player);
    std::int64_t lastLogoutTime(const Player& player) const;
    // A push to the role is another player's doing while the server serves his request; a line, anyone's but the
    // role's own doing, as the made-up players' lines are, but not the echo of a red packet that the role sent.
    Cause causeOf(const Player& player, bool line = false) const;
    // How many bytes of others' lines the reading being carried out may answer with (see `roomForOthersLines`).
    size_t roomForOthersLines() const { return _readingRoom; }
    // See `owesReadingAgain` and `linkOf` of `tools/standin/feature.h`.
    static void owesReadingAgain(const Player& player, bool owes) {
        player._mailbox->readingOwed = owes;
        player._mailbox->readingToldAt = 0;
        player._mailbox->readingWordHeard = false;
    }
    static std::uint64_t linkOf(const Player& player) { return player._mailbox->links; }
    // Nothing is waiting to be sent, and the last poll sent nothing.
    bool isIdle() const;
    // The bodies of that message's requests, if they are kept; one that was sent again counts once.
    const std::vector<std::string>& received(MessageId id) { return _received[id]; }
    // How many requests of that message came, kept or not, counted as `received` counts them.
    size_t countReceived(MessageId id) const;
    // The bytes of the replies and pushes of that message handed to links.
    size_t handedBytes(MessageId id) const;

private:
    struct Piece {
        std::string bytes;
        double dueMs = 0;
        bool endsPoll = false;
        // The rest of a packet whose beginning went before it: nothing goes between them.
        bool continues = false;
        // It waited in the server's own queue through a poll, for want of room on the link.
        bool waited = false;
    };
    // The requests whose whole answers a link was handed, each id once, the newest last. A link holds a thousand of
    // them and each request asks after its id, which is looked for among them only where a mark says it may be there.
    class HandedAnswers {
    public:
        // Takes the place of what was handed before under that id, as the newest, and lets the oldest go beyond `most`.
        void note(int serial, MessageId messageId, size_t most);
        void forget(int serial);
        bool has(int serial, MessageId messageId) const;
        void clear();

    private:
        struct Handed {
            int serial = 0;
            MessageId messageId = 0;
        };
        // An id outside the ring's, which no client sends, is always looked for.
        bool mayHold(int serial) const;
        void mark(int serial, bool held);

        std::deque<Handed> _order;
        // By id within the ring's, once one is held.
        std::vector<bool> _held;
    };
    struct Connection {
        TcpSocket socket;
        PacketStream stream;
        // What the server holds back of all that is meant for the player, in turn, while the link holds as much as it
        // carries in about a second: a heartbeat's answer goes ahead of what waited here (see `handOn`).
        std::deque<Piece> queue;
        size_t queuedBytes = 0;
        // What the link was handed and has not taken yet.
        std::deque<Piece> outbox;
        Player* player = nullptr;
        // When the client connected.
        double openedMs = 0;
        // The requests of the login whose whole answers this link was handed, reads and the asking for missed pushes
        // among them, the newest last: sent again on this link, which loses nothing, their answers are on their way
        // already. They go as the ring of ids passes them, and with the login; a login sent again is the same in every
        // byte as the one whose answer was handed.
        HandedAnswers handedAnswers;
        std::string handedLogin;
        // The readings of lists where others' lines are kept (`readsOthersLines`) that wait until the link takes their
        // answers at once, in the order they came.
        std::deque<Packet> readings;
        // Where it carries no more than so much a second: what it took from the server and has not brought to the
        // peer yet, what it may bring now, and when that was counted.
        std::string carrying;
        double creditBytes = 0;
        double creditAtMs = 0;
        // All that was given to the socket, and how fast the link carries it.
        size_t sentBytes = 0;
        DeliveryPace pace;
        // What the socket held as the poll's flush began, where the flush handed it nothing.
        std::optional<size_t> heldAfterFlush;
    };

    Player* findPlayerOf(const std::string& account, std::int64_t serverId);
    Player& playerOf(const std::string& account, std::int64_t serverId);
    void makeRole(Player& player, std::int64_t gender);
    // Runs each seed, and after it once what it put off until its end (`Player::afterTheSeed`).
    void seed(const std::multimap<int, std::function<void(Player&)>>& seeds, Player& player);
    void attach(Connection& connection, Player& player);
    // Whether a connection carries the role's pushes; the last one's going is the role's logout.
    void setLinked(Player& player, bool linked);
    std::optional<Mishap> takeMishap(MessageId id, Mishap::Kind kind);

    void serve(Connection& connection, const Packet& request);
    // A reading carried out now holds back others' lines, which its answer holds.
    void carryOut(Connection& connection, const Packet& request, bool reading = false);
    // Carries out the first reading that waits once the link takes its answer at once: true where it did.
    bool serveReadings(Connection& connection);
    // Whether everything handed to the link before has begun on its way, and it takes more now.
    bool takesAtOnce(const Connection& connection) const;
    bool repeatAnswer(Connection& connection, const Packet& request);
    static bool isOnItsWay(const Connection& connection, const Packet& request);
    // A login begins anew: nothing that the link was handed or held back before it is a resend's answer.
    static void forgetWhatWasHanded(Connection& connection);
    // Posts each, and tells whether the link lost none of them.
    bool postAll(Connection& connection, const std::vector<Outgoing>& answer);
    // Remembers whether the link was handed the request's whole answer.
    static void noteHanded(Connection& connection, const Packet& request, bool whole);
    Outgoing replyTo(Connection& connection, const Packet& request);
    std::string handle(Connection& connection, MessageId id, std::string_view body);
    std::string logIn(Connection& connection, std::string_view body);
    void resume(Connection& connection, std::string_view body);
    // Refuses a server that is not listed, or stopped.
    static void checkServer(std::int64_t serverId);
    void sendMissingPushes(Connection& connection, const Packet& request);
    void tellOfLinesLetGo(Connection& connection);
    // The bytes of the answers that the client's readings again of the lists of lines said to the role alone would
    // get now.
    static size_t costOfReadingAgain(Player& player);
    // Closes the role's connections and forgets its login, so that a reconnection is refused.
    void endSession(Player& player);
    bool isLinked(const Player& player);
    static bool isFirstPush(const Connection& connection, const Outgoing& outgoing);
    // False where the link loses it, as a test arranged.
    bool post(Connection& connection, const Outgoing& outgoing);
    // What the socket's buffer and the system's hold of what the link was handed.
    static size_t heldOf(const Connection& connection);
    // What the link was handed and its peer has not read: in its outbox, and `held` in the socket's buffer and the
    // system's. What waits in the server's own queue is not counted (`queuedOf`).
    static size_t unreadOf(const Connection& connection, size_t held);
    static size_t unreadOf(const Connection& connection) { return unreadOf(connection, heldOf(connection)); }
    // How many bytes of other players' lines the link may be given now: none while a reading waits for it, whose
    // answer holds them.
    static size_t roomForLines(const Connection& connection, size_t held);
    static size_t roomForLines(const Connection& connection) { return roomForLines(connection, heldOf(connection)); }
    // What the link may hold unread before others' lines wait, by its pace (see `LineBound`).
    static size_t mostUnread(const Connection& connection);
    // What waits in the server's own queue for room on the link.
    static size_t queuedOf(const Connection& connection);
    // Hands the link what waits in the server's own queue, in turn, while the server's buffers hold less than it
    // carries in about a second, `held` of it in the socket's own and in the system's not sent yet: what is on its way
    // unacknowledged is not counted, as a peer that acknowledges late leaves a few bytes there on a fast link too.
    static void handOn(Connection& connection, size_t held);
    // Measures the link's pace by what it carried since the last poll.
    static void notePace(Connection& connection, size_t held);
    void flush(Connection& connection);
    // Hands the link what is due of the outbox, as much as a slow link has room for, and gives its peer what the link
    // brings now.
    std::string carry(Connection& connection);
    // Bounds the connections that have not logged in, closing the oldest past their number and the late.
    void closeThoseNotLoggedIn();
    // Bounds what each link, and all the links of one account together, leave unread, closing those furthest behind.
    void closeThoseFarBehind();

    TcpListener _listener;
    std::string _secret;
    std::list<Connection> _connections;
    // Before the roles, whose mailboxes count in them.
    std::map<std::string, AccountMail> _mailOf;
    std::deque<Player> _players;
    // The same players, by account and server, and those with a role by its id.
    std::map<std::pair<std::string, std::int64_t>, Player*> _playerOf;
    std::unordered_map<std::int64_t, Player*> _roles;
    std::map<std::string, size_t> _rolesOfAccount;
    std::multimap<MessageId, Mishap> _mishaps;
    double _latencyMs = 0;
    struct LinkShape {
        double bytesPerMs = 0;
        size_t holds = 0;
    };
    std::map<const Player*, LinkShape> _links;
    bool _keepsRequests;
    std::map<MessageId, std::vector<std::string>> _received;
    std::map<MessageId, size_t> _receivedCounts;
    std::map<MessageId, size_t> _handedBytes;
    std::int64_t _lastRoleId = 10000;
    // By role id.
    std::map<std::int64_t, std::int64_t> _lastLogouts;
    bool _silent = false;
    bool _cutOff = false;
    // The role whose request is being carried out.
    Player* _serving = nullptr;
    // While a reading that waited for its link is carried out, what its answer may hold of others' lines.
    size_t _readingRoom = SIZE_MAX;
    bool _sentInPoll = false;
};

}  // namespace cloudstep::standin
