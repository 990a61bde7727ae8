// The stand-in server: the real protocol over loopback TCP and HTTP, with all its state in memory. It does its work
// inside poll(), on the caller's thread and by the caller's Clock, so a test decides when anything happens.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/message.h"
#include "platform/services.h"
#include "standin/http.h"
#include "standin/player.h"

namespace cloudstep::standin {

// How long what a slow link has taken from the server is out of its sight before the peer reads it: in flight, in the
// queues of a mobile network, in the reader's receive buffer.
inline constexpr double kSecondsOnTheWay = 1;

class GameServer;

struct Options {
    int gamePort = 0;  // 0 takes any free port.
    int httpPort = 0;
    std::string apiKey;  // The signing key; by default the client's setting.
    // Keeps the body of every request, for a test to read with received(). A long run leaves it off, or the
    // server would grow with every request.
    bool keepsRequests = true;
    // The accounts whose console commands (the chat's "#@" lines, the desktop's test recharge among them) the game
    // server carries out, as a real one does for its developers alone: those that a developer and the tests play.
    std::vector<std::string> consoleAccounts{"veteran", "novice", "newcomer", "pupil"};
    // Runs as an HTTP call has come whole, before it waits for poll(): a test may hold it there, as a busy machine
    // does.
    std::function<void()> beforeHttpCall;
};

class Server {
public:
    // Takes the Clock and the Files of the current scope, which must outlive it, and shares nothing else.
    explicit Server(Options options = {});
    ~Server();

    void poll();
    // Answers the HTTP calls that wait, and does nothing else.
    void pollHttp();
    // The HTTP calls that have arrived whole and wait for poll() to answer them.
    size_t httpCallsWaiting() const;

    int gamePort() const;
    int httpPort() const;
    // The address of a path of its HTTP services.
    std::string url(std::string_view path) const;
    // The settings, by name, that point a client at this server.
    std::map<std::string, std::string> clientSettings() const;

    // Runs code that belongs to the server's side: a feature's helpers, or on() to replace a handler.
    template <class Work>
    decltype(auto) run(Work work) {
        const Services::Use inside(_services);
        return work();
    }
    // The account's role on the home server, made if it has none.
    Player& player(const std::string& account);
    // A token that is good for a login with this sign time.
    std::string tokenFor(const std::string& account, std::int64_t signTime);

    // Each of these happens once, to the next request (its reply) or push of that message.
    void refuse(const Message& request, ErrorCode code);
    void delay(const Message& message, double seconds);
    void drop(const Message& message);
    // It arrives in three pieces, a poll apart.
    void split(const Message& message);
    // It arrives twice.
    void sendTwice(const Message& message);
    // The request is carried out, but the link breaks before anything is sent back.
    void cutDuring(const Message& request);
    // The next HTTP call of that path, or with that `method` field, gets this answer.
    void answerHttp(const std::string& what, HttpAnswer answer);

    // Calls off those of the above that have not happened yet.
    void forgetMishaps();
    // Every reply and push from then on arrives this much later, as over a distant link.
    void setLatency(double seconds);
    // The player's links carry no more than that many bytes a second from then on, as a slow network does; 0 lifts it.
    // What such a link has taken and not yet brought, as much as it carries in `secondsOnTheWay`, the server cannot
    // see, as on a real one.
    void setLinkRate(const Player& player, double bytesPerSecond, double secondsOnTheWay = kSecondsOnTheWay);

    void cutLink();
    // While away, the game server has no connections and takes none.
    void setAway(bool away);
    // While silent, it keeps its connections and answers nothing.
    void setSilent(bool silent);
    // While cut off, the network on the way loses everything: the game server keeps its connections and sends on them
    // as ever, but nothing gets through either way, and no new connection is made. Once it is back, the game server
    // sees the links that their clients closed meanwhile closed.
    void setCutOff(bool cutOff);
    // Writes any bytes to every connection.
    void sendRaw(const std::string& bytes);
    // The player's next push gets the id after this one.
    void setLastPushId(Player& player, int pushId);
    // The id of the last push made to the player, sent or not.
    static int lastPushId(const Player& player);
    // The bytes of the answers that the roles of the player's account keep together for requests sent again.
    static size_t keptAnswerBytes(const Player& player);
    // The role of that id, on whichever server it is; null when there is none.
    Player* findRole(std::int64_t roleId);
    // Nothing is on its way to the client: no reply or push waits, delayed or unsent, and the last poll sent nothing.
    bool isIdle() const;

    // The requests of a message so far; one that was sent again counts once.
    template <class Body, class Reply>
    std::vector<Body> received(Request<Body, Reply> request) const {
        std::vector<Body> bodies;
        for (const std::string& bytes : receivedBodies(request)) {
            Body body{};
            decodeBody(bytes, body);
            bodies.push_back(std::move(body));
        }
        return bodies;
    }
    // Counted also where the bodies are not kept.
    size_t count(const Message& request) const;
    // The bytes of the replies to requests of that message, or of pushes of it, that were handed to links so far.
    size_t handedBytes(const Message& message) const;
    std::vector<HttpCall> receivedHttp(const std::string& what) const { return _http->received(what); }

private:
    const std::vector<std::string>& receivedBodies(const Message& request) const;

    Services _services{nullptr};
    GameServer* _game;
    HttpServer* _http;
};

}  // namespace cloudstep::standin
