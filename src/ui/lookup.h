// Finds widgets below a node by name, or by a path of names joined with "/". For list rows and other clones:
//
//     text(row, "txtName").setString(name);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"

namespace cloudstep {

// Called with each widget that a search by name finds: the one sought by its name alone, or the step of a path
// that was not where the path said and was searched for instead.
using FoundByName = std::function<void(Node&)>;

// Whether a lookup by name also makes sure that no other widget of the window answers to the name, which walks the
// whole window each time. The test support and the tour turn it on for their machine; in play a lookup stops at the
// first match.
struct NameChecks {
    bool soleAnswer = false;
};

// The parent itself when it bears the name. Otherwise a name is searched for depth first, and the widget found is
// made ready to be touched: a button shrinks a little while pressed; under NameChecks a second widget of the name is
// reported. A path, "pnlA/btnB" or "pnlA.btnB", is walked from child to direct child and its widget is left as it is;
// a step that is missing is logged and searched for by name from `layout`, the window's layout, while the last step
// must be a direct child. Null when there is nothing.
Node* lookUp(Node& parent, std::string_view nameOrPath, Node& layout, const FoundByName& foundByName = {});
// The same, with the parent standing for the window's layout. Null when there is nothing.
Node* seekChild(Node& parent, std::string_view nameOrPath);

// Where in the layout files the widget was written (Widget::getLayoutPlace()); 0 for any other node.
std::uint64_t layoutPlaceOf(const Node& node);
// The names from below the ancestor down to the node, "pnlBottom/btnClose", leaving out nameless steps.
std::string namesDown(const Node& ancestor, const Node& node);

[[noreturn]] void failLookup(const Node& parent, std::string_view name, const Node* found, const std::type_info& type);

// Throws, naming the widget, when it is missing or of another kind.
template <class T>
T& child(Node& parent, std::string_view name) {
    Node* found = seekChild(parent, name);
    if (T* typed = dynamic_cast<T*>(found)) return *typed;
    failLookup(parent, name, found, typeid(T));
}

// The parent's own child of that name, where widgets further down repeat the name. Throws as child() does.
template <class T>
T& ownChild(Node& parent, std::string_view name) {
    Node* found = parent.getChildByName(name);
    if (T* typed = dynamic_cast<T*>(found)) return *typed;
    failLookup(parent, name, found, typeid(T));
}

Widget& widget(Node& parent, std::string_view name);
Text& text(Node& parent, std::string_view name);
Image& image(Node& parent, std::string_view name);
Button& button(Node& parent, std::string_view name);
Panel& panel(Node& parent, std::string_view name);

}  // namespace cloudstep
