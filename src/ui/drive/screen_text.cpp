#include "ui/drive/screen_text.h"

#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "ui/components/html_label.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// Line boxes are a little larger than their letters, so they may touch by this much.
constexpr float kSlack = 4;

void appendTexts(const Node& node, std::string& texts) {
    const std::string own = ownText(node);
    if (!own.empty()) {
        if (!texts.empty()) texts += '\n';
        texts += own;
        return;
    }
    for (const auto& child : node.ownedNodes()) {
        if (child->isVisible()) appendTexts(*child, texts);
    }
}

class Inspection {
public:
    void visit(const Node& node, std::optional<Rect> clip) {
        if (!node.isVisible() || node.getOpacity() == 0) return;
        if (dynamic_cast<const Button*>(&node) && !clip && !isOnScreen(node.getWorldBox())) {
            faults.push_back(fmt::format("the button {} is off the screen", node.getName()));
        }
        if (const std::string text = ownText(node); !text.empty()) return visitText(node, text, clip);
        if (node.isClippingEnabled()) clip = node.getWorldBox().intersection(clip.value_or(node.getWorldBox()));
        for (const auto& child : node.ownedNodes()) visit(*child, clip);
    }

    std::vector<std::string> faults;

private:
    struct Seen {
        std::string text;
        Rect box;
    };

    static bool isOnScreen(const Rect& box) {
        const Rect window = display().gameWindow().expanded(kSlack);
        return window.contains(box.origin()) && window.contains({box.maxX(), box.maxY()});
    }

    void visitText(const Node& node, const std::string& text, std::optional<Rect> clip) {
        const auto* label = dynamic_cast<const Text*>(&node);
        Rect box = label ? node.toWorld().apply(label->getTextBounds()) : node.getWorldBox();
        if (clip) box = box.intersection(*clip);
        box = box.expanded(-kSlack);
        if (box.empty()) return;
        if ((label && label->isCutOff()) || (!clip && !isOnScreen(box))) {
            faults.push_back(fmt::format("\"{}\" is cut off", text));
        }
        for (const Seen& other : _seen) {
            if (other.box.intersects(box)) faults.push_back(fmt::format("\"{}\" lies over \"{}\"", text, other.text));
        }
        _seen.push_back({text, box});
    }

    std::vector<Seen> _seen;
};

}  // namespace

std::string ownText(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (const auto* rich = dynamic_cast<const HTMLLabel*>(&node)) return rich->getContentString();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->getShownText();
    return {};
}

std::string shownText(const Node& node) {
    std::string texts;
    appendTexts(node, texts);
    return texts;
}

std::vector<std::string> layoutFaults(const std::vector<const Node*>& windows) {
    Inspection inspection;
    for (const Node* window : windows) inspection.visit(*window, std::nullopt);
    return inspection.faults;
}

}  // namespace cloudstep
