#include "standin/game_server.h"

#include <algorithm>
#include <random>
#include <utility>

#include "pb/auth.h"
#include "pb/errors/auth.h"
#include "pb/errors/httpresultcode.h"
#include "pb/errors/system.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/md5.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "standin/registry.h"
#include "standin/server.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kTokenLifetime = kSecondsPerDay;
// What a connection, and all the connections of one account's roles together, may leave unread before the one
// furthest behind is closed, far above what a login's load sends at once: a client that reads nothing would otherwise
// have the server keep all that it is sent, and an account's roles on every server as many times that.
constexpr size_t kMostUnread = 4 << 20;
// Far more clients than connect to a stand-in at once; each connection holds what it was sent of a request. Those
// that have not logged in are bounded on their own, so that they never cost a player his link: past them the oldest
// goes, and any that has not logged in this long after it connected, as a client logs in at once.
constexpr size_t kMostBeforeLogin = 128;
constexpr double kLoginWithinMs = 5000;
// Far more readings of lists where others' lines are kept than a client sends at once, a few for each list: those
// past them are carried out at once, so that one who sends them without end and reads nothing is closed as far behind.
constexpr size_t kMostReadingsWaiting = 32;
// The refusal of a request sent again that was carried out once and whose answer is forgotten: it is never carried
// out twice, and the client shows that its answer did not come in time.
constexpr ErrorCode kAnswerForgotten = SystemError::timeout;
// A client silent for longer asks its player for a new login; a session not heard from for as long is given up, so
// that a client whose clock made less of the silence, as one that stood while its machine slept, starts anew too.
constexpr double kLongestSilenceMs = 300'000;
// What is meant for the player is handed his link only while the server's buffers and what the system has not sent yet
// hold less than the link carries in this long, though at least `kLeastHanded`, and while its pace is not known yet,
// what a link must carry to tell it (`DeliveryPace::drainedAtLeast`): the rest waits in the server's own queue, in
// turn, and a heartbeat's answer goes ahead of what waited there, so that however much a login's load or an answer
// holds, the client's heartbeats are answered within about a second of the link's pace and it never gives a slow link
// up. A link that takes it all at once is handed more in the same poll.
constexpr double kHandedSeconds = 1;
// What a link of 1 KB/s carries in as long; the part of a packet that fills it goes, and its rest next.
constexpr size_t kLeastHanded = 1 << 10;

template <class Body>
Body bodyOf(std::string_view bytes) {
    Body body{};
    require(decodeBody(bytes, body), SystemError::serialize);
    return body;
}

void runHook(int order, const std::function<void(Player&)>& hook, Player& player) {
    try {
        hook(player);
    } catch (const Refusal& refusal) {
        reportFault(fmt::format("a seed or login hook of order {} refused: {}", order, errmsg(refusal.code)));
    }
}

void runHooks(const std::multimap<int, Registry::Hook>& hooks, Player& player) {
    for (const auto& [order, hook] : hooks) runHook(order, hook, player);
}

// Seeds draw their chances from a stream of their own, begun afresh for each role: what one feature gives a new role
// never shifts the chances of the fights and draws that the role plays afterwards.
class SeedingChances {
public:
    explicit SeedingChances(std::int64_t roleId) : _play(rng()) { rng().seed(static_cast<std::uint64_t>(roleId)); }
    ~SeedingChances() { rng() = _play; }
    SeedingChances(const SeedingChances&) = delete;
    SeedingChances& operator=(const SeedingChances&) = delete;

private:
    const Random _play;
};

std::string newSecret() {
    std::random_device source;
    std::string secret;
    for (int word = 0; word < 4; ++word) secret += fmt::format("{:08x}", source());
    return secret;
}

}  // namespace

GameServer::GameServer(int port, bool keepsRequests)
    : _listener(port), _secret(newSecret()), _keepsRequests(keepsRequests) {}

void GameServer::poll() {
    _sentInPoll = false;
    while (std::optional<TcpSocket> socket = _listener.accept()) {
        _connections.push_back({.socket = std::move(*socket), .openedMs = service<Clock>().nowMs()});
    }
    // A link cut off on the way loses what it carries without either end knowing, until it is back.
    if (!_silent && !_cutOff) {
        for (Connection& connection : _connections) {
            std::string bytes;
            connection.socket.receive(bytes);
            connection.stream.append(bytes);
            while (const std::optional<Packet> request = connection.stream.nextFromClient()) {
                serve(connection, *request);
            }
            if (connection.stream.broken()) connection.socket.close();
        }
    }
    // After the logins that came are served, so that a client whose login has arrived is never cut before it.
    closeThoseNotLoggedIn();
    std::vector<Player*> unlinked;
    _connections.remove_if([&](Connection& connection) {
        if (connection.socket.state() != TcpSocket::State::Closed) return false;
        if (connection.player) unlinked.push_back(connection.player);
        return true;
    });
    for (Player* player : unlinked) setLinked(*player, isLinked(*player));
    if (_silent) return;
    for (Connection& connection : _connections) flush(connection);
    closeThoseFarBehind();
}

size_t GameServer::heldOf(const Connection& connection) {
    return connection.socket.unsentSize() + connection.socket.queuedInSystem();
}

size_t GameServer::unreadOf(const Connection& connection, size_t held) {
    size_t unread = held;
    for (const Piece& piece : connection.outbox) unread += piece.bytes.size();
    return unread;
}

void GameServer::closeThoseFarBehind() {
    struct Behind {
        TcpSocket* socket;
        size_t unread;
    };
    std::map<std::string_view, std::vector<Behind>> byAccount;
    for (Connection& connection : _connections) {
        const std::optional<size_t> held = std::exchange(connection.heldAfterFlush, std::nullopt);
        const size_t unread = unreadOf(connection, held ? *held : heldOf(connection)) + queuedOf(connection);
        if (connection.player) {
            byAccount[connection.player->account()].push_back({&connection.socket, unread});
        } else if (unread > kMostUnread) {
            connection.socket.close("too much unread");
        }
    }
    for (auto& [account, links] : byAccount) {
        size_t unread = 0;
        for (const Behind& link : links) unread += link.unread;
        std::ranges::stable_sort(links, std::greater{}, &Behind::unread);
        for (const Behind& link : links) {
            if (unread <= kMostUnread) break;
            unread -= link.unread;
            link.socket->close("too much unread");
        }
    }
}

// The connections are in the order they came. A silent server lets none go late, as it answers nothing.
void GameServer::closeThoseNotLoggedIn() {
    const auto waiting = [](Connection& connection) {
        return !connection.player && connection.socket.state() != TcpSocket::State::Closed;
    };
    size_t beyond = static_cast<size_t>(std::ranges::count_if(_connections, waiting));
    beyond = beyond > kMostBeforeLogin ? beyond - kMostBeforeLogin : 0;
    const double nowMs = service<Clock>().nowMs();
    for (Connection& connection : _connections) {
        if (!waiting(connection)) continue;
        if (beyond > 0) {
            --beyond;
            connection.socket.close("too many before login");
        } else if (!_silent && nowMs - connection.openedMs >= kLoginWithinMs) {
            connection.socket.close("no login");
        }
    }
}

std::string GameServer::tokenFor(const std::string& account, std::int64_t signTime) const {
    return md5Hex(fmt::format("{}/{}/{}", account, signTime, _secret));
}

void GameServer::checkServer(std::int64_t serverId) {
    require(serverId >= kFirstServerId && serverId <= kHomeServerId, HttpResultCode::errorSid);
    require(serverId != kStoppedServerId, SystemError::ServerMaintenance);
}

Player& GameServer::role(const std::string& account, std::int64_t serverId) {
    Player& player = playerOf(account, serverId);
    if (player.roleId() == 0) makeRole(player, 1);
    return player;
}

std::vector<Player*> GameServer::players() {
    std::vector<Player*> roles;
    for (Player& player : _players) {
        if (player.roleId() != 0) roles.push_back(&player);
    }
    return roles;
}

size_t GameServer::keptFor(const Player& player) const {
    const auto roles = _rolesOfAccount.find(player.account());
    const size_t shared = Mailbox::keptByAccount / (roles == _rolesOfAccount.end() ? 1 : roles->second);
    return std::clamp(shared, Mailbox::leastKept, Mailbox::kept);
}

Player* GameServer::findRole(std::int64_t roleId) {
    if (roleId == 0) {
        for (Player& player : _players) {
            if (player.roleId() == 0) return &player;
        }
        return nullptr;
    }
    const auto role = _roles.find(roleId);
    return role == _roles.end() ? nullptr : role->second;
}

bool GameServer::isOnline(const Player& player) {
    return player._mailbox->linked && !player._mailbox->token.empty();
}

std::int64_t GameServer::lastLogoutTime(const Player& player) const {
    const auto left = _lastLogouts.find(player.roleId());
    return left == _lastLogouts.end() ? 0 : left->second;
}

bool GameServer::isIdle() const {
    if (_sentInPoll) return false;
    return std::ranges::none_of(_connections, [](const Connection& connection) {
        return !connection.queue.empty() || !connection.outbox.empty() || !connection.carrying.empty() ||
               connection.socket.hasUnsent() || !connection.readings.empty() ||
               (connection.player && connection.player->_mailbox->hasUnsent());
    });
}

void GameServer::cutLinks() {
    for (Connection& connection : _connections) {
        if (connection.player) setLinked(*connection.player, false);
    }
    _connections.clear();
}

bool GameServer::isLinked(const Player& player) {
    return std::ranges::any_of(_connections, [&](Connection& connection) {
        return connection.player == &player && connection.socket.state() != TcpSocket::State::Closed;
    });
}

Cause GameServer::causeOf(const Player& player, bool line) const {
    if (_serving == &player) return Cause::Own;
    if (line) return Cause::Lines;
    return _serving ? Cause::Others : Cause::Own;
}

void GameServer::endSession(Player& player) {
    for (Connection& connection : _connections) {
        if (connection.player != &player) continue;
        connection.socket.close("session over");
        // Nothing more that it sent is carried out.
        connection.stream = {};
        connection.readings.clear();
    }
    if (isOnline(player)) _lastLogouts[player.roleId()] = now();
    player._mailbox->restart({});
}

void GameServer::setAway(bool away) {
    if (away) cutLinks();
    _listener.setListening(!away);
}

// What the clients sent meanwhile was lost on the way; a link that its client closed meanwhile is seen closed.
void GameServer::setCutOff(bool cutOff) {
    if (_cutOff && !cutOff) {
        for (Connection& connection : _connections) {
            std::string lost;
            connection.socket.receive(lost);
            connection.stream.append(lost);
            while (connection.stream.nextFromClient()) {
            }
        }
    }
    _cutOff = cutOff;
    _listener.setListening(!cutOff);
}

void GameServer::sendRaw(const std::string& bytes) {
    for (Connection& connection : _connections) connection.socket.send(bytes);
}

Player* GameServer::findPlayerOf(const std::string& account, std::int64_t serverId) {
    const auto player = _playerOf.find({account, serverId});
    return player == _playerOf.end() ? nullptr : player->second;
}

Player& GameServer::playerOf(const std::string& account, std::int64_t serverId) {
    if (Player* player = findPlayerOf(account, serverId)) return *player;
    Player& player = _players.emplace_back(account, serverId, _mailOf[account]);
    _playerOf.emplace(std::pair(account, serverId), &player);
    return player;
}

void GameServer::makeRole(Player& player, std::int64_t gender) {
    player._roleId = ++_lastRoleId;
    _roles.emplace(player._roleId, &player);
    ++_rolesOfAccount[player.account()];
    player._gender = gender;
    player._createTime = now();
    player.summary.lastLoginTime = now();
    // The client loads all of it afterwards, so it is told nothing now.
    const std::string token = std::exchange(player._mailbox->token, {});
    const SeedingChances seeding(player._roleId);
    seed(service<Registry>().newRoleSeeds, player);
    if (player.isVeteran()) seed(service<Registry>().veteranSeeds, player);
    player._mailbox->token = token;
}

void GameServer::seed(const std::multimap<int, std::function<void(Player&)>>& seeds, Player& player) {
    for (const auto& [order, seed] : seeds) {
        std::vector<void (*)(Player&)> putOff;
        player._afterTheSeed = &putOff;
        runHook(order, seed, player);
        player._afterTheSeed = nullptr;
        // What it asks in turn is done at once.
        for (void (*work)(Player&) : putOff) runHook(order, work, player);
    }
}

// A link that logs in as another role leaves the one it carried as its end would: that role stays linked only by its
// other links, and without one it is offline and keeps what a role away keeps.
void GameServer::attach(Connection& connection, Player& player) {
    for (Connection& other : _connections) {
        if (other.player == &player && &other != &connection) other.socket.close();
    }
    Player* const before = std::exchange(connection.player, &player);
    ++player._mailbox->links;
    player._mailbox->heardMs = service<Clock>().sinceBootMs();
    setLinked(player, true);
    if (before && before != &player) setLinked(*before, isLinked(*before));
}

void GameServer::setLinked(Player& player, bool linked) {
    if (isOnline(player) && !linked) _lastLogouts[player.roleId()] = now();
    player._mailbox->setLinked(linked);
}

std::optional<Mishap> GameServer::takeMishap(MessageId id, Mishap::Kind kind) {
    for (auto [entry, end] = _mishaps.equal_range(id); entry != end; ++entry) {
        if (entry->second.kind == kind) return _mishaps.extract(entry).mapped();
    }
    return std::nullopt;
}

void GameServer::serve(Connection& connection, const Packet& request) {
    if (connection.player) connection.player->_mailbox->heardMs = service<Clock>().sinceBootMs();
    // Before its id moves the ring on.
    if (isOnItsWay(connection, request)) return;
    // A client asks for nothing but heartbeats before its login is answered: the login's answer has come.
    if (request.messageId != M_Auth::heartbeat.id && request.messageId != M_Auth::login.id) {
        connection.handedLogin.clear();
    }
    if (request.messageId == M_Auth::reqMissingPush.id) return sendMissingPushes(connection, request);
    if (repeatAnswer(connection, request)) return;
    // A reading of a list where others' lines are kept waits until the link takes its answer at once, so that what
    // the player asks for meanwhile goes before it, and it answers with what the list holds by then.
    if (connection.player && service<Registry>().readsOthersLines(request.messageId) &&
        connection.readings.size() < kMostReadingsWaiting) {
        connection.player->_mailbox->handled.pass(request.serial);
        connection.readings.push_back(request);
        return;
    }
    carryOut(connection, request);
}

bool GameServer::serveReadings(Connection& connection) {
    if (connection.readings.empty() || !takesAtOnce(connection)) return false;
    const Packet reading = std::move(connection.readings.front());
    connection.readings.pop_front();
    _readingRoom = LineBound::readingRoomAt(connection.pace.bytesPerSecond());
    carryOut(connection, reading, true);
    _readingRoom = SIZE_MAX;
    return true;
}

// What the server's buffers and the system's hold for the link is handed before, and so is the part of a slow link
// out of the server's sight once it is full: an answer handed then waits behind them. What the system holds is not
// waited for: it is already bounded by what the link may hold of others' lines before an answer, and the player's own
// pushes that it may hold besides need not drain for the reading to be carried out.
bool GameServer::takesAtOnce(const Connection& connection) const {
    if (!connection.queue.empty() || !connection.outbox.empty() || connection.socket.unsentSize() > 0) return false;
    const auto shape = connection.player ? _links.find(connection.player) : _links.end();
    return shape == _links.end() || shape->second.bytesPerMs <= 0 ||
           connection.carrying.size() < std::max<size_t>(shape->second.holds, 1);
}

void GameServer::carryOut(Connection& connection, const Packet& request, bool reading) {
    Player* const player = connection.player;
    // A read, as a heartbeat is, changes nothing: on another link it is carried out again, and its answer is not kept.
    // A login begins a new numbering.
    const bool reads = request.messageId == M_Auth::heartbeat.id || service<Registry>().onlyReads(request.messageId);
    const bool once = request.messageId != M_Auth::login.id && !reads;
    if (player && reads) player->_mailbox->handled.pass(request.serial);
    if (player && once && player->_mailbox->handled.has(request.serial)) {
        noteHanded(connection, request,
                   post(connection, {.messageId = request.messageId,
                                     .serial = request.serial,
                                     .packet = frameReply(request.messageId, request.serial, kAnswerForgotten, {})}));
        // The role's last push again, unless newer ones are on their way: a client that lost the pushes of that answer
        // with its link sees by its id that it misses some, and asks for them.
        Mailbox& mailbox = *player->_mailbox;
        if (!mailbox.hasUnsent() && mailbox.newestPush()) post(connection, *mailbox.newestPush());
        return;
    }
    // What waited for the client goes first; it is no part of the answer, which holds what this request caused.
    if (player) {
        for (const Outgoing& push : connection.player->_mailbox->takeUnsent(reading ? 0 : roomForLines(connection))) {
            post(connection, push);
        }
    }

    Player* const serving = std::exchange(_serving, player);
    const Outgoing reply = replyTo(connection, request);
    _serving = serving;
    std::vector<Outgoing> answer;
    if (connection.player) {
        // The answer holds what the request caused, and no other player's lines.
        std::vector<Outgoing> pushes =
            connection.player->_mailbox->takeUnsent(connection.player == player ? 0 : roomForLines(connection));
        if (connection.player == player) {
            // It is kept as long as the role's last answers are, so it holds no room for more.
            answer.reserve(pushes.size() + 1);
            answer.assign(std::make_move_iterator(pushes.begin()), std::make_move_iterator(pushes.end()));
        } else {
            // A login or a reconnection: the role's pushes came before it.
            for (const Outgoing& push : pushes) post(connection, push);
        }
    }
    answer.push_back(reply);
    const bool whole = postAll(connection, answer);
    if (connection.player) {
        noteHanded(connection, request, whole);
        Mailbox& mailbox = *connection.player->_mailbox;
        if (!reads) mailbox.keepAnswer(request.serial, std::move(answer), keptFor(*connection.player));
    }
    if (takeMishap(request.messageId, Mishap::Cut)) {
        connection.socket.close();
        connection.stream = {};
    }
}

// A link loses nothing, and the client sends again every request that waits 3 s for its answer: sent again on the
// link that was handed its whole answer, or for which it waits as a reading, a request is neither carried out nor
// answered again, whatever it is, a read too, as its answer is on its way. On another link, which the answer may never
// have reached, a read is carried out again, and a request that changes state is given its whole answer while it is
// kept. An answer whose id the ring has passed since, as reads and heartbeats pass it and keep no answer, was another
// request's.
bool GameServer::repeatAnswer(Connection& connection, const Packet& request) {
    // A login begins a numbering anew, and the handled ids with it.
    if (request.messageId == M_Auth::login.id) return false;
    if (!connection.player || !connection.player->_mailbox->handled.has(request.serial)) return false;
    for (const std::vector<Outgoing>& answer : connection.player->_mailbox->answers) {
        if (answer.back().serial != request.serial || answer.back().messageId != request.messageId) continue;
        noteHanded(connection, request, postAll(connection, answer));
        return true;
    }
    return false;
}

// Only while its first answer can still be on its way: the link loses nothing, so a request whose id the ring has
// passed since, or that came before the login, was another.
bool GameServer::isOnItsWay(const Connection& connection, const Packet& request) {
    if (!connection.player || !connection.player->_mailbox->handled.isBehind(request.serial)) return false;
    if (request.messageId == M_Auth::login.id && request.body != connection.handedLogin) return false;
    const auto same = [&](int serial, MessageId messageId) {
        return serial == request.serial && messageId == request.messageId;
    };
    return connection.handedAnswers.has(request.serial, request.messageId) ||
           std::ranges::any_of(connection.readings,
                               [&](const Packet& reading) { return same(reading.serial, reading.messageId); });
}

bool GameServer::postAll(Connection& connection, const std::vector<Outgoing>& answer) {
    bool whole = true;
    for (const Outgoing& outgoing : answer) whole = post(connection, outgoing) && whole;
    return whole;
}

void GameServer::noteHanded(Connection& connection, const Packet& request, bool whole) {
    if (!whole) return connection.handedAnswers.forget(request.serial);
    connection.handedAnswers.note(request.serial, request.messageId, Mailbox::kept);
    if (request.messageId == M_Auth::login.id) connection.handedLogin = request.body;
}

void GameServer::HandedAnswers::note(int serial, MessageId messageId, size_t most) {
    forget(serial);
    _order.push_back({.serial = serial, .messageId = messageId});
    mark(serial, true);
    if (_order.size() <= most) return;
    mark(_order.front().serial, false);
    _order.pop_front();
}

void GameServer::HandedAnswers::forget(int serial) {
    if (!mayHold(serial)) return;
    std::erase_if(_order, [serial](const Handed& handed) { return handed.serial == serial; });
    mark(serial, false);
}

bool GameServer::HandedAnswers::has(int serial, MessageId messageId) const {
    return mayHold(serial) && std::ranges::any_of(_order, [&](const Handed& handed) {
               return handed.serial == serial && handed.messageId == messageId;
           });
}

void GameServer::HandedAnswers::clear() {
    _order.clear();
    _held = {};
}

bool GameServer::HandedAnswers::mayHold(int serial) const {
    if (serial < 0 || serial > kLargestSerial) return true;
    return static_cast<size_t>(serial) < _held.size() && _held[static_cast<size_t>(serial)];
}

void GameServer::HandedAnswers::mark(int serial, bool held) {
    if (serial < 0 || serial > kLargestSerial) return;
    if (_held.empty()) _held.resize(kLargestSerial + 1);
    _held[static_cast<size_t>(serial)] = held;
}

void GameServer::forgetWhatWasHanded(Connection& connection) {
    connection.handedAnswers.clear();
    connection.handedLogin.clear();
    connection.readings.clear();
}

Outgoing GameServer::replyTo(Connection& connection, const Packet& request) {
    const MessageId id = request.messageId;
    ErrorCode code = SystemError::success;
    std::string reply;
    try {
        const std::optional<std::string> body = request.unpackBody();
        require(body.has_value(), SystemError::serialize);
        ++_receivedCounts[id];
        if (_keepsRequests) _received[id].push_back(*body);
        if (const std::optional<Mishap> refusal = takeMishap(id, Mishap::Refuse)) refuse(refusal->code);
        if (!contain("stand-in", [&] { reply = handle(connection, id, *body); })) refuse(SystemError::unknown);
    } catch (const Refusal& refusal) {
        code = refusal.code;
    }
    return {.messageId = id, .serial = request.serial, .packet = frameReply(id, request.serial, code, reply)};
}

std::string GameServer::handle(Connection& connection, MessageId id, std::string_view body) {
    if (id == M_Auth::heartbeat.id) return {};
    if (id == M_Auth::login.id) return logIn(connection, body);
    if (id == M_Auth::reconnect.id) {
        resume(connection, body);
        return {};
    }
    require(connection.player, SystemError::notLogin);
    Player& player = *connection.player;
    if (id == M_Auth::createRole.id) {
        require(player.roleId() == 0, AuthError::hasRole);
        makeRole(player, bodyOf<M_Auth::CreateRoleInfo>(body).gender.orElse(1));
        runHooks(service<Registry>().loginHooks, player);
        return {};
    }

    const Registry& registry = service<Registry>();
    // A login whose role is not made yet is in no game: it makes the role, and says what its screens showed meanwhile.
    require(player.roleId() != 0 || registry.beforeTheRole.contains(id), SystemError::notLogin);
    const auto handler = registry.handlers.find(id);
    require(handler != registry.handlers.end(), SystemError::notImplement);
    const std::string reply = handler->second(player, body);
    for (auto [hook, end] = registry.afterAccepted.equal_range(id); hook != end; ++hook) hook->second(player);
    return reply;
}

std::string GameServer::logIn(Connection& connection, std::string_view body) {
    const auto login = bodyOf<M_Auth::LoginRequest>(body);
    require(login.token == tokenFor(login.uid, login.signTime), AuthError::tokenIsInvalid);
    require(now() - login.signTime <= kTokenLifetime, AuthError::tokenIsTimeout);
    checkServer(login.sid);

    Player& player = playerOf(login.uid, login.sid);
    if (player.roleId() == 0 && player.isVeteran()) makeRole(player, 1);
    forgetWhatWasHanded(connection);
    attach(connection, player);
    player._mailbox->restart(login.token);
    if (player.roleId() == 0) return {};
    player.summary.lastLoginTime = now();
    runHooks(service<Registry>().loginHooks, player);
    return encodeBody(M_Auth::LoginResponse{.roleId = player.roleId()});
}

// Only a role that has logged in goes on, and was heard from lately: a reconnection makes none, whatever account it
// names.
void GameServer::resume(Connection& connection, std::string_view body) {
    const auto login = bodyOf<M_Auth::LoginRequest>(body);
    checkServer(login.sid);
    Player* player = findPlayerOf(login.uid, login.sid);
    require(player && !login.token.empty() && login.token == player->_mailbox->token, SystemError::failReConnect);
    if (service<Clock>().sinceBootMs() - player->_mailbox->heardMs > kLongestSilenceMs) {
        endSession(*player);
        refuse(SystemError::failReConnect);
    }
    attach(connection, *player);
}

size_t GameServer::countReceived(MessageId id) const {
    const auto count = _receivedCounts.find(id);
    return count == _receivedCounts.end() ? 0 : count->second;
}

size_t GameServer::handedBytes(MessageId id) const {
    const auto bytes = _handedBytes.find(id);
    return bytes == _handedBytes.end() ? 0 : bytes->second;
}

// The client listens to pushes again only once it has the reply, so they follow it. A gap that the pushes kept no
// longer fill ends the session: the client, whose reconnection is then refused, logs in anew.
// The asking is answered once on a link: sent again on the link that was handed its reply, as a client sends every
// request again that waits long for its answer, it is let go, since its reply and the pushes after it are on their way
// and a link loses nothing; sending them again each time would send the range again and again. On another link,
// which the reply and the pushes after it may never have reached, it is carried out anew.
void GameServer::sendMissingPushes(Connection& connection, const Packet& request) {
    const auto reply = [&](ErrorCode code) {
        const bool handed = post(connection, {.messageId = request.messageId,
                                              .serial = request.serial,
                                              .packet = frameReply(request.messageId, request.serial, code, {})});
        noteHanded(connection, request, handed && code == SystemError::success);
    };
    if (connection.player) connection.player->_mailbox->handled.pass(request.serial);
    const std::string body = request.unpackBody().value_or("");
    ++_receivedCounts[request.messageId];
    if (_keepsRequests) _received[request.messageId].push_back(body);
    std::int64_t last = 0;
    if (!connection.player || !decodeBody(body, last)) return reply(SystemError::notLogin);
    if (const std::optional<Mishap> refusal = takeMishap(request.messageId, Mishap::Refuse)) {
        return reply(refusal->code);
    }

    Mailbox& mailbox = *connection.player->_mailbox;
    const int wanted = nextSerial(static_cast<int>(std::clamp<std::int64_t>(last, 0, kLargestSerial)));
    if (wanted != nextSerial(mailbox.lastPushId) && !mailbox.resendFrom(wanted)) return endSession(*connection.player);
    mailbox.gaveWhatWasMissed();
    reply(SystemError::success);
}

// The client takes the first push after a login as the start of the numbering, so it could never notice that one
// missing; on a real link a push goes missing only with its connection, and the next login has everything anew.
bool GameServer::isFirstPush(const Connection& connection, const Outgoing& outgoing) {
    if (!connection.player) return false;
    const Outgoing* first = connection.player->_mailbox->oldestPush();
    return first && first->serial == nextSerial(0) && first->serial == outgoing.serial &&
           first->messageId == outgoing.messageId;
}

bool GameServer::post(Connection& connection, const Outgoing& outgoing) {
    const std::string& packet = outgoing.packet;
    if (!isFirstPush(connection, outgoing) && takeMishap(outgoing.messageId, Mishap::Drop)) return false;
    _handedBytes[outgoing.messageId] += packet.size();
    if (outgoing.addressed && connection.player) connection.player->_mailbox->linesSinceWord += packet.size();
    const std::optional<Mishap> delay = takeMishap(outgoing.messageId, Mishap::Delay);
    const double dueMs =
        _latencyMs + (delay ? delay->seconds * 1000 : 0) + (delay || _latencyMs > 0 ? service<Clock>().nowMs() : 0);
    std::vector<Piece> pieces;
    // A copy that the link repeats, as a packet sent again arrives after its first sending has got through.
    if (takeMishap(outgoing.messageId, Mishap::Twice)) pieces.push_back({.bytes = packet, .dueMs = dueMs});
    if (takeMishap(outgoing.messageId, Mishap::Split)) {
        constexpr size_t withinTheLength = 3;
        pieces.push_back({.bytes = packet.substr(0, withinTheLength), .dueMs = dueMs, .endsPoll = true});
        pieces.push_back({.bytes = packet.substr(withinTheLength, packet.size() - withinTheLength - 1),
                          .endsPoll = true,
                          .continues = true});
        pieces.push_back({.bytes = packet.substr(packet.size() - 1), .continues = true});
    } else {
        pieces.push_back({.bytes = packet, .dueMs = dueMs});
    }
    std::deque<Piece>& queue = connection.queue;
    size_t at = queue.size();
    // A heartbeat's answer goes ahead of what waited in the queue for room on the link, but never between the parts
    // of a packet, nor ahead of one that waits for its time, as a delay holds up what follows it; what came in the
    // same poll before it, which has not waited, goes before it as it would on a link with room.
    if (outgoing.messageId == M_Auth::heartbeat.id) {
        while (at > 0 && queue[at - 1].dueMs <= dueMs) --at;
        while (at < queue.size() && (queue[at].continues || !queue[at].waited)) ++at;
    }
    for (const Piece& piece : pieces) connection.queuedBytes += piece.bytes.size();
    queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(pieces.begin()),
                 std::make_move_iterator(pieces.end()));
    return true;
}

size_t GameServer::queuedOf(const Connection& connection) {
    return connection.queuedBytes;
}

// A link that has not logged in is handed all at once, as it is sent little: a refusal or a login's answer.
void GameServer::handOn(Connection& connection, size_t held) {
    std::deque<Piece>& queue = connection.queue;
    size_t most = SIZE_MAX;
    if (connection.player) {
        const double perSecond = connection.pace.bytesPerSecond();
        most = perSecond > 0 ? std::max(kLeastHanded, static_cast<size_t>(perSecond * kHandedSeconds))
                             : DeliveryPace::drainedAtLeast;
    }
    for (size_t unread = unreadOf(connection, held); !queue.empty() && unread < most;) {
        Piece& piece = queue.front();
        const size_t room = most - unread;
        if (piece.bytes.size() > room) {
            // The part that fills the room goes now; the rest goes next, as the packet's own continuation.
            connection.outbox.push_back(
                {.bytes = piece.bytes.substr(0, room), .dueMs = piece.dueMs, .continues = piece.continues});
            piece.bytes.erase(0, room);
            piece.continues = true;
            connection.queuedBytes -= room;
            break;
        }
        unread += piece.bytes.size();
        connection.queuedBytes -= piece.bytes.size();
        connection.outbox.push_back(std::move(piece));
        queue.pop_front();
    }
    // What stays has waited for room; those that waited before are marked already, what came after them is not.
    for (auto piece = queue.rbegin(); piece != queue.rend() && !piece->waited; ++piece) piece->waited = true;
}

size_t GameServer::costOfReadingAgain(Player& player) {
    size_t bytes = 0;
    for (const auto& cost : service<Registry>().readingAgainCosts) bytes += cost(player);
    return bytes;
}

size_t GameServer::roomForLines(const Connection& connection, size_t held) {
    if (!connection.readings.empty()) return 0;
    return LineBound::roomWith(unreadOf(connection, held) + queuedOf(connection), mostUnread(connection));
}

size_t GameServer::mostUnread(const Connection& connection) {
    return LineBound::mostUnreadAt(connection.pace.bytesPerSecond());
}

// What left the server's buffers and the system's was carried, as far as a server can tell.
void GameServer::notePace(Connection& connection, size_t held) {
    connection.pace.note(service<Clock>().nowMs(), connection.sentBytes - std::min(held, connection.sentBytes),
                         unreadOf(connection, held), connection.queuedBytes > 0);
}

// Where lines said to the role alone were let go while its link was up, or a reading left some out for want of room,
// the client is shown that it misses pushes once the link has carried all that waited: the newest push once more,
// under the id after the next, which it takes for one that came out of turn. It asks for those it misses, is told that
// none are, and reads again what others said to it. The ids of the pushes go on as they were. The word of lines let
// go is spaced by what the readings that it brings cost (see `LineBound::readingShare`); that of a reading owed is
// not, as the reading brings what the last one held back.
void GameServer::tellOfLinesLetGo(Connection& connection) {
    Mailbox& mailbox = *connection.player->_mailbox;
    if ((!mailbox.letGoUnheard && !mailbox.readingOwed) || mailbox.hasUnsent() || !connection.queue.empty() ||
        !connection.outbox.empty() || !connection.carrying.empty() || !connection.readings.empty()) {
        return;
    }
    const Outgoing* newest = mailbox.newestPush();
    // The word of a reading owed goes once, and again only after a push that the client took in turn before it asked.
    const bool tellsReading = mailbox.readingOwed && !mailbox.readingWordHeard &&
                              (mailbox.readingToldAt == 0 || (newest && newest->stamp > mailbox.readingToldAt));
    if (!mailbox.letGoUnheard && !tellsReading) return;
    if (!tellsReading) {
        // What reading again costs is worked out anew only once the lines have come to so many times what it cost
        // when it was last worked out, which it takes as long to work out as the link takes to carry a tenth of them.
        if (mailbox.linesSinceWord < LineBound::readingShare * mailbox.readingCost) return;
        mailbox.readingCost = costOfReadingAgain(*connection.player);
        if (mailbox.linesSinceWord < LineBound::readingShare * mailbox.readingCost) return;
    }
    // Without a push carried there is no turn to break: a reading owed waits for one.
    const bool mayTell = newest && mailbox.carriedUpTo > 0;
    if (!mayTell && !mailbox.letGoUnheard) return;
    mailbox.linesSinceWord = 0;
    mailbox.letGoUnheard = false;
    if (!mayTell) return;
    if (mailbox.readingOwed) {
        mailbox.readingToldAt = newest->stamp;
        mailbox.readingWordHeard = false;
    }
    Outgoing nudge = *newest;
    nudge.serial = nextSerial(nextSerial(mailbox.lastPushId));
    renumberPush(nudge.packet, nudge.serial);
    post(connection, nudge);
}

// A delayed piece holds up what follows it, as on a slow link.
void GameServer::flush(Connection& connection) {
    // What the socket holds changes as it is handed more, below, or as a reading carried out ends the link.
    std::optional<size_t> held;
    if (connection.player && connection.socket.state() != TcpSocket::State::Closed) {
        held = heldOf(connection);
        notePace(connection, *held);
        if (serveReadings(connection)) held = heldOf(connection);
        for (const Outgoing& push : connection.player->_mailbox->takeUnsent(roomForLines(connection, *held))) {
            post(connection, push);
        }
        tellOfLinesLetGo(connection);
    }
    // A link that takes at once all that it is handed, as the system's buffers of a fast one do, is handed more in
    // the same poll, so that what waits for room never waits for a poll on a link that has it.
    const auto shape = connection.player ? _links.find(connection.player) : _links.end();
    const bool shaped = shape != _links.end() && shape->second.bytesPerMs > 0;
    const size_t carried = held ? connection.sentBytes - std::min(*held, connection.sentBytes) : 0;
    size_t handed = 0;
    do {
        handOn(connection, connection.socket.unsentSize() + connection.socket.unsentInSystem());
        const std::string bytes = carry(connection);
        if (bytes.empty()) break;
        handed += bytes.size();
        if (_cutOff) continue;
        // What it hands now is unread from now on, so that a link that carries it before the next poll is seen to.
        if (held) {
            connection.pace.note(service<Clock>().nowMs(), carried, unreadOf(connection, *held + handed),
                                 connection.queuedBytes > 0);
        }
        connection.socket.send(bytes);
        connection.sentBytes += bytes.size();
    } while (!shaped && !connection.queue.empty() && connection.socket.unsentSize() == 0);
    _sentInPoll = _sentInPoll || handed > 0;
    const bool handsNothing = handed == 0 && connection.socket.unsentSize() == 0;
    connection.heldAfterFlush = handsNothing ? held : std::nullopt;
    if (_cutOff && handed > 0) {
        // The link lost what it was handed: what was sent again on it wants all again.
        connection.handedAnswers.clear();
        connection.handedLogin.clear();
    }
}

// A slow link brings its peer no more than its rate, what it took first going first, and takes from the outbox as fast
// as the server writes while it holds less than its room: what it holds the server counts as read, as a real one cannot
// see into the network nor into the peer's receive buffer. An idle link brings no more at once than it carries in a
// tenth of a second.
std::string GameServer::carry(Connection& connection) {
    const double nowMs = service<Clock>().nowMs();
    // Appends no more than that many bytes of what is due: true where a piece that ends the poll came.
    const auto takeDue = [&](std::string& into, size_t most) {
        while (most > 0 && !connection.outbox.empty() && connection.outbox.front().dueMs <= nowMs) {
            Piece& piece = connection.outbox.front();
            if (piece.bytes.size() > most) {
                into.append(piece.bytes, 0, most);
                piece.bytes.erase(0, most);
                return false;
            }
            most -= piece.bytes.size();
            into += piece.bytes;
            const bool endsPoll = piece.endsPoll;
            connection.outbox.pop_front();
            if (endsPoll) return true;
        }
        return false;
    };
    const auto shape = connection.player ? _links.find(connection.player) : _links.end();
    const double sinceMs = connection.creditAtMs > 0 ? nowMs - connection.creditAtMs : 0;
    connection.creditAtMs = nowMs;
    if (shape == _links.end() || shape->second.bytesPerMs <= 0) {
        std::string bytes = std::exchange(connection.carrying, {});
        takeDue(bytes, SIZE_MAX);
        return bytes;
    }
    const double bytesPerMs = shape->second.bytesPerMs;
    connection.creditBytes = std::min(connection.creditBytes + sinceMs * bytesPerMs, 100 * bytesPerMs);
    const auto bringing = static_cast<size_t>(std::max(connection.creditBytes, 0.0));
    std::string bytes = connection.carrying.substr(0, bringing);
    connection.carrying.erase(0, bytes.size());
    const bool ended = takeDue(bytes, bringing - bytes.size());
    connection.creditBytes -= static_cast<double>(bytes.size());
    const size_t holds = shape->second.holds;
    if (!ended) takeDue(connection.carrying, holds - std::min(holds, connection.carrying.size()));
    return bytes;
}

}  // namespace cloudstep::standin
