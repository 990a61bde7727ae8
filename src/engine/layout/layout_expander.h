// Spells out a layout: puts parts in, repeats and drops elements, fills in parameters and applies styles.
#pragma once

#include <functional>
#include <set>

#include "engine/layout/layout_node.h"

namespace cloudstep {

// The styles, parts and colours that a file declares.
struct LayoutLibrary {
    // Copies the declarations out of the tree, without their names; `taken` learns which elements they were.
    void collectFrom(const LayoutNode& node, std::set<const LayoutNode*>* taken = nullptr);

    std::map<std::string, LayoutNode, std::less<>> styles;
    std::map<std::string, LayoutNode, std::less<>> parts;
    Palette palette;
};

class LayoutExpander {
public:
    // The parsed file of that name under res/layout/, or null.
    using FileSource = std::function<const LayoutNode*(const std::string& file)>;
    using KindTest = std::function<bool(const std::string& kind)>;

    // `shared` holds the declarations that all files see; those of a file and of the parts it uses come on top.
    // The trees that `files` gives must stay as they are while the expander lives.
    LayoutExpander(const LayoutLibrary& shared, FileSource files, KindTest isWidgetKind);

    LayoutNode expandFile(const LayoutNode& root);
    const Palette& palette() const { return _library.palette; }

private:
    struct Scope {
        std::map<std::string, std::string, std::less<>> values;
        // What the user of the part put between its tags.
        const std::vector<LayoutNode>* slot = nullptr;
        // The place of the element that uses the part.
        std::uint64_t within = 0;
    };

    void expand(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into);
    void expandOnce(const LayoutNode& node, const Scope& scope, std::vector<LayoutNode>& into);
    void usePart(LayoutNode use, std::vector<LayoutNode>& into);
    // A declared <Part>, or else a whole file, which then is the one element of a part without parameters.
    const LayoutNode& findPart(const LayoutNode& use, bool& wholeFile);
    const LayoutNode* findStyle(std::string_view name) const;
    void applyStyles(LayoutNode& node) const;
    void applyStyle(LayoutNode& styled, const std::string& name, const std::string& origin, int depth) const;

    const LayoutLibrary& _shared;
    LayoutLibrary _library;
    // The declarations in the trees being expanded, which are passed over.
    std::set<const LayoutNode*> _declarations;
    std::set<std::string, std::less<>> _partFiles;
    FileSource _files;
    KindTest _isWidgetKind;
    int _partDepth = 0;
    int _elements = 0;
};

}  // namespace cloudstep
