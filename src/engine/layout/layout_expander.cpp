#include "engine/layout/layout_expander.h"

#include <algorithm>
#include <cctype>

#include "engine/layout/layout_element.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr int kDeepest = 16;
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
        at += found->second.size();
    }
    return text;
}

// A value by itself, or "value in a b c".
bool holds(const std::string& condition) {
    const std::vector<std::string> words = splitWords(condition);
    if (const auto in = std::ranges::find(words, "in"); in != words.end()) {
        return in != words.begin() && std::find(in + 1, words.end(), words.front()) != words.end();
    }
    return !words.empty() && condition != "false" && condition != "0" && condition != "none";
}

std::string snakeCase(const std::string& kind) {
    std::string name;
    for (const unsigned char letter : kind) {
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
    const bool lettersSize = sides.size() == 1 && node.kind.ends_with("Text") && sides[0] != "fill";
    if (lettersSize) return set("fontSize", sides[0]);
    set("width", sides.front());
    set("height", sides.back());
}

bool isTimelineKind(const std::string& kind) {
    return kind == "Timeline" || kind == "Animate" || kind == "Event";
}

}  // namespace

void LayoutLibrary::collectFrom(LayoutNode& node) {
    std::vector<LayoutNode> rest;
    for (LayoutNode& child : node.children) {
        const std::string name = child.value("name");
        if (child.kind != "Style" && child.kind != "Part" && child.kind != "Color") {
            collectFrom(child);
            rest.push_back(std::move(child));
            continue;
        }
        if (name.empty()) fail("{}: <{}> needs a name", child.origin, child.kind);
        std::erase_if(child.attributes, [](const LayoutAttribute& attribute) { return attribute.name == "name"; });
        if (child.kind == "Color") {
            const LayoutElement element(child, palette, false);
            const Color onLight = element.color("value").value_or(Color::clear);
            palette.colors[name] = {onLight, element.color("onDark").value_or(onLight)};
        } else {
            auto& declared = child.kind == "Style" ? styles : parts;
            declared[name] = std::move(child);
        }
    }
    node.children = std::move(rest);
}

LayoutExpander::LayoutExpander(LayoutLibrary library, FileSource files, KindTest isWidgetKind)
    : _library(std::move(library)), _files(std::move(files)), _isWidgetKind(std::move(isWidgetKind)) {}

LayoutNode LayoutExpander::expandFile(LayoutNode root) {
    _library.collectFrom(root);
    std::vector<LayoutNode> expanded;
    expand(root, {}, expanded);
    if (expanded.size() != 1 || isTimelineKind(expanded[0].kind)) fail("{}: the root must be one widget", root.origin);
    applyStyles(expanded[0]);
    return std::move(expanded[0]);
}

void LayoutExpander::expand(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into) {
    if (!node.find("repeat") && !node.find("each")) return expandOnce(node, scope, into);
    const std::vector<std::string> items = splitWords(fillIn(node.value("each"), scope.values), "|");
    const std::string times = fillIn(node.value("repeat"), scope.values);
    if (node.find("repeat") &&
        (times.empty() || times.size() > 3 || times.find_first_not_of("0123456789") != times.npos)) {
        fail("{}: repeat=\"{}\" should be a count", node.origin, times);
    }
    const size_t count = node.find("repeat") ? std::stoul(times) : items.size();
    Scope round = scope;
    if (scope.values.contains("i")) round.values["outer"] = scope.values.at("i");
    for (size_t i = 0; i < count; ++i) {
        round.values["i"] = std::to_string(i + 1);
        if (i < items.size()) round.values["item"] = items[i];
        expandOnce(node, round, into);
    }
}

void LayoutExpander::expandOnce(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into) {
    if (++_elements > kMostElements) fail("{}: too many elements", node.origin);
    if (node.find("if") && !holds(fillIn(node.value("if"), scope.values))) return;
    if (node.find("unless") && holds(fillIn(node.value("unless"), scope.values))) return;
    if (node.kind == "Slot") {
        if (scope.slot) into.insert(into.end(), scope.slot->begin(), scope.slot->end());
        return;
    }
    LayoutNode made{node.kind, node.origin, fillIn(node.content, scope.values), {}, {}};
    for (const auto& [name, value, origin, fromStyle] : node.attributes) {
        if (name == "repeat" || name == "each" || name == "if" || name == "unless") continue;
        // A parameter left empty leaves the attribute to the style.
        std::string filled = fillIn(value, scope.values);
        if (!filled.empty() || value.empty()) made.set({name, std::move(filled), origin});
    }
    for (const LayoutNode& child : node.children) expand(child, scope, made.children);
    if (_isWidgetKind(made.kind) || isTimelineKind(made.kind)) return into.push_back(std::move(made));
    usePart(std::move(made), into);
}

LayoutNode LayoutExpander::findPart(const LayoutNode& use) {
    const std::string name = use.kind == "Use" ? use.value("part") : use.kind;
    for (const std::string& spelling : {name, snakeCase(name)}) {
        if (const auto found = _library.parts.find(spelling); found != _library.parts.end()) return found->second;
    }
    const LayoutNode* file = _files(name.find('/') == name.npos ? "parts/" + snakeCase(name) : name);
    if (!file) fail("{}: no element or part \"{}\"", use.origin, name);
    LayoutNode part = *file;
    _library.collectFrom(part);
    // Any layout can serve as a part without parameters.
    return part.kind == "Part" ? part : LayoutNode{"Part", part.origin, {}, {}, {part}};
}

void LayoutExpander::usePart(LayoutNode use, std::vector<LayoutNode>& into) {
    if (++_partDepth > kDeepest) fail("{}: parts use each other without end", use.origin);
    const LayoutNode part = findPart(use);
    if (!use.content.empty()) use.set({"text", use.content, use.origin});
    Scope scope{{}, &use.children};
    for (const LayoutAttribute& parameter : part.attributes) {
        scope.values[parameter.name] = use.find(parameter.name) ? use.value(parameter.name) : parameter.value;
    }
    const size_t first = into.size();
    for (const LayoutNode& child : part.children) expand(child, scope, into);
    for (const LayoutAttribute& attribute : use.attributes) {
        if (attribute.name != "part" && !part.find(attribute.name) && first < into.size()) into[first].set(attribute);
    }
    --_partDepth;
}

void LayoutExpander::applyStyles(LayoutNode& node) const {
    if (isTimelineKind(node.kind)) return;
    LayoutNode styled{node.kind, node.origin, {}, {}, {}};
    if (_library.styles.contains(node.kind)) applyStyle(styled, node.kind, node.origin, 0);
    for (const std::string& name : splitWords(node.value("style"))) {
        applyStyle(styled, name, node.find("style")->origin, 0);
    }
    for (const LayoutAttribute& attribute : node.attributes) {
        if (attribute.name != "style") put(styled, attribute);
    }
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
    auto found = _library.styles.find(styled.kind + "." + name);
    if (found == _library.styles.end()) found = _library.styles.find(name);
    if (found == _library.styles.end()) fail("{}: no style \"{}\" for <{}>", origin, name, styled.kind);
    const LayoutNode& style = found->second;
    if (depth > kDeepest) fail("{}: styles build on each other without end", style.origin);
    for (const std::string& base : splitWords(style.value("style"))) applyStyle(styled, base, style.origin, depth + 1);
    for (LayoutAttribute attribute : style.attributes) {
        attribute.fromStyle = true;
        if (attribute.name != "style") put(styled, std::move(attribute));
    }
}

}  // namespace cloudstep
