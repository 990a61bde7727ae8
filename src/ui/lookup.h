// Finds widgets below a node by name, or by a path of names joined with "/". For list rows and other clones:
//
//     text(row, "txtName").setString(name);
#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"

namespace cloudstep {

// The parent itself when it bears the name, else the first match depth first; null when there is none.
Node* seekChild(Node& parent, std::string_view nameOrPath);

[[noreturn]] void failLookup(const Node& parent, std::string_view name, const Node* found, const std::type_info& type);

// Throws, naming the widget, when it is missing or of another kind.
template <class T>
T& child(Node& parent, std::string_view name) {
    Node* found = seekChild(parent, name);
    if (T* typed = dynamic_cast<T*>(found)) return *typed;
    failLookup(parent, name, found, typeid(T));
}

Widget& widget(Node& parent, std::string_view name);
Text& text(Node& parent, std::string_view name);
Image& image(Node& parent, std::string_view name);
Button& button(Node& parent, std::string_view name);
Panel& panel(Node& parent, std::string_view name);

}  // namespace cloudstep
