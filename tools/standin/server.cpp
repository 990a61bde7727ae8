#include "standin/server.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "runtime/config.h"
#include "runtime/settings.h"
#include "standin/game_server.h"
#include "standin/registry.h"

namespace cloudstep::standin {

Server::Server(Options options) {
    _services.lend<Clock>(service<Clock>());
    _services.lend<Files>(service<Files>());
    // Shared only if the caller's scope already has one. It must be looked up before the next
    // line, after which the current scope is the server's.
    if (auto* tables = Services::current().find<TableShelf>()) _services.lend<TableShelf>(*tables);
    const Services::Use inside(_services);
    // Filled in before the Options are provided, so whoever reads them from the scope finds the
    // key in use.
    if (options.apiKey.empty()) options.apiKey = globalSettings().API_KEY;
    _services.provide<Options>(options);
    _game = &_services.provide<GameServer>(options.gamePort, options.keepsRequests);
    _http = &_services.provide<HttpServer>(options.httpPort, options.beforeHttpCall);
    // Comes last, so that install functions find the Options and both servers in place.
    service<Registry>().installFeatures();
}

Server::~Server() = default;

void Server::poll() {
    const Services::Use inside(_services);
    // Due timers run before either server is polled, so a push made by a timer is already in its
    // mailbox when the game server has its turn.
    timer().tick();
    _http->poll();
    _game->poll();
}

// Timers do not tick and the game server does not move here, so HTTP calls can be answered while
// the game stands still.
void Server::pollHttp() {
    const Services::Use inside(_services);
    _http->poll();
}

size_t Server::httpCallsWaiting() const {
    return _http->waitingCount();
}

int Server::gamePort() const {
    return _game->port();
}

int Server::httpPort() const {
    return _http->port();
}

std::string Server::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", httpPort(), path);
}

std::map<std::string, std::string> Server::clientSettings() const {
    return {{"AUTH_URL", url("/auth")},
            {"GAME_URL", url("/game")},
            {"NOTICE_URL", url("/notice")},
            {"VERSION_URL", url("/version")},
            {"TEST_CDN_URL", url("/")}};
}

Player& Server::player(const std::string& account) {
    const Services::Use inside(_services);
    return _game->role(account, kHomeServerId);
}

std::string Server::tokenFor(const std::string& account, std::int64_t signTime) {
    const Services::Use inside(_services);
    return _game->tokenFor(account, signTime);
}

void Server::refuse(const Message& request, ErrorCode code) {
    _game->arrange(request.id, {.kind = Mishap::Refuse, .code = code});
}

void Server::delay(const Message& message, double seconds) {
    _game->arrange(message.id, {.kind = Mishap::Delay, .seconds = seconds});
}

void Server::setLatency(double seconds) {
    _game->setLatency(seconds);
}

void Server::setLinkRate(const Player& player, double bytesPerSecond, double secondsOnTheWay) {
    // The rate times the delay is the number of bytes out of sight: 10000 bytes a second over 1.5
    // seconds make 15000. A fraction of a byte is cut off.
    _game->setLinkRate(player, bytesPerSecond, static_cast<size_t>(bytesPerSecond * secondsOnTheWay));
}

void Server::forgetMishaps() {
    _game->forgetMishaps();
}

void Server::drop(const Message& message) {
    _game->arrange(message.id, {Mishap::Drop});
}

void Server::split(const Message& message) {
    _game->arrange(message.id, {Mishap::Split});
}

void Server::sendTwice(const Message& message) {
    _game->arrange(message.id, {Mishap::Twice});
}

void Server::cutDuring(const Message& request) {
    _game->arrange(request.id, {Mishap::Cut});
}

void Server::answerHttp(const std::string& what, HttpAnswer answer) {
    _http->answerOnce(what, std::move(answer));
}

void Server::cutLink() {
    _game->cutLinks();
}

void Server::setAway(bool away) {
    _game->setAway(away);
}

void Server::setSilent(bool silent) {
    _game->setSilent(silent);
}

void Server::setCutOff(bool cutOff) {
    _game->setCutOff(cutOff);
}

void Server::sendRaw(const std::string& bytes) {
    _game->sendRaw(bytes);
}

// pushAbout advances this number before it frames a packet, so the value set here counts as
// already used.
void Server::setLastPushId(Player& player, int pushId) {
    GameServer::setLastPushId(player, pushId);
}

int Server::lastPushId(const Player& player) {
    return GameServer::lastPushId(player);
}

size_t Server::keptAnswerBytes(const Player& player) {
    return GameServer::keptAnswerBytes(player);
}

Player* Server::findRole(std::int64_t roleId) {
    return _game->findRole(roleId);
}

bool Server::isIdle() const {
    return _game->isIdle();
}

size_t Server::count(const Message& request) const {
    return _game->countReceived(request.id);
}

size_t Server::handedBytes(const Message& message) const {
    return _game->handedBytes(message.id);
}

const std::vector<std::string>& Server::receivedBodies(const Message& request) const {
    return _game->received(request.id);
}

}  // namespace cloudstep::standin
