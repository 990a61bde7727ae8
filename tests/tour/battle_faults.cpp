#include "tour/battle_faults.h"

#include <cmath>
#include <optional>

#include "engine/scene/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/battle/stage/location.h"
#include "game/battle/stage/output.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Line boxes are a little larger than their letters, so they may touch by this much.
constexpr float kSlack = 2;
// The teams that may wait behind the one that fights.
constexpr int kMostTeams = 4;
// The rows of a side, each with its place off the stage.
constexpr int kRows = 6;

// A number or word fades for its last moments, when it may pass over what it likes.
constexpr float kFaded = 0.5F;

struct Standing {
    std::string name;
    std::string textName;  // Of the numbers and words that rise over it.
    Rect head;
    Rect figure;
};

struct Rising {
    std::string textName;
    Rect box;
};

struct Field {
    std::vector<Standing> units;
    std::vector<Rising> numbers;
};

bool isShown(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible() || each->getOpacity() == 0) return false;
    }
    return true;
}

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
    if (!head || !isShown(*head)) return std::nullopt;
    std::optional<Rect> box;
    addHeadParts(*head, box);
    return box;
}

// A unit that walks on, strikes or falls is not at its place, and is let be. A team that waits stands further back.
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
    return models && isShown(*models) && !models->ownedNodes().empty();
}

// The numbers and words that rise over the units, while they are clearly seen.
void collectNumbers(const Node& layer, std::vector<Rising>& numbers) {
    for (const auto& text : layer.ownedNodes()) {
        if (!isShown(*text) || text->getOpacity() < kFaded * 255) continue;
        std::optional<Rect> box;
        for (const auto& part : text->ownedNodes()) box = box ? box->united(part->getWorldBox()) : part->getWorldBox();
        if (box) numbers.push_back({text->getName(), *box});
    }
}

void collect(const Node& node, Field& field) {
    if (!node.isVisible() || isCinematic(node)) return;
    if (node.getName() == "outputNode") return collectNumbers(node, field.numbers);
    if (const auto* model = dynamic_cast<const UnitModel*>(&node)) {
        const Unit& unit = model->getOwnerUnit();
        const std::optional<Rect> head = headOf(*model);
        if (!head || !standsAtItsPlace(unit)) return;
        const Size size = model->getContentSize();
        const Rect figure = model->toWorld().apply(Rect{-size.width / 2, 0, size.width, size.height});
        field.units.push_back({unit.attr().name, Output::textNameOf(unit.getUId()), *head, figure});
        return;
    }
    for (const auto& child : node.ownedNodes()) collect(*child, field);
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
    Field field;
    collect(viewMgr().getMapLayer(), field);
    const std::vector<Standing>& units = field.units;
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
        // A number rises past the names of the units above as it fades; over its own unit it starts above the bars.
        for (const Rising& number : field.numbers) {
            if (number.textName == unit.textName && number.box.expanded(-kSlack).intersects(unit.head)) {
                faults.push_back(fmt::format("a number over {} covers its name or bars", unit.name));
            }
        }
    }
    return faults;
}

}  // namespace cloudstep
