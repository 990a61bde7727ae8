#include "support/game/tap_reach.h"

#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "support/game/layer_taps.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Taps this far inside the edges, as a fingertip on the very corner would.
constexpr float kInset = 3;

// A line of text without a name goes by what it says.
std::string widgetNameOf(const Node& node) {
    const ViewBase* window = layerOf(node);
    const auto* text = dynamic_cast<const Text*>(&node);
    const std::string name = node.getName().empty() && text ? fmt::format("\"{}\"", text->getString()) : node.getName();
    return fmt::format("{}/{}", window ? window->getUiName() : "?", name);
}

// What of the windows `above` may take a touch, as the stage's look finds them: shown, all the way up, and taking
// touches.
void collectTakers(const Node& node, const ViewBase* layer, std::initializer_list<std::string_view> above,
                   std::vector<const Node*>& takers) {
    if (!node.isVisible()) return;
    if (const auto* view = dynamic_cast<const ViewBase*>(&node)) layer = view;
    if (node.isTouchEnabled() && layer && std::ranges::count(above, layer->getUiName())) takers.push_back(&node);
    for (const auto& child : node.ownedNodes()) collectTakers(*child, layer, above, takers);
}

}  // namespace

std::optional<std::string> tapTakenAbove(const Node& widget, std::initializer_list<std::string_view> above) {
    std::vector<std::string> taken = tapsTakenAbove({&widget}, above);
    if (taken.empty()) return std::nullopt;
    return std::move(taken.front());
}

std::vector<std::string> tapsTakenAbove(const std::vector<const Node*>& widgets,
                                        std::initializer_list<std::string_view> above) {
    // A point that nothing of those windows takes is taken by none of them first: the whole stage is looked at only
    // where one of them may.
    std::vector<const Node*> takers;
    collectTakers(stage(), nullptr, above, takers);
    const auto mayTake = [&takers](Vec2 point) {
        return std::ranges::any_of(
            takers, [point](const Node* taker) { return taker->hitTest(point) && taker->isUnclippedAt(point); });
    };
    const auto takenFrom = [&](const Node& widget) -> std::optional<std::string> {
        const Rect box = widget.getWorldBox();
        const std::array<float, 3> xs{box.minX() + kInset, box.center().x, box.maxX() - kInset};
        const std::array<float, 3> ys{box.minY() + kInset, box.center().y, box.maxY() - kInset};
        for (const float y : ys) {
            for (const float x : xs) {
                const Vec2 point{x, y};
                if (!widget.isUnclippedAt(point) || !mayTake(point)) continue;
                const std::vector<Node*> hits = stage().touchTargetsAt(point);
                if (hits.empty() || hits.front() == &widget || hits.front()->isWithin(widget)) continue;
                const ViewBase* taker = layerOf(*hits.front());
                if (taker && std::ranges::count(above, taker->getUiName()))
                    return fmt::format("{} under {}", widgetNameOf(widget), widgetNameOf(*hits.front()));
            }
        }
        return std::nullopt;
    };
    std::vector<std::string> taken;
    for (const Node* widget : widgets) {
        if (std::optional<std::string> under = takenFrom(*widget)) taken.push_back(std::move(*under));
    }
    return taken;
}

std::vector<const Node*> widgetsSeen(const Node& window, bool texts) {
    std::vector<const Node*> found;
    const Rect game = display().gameWindow();
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (!node.isVisible()) return;
        const Rect box = node.getWorldBox();
        const bool underAll = box.width >= game.width / 2 && box.height >= game.height / 2;
        const bool seen = node.isTouchEnabled() ? !underAll && !dynamic_cast<const ScrollView*>(&node)
                                                : texts && dynamic_cast<const Text*>(&node);
        if (seen && !box.empty()) found.push_back(&node);
        for (const auto& child : node.ownedNodes()) collect(*child);
    };
    collect(window);
    return found;
}

}  // namespace cloudstep
