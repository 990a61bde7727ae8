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
    // rest of the game, which names one window of the table. Random play has a rule of its own.
    void expect(std::string_view window);
    void allow(std::string_view window);
    // Random play asks for nothing, and aims each touch at what the screen shows as the touch begins: whatever opened
    // a popup, the game fails it only where a touch closes it and no frame that the screen showed held it before
    // that touch began, so that the touch was aimed at what lay beneath.
    void playAtRandom() { _playsAtRandom = true; }

protected:
    // The client's share of a frame.
    virtual void stepClient();
    // In random play, whether the screen shows the frame just stepped. The harness draws none, so its screen shows each
    // one whole; a driver that draws them as the shell does says which the screen held back.
    virtual bool showsFrame() { return true; }
    // Waits, in real time, until the HTTP calls of the scope in force are answered, unless the test let them run on.
    void finishHttp();
    void lookedFor(std::string_view target, const std::vector<Node*>& found, bool asks) const override;

private:
    // A popup shown, by its instance name.
    struct Popup {
        std::string window;
        std::string texts;
        bool asked = false;
        // The first of the frames that the screen showed to hold it, counted as `_framesShown` counts them.
        std::optional<std::int64_t> seen;
    };

    void passTheStart();
    // Takes note of the popups newly shown, and gives the names of all that are.
    std::set<std::string, std::less<>> notePopups(bool asked = false) const;
    void watchPopups(bool tapped, bool asked);
    // Fails a popup that a touch closed where the rule in force says that the touch was not meant for it.
    void judgeTouchedAway(const Popup& closed) const;
    // Takes note of the popups that the frame just shown holds.
    void noteFrameShown();
    void heard(const Touch& touch);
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
    // In random play, the frames that the screen has shown, and how many it had shown when the latest touch began.
    std::int64_t _framesShown = 0;
    std::int64_t _touchBegan = 0;
};

}  // namespace cloudstep
