#include "tour/battle_faults.h"

#include <cmath>

#include "game/battle/stage/location.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "support/game/stage_units.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Line boxes are a little larger than their letters, so they may touch by this much.
constexpr float kSlack = 2;
// The rows of a side, each with its place off the stage.
constexpr int kRows = 6;

// A number or word fades for its last moments, when it may pass over what it likes.
constexpr float kFaded = 0.5F;

struct Rising {
    std::string textName;
    Rect box;
};

// The numbers and words that rise over the units, while they are clearly seen.
void collectNumbers(const Node& layer, std::vector<Rising>& numbers) {
    for (const auto& text : layer.ownedNodes()) {
        if (!isSeen(*text) || text->getOpacity() < kFaded * 255) continue;
        std::optional<Rect> box;
        for (const auto& part : text->ownedNodes()) box = box ? box->united(part->getWorldBox()) : part->getWorldBox();
        if (box) numbers.push_back({text->getName(), *box});
    }
}

void findNumbers(const Node& node, std::vector<Rising>& numbers) {
    if (!node.isVisible()) return;
    if (node.getName() == "outputNode") return collectNumbers(node, numbers);
    if (dynamic_cast<const UnitModel*>(&node)) return;
    for (const auto& child : node.ownedNodes()) findNumbers(*child, numbers);
}

}  // namespace

bool isUnitOffStage(const Node& node) {
    const auto* model = dynamic_cast<const UnitModel*>(&node);
    if (!model) return false;
    const Unit& unit = model->getOwnerUnit();
    const Vec2 at = unit.getPosition();
    const auto isAt = [at](Vec2 place) { return std::abs(at.x - place.x) < 0.5F && std::abs(at.y - place.y) < 0.5F; };
    const PosId slot = unit.attr().posId;
    return isAt(Location::kOutOfSight) ||
           (slot.row >= 1 && slot.row <= kRows && isAt(Location::getUnitOutPos(unit, slot)));
}

std::vector<std::string> battleFaults() {
    const std::vector<StandingUnit> units = unitsAtTheirPlaces();
    if (units.empty()) return {};
    std::vector<Rising> numbers;
    findNumbers(viewMgr().getMapLayer(), numbers);
    std::vector<std::string> faults;
    const Rect window = display().gameWindow().expanded(kSlack);
    for (const StandingUnit& unit : units) {
        const Rect head = unit.head.expanded(-kSlack);
        if (!window.contains(head.origin()) || !window.contains({head.maxX(), head.maxY()})) {
            faults.push_back(fmt::format("the head bar of {} is outside the game window", unit.name));
        }
        for (const StandingUnit& other : units) {
            if (&other == &unit) continue;
            if (&other < &unit && other.head.expanded(-kSlack).intersects(head)) {
                faults.push_back(fmt::format("the head bars of {} and {} overlap", unit.name, other.name));
            }
            if (other.figure.expanded(-kSlack).intersects(head)) {
                faults.push_back(fmt::format("the head bar of {} lies over {}", unit.name, other.name));
            }
        }
        // A number rises past the names of the units above as it fades; over its own unit it starts above the bars.
        for (const Rising& number : numbers) {
            if (number.textName == unit.textName && number.box.expanded(-kSlack).intersects(unit.head)) {
                faults.push_back(fmt::format("a number over {} covers its name or bars", unit.name));
            }
        }
    }
    return faults;
}

}  // namespace cloudstep
