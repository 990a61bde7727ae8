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
#include "ui/display.h"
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

// Within which a popup that opens answers random play's touch: half a second, as long as the flourish with which a
// card turns over or a window comes on before what it brings.
constexpr int kFramesOfAnAnswer = 15;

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
    // A reply that a touch waits for, or a flourish that it began, answers it when it comes, however late.
    if (touched || _fingerDown || (answersTouch() && (session().pendingCount() > 0 || isFlourishing()))) {
        _touchFrame = _frames;
    }
    ++_frames;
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
                                    .asked = asked || answersTouch() || _startingDepth > 0,
                                    .frame = _frames});
    }
    return shown;
}

// What closes within a frame, the game closed; what a tap closed between frames, the player did, and he closes only
// what was asked for.
void Game::watchPopups(bool tapped, bool asked) {
    const std::set<std::string, std::less<>> shown = notePopups(asked);
    bool askedGoesOn = false;
    for (auto popup = _popups.begin(); popup != _popups.end();) {
        // One hidden while a battle plays over it comes back.
        if (shown.contains(popup->first) || viewMgr().findUI(popup->first)) {
            ++popup;
            continue;
        }
        if (tapped && _startingDepth == 0 && !popup->second.asked && !_allowed.contains(popup->second.window)) {
            reportFault(fmt::format("{} opened without a step asking for it and closed unseen [it showed: {}]",
                                    popup->second.window, popup->second.texts));
        }
        askedGoesOn = askedGoesOn || (!tapped && popup->second.asked);
        popup = _popups.erase(popup);
    }
    // In random play, what a popup that answered a touch opens as it closes by itself, as a run's bustle gives way
    // to its goods, goes on with that answer.
    if (!_playsAtRandom || !askedGoesOn) return;
    for (auto& [name, popup] : _popups) {
        if (popup.frame == _frames) popup.asked = true;
    }
}

bool Game::answersTouch() const {
    return _playsAtRandom && _touchFrame && _frames - *_touchFrame <= kFramesOfAnAnswer;
}

// An effect that takes every touch while it plays, as one that dims the screen before what it brings does.
bool Game::isFlourishing() {
    const Node* target = stage().touchTargetAt(display().center());
    for (const Node* node = target; node; node = node->getParent()) {
        if (node == &viewMgr().getEffectLayer() || node == &viewMgr().getNotifyLayer()) return true;
    }
    return false;
}

// A touch that random play begins in a popup, not on its mask, acts on it.
void Game::heard(const Touch& touch) {
    _fingerDown = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (_playsAtRandom && touch.phase == TouchPhase::Began) {
        notePopups(!_touched);
        // Through what lets it pass, as the guide's hole does.
        for (const Node* target : stage().touchTargetsAt(touch.position)) {
            const std::string name = viewMgr().getViewNameByChild(*target);
            const auto popup = _popups.find(name);
            const ViewBase* view = viewMgr().findUI(name);
            if (popup != _popups.end() && view && view->getMask() != target) popup->second.asked = true;
        }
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
