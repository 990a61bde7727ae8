#include "support/game/stage_units.h"

#include <cmath>
#include <optional>

#include "engine/scene/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/battle/stage/location.h"
#include "game/battle/stage/output.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The teams that may wait behind the one that fights.
constexpr int kMostTeams = 4;

// The name, the bars and the row of zhenqi pips, which a neighbour must leave readable; not the buff icons or effects.
void addHeadParts(const Node& node, std::optional<Rect>& box) {
    for (const auto& child : node.ownedNodes()) {
        if (!child->isVisible() || child->getName() == "buffs") continue;
        const auto* label = dynamic_cast<const Text*>(child.get());
        if (!label && !dynamic_cast<const Sprite*>(child.get()) && !dynamic_cast<const Image*>(child.get())) {
            if (child->ownedNodes().size() > 1) addHeadParts(*child, box);
            continue;
        }
        const Rect part = label ? label->toWorld().apply(label->getTextBounds()) : child->getWorldBox();
        box = box ? box->united(part) : part;
    }
}

std::optional<Rect> headOf(const UnitModel& model) {
    const Node* head = model.getChildByName("headUI");
    if (!head || !isSeen(*head)) return std::nullopt;
    std::optional<Rect> box;
    addHeadParts(*head, box);
    return box;
}

bool standsAtItsPlace(const Unit& unit) {
    if (unit.attr().isDeading) return false;
    const Vec2 at = unit.getPosition();
    for (int column = 1; column <= kMostTeams; ++column) {
        const Vec2 place = Location::getTeamPos(unit, unit.attr().posId, column);
        if (std::abs(at.x - place.x) < 0.5F && std::abs(at.y - place.y) < 0.5F) return true;
    }
    return false;
}

// While the camera zooms, pans or shakes, the field is meant to reach beyond the window, and a combined skill gathers
// its fighters in the middle for a show of its own.
bool isCinematic(const Node& node) {
    if (node.getName() != "battleRoot") return false;
    const Node* view = node.getChildByName("battleField");
    if (node.getScale() != 1 || (view && view->getPosition() != Vec2{})) return true;
    const Node* combined = view ? view->getChildByName("hetiNode") : nullptr;
    const Node* models = combined ? combined->getChildByName("model") : nullptr;
    return models && isSeen(*models) && !models->ownedNodes().empty();
}

void collectStageUnits(const Node& node, std::vector<StandingUnit>& units) {
    if (!node.isVisible() || isCinematic(node) || node.getName() == "outputNode") return;
    if (const auto* model = dynamic_cast<const UnitModel*>(&node)) {
        const Unit& unit = model->getOwnerUnit();
        const std::optional<Rect> head = headOf(*model);
        if (!head || !standsAtItsPlace(unit)) return;
        const Size size = model->getContentSize();
        const Rect figure = model->toWorld().apply(Rect{-size.width / 2, 0, size.width, size.height});
        units.push_back({unit.attr().name, Output::textNameOf(unit.getUId()), *head, figure});
        return;
    }
    for (const auto& child : node.ownedNodes()) collectStageUnits(*child, units);
}

}  // namespace

bool isSeen(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible() || each->getOpacity() == 0) return false;
    }
    return true;
}

std::vector<StandingUnit> unitsAtTheirPlaces() {
    std::vector<StandingUnit> units;
    collectStageUnits(viewMgr().getMapLayer(), units);
    return units;
}

}  // namespace cloudstep
