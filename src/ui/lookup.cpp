#include "ui/lookup.h"

#include "platform/fault.h"
#include "platform/type_name.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr float kPressedZoom = -0.1F;

// A layout's own choice of zoom stands.
void makeTouchable(Node& found) {
    if (auto* button = dynamic_cast<Button*>(&found); button && !button->hasZoomScale()) {
        button->setZoomScale(kPressedZoom);
    }
}

Node* byName(Node& parent, std::string_view name, const FoundByName& foundByName) {
    Node* found = parent.findByName(name);
    if (!found) return nullptr;
    makeTouchable(*found);
    if (foundByName) foundByName(*found);
    return found;
}

Node* walk(Node& parent, std::string_view path, char separator, Node& layout, const FoundByName& foundByName) {
    Node* node = &parent;
    for (size_t end; node && (end = path.find(separator)) != path.npos; path.remove_prefix(end + 1)) {
        const std::string_view name = path.substr(0, end);
        if (Node* direct = node->getChildByName(name)) {
            node = direct;
            continue;
        }
        log4ui.info("{}查找路径不对", name);
        node = layout.getName() == name ? &layout : byName(layout, name, foundByName);
    }
    return node ? node->getChildByName(path) : nullptr;
}

}  // namespace

Node* lookUp(Node& parent, std::string_view nameOrPath, Node& layout, const FoundByName& foundByName) {
    if (parent.getName() == nameOrPath) return &parent;
    for (const char separator : {'/', '.'}) {
        if (nameOrPath.find(separator) != nameOrPath.npos) {
            return walk(parent, nameOrPath, separator, layout, foundByName);
        }
    }
    return byName(parent, nameOrPath, foundByName);
}

Node* seekChild(Node& parent, std::string_view nameOrPath) {
    return lookUp(parent, nameOrPath, parent);
}

void failLookup(const Node& parent, std::string_view name, const Node* found, const std::type_info& type) {
    const std::string place = fmt::format("{}/{}", viewMgr().getViewNameByChild(parent), parent.getName());
    if (!found) fail("ctrl not exist:{} in {}", name, place);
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
