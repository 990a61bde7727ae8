#include "support/game/monkey.h"

#include "app/client.h"
#include "engine/scene/stage.h"
#include "net/message_map.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr size_t kTrailLength = 12;
constexpr int kTriesToGoHome = 400;

constexpr std::string_view kTypings[] = {"",        "云步真人", "7", "-99999999999999999999", "<font size=999>$1%s{}",
                                         "\xff\xfe"};
constexpr std::string_view kWaysBack[] = {
    "pop_reconnect/btnRight", "*/btnSkip", "win_botton/btnShouYe", "*/btnClose", "*/btnBack", "*/btnReturn"};

void collectTouchable(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    if (node.isTouchEnabled()) found.push_back(&node);
    for (const auto& child : node.ownedNodes()) collectTouchable(*child, found);
}

bool isAtHome() {
    for (const ViewBase* view : viewMgr().shownWindows()) {
        if (view->getMask() && view->getConfName() != "sys_main") return false;
    }
    return viewMgr().findShowUI("sys_main") && !viewMgr().isRequestShown();
}

}  // namespace

Monkey::Monkey(Game& game, std::string account, std::uint64_t seed)
    : _game(game), _account(std::move(account)), _random(seed) {}

void Monkey::act() {
    keepPlaying();
    if (_random.chance(0.05)) upsetServer();
    if (stage().getFocus() && _random.chance(0.7)) {
        note("type");
        stage().sendText(kTypings[_random.next() % std::size(kTypings)]);
    }
    if (_random.chance(0.005)) {
        note("back");
        _game.pressBack();
    } else {
        touch();
    }
    for (int frames = _random.chance(0.1) ? 30 : _random.between(1, 6); frames > 0; --frames) _game.step();
    for (const ViewBase* view : viewMgr().shownWindows()) _windowsSeen.emplace(view->getConfName());
}

// The monkey may well leave the game or switch the account.
void Monkey::keepPlaying() {
    if (!_game.client().isRunning()) _game.restart();
    if (_boot == _game.client().bootCount()) return;
    note("enter");
    _game.server().forgetMishaps();
    _game.enter(_account);
    _boot = _game.client().bootCount();
}

// Mishaps are dealt to many messages at once, since each waits for the next request of its own message.
void Monkey::upsetServer() {
    standin::Server& server = _game.server();
    server.forgetMishaps();
    if (_random.chance(0.03)) {
        note("cut the link");
        return server.cutLink();
    }
    for (const MessageRecord& record : messageRecords()) {
        if (record.type != PROTO_TYPE::C2S || std::string_view(record.fullname).starts_with("auth.")) continue;
        const Message message{record.id, record.fullname};
        switch (_random.between(1, 24)) {
            case 1:
            case 2: server.refuse(message, _random.pick(errorRecords().subspan(1)).code); break;
            case 3: server.delay(message, _random.real(0.1, 2)); break;
            case 4: server.drop(message); break;
            default: break;
        }
    }
}

void Monkey::touch() {
    const Target target = chooseTarget();
    const double kind = _random.real();
    if (kind < 0.85) {
        note("tap " + target.name);
        stroke(target.point, {}, 1);
    } else if (kind < 0.95) {
        note("drag " + target.name);
        stroke(target.point, {_random.between(-500, 500), _random.between(-500, 500)}, _random.between(2, 12));
    } else {
        note("hold " + target.name);
        stroke(target.point, {}, _random.between(15, 45));
    }
}

// Of a few random widgets it takes the one it has touched least, which leads it to the rarer windows.
Monkey::Target Monkey::chooseTarget() {
    std::vector<const Node*> nodes;
    collectTouchable(stage(), nodes);
    _random.shuffle(nodes);
    std::vector<Target> choices;
    for (const Node* node : nodes) {
        const Vec2 point = node->getWorldBox().center();
        if (!stage().getLocalBox().contains(point) || stage().touchTargetAt(point) != node) continue;
        choices.push_back({viewMgr().getViewNameByChild(*node) + "/" + node->getName(), point});
        if (choices.size() == 4) break;
    }
    if (choices.empty() || _random.chance(0.1)) {
        return {"anywhere", {_random.real(0, display().width), _random.real(0, display().height)}};
    }
    const auto rarer = [this](const Target& a, const Target& b) { return _touches[a.name] < _touches[b.name]; };
    const Target& target = *std::min_element(choices.begin(), choices.end(), rarer);
    ++_touches[target.name];
    return target;
}

void Monkey::stroke(Vec2 from, Vec2 by, int frames) {
    stage().beginTouch(from);
    for (int frame = 1; frame <= frames; ++frame) {
        _game.step();
        if (by != Vec2()) stage().moveTouch(from + by * frame / frames);
    }
    stage().endTouch(from + by);
}

bool Monkey::goHome() {
    _game.server().forgetMishaps();
    for (int tries = 0; tries < kTriesToGoHome; ++tries) {
        keepPlaying();
        if (isAtHome()) return true;
        if (_random.chance(0.3) || !tapWayBack()) {
            const Target target = chooseTarget();
            note("tap " + target.name);
            stroke(target.point, {}, 1);
        }
        _game.wait(0.5);
    }
    return false;
}

bool Monkey::tapWayBack() {
    for (const std::string_view way : kWaysBack) {
        if (!_game.canTap(way)) continue;
        note(fmt::format("go back by {}", way));
        stroke(_game.find(way)->getWorldBox().center(), {}, 1);
        return true;
    }
    return false;
}

void Monkey::note(std::string what) {
    if (_trail.size() == kTrailLength) _trail.erase(_trail.begin());
    _trail.push_back(std::move(what));
}

std::string Monkey::trail() const {
    std::string lines;
    for (const std::string& line : _trail) lines += "\n  " + line;
    return lines;
}

}  // namespace cloudstep
