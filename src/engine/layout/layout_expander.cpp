/*
 * Turns a parsed layout into a tree of widgets and timelines in which parts, repeats, conditions
 * and style names are resolved. expandFile first collects the declarations, then expand and
 * expandOnce walk the nodes, filling "$name" from the current Scope, and usePart puts a part's
 * content in place of its use. Styles are merged last, over the finished tree, so they also reach
 * what parts brought in. Declarations are recognised by address, so the source nodes must stay
 * where they are during the expansion.
 */
#include "engine/layout/layout_expander.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/layout/layout_element.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr int kDeepest = 16;
// Counts calls of expandOnce over the life of one expander, including nodes that a condition then
// drops. It stops nested repeats, which multiply, from growing without bound.
constexpr int kMostElements = 20000;

using Values = std::map<std::string, std::string, std::less<>>;

// "$name" and "${name}"; a name without a value stays as it is.
std::string fillIn(std::string text, const Values& values) {
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
        const bool braced = text[at + 1] == '{';
        size_t end = at + 1 + braced;
        while (std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const auto found = values.find(text.substr(at + 1 + braced, end - at - 1 - braced));
        if (found == values.end()) {
            at = end;
            continue;
        }
        text.replace(at, end + braced - at, found->second);
        // Continues behind the inserted value, so a "$" inside a value is not filled in again and
        // a value holding its own name cannot loop forever.
        at += found->second.size();
    }
    return text;
}

// A value by itself, or "value in a b c".
bool holds(const std::string& condition) {
    const std::vector<std::string> words = splitWords(condition);
    if (const auto in = std::ranges::find(words, "in"); in != words.end()) {
        // Just the first word is compared: "b in a b c" holds, "d in a b c" does not. With nothing
        // in front of `in` the condition is false.
        return in != words.begin() && std::find(in + 1, words.end(), words.front()) != words.end();
    }
    return !words.empty() && condition != "false" && condition != "0" && condition != "none";
}

std::string snakeCase(const std::string& kind) {
    std::string name;
    for (const unsigned char letter : kind) {
        // Each capital after the first character starts a new word: "ShopRow" becomes "shop_row",
        // and "HUDBar" becomes "h_u_d_bar".
        if (std::isupper(letter) && !name.empty()) name += '_';
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

// Splits `size`, so that it and `width` or `height` override each other whichever the style gives.
void put(LayoutNode& node, LayoutAttribute attribute) {
    if (attribute.name != "size") return node.set(std::move(attribute));
    const std::vector<std::string> sides = splitWords(attribute.value);
    if (sides.empty() || sides.size() > 2) fail("{}: size should be one or two lengths", attribute.origin);
    const auto set = [&](std::string name, std::string value) {
        node.set({std::move(name), std::move(value), attribute.origin, attribute.fromStyle});
    };
    // On a text, size="24" means fontSize 24, while on an Image it sets width and height to 24.
    // Two words, or "fill", mean width and height on texts as well.
    const bool lettersSize = sides.size() == 1 && node.kind.ends_with("Text") && sides[0] != "fill";
    if (lettersSize) return set("fontSize", sides[0]);
    set("width", sides.front());
    set("height", sides.back());
}

// These kinds take part in expansion but are not widgets: expandOnce keeps them without looking
// for a part, applyStyles skips them, and expandFile refuses them as root.
bool isTimelineKind(const std::string& kind) {
    return kind == "Timeline" || kind == "Animate" || kind == "Event";
}

// Never 0, which is the place of a widget that code made.
std::uint64_t placeOfLayoutExpander(std::uint64_t within, const std::string& origin) {
    // Mixing in the enclosing place tells two uses of the same part apart, although their nodes
    // share an origin. Copies made by one `repeat` get the same place, as neither input changes
    // between rounds.
    const std::uint64_t place = (within ^ std::hash<std::string>{}(origin)) * 0x100000001b3ULL;
    return place == 0 ? 1 : place;
}

// A template's names are its copies', which are looked up within each copy.
bool names(const std::vector<LayoutNode>& nodes, std::string_view name) {
    return std::ranges::any_of(nodes, [name](const LayoutNode& node) {
        return node.value("template") != "true" && (node.value("name") == name || names(node.children, name));
    });
}

}  // namespace

// Searches the tree at any depth, but does not look inside a declaration. A later declaration
// replaces an earlier one of the same name. `taken`, which may be null, receives the address of
// each declaration so that expand can skip it.
void LayoutLibrary::collectFrom(const LayoutNode& node, std::set<const LayoutNode*>* taken) {
    for (const LayoutNode& child : node.children) {
        if (child.kind != "Style" && child.kind != "Part" && child.kind != "Color") {
            collectFrom(child, taken);
            continue;
        }
        const std::string name = child.value("name");
        if (name.empty()) fail("{}: <{}> needs a name", child.origin, child.kind);
        if (taken) taken->insert(&child);
        if (child.kind == "Color") {
            // Resolved against the palette gathered so far, so a colour can refer to one declared
            // before it.
            const LayoutElement element(child, palette, false);
            const Color onLight = element.color("value").value_or(Color::clear);
            palette.colors[name] = {onLight, element.color("onDark").value_or(onLight)};
            continue;
        }
        LayoutNode& declared = (child.kind == "Style" ? styles : parts)[name] = child;
        // Left in, `name` would be given to every widget that uses the style, and a part would
        // treat it as a parameter instead of passing it on to its first widget.
        std::erase_if(declared.attributes, [](const LayoutAttribute& attribute) { return attribute.name == "name"; });
    }
}

LayoutExpander::LayoutExpander(const LayoutLibrary& shared, FileSource files, KindTest isWidgetKind)
    : _shared(shared), _files(std::move(files)), _isWidgetKind(std::move(isWidgetKind)) {
    _library.palette = shared.palette;
}

LayoutNode LayoutExpander::expandFile(const LayoutNode& root) {
    _library.collectFrom(root, &_declarations);
    std::vector<LayoutNode> expanded;
    expand(root, {}, expanded);
    // A root whose `if` fails yields no node and one with repeat="2" yields two; both end here.
    if (expanded.size() != 1 || isTimelineKind(expanded[0].kind)) fail("{}: the root must be one widget", root.origin);
    applyStyles(expanded[0]);
    return std::move(expanded[0]);
}

void LayoutExpander::expand(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into) {
    if (_declarations.contains(&node)) return;
    if (!node.find("repeat") && !node.find("each")) return expandOnce(node, scope, into);
    const std::vector<std::string> items = splitWords(fillIn(node.value("each"), scope.values), "|");
    const std::string times = fillIn(node.value("repeat"), scope.values);
    // At most three digits are allowed, which caps a repeat at 999 and keeps std::stoul from
    // throwing.
    if (node.find("repeat") &&
        (times.empty() || times.size() > 3 || times.find_first_not_of("0123456789") != times.npos)) {
        fail("{}: repeat=\"{}\" should be a count", node.origin, times);
    }
    const size_t count = node.find("repeat") ? std::stoul(times) : items.size();
    Scope round = scope;
    // The inner counter hides the enclosing one, which stays reachable as "$outer".
    if (scope.values.contains("i")) round.values["outer"] = scope.values.at("i");
    for (size_t i = 0; i < count; ++i) {
        round.values["i"] = std::to_string(i + 1);
        // When `repeat` exceeds the items, later rounds keep the last one: repeat="3" with
        // each="a|b" gives a, b, b.
        if (i < items.size()) round.values["item"] = items[i];
        expandOnce(node, round, into);
    }
}

void LayoutExpander::expandOnce(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into) {
    if (++_elements > kMostElements) fail("{}: too many elements", node.origin);
    // Conditions are tested in each round, after "$i" and "$item" are known, so if="$i in 1 3"
    // keeps the first and third copies.
    if (node.find("if") && !holds(fillIn(node.value("if"), scope.values))) return;
    if (node.find("unless") && holds(fillIn(node.value("unless"), scope.values))) return;
    if (node.kind == "Slot") {
        // The slot's nodes were already expanded in the scope of the part's user. They are copied,
        // so a part can hold more than one Slot.
        if (scope.slot) into.insert(into.end(), scope.slot->begin(), scope.slot->end());
        return;
    }
    LayoutNode made{node.kind, node.origin, fillIn(node.content, scope.values),
                    {},        {},          placeOfLayoutExpander(scope.within, node.origin)};
    for (const auto& [name, value, origin, fromStyle] : node.attributes) {
        if (name == "repeat" || name == "each" || name == "if" || name == "unless" || name == "nameIfTaken") continue;
        // A parameter left empty leaves the attribute to the style.
        std::string filled = fillIn(value, scope.values);
        if (!filled.empty() || value.empty()) made.set({name, std::move(filled), origin});
    }
    // A widget of a part gives its name up to one of the same name among those put into the part, as a popup's own
    // button named as the frame's close button is.
    if (const LayoutAttribute* instead = node.find("nameIfTaken")) {
        const std::string name = made.value("name");
        if (!name.empty() && scope.slot && names(*scope.slot, name)) {
            made.set({"name", fillIn(instead->value, scope.values), instead->origin});
        }
    }
    // Children are expanded before the part is looked up, so names in them refer to the user's
    // scope and not to the part's parameters.
    for (const LayoutNode& child : node.children) expand(child, scope, made.children);
    if (_isWidgetKind(made.kind) || isTimelineKind(made.kind)) return into.push_back(std::move(made));
    usePart(std::move(made), into);
}

const LayoutNode* LayoutExpander::findStyle(std::string_view name) const {
    for (const LayoutLibrary* library : {&_library, &_shared}) {
        if (const auto found = library->styles.find(name); found != library->styles.end()) return &found->second;
    }
    return nullptr;
}

const LayoutNode& LayoutExpander::findPart(const LayoutNode& use, bool& wholeFile) {
    const std::string name = use.kind == "Use" ? use.value("part") : use.kind;
    // The name as written is tried before its snake case form, and this file's library before the
    // shared one. "ShopRow" is thus sought as "ShopRow", then as "shop_row", and at last as the
    // file "parts/shop_row". A name with a slash is used as the path unchanged.
    for (const std::string& spelling : {name, snakeCase(name)}) {
        for (const LayoutLibrary* library : {static_cast<const LayoutLibrary*>(&_library), &_shared}) {
            if (const auto found = library->parts.find(spelling); found != library->parts.end()) {
                wholeFile = false;
                return found->second;
            }
        }
    }
    const std::string path = name.find('/') == name.npos ? "parts/" + snakeCase(name) : name;
    const LayoutNode* file = _files(path);
    if (!file) fail("{}: no element or part \"{}\"", use.origin, name);
    // Declarations are collected on the first use of a path only, so _files has to return the same
    // node for that path each time; expand would not recognise the declarations in another copy.
    if (_partFiles.insert(path).second) _library.collectFrom(*file, &_declarations);
    // Any layout can serve as a part without parameters.
    wholeFile = file->kind != "Part";
    return *file;
}

void LayoutExpander::usePart(LayoutNode use, std::vector<LayoutNode>& into) {
    if (++_partDepth > kDeepest) fail("{}: parts use each other without end", use.origin);
    bool wholeFile = false;
    const LayoutNode& part = findPart(use, wholeFile);
    const auto isParameter = [&](const std::string& name) { return !wholeFile && part.find(name); };
    if (!use.content.empty()) use.set({"text", use.content, use.origin});
    // Starts without the user's values, so a part sees its own parameters but not a surrounding
    // "$i". The slot points into `use`, which this function owns until the expansion is done.
    Scope scope{{}, &use.children, use.place};
    if (!wholeFile) {
        for (const LayoutAttribute& parameter : part.attributes) {
            scope.values[parameter.name] = use.find(parameter.name) ? use.value(parameter.name) : parameter.value;
        }
    }
    // An index rather than a pointer, since `into` may reallocate while it grows.
    const size_t first = into.size();
    if (wholeFile) {
        expand(part, scope, into);
    } else {
        for (const LayoutNode& child : part.children) expand(child, scope, into);
    }
    for (const LayoutAttribute& attribute : use.attributes) {
        // What is not a parameter goes to the first node the part produced, set after that node's
        // own attributes so that the user's value wins. If the part produced nothing, these
        // attributes are dropped.
        if (attribute.name != "part" && !isParameter(attribute.name) && first < into.size()) into[first].set(attribute);
    }
    --_partDepth;
}

// Layers attributes from general to specific: the style named after the kind, then the names in
// `style` from left to right, then the element's own. Later ones override earlier ones. A kind
// needs no style of its own, but a name listed in `style` must exist.
void LayoutExpander::applyStyles(LayoutNode& node) const {
    if (isTimelineKind(node.kind)) return;
    LayoutNode styled{node.kind, node.origin, {}, {}, {}};
    if (findStyle(node.kind)) applyStyle(styled, node.kind, node.origin, 0);
    for (const std::string& name : splitWords(node.value("style"))) {
        applyStyle(styled, name, node.find("style")->origin, 0);
    }
    for (const LayoutAttribute& attribute : node.attributes) {
        if (attribute.name != "style") put(styled, attribute);
    }
    // A labelled button that has no image after styling is styled again with `primary` in front,
    // so the styles it names itself still override that one. This relies on `primary` to supply
    // `src`, as the second pass makes the same test.
    if (node.kind == "Button" && !styled.find("src") && (!node.content.empty() || node.find("text"))) {
        node.set({"style", "primary " + node.value("style"), node.origin});
        return applyStyles(node);
    }
    node.attributes = std::move(styled.attributes);
    for (LayoutNode& child : node.children) applyStyles(child);
}

// "Button.small" is what the style "small" means on a button.
void LayoutExpander::applyStyle(LayoutNode& styled, const std::string& name, const std::string& origin,
                                int depth) const {
    const LayoutNode* found = findStyle(styled.kind + "." + name);
    if (!found) found = findStyle(name);
    if (!found) fail("{}: no style \"{}\" for <{}>", origin, name, styled.kind);
    const LayoutNode& style = *found;
    if (depth > kDeepest) fail("{}: styles build on each other without end", style.origin);
    // Bases go first so that the style's own attributes override them. The depth passed along is
    // what ends a circle of styles naming each other.
    for (const std::string& base : splitWords(style.value("style"))) applyStyle(styled, base, style.origin, depth + 1);
    for (LayoutAttribute attribute : style.attributes) {
        // LayoutElement::checkAllRead skips attributes marked this way. The loop works on copies
        // because the stored style is shared by all its users.
        attribute.fromStyle = true;
        if (attribute.name != "style") put(styled, std::move(attribute));
    }
}

}  // namespace cloudstep
