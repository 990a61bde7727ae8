// The whole client, booted on a virtual clock beside a stand-in server that it reaches over real sockets.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/server.h"
#include "support/screen/test_driver.h"
#include "ui/view.h"

namespace cloudstep {

class Client;
struct Touch;

struct GameOptions {
    DeviceProfile device;
    // NAME=VALUE, as with --set. The novice guide is off unless "ISOPEN_GUIDE=true" is among them.
    std::vector<std::string> settings;
    // Runs before the first boot, to provide fakes such as a NativeBridge.
    std::function<void(Services& machine)> prepare;
    // Off, each start goes by itself as far as the login screen, with the announcements closed.
    bool watchesTheStart = false;
    // Off, the stand-in forgets the bodies of the requests it served, and received() finds none, though count() still
    // counts them: for long runs.
    bool keepsRequests = true;
    // Runs on the stand-in's HTTP thread that took a call, before the call is answered.
    std::function<void()> beforeHttpCall;
};

class Game : public TestDriver {
public:
    explicit Game(const GameOptions& options = {});
    ~Game() override;

    void step() override;
    // Ends the client as a killed process would and starts it again; the server and the data folder stay. Unless the
    // game watches the start or `watching` is set, it goes on as far as the login screen, with the announcements
    // closed.
    void restart(bool watching = false);
    Client& client() { return *_client; }
    standin::Server& server() { return *_server; }

    // Logs in without the login screen's form and waits until the first screen is open and nothing is pending.
    // An account that has no role gets one at level 1; "veteran" has everything. Gives the role on the server.
    standin::Player& enter(const std::string& account);
    // Runs code on the server's side, such as a feature's helpers, and lets its pushes arrive.
    void serve(const std::function<void()>& work);
    // Runs frames until every request has been answered.
    void awaitReplies();
    // While on, as it is at first, an HTTP call is answered within the frame that made it.
    void setAwaitsHttp(bool awaits) { _awaitsHttp = awaits; }
    // The processor time that this thread has spent in the stand-in between frames, making roles or serving, which a
    // measure of the client's frames leaves out.
    double serverMilliseconds() const { return _serverMilliseconds; }
    // Whether this thread is at the stand-in's work now, which a measure of the client's memory leaves out too.
    static bool isServing();

    // A popup that the game opens must be asked for: the test's own code opens it, or a step waits for it or acts on
    // it while it stands (a tap on it, a wait for it or for its text); a look whether it is there does not ask. Else
    // the game fails the popup that a tap closes unseen, as taps meant for another window would. These say so for a
    // popup that a step closes by other means, and for a known consequence that may come and go unremarked for the
    // rest of the game, which names one window of the table.
    void expect(std::string_view window);
    void allow(std::string_view window);
    // Random play aims each touch at what the screen shows then: a popup that opens within a few frames of a touch, or
    // of the reply to a request sent meanwhile or the end of a flourish begun meanwhile that took every touch, is its
    // answer, as is what such an answer opens as it closes by itself, and one that a touch begins in (not on its mask)
    // is acted on. One that opens with no touch before it, as a timer's, a flourish's or a push's does, is still
    // failed when a touch beside it closes it.
    void playAtRandom() { _playsAtRandom = true; }

protected:
    // The client's share of a frame.
    virtual void stepClient();
    // Waits, in real time, until the HTTP calls of the scope in force are answered, unless the test let them run on.
    void finishHttp();
    void lookedFor(std::string_view target, const std::vector<Node*>& found, bool asks) const override;

private:
    // A popup shown, by its instance name.
    struct Popup {
        std::string window;
        std::string texts;
        bool asked = false;
        // The frame in which it was first seen.
        std::int64_t frame = 0;
    };

    void passTheStart();
    // Takes note of the popups newly shown, and gives the names of all that are.
    std::set<std::string, std::less<>> notePopups(bool asked = false) const;
    void watchPopups(bool tapped, bool asked);
    void heard(const Touch& touch);
    // Whether what opens now answers random play's last touch.
    bool answersTouch() const;
    static bool isFlourishing();
    template <typename Work>
    decltype(auto) onServer(Work&& work);

    std::unique_ptr<standin::Server> _server;
    std::unique_ptr<Client> _client;
    bool _watchesTheStart;
    bool _awaitsHttp = true;
    double _serverMilliseconds = 0;
    mutable std::map<std::string, Popup, std::less<>> _popups;
    std::set<std::string, std::less<>> _allowed;
    // While the client starts or logs in, what opens is the start's own.
    int _startingDepth = 0;
    // Whether a tap came since the last frame, so that what opened meanwhile is its doing, not the test's code's.
    const Node* _stage = nullptr;
    Owner _watchingTouches;
    bool _touched = false;
    bool _playsAtRandom = false;
    // The frames run, and the last at which a finger was down or moved, for random play.
    std::int64_t _frames = 0;
    std::optional<std::int64_t> _touchFrame;
    bool _fingerDown = false;
};

}  // namespace cloudstep
