#include "support/game/bubble_row.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/common/bubbles/views/bubble_layer.h"
#include "ui/display.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The row is moved over the band by this much when the place with the fewest covered is sought.
constexpr float kSearchStep = 8;

// The full screens that leave no band free for a full row on all their tabs and states and every shape, with the most
// of their widgets that a row at their homes, chosen to cover the fewest, lies over.
constexpr std::array<std::pair<std::string_view, size_t>, 21> kCrowded{{
    {"sys_canzhang", 1},           // a slot, once some are filled
    {"sys_daily_first_flush", 1},  // a reward of the days
    {"sys_daily_main", 2},         // the god road's two halves
    {"sys_daofapu_display", 1},    // the handbooks' description, over their grids
    {"sys_daoyoupu_display", 1},
    {"sys_fuwenpu_display", 1},
    {"sys_shenbingpu_display", 1},
    {"sys_xinfapu_display", 1},
    {"sys_disciple", 1},           // a row of the disciples' list, or its cultivation buttons
    {"sys_disciple_detailed", 2},  // the attributes' and the transfer's buttons on the training page
    {"sys_equip_main", 1},         // a cell of the chips
    {"sys_experience", 1},         // a row of the summits, which leave no band but the title's
    {"sys_exclusive_qiling", 2},   // the two sides that turn its pages
    {"sys_limit_main", 1},         // the help of a page
    {"sys_new_sever_celebration", 1},
    {"sys_permeating_elite", 1},  // a row of the elites
    {"sys_recycle", 1},           // a tab
    {"sys_runes", 1},             // a rune or its cultivation button
    {"sys_shop_hall", 1},         // a good or a draw
    {"sys_task_main", 1},         // an achievement's reward
    // The homeland's map, scrolled towards either end, brings buildings, their icons and the thieves' heads under
    // the road where the row rests as it opens.
    {"sys_xuanjing", 3},
}};

size_t mostCovered(std::string_view screen) {
    const auto found = std::ranges::find(kCrowded, screen, &std::pair<std::string_view, size_t>::first);
    return found == kCrowded.end() ? 0 : found->second;
}

struct Tappable {
    std::string name;
    Rect box;
};

// What takes a tap where it is seen, but what lies under most of the window, as a screen's background or a map that
// is dragged, and the lists themselves, whose rows are what is tapped; and the heads of friends' deeds on the
// homeland's map, each of which stands where chance put it, anywhere on the map.
void collect(const Node& node, const Rect& clip, const Rect& window, const std::string& owner,
             std::vector<Tappable>& found) {
    if (!node.isVisible() || node.getName() == "pnlFriendEventHead") return;
    const Rect box = node.getWorldBox().intersection(clip);
    const bool underAll = box.width >= window.width / 2 && box.height >= window.height / 2;
    if (node.isTouchEnabled() && !box.empty() && !underAll && !dynamic_cast<const ScrollView*>(&node)) {
        found.push_back({fmt::format("{}/{}", owner, node.getName()), box});
    }
    const Rect inner = node.isClippingEnabled() ? node.getWorldBox().intersection(clip) : clip;
    if (inner.empty()) return;
    for (const auto& child : node.ownedNodes()) collect(*child, inner, window, owner, found);
}

size_t countCovered(const std::vector<Tappable>& tappables, const Rect& row) {
    return std::ranges::count_if(tappables, [&row](const Tappable& each) { return each.box.intersects(row); });
}

// From the first place to the last one, both included.
std::vector<float> stops(float first, float last) {
    std::vector<float> found{first};
    for (float at = first + kSearchStep; at < last; at += kSearchStep) found.push_back(at);
    if (last > first) found.push_back(last);
    return found;
}

}  // namespace

BubbleRowCover bubbleRowCover() {
    auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().showPermanentView(pop_guild_red_pao));
    const Rect window = display().gameWindow();
    std::vector<Tappable> tappables;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        if (view->row()->zOrder() < layer.row()->zOrder()) collect(*view, window, window, view->getUiName(), tappables);
    }
    BubbleRowCover cover{.row = layer.rowBox(kFullBubbleRow)};
    for (const Tappable& each : tappables) {
        if (each.box.intersects(cover.row)) cover.covered.push_back(each.name);
    }
    cover.leavesTheWindow = cover.row.minX() < window.minX() || cover.row.maxX() > window.maxX() ||
                            cover.row.minY() < window.minY() || cover.row.maxY() > window.maxY();
    // The title in the header of a screen framed as most are.
    if (ViewBase* top = viewMgr().findShowUI(viewMgr().topSystemName())) {
        if (const Node* header = seekChild(*top, "screenHeader"); header && header->isVisible()) {
            cover.overTheTitle = std::ranges::any_of(header->ownedNodes(), [&cover](const auto& child) {
                return dynamic_cast<const Text*>(child.get()) && child->isVisible() &&
                       child->getWorldBox().intersects(cover.row);
            });
        }
    }

    const Size screen = display().size();
    const Rect band = seekChild(layer, "pnlAll")
                          ->toWorld()
                          .apply(Rect{0, BubbleLayer::kBottomRoom, screen.width,
                                      screen.height - BubbleLayer::kBottomRoom - BubbleLayer::kTopRoom})
                          .intersection(window);
    cover.least = cover.covered.size();
    cover.leastAt = cover.row;
    for (const float y : stops(band.minY(), band.maxY() - cover.row.height)) {
        for (const float x : stops(band.minX(), band.maxX() - cover.row.width)) {
            const Rect row{x, y, cover.row.width, cover.row.height};
            if (const size_t covered = countCovered(tappables, row); covered < cover.least) {
                cover.least = covered;
                cover.leastAt = row;
            }
        }
    }
    return cover;
}

std::optional<std::string> bubbleRowFault() {
    const BubbleRowCover cover = bubbleRowCover();
    if (cover.leavesTheWindow)
        return fmt::format("a full row of bubbles leaves the window at x {:.0f} to {:.0f}, y {:.0f} to {:.0f}",
                           cover.row.minX(), cover.row.maxX(), cover.row.minY(), cover.row.maxY());
    if (cover.overTheTitle)
        return fmt::format("a full row of bubbles at y {:.0f} to {:.0f} lies over the screen's title", cover.row.minY(),
                           cover.row.maxY());
    const ViewBase* top = viewMgr().findShowUI(viewMgr().topSystemName());
    const size_t allowed = std::max(cover.least, top ? mostCovered(top->getConfName()) : 0);
    if (cover.covered.size() <= allowed) return std::nullopt;
    return fmt::format(
        "a full row of bubbles at y {:.0f} takes the taps of {}, where at x {:.0f}, y {:.0f} it would "
        "take those of {}",
        cover.row.minY(), fmt::join(cover.covered, ", "), cover.leastAt.minX(), cover.leastAt.minY(), cover.least);
}

}  // namespace cloudstep
