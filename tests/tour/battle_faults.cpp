#include "tour/battle_faults.h"

#include <cmath>
#include <optional>

#include "engine/widgets/text.h"
#include "game/battle/stage/location.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Line boxes are a little larger than their letters, so they may touch by this much.
constexpr float kSlack = 2;
// A camp moves a later team or an ended battle's lineup this far back, at most.
constexpr float kFurthestFromPlace = 240;

struct Standing {
    std::string name;
    Rect head;
    Rect figure;
};

bool isShown(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible() || each->getOpacity() == 0) return false;
    }
    return true;
}

// The name and the bars, which a neighbour must leave readable.
std::optional<Rect> headOf(const UnitModel& model) {
    const Node* head = model.getChildByName("headUI");
    if (!head || !isShown(*head)) return std::nullopt;
    std::optional<Rect> box;
    for (const auto& child : head->ownedNodes()) {
        if (!child->isVisible() || child->getName() == "buffs" || child->ownedNodes().size() > 1) continue;
        const auto* label = dynamic_cast<const Text*>(child.get());
        const Rect part = label ? label->toWorld().apply(label->getTextBounds()) : child->getWorldBox();
        box = box ? box->united(part) : part;
    }
    return box;
}

// A unit that walks on, strikes or falls is not at its place, and is let be.
bool standsAtItsPlace(const Unit& unit) {
    const Vec2 place = Location::getUnitPos(unit, unit.attr().posId);
    const Vec2 at = unit.getPosition();
    return std::abs(at.y - place.y) < 0.5F && std::abs(at.x - place.x) <= kFurthestFromPlace && !unit.attr().isDeading;
}

void collect(const Node& node, std::vector<Standing>& units) {
    if (!node.isVisible()) return;
    if (const auto* model = dynamic_cast<const UnitModel*>(&node)) {
        const Unit& unit = model->getOwnerUnit();
        const std::optional<Rect> head = headOf(*model);
        if (!head || !standsAtItsPlace(unit)) return;
        const Size size = model->getContentSize();
        const Rect figure = model->toWorld().apply(Rect{-size.width / 2, 0, size.width, size.height});
        units.push_back({unit.attr().name, *head, figure});
        return;
    }
    for (const auto& child : node.ownedNodes()) collect(*child, units);
}

}  // namespace

std::vector<std::string> battleFaults() {
    std::vector<Standing> units;
    collect(viewMgr().getMapLayer(), units);
    std::vector<std::string> faults;
    const Rect window = display().gameWindow().expanded(kSlack);
    for (const Standing& unit : units) {
        const Rect head = unit.head.expanded(-kSlack);
        if (!window.contains(head.origin()) || !window.contains({head.maxX(), head.maxY()})) {
            faults.push_back(fmt::format("the head bar of {} is outside the game window", unit.name));
        }
        for (const Standing& other : units) {
            if (&other == &unit) continue;
            if (&other < &unit && other.head.expanded(-kSlack).intersects(head)) {
                faults.push_back(fmt::format("the head bars of {} and {} overlap", unit.name, other.name));
            }
            if (other.figure.expanded(-kSlack).intersects(head)) {
                faults.push_back(fmt::format("the head bar of {} lies over {}", unit.name, other.name));
            }
        }
    }
    return faults;
}

}  // namespace cloudstep
