#include "support/game/game.h"

#include <time.h>

#include <chrono>
#include <thread>

#include "app/client.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch.h"
#include "game/account/login/login_ctrl.h"
#include "net/session.h"
#include "platform/http_client.h"
#include "platform/native_bridge.h"
#include "runtime/settings.h"
#include "support/game/loopback.h"
#include "ui/drive/screen_text.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// What this thread does for the stand-in is not the client's.
thread_local int tServing = 0;

// The machine as the game reads it, without what its load and the other programs on it change from one run to the next.
struct SteadyMachine : NativeBridge {
    std::string getSystemStats() override {
        return R"({"cpuUsage":10,"memUsed":4194304,"memAvailble":4194304,"memTotal":8388608})";
    }
};

// What the start, the login and a restart open is theirs.
struct Starting {
    explicit Starting(int& depth) : depth(depth) { ++depth; }
    ~Starting() { --depth; }
    Starting(const Starting&) = delete;
    Starting& operator=(const Starting&) = delete;
    int& depth;
};

struct Serving {
    Serving() { ++tServing; }
    ~Serving() { --tServing; }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
};

}  // namespace

Game::Game(const GameOptions& options) : TestDriver(options.device), _watchesTheStart(options.watchesTheStart) {
    machine().provide<NativeBridge, SteadyMachine>();
    if (options.prepare) options.prepare(machine());
    const std::string key = "key-of-the-tests";
    {
        const Serving serving;
        _server = std::make_unique<standin::Server>(standin::Options{
            .apiKey = key, .keepsRequests = options.keepsRequests, .beforeHttpCall = options.beforeHttpCall});
    }
    service<SettingOverrides>().set("API_KEY", key);
    service<SettingOverrides>().set("ISOPEN_GUIDE", "false");
    for (const auto& [name, value] : _server->clientSettings()) service<SettingOverrides>().set(name, value);
    for (const std::string& setting : options.settings) service<SettingOverrides>().assign(setting);
    const Starting starting(_startingDepth);
    _client = std::make_unique<Client>();
    passTheStart();
}

void Game::passTheStart() {
    if (_watchesTheStart) return;
    const Starting starting(_startingDepth);
    waitForGone("sys_update");
    if (const ViewBase* board = viewMgr().findShowPopUI("sys_notice")) viewMgr().closeUI(board->getUiName());
}

namespace {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Game::~Game() {
    _client.reset();
    const Serving serving;
    _server.reset();
}

bool Game::isServing() {
    return tServing > 0;
}

template <typename Work>
decltype(auto) Game::onServer(Work&& work) {
    // Counted also when the work throws, as a failing check does.
    struct Count {
        double start;
        double& total;
        ~Count() { total += threadMilliseconds() - start; }
    } count{threadMilliseconds(), _serverMilliseconds};
    const Serving serving;
    return work();
}

// Each side reads at a frame all that the other sent before it, however long the machine takes to carry it.
void Game::step() {
    // What the test's own code opened since the last frame, not a tap, it asked for.
    if (const Node* current = &stage(); current != _stage) {
        _stage = current;
        _watchingTouches.renew();
        stage().addTouchObserver(_watchingTouches.guard([this](const Touch& touch) { heard(touch); }));
    }
    const bool touched = std::exchange(_touched, false);
    watchPopups(touched, !touched);
    clock().advance(kFrameSeconds);
    stepClient();
    // Before the stand-in's poll, which would answer whichever calls had come by then.
    finishHttp();
    settleLoopback(_server->gamePort(), true);
    {
        const Serving serving;
        _server->poll();
    }
    settleLoopback(_server->gamePort(), false);
    // The screen shows the frame once the client's HTTP answers are in too, as the shell's shows what they bring
    // within the frame: so what they open is on it before the next touch.
    if (!_playsAtRandom) return;
    watchPopups(false, false);
    if (showsFrame()) noteFrameShown();
}

void Game::stepClient() {
    _client->step(kFrameSeconds);
    watchPopups(false, false);
}

std::set<std::string, std::less<>> Game::notePopups(bool asked) const {
    std::set<std::string, std::less<>> shown;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        const VC::Kind kind = view->row()->wtype;
        if (kind != VC::POPUP && kind != VC::SYS_POPUP) continue;
        if (viewMgr().findPermanentUI(view->getConfName()) == view) continue;
        const std::string& name = *shown.emplace(view->getUiName()).first;
        if (_popups.contains(name)) continue;
        std::string texts = shownText(*view);
        std::replace(texts.begin(), texts.end(), '\n', '|');
        _popups.emplace(name, Popup{.window = std::string(view->getConfName()),
                                    .texts = std::move(texts),
                                    .asked = asked || _startingDepth > 0});
    }
    return shown;
}

// What closes within a frame, the game closed; what a touch closed between frames, the player did. In a test he closes
// only what was asked for; in random play only what the screen had shown him before the touch began.
void Game::watchPopups(bool tapped, bool asked) {
    const std::set<std::string, std::less<>> shown = notePopups(asked);
    for (auto popup = _popups.begin(); popup != _popups.end();) {
        // One hidden while a battle plays over it comes back.
        if (shown.contains(popup->first) || viewMgr().findUI(popup->first)) {
            ++popup;
            continue;
        }
        if (tapped && _startingDepth == 0) judgeTouchedAway(popup->second);
        popup = _popups.erase(popup);
    }
}

void Game::judgeTouchedAway(const Popup& closed) const {
    if (_playsAtRandom) {
        if (closed.seen && *closed.seen <= _touchBegan) return;
        reportFault(fmt::format("{} was closed by a touch that began before the screen showed it [it showed: {}]",
                                closed.window, closed.texts));
    } else if (!closed.asked && !_allowed.contains(closed.window)) {
        reportFault(fmt::format("{} opened without a step asking for it and closed unseen [it showed: {}]",
                                closed.window, closed.texts));
    }
}

void Game::noteFrameShown() {
    ++_framesShown;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        const auto popup = _popups.find(view->getUiName());
        if (popup != _popups.end() && !popup->second.seen && view->isShown()) popup->second.seen = _framesShown;
    }
}

// The stage tells what it is given before it delivers it: in random play, what the touch's phases before this one
// closed, or what closed with no touch, is judged before this one lands.
void Game::heard(const Touch& touch) {
    if (_playsAtRandom) {
        watchPopups(_touched, false);
        if (touch.phase == TouchPhase::Began) _touchBegan = _framesShown;
    }
    _touched = true;
}

void Game::lookedFor(std::string_view target, const std::vector<Node*>& found, bool asks) const {
    notePopups(!_touched);
    if (!asks) return;
    const std::string_view window = target.substr(0, target.find('/'));
    if (window != "*") {
        for (auto& [name, popup] : _popups) {
            if (name == window || popup.window == window) popup.asked = true;
        }
        return;
    }
    for (const Node* node : found) {
        if (const auto popup = _popups.find(viewMgr().getViewNameByChild(*node)); popup != _popups.end()) {
            popup->second.asked = true;
        }
    }
}

void Game::expect(std::string_view window) {
    lookedFor(window, {}, true);
}

void Game::allow(std::string_view window) {
    if (!viewConf().rows().contains(window)) fail("{} is not a window that could be allowed", window);
    _allowed.emplace(window);
}

// HTTP passes through other threads, so it takes real time, which the virtual clock must not outrun; and the threads
// take their turns as the machine lets them. So the stand-in answers only once every call under way has reached it or
// failed, all of them at once, and the client takes the answers once all have come, in the order of its calls; what
// their handlers call in turn goes the same way.
void Game::finishHttp() {
    if (!_awaitsHttp) return;
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(20);
    while (!http().isIdle() && steady_clock::now() < deadline) {
        const size_t unanswered = http().unansweredCount();
        if (unanswered == 0) {
            http().poll();
            continue;
        }
        if (_server->httpCallsWaiting() >= unanswered) {
            const Serving serving;
            _server->pollHttp();
        }
        http().waitForAnswer(1);
        std::this_thread::sleep_for(microseconds(50));
    }
}

standin::Player& Game::enter(const std::string& account) {
    const Starting starting(_startingDepth);
    standin::Player& player = onServer([&]() -> standin::Player& { return _server->player(account); });
    waitFor("sys_login");
    viewMgr().closePopView();
    ctrl<LoginCtrl>().authLogin(account, "secret");
    waitFor("sys_login/btnAccessServe");
    ctrl<LoginCtrl>().connectServer();
    if (!waitUntil([] { return viewMgr().getEnterGameTag(); })) {
        fail("{} cannot enter the game; the screen has:{}", account, describeScreen());
    }
    awaitReplies();
    return player;
}

void Game::awaitReplies() {
    if (!waitUntil([] { return session().pendingCount() == 0; })) fail("a request is not answered");
}

void Game::serve(const std::function<void()>& work) {
    onServer([&] { _server->run(work); });
    wait(3 * kFrameSeconds);
}

void Game::restart(bool watching) {
    const Starting starting(_startingDepth);
    _client->restart();
    _popups.clear();
    if (!watching) passTheStart();
}

}  // namespace cloudstep
