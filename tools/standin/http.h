// The stand-in's HTTP services. A feature adds a route with onHttp(); handlers run on the server's own thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cloudstep::standin {

struct HttpCall {
    std::string path;
    std::map<std::string, std::string> fields;   // Of the query and the form.
    std::map<std::string, std::string> headers;  // By lower-case name.

    // Empty when it was not sent.
    std::string field(const std::string& name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string body;  // Sent as it is, also in answer to a range.
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
};

using HttpHandler = std::function<HttpAnswer(const HttpCall&)>;

// A path that ends in "/" also takes everything below it.
void onHttp(const std::string& path, HttpHandler handler);

// Listens on the loopback address, and serves its connections inside poll() without waiting for any: a request has
// a few seconds to come whole, and the connections are bounded in number, so that no client, however slow, holds up
// another's call or takes the files that the game's links need.
class HttpServer {
public:
    // `beforeEachCall` runs as each call has come whole, before it waits for poll().
    explicit HttpServer(int port, std::function<void()> beforeEachCall = {});
    ~HttpServer();

    int port() const;
    // Answers the calls that have come whole, in the order of their paths and fields rather than of their coming,
    // which is the clients'.
    void poll();
    // Takes in what has come and sends what it can, and tells how many calls have come whole and wait for poll().
    size_t waitingCount();

    void route(const std::string& path, HttpHandler handler) { _routes[path] = std::move(handler); }
    // `what` is a path or the value of the field `method`.
    void answerOnce(const std::string& what, HttpAnswer answer) { _overrides.emplace(what, std::move(answer)); }
    std::vector<HttpCall> received(const std::string& what) const;

private:
    struct Front;

    HttpAnswer answerCall(const HttpCall& call);

    std::unique_ptr<Front> _front;
    std::map<std::string, HttpHandler> _routes;
    std::multimap<std::string, HttpAnswer> _overrides;
    std::vector<HttpCall> _received;
};

}  // namespace cloudstep::standin
