/*
 * Resolves a name or a path to a node, and makes a button found by a name search ready for touch.
 * lookUp() chooses between the parent itself, a walk along a path and a search by name, and the
 * walk falls back on that same search for a step that is missing. The typed helpers at the end go
 * through child(), which hands a missing or mistyped node to failLookup().
 */
#include "ui/lookup.h"

#include "platform/fault.h"
#include "platform/services.h"
#include "platform/type_name.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kPressedZoom = -0.1F;

// A layout's own choice of zoom stands.
void makeTouchable(Node& found) {
    if (auto* button = dynamic_cast<Button*>(&found); button && !button->hasZoomScale()) {
        button->setZoomScale(kPressedZoom);
    }
}

// A part that a window embeds is a window of its own, which finds its widgets itself.
bool isInEmbeddedWindow(const Node& node, const Node& parent) {
    // Starts above the node, so an embedded window's own root still counts as part of the outer
    // window. The searched parent is left out too, as it may be a window itself.
    for (const Node* above = node.getParent(); above && above != &parent; above = above->getParent()) {
        if (dynamic_cast<const ViewBase*>(above)) return true;
    }
    return false;
}

// Two widgets of a window that answer to one name, and were not made from one element as the rows of a list are,
// leave the one that code finds to the order of the tree: the other one then does nothing.
void checkSoleAnswer(const Node& parent, std::string_view name, const Node& found) {
    const std::vector<Node*> all = parent.findAllByName(name);
    // Nodes that are not widgets all have place 0, so two of them are not told apart here.
    const auto other = std::ranges::find_if(all, [&](const Node* node) {
        return layoutPlaceOf(*node) != layoutPlaceOf(found) && !isInEmbeddedWindow(*node, parent);
    });
    if (other == all.end()) return;
    const ViewMgr* windows = Services::hasCurrent() ? Services::current().find<ViewMgr>() : nullptr;
    const std::string window = windows ? windows->getViewNameByChild(parent) : std::string();
    log4ui.error("{} answers to more than one widget of {}: {} and {}", name, window.empty() ? "a layout" : window,
                 namesDown(parent, found), namesDown(parent, **other));
}

bool checksSoleAnswers() {
    const NameChecks* checks = Services::hasCurrent() ? Services::current().find<NameChecks>() : nullptr;
    return checks && checks->soleAnswer;
}

Node* byNameLookup(Node& parent, std::string_view name, const FoundByName& foundByName) {
    Node* found = parent.findByName(name);
    if (!found) return nullptr;
    if (checksSoleAnswers()) checkSoleAnswer(parent, name, *found);
    makeTouchable(*found);
    if (foundByName) foundByName(*found);
    return found;
}

// For "pnlA/btnB" the loop consumes "pnlA" and leaves "btnB" in `path`, which the last line looks
// up as a direct child. A step that cannot be found leaves `node` null, which ends the loop and
// makes the result null.
Node* walk(Node& parent, std::string_view path, char separator, Node& layout, const FoundByName& foundByName) {
    Node* node = &parent;
    for (size_t end; node && (end = path.find(separator)) != path.npos; path.remove_prefix(end + 1)) {
        const std::string_view name = path.substr(0, end);
        if (Node* direct = node->getChildByName(name)) {
            node = direct;
            continue;
        }
        log4ui.info("{}查找路径不对", name);
        // The search begins at the layout, not at the node reached so far, so a widget that sits
        // in another branch is still found. When the step names the layout itself, it is taken
        // without calling foundByName.
        node = layout.getName() == name ? &layout : byNameLookup(layout, name, foundByName);
    }
    return node ? node->getChildByName(path) : nullptr;
}

}  // namespace

std::uint64_t layoutPlaceOf(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->getLayoutPlace() : 0;
}

std::string namesDown(const Node& ancestor, const Node& node) {
    std::string path = node.getName();
    // If the ancestor is not above the node, the names run all the way up to the root.
    for (const Node* above = node.getParent(); above && above != &ancestor; above = above->getParent()) {
        if (!above->getName().empty()) path = above->getName() + "/" + path;
    }
    return path;
}

Node* lookUp(Node& parent, std::string_view nameOrPath, Node& layout, const FoundByName& foundByName) {
    // Compared before the text is read as a path, so a parent whose own name holds a "/" or "." is
    // still matched whole.
    if (parent.getName() == nameOrPath) return &parent;
    // The slash is tried first, so "a.b/c" has the steps "a.b" and "c", and the dot stays part of
    // a name.
    for (const char separator : {'/', '.'}) {
        if (nameOrPath.find(separator) != nameOrPath.npos) {
            return walk(parent, nameOrPath, separator, layout, foundByName);
        }
    }
    return byNameLookup(parent, nameOrPath, foundByName);
}

Node* seekChild(Node& parent, std::string_view nameOrPath) {
    return lookUp(parent, nameOrPath, parent);
}

void failLookup(const Node& parent, std::string_view name, const Node* found, const std::type_info& type) {
    const std::string place = fmt::format("{}/{}", viewMgr().getViewNameByChild(parent), parent.getName());
    if (!found) fail("ctrl not exist:{} in {}", name, place);
    // Reads through `found`, so it relies on fail() not returning for a null one.
    fail("{} in {} is a {}, not a {}", name, place, typeName(typeid(*found)), typeName(type));
}

Widget& widget(Node& parent, std::string_view name) {
    return child<Widget>(parent, name);
}

Text& text(Node& parent, std::string_view name) {
    return child<Text>(parent, name);
}

Image& image(Node& parent, std::string_view name) {
    return child<Image>(parent, name);
}

Button& button(Node& parent, std::string_view name) {
    return child<Button>(parent, name);
}

Panel& panel(Node& parent, std::string_view name) {
    return child<Panel>(parent, name);
}

}  // namespace cloudstep
