#include "ui/drive/screen_text.h"

#include <algorithm>

#include "engine/skin/picture.h"
#include "engine/skin/skin.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "platform/fault.h"
#include "platform/files.h"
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

// A box that cuts what is drawn inside it. A list's view lets its rows pass beyond it along the ways it scrolls, as far
// as its content reaches: they come into sight as it scrolls. A page view lets through what lies within one of its
// pages: it rests on each of them in turn.
struct Clip {
    Rect box;
    const Node* node = nullptr;
    bool alongX = false;
    bool alongY = false;
    Rect content;
    // Where the view's box lies over each page, as it stands when it rests on that page.
    std::vector<Rect> pages;
};

bool scrolls(const ScrollView& list) {
    return list.isScrollEnabled() && list.getDirection() != ScrollDirection::None;
}

Clip clipOf(const Node& node) {
    Clip clip{.box = node.getWorldBox(), .node = &node};
    // Dragged or not, a page view is turned to any of its pages, by a swipe that the game reads, its arrows or its
    // tabs; it comes to rest on one of them, with that page's corner at the view's own.
    if (const auto* pager = dynamic_cast<const PageView*>(&node)) {
        const bool alongX = pager->getDirection() == ScrollDirection::Horizontal;
        for (const Widget* page : pager->getItems()) {
            if (!page->isVisible()) continue;
            Rect view = clip.box;
            const Rect box = page->getWorldBox();
            if (alongX) {
                view.x = box.x;
            } else {
                view.y = box.y;
            }
            clip.pages.push_back(view);
        }
        return clip;
    }
    if (const auto* list = dynamic_cast<const ScrollView*>(&node); list && scrolls(*list)) {
        const ScrollDirection direction = list->getDirection();
        clip.alongX = direction == ScrollDirection::Horizontal || direction == ScrollDirection::Both;
        clip.alongY = direction == ScrollDirection::Vertical || direction == ScrollDirection::Both;
        clip.content = list->getInnerContainer().getWorldBox().united(clip.box);
    }
    return clip;
}

// The name of the node or of its nearest named holder.
std::string nameOf(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (!at->getName().empty()) return at->getName();
    }
    return "a nameless node";
}

// Where the letters of a text are: a label's lines, a rich text's runs, which need not fill its box.
Rect lettersOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Text*>(&node)) return node.toWorld().apply(label->getTextBounds());
    Rect letters;
    if (const auto* rich = dynamic_cast<const HTMLLabel*>(&node)) {
        for (const HTMLLabel::Line& line : rich->getElements()) {
            for (const HTMLLabel::Element& run : line) {
                if (!run.element) continue;
                const Rect box = run.element->getWorldBox();
                letters = letters.empty() ? box : letters.united(box);
            }
        }
    }
    return letters.empty() ? node.getWorldBox() : letters;
}

const std::string& picturePathOf(const Node& node) {
    static const std::string none;
    if (const auto* image = dynamic_cast<const Image*>(&node)) return image->getTexturePath();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->getTexturePath();
    return none;
}

// Where the letters of the picture's caption are drawn on the stage.
std::optional<Rect> captionLettersOf(const Node& node) {
    std::optional<Rect> place;
    contain("reading the skin", [&] { place = captionPlace(picturePathOf(node)); });
    if (!place) return std::nullopt;
    const auto* image = dynamic_cast<const Image*>(&node);
    const Rect shown = image ? image->placeOfPicture(*place) : dynamic_cast<const Button&>(node).placeOfPicture(*place);
    return node.toWorld().apply(shown);
}

// Compared side by side: a box grown to take in what it holds may come out a fraction of a point smaller than it was.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

// Whether the node or what holds it, up to the clip, is on its way somewhere, as a line that runs across its strip
// is: it is not at rest.
bool moves(const Node& node, const Node& clip) {
    for (const Node* at = &node; at && at != &clip; at = at->getParent()) {
        if (at->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

class Inspection {
public:
    explicit Inspection(const std::function<bool(const Node&)>& letBe) : _letBe(letBe) {}

    void visit(const Node& node, std::vector<Clip>& clips) {
        if (!node.isVisible() || node.getOpacity() == 0 || (_letBe && _letBe(node))) return;
        const std::optional<Rect> clip = shownPart(clips);
        if (dynamic_cast<const Button*>(&node) && !clip && !isOnScreen(node.getWorldBox())) {
            faults.push_back(fmt::format("the button {} is off the screen", node.getName()));
        }
        if (const std::string text = ownText(node); !text.empty()) return visitText(node, text, clips);
        if (const std::string caption = captionOf(node); !caption.empty()) visitCaption(node, caption, clips);
        if (node.isClippingEnabled()) clips.push_back(clipOf(node));
        for (const auto& child : node.ownedNodes()) visit(*child, clips);
        if (node.isClippingEnabled()) clips.pop_back();
    }

    std::vector<std::string> faults;

private:
    struct Seen {
        std::string text;
        Rect box;
    };

    static std::optional<Rect> shownPart(const std::vector<Clip>& clips) {
        std::optional<Rect> shown;
        for (const Clip& clip : clips) shown = clip.box.intersection(shown.value_or(clip.box));
        return shown;
    }

    static bool isOnScreen(const Rect& box) {
        const Rect window = display().gameWindow().expanded(kSlack);
        return window.contains(box.origin()) && window.contains({box.maxX(), box.maxY()});
    }

    static bool onAPage(const Clip& clip, const Rect& letters) {
        return std::ranges::any_of(clip.pages, [&](const Rect& page) { return holds(page.expanded(kSlack), letters); });
    }

    // The clip that cuts the letters at rest, the innermost first: beyond a list's view along the ways it scrolls,
    // a row is cut only where no scrolling brings it, beyond the end of its content; beyond a page view's, only where
    // it lies on none of its pages.
    static const Clip* cutBy(const Node& node, Rect letters, const std::vector<Clip>& clips) {
        for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {
            if (!clip->pages.empty()) {
                if (!onAPage(*clip, letters) && !moves(node, *clip->node)) return &*clip;
                letters = letters.intersection(clip->box);
                if (letters.empty()) return nullptr;
                continue;
            }
            Rect within = clip->box.expanded(kSlack);
            if (clip->alongX) {
                within.x = clip->content.x - kSlack;
                within.width = clip->content.width + 2 * kSlack;
            }
            if (clip->alongY) {
                within.y = clip->content.y - kSlack;
                within.height = clip->content.height + 2 * kSlack;
            }
            if (!holds(within, letters) && !moves(node, *clip->node)) return &*clip;
            letters = letters.intersection(clip->box);
            if (letters.empty()) return nullptr;
        }
        return nullptr;
    }

    void visitCaption(const Node& node, const std::string& caption, const std::vector<Clip>& clips) {
        const std::optional<Rect> letters = captionLettersOf(node);
        if (!letters || letters->empty()) return;
        if (const Clip* cut = cutBy(node, *letters, clips)) {
            faults.push_back(fmt::format("the caption \"{}\" of {} is cut by the clip of {}", caption, nameOf(node),
                                         nameOf(*cut->node)));
        }
    }

    void visitText(const Node& node, const std::string& text, const std::vector<Clip>& clips) {
        const auto* label = dynamic_cast<const Text*>(&node);
        const std::optional<Rect> clip = shownPart(clips);
        const Rect letters = label ? node.toWorld().apply(label->getTextBounds()) : node.getWorldBox();
        // Even a text that its clips hide whole is cut, where nothing brings it into sight.
        const Clip* cut = cutBy(node, lettersOf(node), clips);
        if (cut) faults.push_back(fmt::format("\"{}\" is cut by the clip of {}", text, nameOf(*cut->node)));
        Rect box = letters;
        if (clip) box = box.intersection(*clip);
        if (box.empty()) return;
        box = box.expanded(-kSlack);
        if (box.empty()) return;
        if (!cut && ((label && label->isCutOff()) || (!clip && !isOnScreen(box)))) {
            faults.push_back(fmt::format("\"{}\" is cut off", text));
        }
        for (const Seen& other : _seen) {
            if (other.box.intersects(box)) faults.push_back(fmt::format("\"{}\" lies over \"{}\"", text, other.text));
        }
        _seen.push_back({text, box});
    }

    const std::function<bool(const Node&)>& _letBe;
    std::vector<Seen> _seen;
};

}  // namespace

std::string ownText(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (const auto* rich = dynamic_cast<const HTMLLabel*>(&node)) return rich->getContentString();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->getShownText();
    return {};
}

std::string captionOf(const Node& node) {
    const std::string& path = picturePathOf(node);
    if (path.empty() || files().exists(path)) return {};
    std::optional<SkinEntry> entry;
    contain("reading the skin", [&] { entry = skin().find(path); });
    if (!entry) return {};
    for (const SkinLayer& layer : entry->layers) {
        if (layer.kind == SkinLayer::Kind::Caption)
            return std::string(layer.subject.substr(0, layer.subject.find('"')));
    }
    return {};
}

std::string shownText(const Node& node) {
    std::string texts;
    appendTexts(node, texts);
    return texts;
}

std::vector<std::string> layoutFaults(const std::vector<const Node*>& windows,
                                      const std::function<bool(const Node&)>& letBe) {
    Inspection inspection(letBe);
    for (const Node* window : windows) {
        std::vector<Clip> clips;
        inspection.visit(*window, clips);
    }
    return inspection.faults;
}

}  // namespace cloudstep
