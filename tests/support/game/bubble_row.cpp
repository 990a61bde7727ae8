#include "support/game/bubble_row.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/common/bubbles/views/bubble_layer.h"
#include "game/common/item/cell_base.h"
#include "platform/services.h"
#include "support/game/layer_taps.h"
#include "support/game/stage_units.h"
#include "ui/components/html_label.h"
#include "ui/components/table_view_more.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The row is moved over the band by this much when the place with the fewest covered is sought.
constexpr float kSearchStep = 8;
// The top of a screen where its title stands, as a share of the window's height.
constexpr float kTitleBand = 0.25F;
// The least size of a heading's letters, as they are drawn.
constexpr float kHeadingSize = 28;
// A line stands in the middle when its centre is this near the window's, as a share of the window's width.
constexpr float kMiddle = 0.04F;
// A picture reads as a title plate when it is this many times as wide as it is high, of a heading's height or a little
// more, and narrower than most of the window, as a banner across it is not.
constexpr float kPlateShape = 3;
constexpr float kPlateLeast = 32;
constexpr float kPlateMost = 160;
constexpr float kPlateWidest = 0.75F;

// Where the content of a list can be brought: its rows slide along the axes that it scrolls, across all of its view,
// and a row that opens pushes those below it along the list.
struct ListReach {
    Rect view;
    bool alongX = false;
    bool alongY = false;

    Rect of(const Rect& box) const {
        Rect reach = box;
        if (alongX) {
            reach.x = view.x;
            reach.width = view.width;
        }
        if (alongY) {
            reach.y = view.y;
            reach.height = view.height;
        }
        return reach.intersection(view);
    }
};

bool scrolls(const ScrollView& list) {
    return list.isScrollEnabled() && list.getDirection() != ScrollDirection::None;
}

// A list whose rows open by their button, as TableViewMore's do.
bool rowsOpen(const ScrollView& list) {
    return dynamic_cast<const TableViewMore*>(&list) && (list.findByName("btnMore") || list.findByName("btnMore2"));
}

// What the row must leave free: a widget that takes taps, a text that the player reads, the picture of an item or a
// head, a list whose rows can come under it, or a unit of a battle's stage with its name and bars.
struct Covered {
    enum Kind { taps, list, text, picture, unit };
    std::string name;
    Rect reach;
    Kind kind = taps;
    std::string words;
};

// The name of the node or of its nearest named holder.
const std::string& nearestName(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (!at->getName().empty()) return at->getName();
    }
    return node.getName();
}

// The list that the content is in, and where its rows can be brought.
struct InList {
    std::string name;
    ListReach reach;
};

// Where the letters of a text are: a label's lines, a rich text's runs.
Rect inkBox(const Node& node);

// What takes a tap where it is seen, but what lies under most of the window, as a screen's background or a map that
// is dragged, and the lists themselves, whose rows are what is tapped; and the heads of friends' deeds on the
// homeland's map, each of which stands where chance put it, anywhere on the map. A list's texts count as much as
// what takes taps in it: wherever its rows can be brought, a row of bubbles would hide them. Every other text that is
// seen counts too, but a button's own label, which its button stands for.
void collectBubbleRow(const Node& node, const Rect& clip, const Rect& window, const std::string& owner,
                      const std::optional<InList>& list, bool inButton, std::vector<Covered>& found) {
    if (!node.isVisible() || node.getName() == "pnlFriendEventHead") return;
    const bool underAll = liesUnderMostOf(node, window);
    const auto* scrollView = dynamic_cast<const ScrollView*>(&node);
    const std::string text = ownText(node);
    const bool tappable = node.isTouchEnabled() && !underAll && !scrollView;
    const bool shows = tappable || (list && !text.empty());
    if (shows && list) {
        if (const Rect reach = list->reach.of(node.getWorldBox()); !reach.empty()) {
            found.push_back({list->name, reach, Covered::list});
        }
    } else if (shows) {
        const Rect box = node.getWorldBox().intersection(clip);
        if (!box.empty()) found.push_back({fmt::format("{}/{}", owner, node.getName()), box});
    } else if (!text.empty() && !inButton && node.getOpacity() > 0) {
        const Rect box = inkBox(node).intersection(clip);
        if (!box.empty()) found.push_back({fmt::format("{}/{}", owner, nearestName(node)), box, Covered::text, text});
    } else if (dynamic_cast<const CellBase*>(&node) && !inButton && node.getOpacity() > 0) {
        // An item's cell, or a head's, is one picture with its marks: the row hides what it shows whatever part it
        // lies over.
        const Rect box = node.getWorldBox().intersection(clip);
        if (!box.empty()) found.push_back({fmt::format("{}/{}", owner, nearestName(node)), box, Covered::picture});
        return;
    }
    // A rich text's runs are its own.
    if (!text.empty()) return;
    inButton = inButton || tappable;
    std::optional<InList> inner = list;
    if (scrollView && (scrolls(*scrollView) || rowsOpen(*scrollView))) {
        const bool opens = rowsOpen(*scrollView);
        const ScrollDirection direction = scrollView->getDirection();
        const Rect view = list ? list->reach.of(node.getWorldBox()) : node.getWorldBox().intersection(clip);
        if (view.empty()) return;
        const std::string& name =
            node.getName().empty() && node.getParent() ? node.getParent()->getName() : node.getName();
        if (!list) {
            inner = InList{
                .name = fmt::format("{}/{}", owner, name),
                .reach = {
                    .view = view,
                    .alongX = opens || direction == ScrollDirection::Horizontal || direction == ScrollDirection::Both,
                    .alongY = opens || direction == ScrollDirection::Vertical || direction == ScrollDirection::Both}};
        }
    }
    const Rect innerClip = node.isClippingEnabled() ? node.getWorldBox().intersection(clip) : clip;
    if (innerClip.empty() && !inner) return;
    const size_t before = found.size();
    for (const auto& child : node.ownedNodes())
        collectBubbleRow(*child, innerClip, window, owner, inner, inButton, found);
    // A list that shows no row yet, as one whose rows are still to come, can bring them anywhere in its view.
    if (inner && !list && found.size() == before) found.push_back({inner->name, inner->reach.view, Covered::list});
}

size_t countCovered(const std::vector<Covered>& covered, const Rect& row) {
    return std::ranges::count_if(covered, [&row](const Covered& each) { return each.reach.intersects(row); });
}

// From the first place to the last one, both included.
std::vector<float> stops(float first, float last) {
    std::vector<float> found{first};
    for (float at = first + kSearchStep; at < last; at += kSearchStep) found.push_back(at);
    if (last > first) found.push_back(last);
    return found;
}

struct Line {
    TitleLine line;
    bool heading = false;
    // A picture that reads as words, as a title drawn on a plate.
    bool plate = false;
    // A list's row or a button's label, which is never the title but may stand beside it.
    bool inner = false;
};

// Where a rich text's runs stand, which need not fill its box: a line set at the left of a box across the screen.
Rect inkBox(const Node& node) {
    const auto* rich = dynamic_cast<const HTMLLabel*>(&node);
    if (!rich) return node.getWorldBox();
    Rect ink;
    for (const HTMLLabel::Line& line : rich->getElements()) {
        for (const HTMLLabel::Element& run : line) {
            if (!run.element) continue;
            const Rect box = run.element->getWorldBox();
            ink = ink.empty() ? box : ink.united(box);
        }
    }
    return ink.empty() ? node.getWorldBox() : ink;
}

// The height of a line's letters as the player sees them: a label's, or the largest run's of a rich text, at the scale
// that it is drawn on the screen.
float letterSize(const Node& node) {
    const auto drawn = [](const Text& label) {
        const Affine world = label.toWorld();
        return label.getFontSize() * std::hypot(world.c, world.d);
    };
    if (const auto* label = dynamic_cast<const Text*>(&node)) return drawn(*label);
    float largest = 0;
    if (const auto* rich = dynamic_cast<const HTMLLabel*>(&node)) {
        for (const HTMLLabel::Line& line : rich->getElements()) {
            for (const HTMLLabel::Element& run : line) {
                if (const auto* label = dynamic_cast<const Text*>(run.element))
                    largest = std::max(largest, drawn(*label));
            }
        }
    }
    return largest;
}

// A button's label is a button, but a panel under most of the window that takes taps makes no button of its texts.
void collectLines(const Node& node, const Rect& window, const Rect& band, bool inner, std::vector<Line>& found) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const bool underAll = liesUnderMostOf(node, window);
    inner = inner || dynamic_cast<const ScrollView*>(&node) || (node.isTouchEnabled() && !underAll);
    if (const std::string text = ownText(node); !text.empty()) {
        const auto* label = dynamic_cast<const Text*>(&node);
        const Rect box = label ? node.toWorld().apply(label->getTextBounds()) : inkBox(node);
        if (box.empty() || !box.intersects(band)) return;
        found.push_back({{text, box}, letterSize(node) >= kHeadingSize, false, inner});
        return;
    }
    if (const auto* picture = dynamic_cast<const Image*>(&node); picture && !picture->getTexturePath().empty()) {
        const Rect box = node.getWorldBox();
        const bool plate = box.width >= kPlateShape * box.height && box.height >= kPlateLeast &&
                           box.height <= kPlateMost && box.width <= kPlateWidest * window.width;
        if (plate && band.contains(box.center())) {
            const std::string& path = picture->getTexturePath();
            const std::string file = path.substr(path.find_last_of('/') + 1);
            found.push_back({{fmt::format("the picture {}", file), box}, false, true, inner});
        }
    }
    for (const auto& child : node.ownedNodes()) collectLines(*child, window, band, inner, found);
}

// Words, not a number or a sign alone.
bool hasWords(std::string_view text) {
    int letters = 0;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        if (std::isalpha(byte) || (byte >= 0xC0)) ++letters;
    }
    return letters >= 2;
}

// No other text stands beside the line, as a value stands beside its label.
bool standsAlone(const Line& line, const std::vector<Line>& lines) {
    const Rect& box = line.line.box;
    return std::ranges::none_of(lines, [&](const Line& other) {
        const Rect& beside = other.line.box;
        const bool level = beside.minY() < box.center().y && box.center().y < beside.maxY();
        return &other != &line && level && (beside.maxX() <= box.minX() || beside.minX() >= box.maxX());
    });
}

bool inTheMiddle(const Line& line, const Rect& window) {
    return std::abs(line.line.box.center().x - window.center().x) <= kMiddle * window.width;
}

}  // namespace

std::vector<TitleLine> titleLines(const Node& screen) {
    const Rect window = display().gameWindow();
    const Rect band{window.minX(), window.maxY() - kTitleBand * window.height, window.width,
                    kTitleBand * window.height};
    std::vector<Line> lines;
    collectLines(screen, window, band, false, lines);
    const Line* title = nullptr;
    const Line* plate = nullptr;
    for (const Line& each : lines) {
        if (each.inner) continue;
        if (each.heading && (!title || each.line.box.maxY() > title->line.box.maxY())) title = &each;
        if (each.plate && inTheMiddle(each, window) && standsAlone(each, lines) &&
            (!plate || each.line.box.maxY() > plate->line.box.maxY())) {
            plate = &each;
        }
    }
    std::vector<TitleLine> found;
    if (title) found.push_back(title->line);
    if (plate) found.push_back(plate->line);
    for (const Line& each : lines) {
        if (&each != title && !each.inner && !each.plate && inTheMiddle(each, window) && hasWords(each.line.text) &&
            standsAlone(each, lines)) {
            found.push_back(each.line);
        }
    }
    return found;
}

BubbleLayer& raiseFullBubbleRow() {
    auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().showPermanentView(pop_guild_red_pao));
    for (const std::string_view tag : kFullBubbleRowTags) {
        layer.addPao(*service<BubbleTags>().find(tag), {.txtDes = "道友好"});
    }
    return layer;
}

BubbleRowCover bubbleRowCover() {
    auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().showPermanentView(pop_guild_red_pao));
    const Rect window = display().gameWindow();
    std::vector<Covered> leftFree;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        if (view->row()->zOrder() < layer.row()->zOrder()) {
            collectBubbleRow(*view, window, window, view->getUiName(), std::nullopt, false, leftFree);
        }
    }
    // The stage of a battle lies under every window.
    for (const StandingUnit& unit : unitsAtTheirPlaces()) {
        leftFree.push_back({fmt::format("the name and bars of {}", unit.name), unit.head, Covered::unit});
        leftFree.push_back({unit.name, unit.figure, Covered::unit});
    }
    BubbleRowCover cover{.row = layer.rowBox(kFullBubbleRow)};
    for (const Covered& each : leftFree) {
        if (!each.reach.intersects(cover.row)) continue;
        switch (each.kind) {
            case Covered::text: cover.texts.push_back({each.name, each.words}); break;
            case Covered::list: cover.lists.push_back(each.name); break;
            case Covered::picture: cover.pictures.push_back(each.name); break;
            case Covered::unit: cover.units.push_back(each.name); break;
            case Covered::taps: cover.covered.push_back(each.name); break;
        }
    }
    cover.leavesTheWindow = cover.row.minX() < window.minX() || cover.row.maxX() > window.maxX() ||
                            cover.row.minY() < window.minY() || cover.row.maxY() > window.maxY();
    if (const ViewBase* top = viewMgr().findShowUI(viewMgr().topSystemName())) {
        for (const TitleLine& line : titleLines(*top)) {
            if (line.box.intersects(cover.row)) cover.overTheTitle.push_back(line.text);
        }
    }

    const Size screen = display().size();
    const Rect band = seekChild(layer, "pnlAll")
                          ->toWorld()
                          .apply(Rect{0, BubbleLayer::kBottomRoom, screen.width,
                                      screen.height - BubbleLayer::kBottomRoom - BubbleLayer::kTopRoom})
                          .intersection(window);
    cover.least = countCovered(leftFree, cover.row);
    cover.leastAt = cover.row;
    for (const float y : stops(band.minY(), band.maxY() - cover.row.height)) {
        for (const float x : stops(band.minX(), band.maxX() - cover.row.width)) {
            const Rect row{x, y, cover.row.width, cover.row.height};
            if (const size_t covered = countCovered(leftFree, row); covered < cover.least) {
                cover.least = covered;
                cover.leastAt = row;
            }
            if (cover.least == 0) break;
        }
        if (cover.least == 0) break;
    }
    return cover;
}

std::optional<Vec2> bubbleHome() {
    auto* layer = dynamic_cast<BubbleLayer*>(viewMgr().findPermanentUI(pop_guild_red_pao.name));
    if (!layer) return std::nullopt;
    return layer->rowBox(1).center();
}

std::vector<std::string> bubbleRowOverUnits() {
    auto* layer = dynamic_cast<BubbleLayer*>(viewMgr().findPermanentUI(pop_guild_red_pao.name));
    if (!layer) return {};
    const Rect row = layer->rowBox(kFullBubbleRow);
    std::vector<std::string> faults;
    for (const StandingUnit& unit : unitsAtTheirPlaces()) {
        for (const auto& [part, box] : {std::pair{fmt::format("the name and bars of {}", unit.name), unit.head},
                                        std::pair{unit.name, unit.figure}}) {
            if (box.intersects(row)) {
                faults.push_back(fmt::format("a full row of bubbles lies over {} on the battle's stage", part));
            }
        }
    }
    return faults;
}

std::vector<std::string> bubbleRowFaults() {
    const BubbleRowCover cover = bubbleRowCover();
    const std::string where = fmt::format("the row at x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", cover.row.minX(),
                                          cover.row.maxX(), cover.row.minY(), cover.row.maxY());
    if (cover.leavesTheWindow) return {fmt::format("a full row of bubbles leaves the window [{}]", where)};
    std::vector<std::string> faults;
    for (const std::string& line : cover.overTheTitle) {
        faults.push_back(fmt::format("a full row of bubbles lies over the screen's title \"{}\" [{}]", line, where));
    }
    const std::string elsewhere = cover.least == 0 ? fmt::format("at x {:.0f}, y {:.0f} it would cover nothing",
                                                                 cover.leastAt.minX(), cover.leastAt.minY())
                                                   : "every place of the band covers something";
    const auto eachOnce = [](std::vector<std::string> names) {
        std::ranges::sort(names);
        names.erase(std::ranges::unique(names).begin(), names.end());
        return names;
    };
    for (const std::string& name : eachOnce(cover.covered)) {
        faults.push_back(fmt::format("a full row of bubbles takes the taps of {} [{}; {}]", name, where, elsewhere));
    }
    // A text is named by its widget, as what it says may count down; the words stand in the brackets.
    std::map<std::string, std::vector<std::string>> texts;
    for (const BubbleRowCover::Text& text : cover.texts) {
        if (std::ranges::find(cover.overTheTitle, text.words) == cover.overTheTitle.end()) {
            texts[text.name].push_back(fmt::format("\"{}\"", text.words));
        }
    }
    for (const auto& [name, words] : texts) {
        faults.push_back(fmt::format("a full row of bubbles lies over the text of {} [{}; {}; {}]", name,
                                     fmt::join(words, ", "), where, elsewhere));
    }
    for (const std::string& name : eachOnce(cover.pictures)) {
        faults.push_back(
            fmt::format("a full row of bubbles lies over the picture of {} [{}; {}]", name, where, elsewhere));
    }
    for (const std::string& name : eachOnce(cover.units)) {
        faults.push_back(
            fmt::format("a full row of bubbles lies over {} on the battle's stage [{}; {}]", name, where, elsewhere));
    }
    for (const std::string& name : eachOnce(cover.lists)) {
        faults.push_back(fmt::format("a full row of bubbles lies where the rows of the list {} come [{}; {}]", name,
                                     where, elsewhere));
    }
    return faults;
}

}  // namespace cloudstep
