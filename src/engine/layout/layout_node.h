// A layout file as data: first as written, then with its parts, repeats and styles spelled out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

struct LayoutAttribute {
    std::string name;
    std::string value;
    // File and line.
    std::string origin;
    bool fromStyle = false;
};

struct LayoutNode {
    const LayoutAttribute* find(std::string_view name) const;
    // Empty when absent.
    std::string value(std::string_view name) const;
    // Replaces an attribute of the same name.
    void set(LayoutAttribute attribute);

    std::string kind;
    std::string origin;
    std::string content;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutNode> children;
    // Where the element stands in what was written: its own line and those of the parts around it. The copies that a
    // repeat makes share it; two uses of one part do not.
    std::uint64_t place = 0;
};

// The named colours, each as it reads on a light and on a dark ground.
struct Palette {
    struct Shades {
        Color onLight;
        Color onDark;
    };
    std::map<std::string, Shades, std::less<>> colors;
};

// The root element of the text. Throws a Fault with the path and line.
LayoutNode parseLayoutXml(const std::string& path, std::string_view xml);
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " ,\t\n");
// "card" is "theme/card.png"; a path stays as it is.
std::string themeImage(std::string name);

}  // namespace cloudstep
