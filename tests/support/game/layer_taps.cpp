#include "support/game/layer_taps.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/lookup.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The corners that a tap tries stand this far inside the widget's edges, where a tap is still seen to be on it.
constexpr float kCornerInset = 3;
// Line boxes are a little larger than their letters, so the button may touch them by this much.
constexpr float kLetterSlack = 2;

// The window on the stage that holds the node.
const ViewBase* windowOf(const Node& node) {
    const ViewBase* found = nullptr;
    for (const Node* at = &node; at; at = at->getParent()) {
        if (const auto* view = dynamic_cast<const ViewBase*>(at)) found = view;
    }
    return found;
}

struct Tappable {
    const Node* node;
    const ViewBase* layer;
    Rect box;
};

// What takes taps, seen, but what lies under most of the window and the lists themselves, whose rows are tapped.
void collectLayerTaps(const Node& node, const Rect& clip, const Rect& window, std::vector<Tappable>& found) {
    if (!node.isVisible()) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (node.isTouchEnabled() && !box.empty() && !liesUnderMostOf(node, window) &&
        !dynamic_cast<const ScrollView*>(&node)) {
        found.push_back({&node, layerOf(node), box});
    }
    const Rect inner = node.isClippingEnabled() ? box : clip;
    if (inner.empty()) return;
    for (const auto& child : node.ownedNodes()) collectLayerTaps(*child, inner, window, found);
}

// A layer that lies over the screens at rest: a permanent one, a bar, or a part of a window.
bool liesOver(const Node& node, const Rect& window) {
    const ViewBase* outer = windowOf(node);
    if (!outer || !outer->row() || liesUnderMostOf(node, window)) return false;
    const VC::Kind kind = outer->row()->wtype;
    return kind != VC::POPUP && kind != VC::GUIDE;
}

// A panel of the widget's own window that catches taps and lies over all of it and beyond, or over most of the window,
// as a page raised over the screen's arrows: the player sees the panel there, not the widget, and taps the panel.
bool coversIt(const Node& node, const Tappable& tapped, const Rect& window) {
    if (!node.isTouchEnabled() || windowOf(node) != windowOf(*tapped.node) || tapped.node->isWithin(node) ||
        node.isWithin(*tapped.node)) {
        return false;
    }
    const Rect box = node.getWorldBox();
    return (box.united(tapped.box) == box && box != tapped.box) || liesUnderMostOf(node, window);
}

// What holds the node within its window, the node itself first, up to what also holds the widget.
bool heldByACover(const Node& node, const Tappable& tapped, const Rect& window) {
    for (const Node* at = &node; at && !tapped.node->isWithin(*at); at = at->getParent()) {
        if (coversIt(*at, tapped, window)) return true;
    }
    return false;
}

// The other layer's widget that a tap at the point reaches before the widget, if the widget would take the tap but
// for it: where a panel of the widget's own window lies over the widget, the player neither sees nor taps it. That
// panel may lie below what swallows the tap, as a catcher below a sidebar raised over the screen.
const Node* takenAt(const Tappable& tapped, Vec2 point, const Rect& window) {
    const Node* taker = nullptr;
    const size_t reached = stage().touchTargetsAt(point).size();
    const std::vector<Node*> under = stage().touchNodesAt(point);
    for (size_t at = 0; at < under.size(); ++at) {
        const Node* target = under[at];
        if (target->isWithin(*tapped.node)) return taker;
        if (tapped.node->isWithin(*target)) continue;
        if (heldByACover(*target, tapped, window)) return nullptr;
        if (at < reached && !taker && layerOf(*target) != tapped.layer && liesOver(*target, window)) taker = target;
    }
    return taker;
}

std::string nameOf(const Node& node) {
    const ViewBase* layer = layerOf(node);
    return fmt::format("{}/{}", layer ? layer->getUiName() : std::string(), node.getName());
}

// A text by its window and its nearest name, its own or what holds it.
std::string namedOf(const Node& node) {
    const Node* named = &node;
    while (named->getName().empty() && named->getParent()) named = named->getParent();
    return nameOf(*named);
}

void addPictures(const Node& node, std::vector<Rect>& pictures) {
    for (const auto& child : node.ownedNodes()) {
        if (!child->isVisible() || child->getOpacity() == 0) continue;
        if (dynamic_cast<const Image*>(child.get())) pictures.push_back(child->getWorldBox());
        addPictures(*child, pictures);
    }
}

// The pictures that the chat button shows, where it shows them.
std::vector<Rect> chatButtonPictures() {
    const Node* button = nullptr;
    for (ViewBase* view : viewMgr().shownWindows()) {
        if (view->getUiName() == "chat_btn_layer") button = seekChild(*view, "pnlChat");
    }
    std::vector<Rect> pictures;
    if (button && button->isVisible()) addPictures(*button, pictures);
    return pictures;
}

// Where the letters of a text are seen: a label's lines, a rich text's runs, within the clips around it.
Rect lettersOf(const Node& node, const Rect& clip) {
    Rect letters;
    if (const auto* label = dynamic_cast<const Text*>(&node)) {
        letters = label->toWorld().apply(label->getTextBounds());
    } else if (const auto* rich = dynamic_cast<const HTMLLabel*>(&node)) {
        for (const HTMLLabel::Line& line : rich->getElements()) {
            for (const HTMLLabel::Element& run : line) {
                if (!run.element) continue;
                const Rect box = run.element->getWorldBox();
                letters = letters.empty() ? box : letters.united(box);
            }
        }
    }
    return letters.intersection(clip);
}

void collectTexts(const Node& node, const Rect& clip, const std::vector<Rect>& pictures,
                  std::vector<std::string>& faults) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const std::string text = ownText(node); !text.empty()) {
        const Rect letters = lettersOf(node, clip).expanded(-kLetterSlack);
        if (letters.empty() || letters.width <= 0 || letters.height <= 0) return;
        if (std::ranges::any_of(pictures, [&letters](const Rect& picture) { return picture.intersects(letters); })) {
            faults.push_back(fmt::format("the chat button lies over the text of {} [\"{}\"]", namedOf(node), text));
        }
        return;
    }
    const Rect inner = node.isClippingEnabled() ? node.getWorldBox().intersection(clip) : clip;
    if (inner.empty()) return;
    for (const auto& child : node.ownedNodes()) collectTexts(*child, inner, pictures, faults);
}

}  // namespace

const ViewBase* layerOf(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (const auto* view = dynamic_cast<const ViewBase*>(at)) return view;
    }
    return nullptr;
}

bool liesUnderMostOf(const Node& node, const Rect& window) {
    const Rect seen = node.getWorldBox().intersection(window);
    return seen.width >= window.width / 2 && seen.height >= window.height / 2;
}

std::vector<std::string> chatButtonFaults(const std::vector<const Node*>& windows) {
    const std::vector<Rect> pictures = chatButtonPictures();
    if (pictures.empty()) return {};
    std::vector<std::string> faults;
    for (const Node* window : windows) collectTexts(*window, display().gameWindow(), pictures, faults);
    return faults;
}

std::vector<std::string> layerTapFaults(const std::vector<const Node*>& windows) {
    const Rect window = display().gameWindow();
    std::vector<Tappable> all;
    collectLayerTaps(stage(), window, window, all);
    std::vector<const Tappable*> tapped;
    for (const Tappable& each : all) {
        if (std::ranges::any_of(windows, [&each](const Node* shown) { return each.node->isWithin(*shown); })) {
            tapped.push_back(&each);
        }
    }
    std::vector<std::string> faults;
    for (const Tappable* each : tapped) {
        // Only where another layer's widget lies over it do its taps need trying.
        const bool overlapped = std::ranges::any_of(all, [each](const Tappable& other) {
            return other.layer != each->layer && other.box.intersects(each->box) &&
                   !other.node->isWithin(*each->node) && !each->node->isWithin(*other.node);
        });
        if (!overlapped) continue;
        const Rect inside = each->box.expanded(-std::min({kCornerInset, each->box.width / 4, each->box.height / 4}));
        // The middles of the sides too, where a tile drawn as a diamond has its corners.
        const std::array<std::pair<const char*, Vec2>, 9> points{{
            {"centre", inside.center()},
            {"lower left corner", {inside.minX(), inside.minY()}},
            {"lower right corner", {inside.maxX(), inside.minY()}},
            {"upper left corner", {inside.minX(), inside.maxY()}},
            {"upper right corner", {inside.maxX(), inside.maxY()}},
            {"middle of the left side", {inside.minX(), inside.center().y}},
            {"middle of the right side", {inside.maxX(), inside.center().y}},
            {"middle of the lower side", {inside.center().x, inside.minY()}},
            {"middle of the upper side", {inside.center().x, inside.maxY()}},
        }};
        for (const auto& [where, point] : points) {
            if (const Node* taker = takenAt(*each, point, window)) {
                faults.push_back(
                    fmt::format("a tap on the {} of {} goes to {}", where, nameOf(*each->node), nameOf(*taker)));
                break;
            }
        }
    }
    return faults;
}

}  // namespace cloudstep
