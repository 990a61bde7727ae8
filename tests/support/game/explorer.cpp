#include "support/game/explorer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/stage.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// How much of a widget's promise passes to the one touched before it.
constexpr double kForesight = 0.8;
// The cells of a list share their names, so widgets are also told apart by the square that they lie in.
constexpr int kSquare = 160;

struct Candidate {
    const Node* node;
    std::string name;
    double appeal = 0;
};

void collectExplorer(const Node& node, std::string_view window, std::vector<Candidate>& found) {
    if (!node.isVisible()) return;
    if (node.isTouchEnabled()) {
        const Vec2 square = node.getWorldBox().center() / kSquare;
        found.push_back({&node, fmt::format("{}/{} ({:.0f},{:.0f})", window, node.getName(), square.x, square.y)});
    }
    for (const auto& child : node.ownedNodes()) collectExplorer(*child, window, found);
}

std::vector<Candidate> candidatesAboveTheTopMask() {
    std::vector<Candidate> found;
    const std::vector<ViewBase*> windows = viewMgr().shownWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        collectExplorer(**window, (*window)->getConfName(), found);
        const Widget* mask = (*window)->getMask();
        if (mask && mask->isShown() && mask->isTouchEnabled()) break;
    }
    return found;
}

bool takesTouchAt(const Node& node, Vec2 point) {
    if (!stage().getLocalBox().contains(point) || !node.isUnclippedAt(point)) return false;
    const std::vector<Node*> targets = stage().touchTargetsAt(point);
    return std::find(targets.begin(), targets.end(), &node) != targets.end();
}

}  // namespace

std::optional<TouchTarget> Explorer::choose(bool learns) {
    std::vector<Candidate> candidates = candidatesAboveTheTopMask();
    for (Candidate& candidate : candidates) {
        const auto known = _memories.find(candidate.name);
        candidate.appeal = (known == _memories.end() ? 1 : known->second.promise) * _random.real(0.4, 1);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.appeal > b.appeal; });

    for (const Candidate& candidate : candidates) {
        const Rect box = candidate.node->getWorldBox();
        // The middle of a mask or a list is often covered.
        const Vec2 elsewhere = box.origin() + Vec2{_random.real(0, box.width), _random.real(0, box.height)};
        for (const Vec2 point : {box.center(), elsewhere}) {
            if (!takesTouchAt(*candidate.node, point)) continue;
            if (learns) learn(_memories[candidate.name]);
            return TouchTarget{candidate.name, point};
        }
    }
    return std::nullopt;
}

void Explorer::learn(Memory& chosen) {
    if (_last) {
        const double novelty = 1.0 / (1 + _last->touches);
        _last->promise = (_last->promise + (1 - kForesight) * novelty + kForesight * chosen.promise) / 2;
    }
    // Until it is known where the widget leads, it is only as promising as it is new.
    if (++chosen.touches == 1) chosen.promise /= 2;
    _last = &chosen;
}

}  // namespace cloudstep
