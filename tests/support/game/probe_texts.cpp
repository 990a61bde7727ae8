/*
 * Reads rich-text labels from the scene tree: one function tallies a label's laid-out elements,
 * the other walks down from a node to find labels by their text.
 */
#include "support/game/probe_texts.h"

#include <algorithm>

#include "engine/widgets/text.h"
#include "ui/components/html_label.h"

namespace cloudstep {

DrawnText drawnText(const HTMLLabel& label) {
    DrawnText drawn{.text = label.getContentString()};
    for (const HTMLLabel::Line& line : label.getElements()) {
        for (const HTMLLabel::Element& entry : line) {
            // Counted per element and apart from its kind, so a linked text adds to `links` and
            // may raise `largestFont` too.
            if (entry.element->getName().starts_with("link_")) ++drawn.links;
            if (const auto* text = dynamic_cast<const Text*>(entry.element)) {
                drawn.largestFont = std::max(drawn.largestFont, text->getFontSize());
            } else {
                ++drawn.pictures;
            }
        }
    }
    return drawn;
}

namespace {

void gather(const Node& node, std::string_view word, std::vector<const HTMLLabel*>& found) {
    // A hidden node rules out its whole subtree; the parents of the root are not looked at.
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const HTMLLabel*>(&node);
    if (label && label->getContentString().find(word) != std::string::npos) found.push_back(label);
    for (const Node* child : node.getChildren()) gather(*child, word, found);
}

}  // namespace

std::vector<const HTMLLabel*> labelsShowing(const Node& root, std::string_view word) {
    std::vector<const HTMLLabel*> found;
    gather(root, word, found);
    return found;
}

}  // namespace cloudstep
