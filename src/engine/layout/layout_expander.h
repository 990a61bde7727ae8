// Spells out a layout: puts parts in, repeats and drops elements, fills in parameters and applies styles.
#pragma once

#include <functional>

#include "engine/layout/layout_node.h"

namespace cloudstep {

// The styles, parts and colours that a file declares.
struct LayoutLibrary {
    // Takes the declarations out of the tree.
    void collectFrom(LayoutNode& node);

    std::map<std::string, LayoutNode, std::less<>> styles;
    std::map<std::string, LayoutNode, std::less<>> parts;
    Palette palette;
};

class LayoutExpander {
public:
    // The parsed file of that name under res/layout/, or null.
    using FileSource = std::function<const LayoutNode*(const std::string& file)>;
    using KindTest = std::function<bool(const std::string& kind)>;

    // `library` holds the shared declarations, to which those of each file are added.
    LayoutExpander(LayoutLibrary library, FileSource files, KindTest isWidgetKind);

    LayoutNode expandFile(LayoutNode root);
    const Palette& palette() const { return _library.palette; }

private:
    struct Scope {
        std::map<std::string, std::string, std::less<>> values;
        // What the user of the part put between its tags.
        const std::vector<LayoutNode>* slot = nullptr;
    };

    void expand(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into);
    void expandOnce(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into);
    void usePart(LayoutNode use, std::vector<LayoutNode>& into);
    LayoutNode findPart(const LayoutNode& use);
    void applyStyles(LayoutNode& node) const;
    void applyStyle(LayoutNode& styled, const std::string& name, const std::string& origin, int depth) const;

    LayoutLibrary _library;
    FileSource _files;
    KindTest _isWidgetKind;
    int _partDepth = 0;
    int _elements = 0;
};

}  // namespace cloudstep
