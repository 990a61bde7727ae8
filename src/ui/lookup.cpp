#include "ui/lookup.h"

#include "platform/fault.h"
#include "platform/type_name.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Layouts wrap named widgets in rows and columns freely, so a step of a path may lie deeper than a direct child.
Node* step(Node& from, std::string_view name) {
    if (Node* direct = from.getChildByName(name)) return direct;
    return from.findByName(name);
}

Node* walk(Node& root, std::string_view path, char separator) {
    Node* node = &root;
    for (size_t end; node && (end = path.find(separator)) != path.npos; path.remove_prefix(end + 1)) {
        const std::string_view name = path.substr(0, end);
        node = step(*node, name);
        if (node) continue;
        log4ui.info("{}查找路径不对", name);
        node = seekChild(root, name);
    }
    return node ? step(*node, path) : nullptr;
}

}  // namespace

Node* seekChild(Node& parent, std::string_view nameOrPath) {
    if (parent.getName() == nameOrPath) return &parent;
    for (const char separator : {'/', '.'}) {
        if (nameOrPath.find(separator) != nameOrPath.npos) return walk(parent, nameOrPath, separator);
    }
    return parent.findByName(nameOrPath);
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
