/*
 * Keeps weak pointers to the widgets that follow a red dot and, on update, asks the BadgeSource
 * for the state of each. push and add only fill the list and note the id in the widget's
 * BadgeOptions, so a dot appears no sooner than the next update. It is made when it first has to
 * be visible, and later hidden, not removed.
 */
#include "ui/badges.h"

#include <utility>

#include "engine/widgets/image.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr std::string_view kBadgeName = "redDot";

// {0.5, 0.5} is the widget's middle, but {0.5, 20} is taken as points, since one coordinate is not
// below 1.
Vec2 badgePlace(Size widget, std::optional<Vec2> position) {
    if (!position) return widget.at(anchor::topRight);
    return position->x < 1 && position->y < 1 ? widget.at(*position) : *position;
}

}  // namespace

BadgeSource* badgeSource() {
    return Services::current().find<BadgeSource>();
}

Node& createRedDian(Node& widget, std::optional<Vec2> position) {
    Widget& badge = widget.addChild(std::make_unique<Image>("res/csbimages/common/tongyong_0029.png"), 999);
    badge.setFloating();
    badge.setName(std::string(kBadgeName));
    badge.setAnchorPoint(anchor::center);
    badge.setPosition(badgePlace(widget.getContentSize(), position));
    badge.runAction(act::repeatForever(act::sequence(act::scaleTo(0.5, 1.1), act::scaleTo(0.5, 0.9))));
    return badge;
}

// The position counts only when the dot is made here; a dot that exists already just changes its
// visibility.
void showRedDian(Node& widget, bool visible, std::optional<Vec2> position) {
    if (Node* badge = widget.getChildByName(kBadgeName)) {
        badge->setVisible(visible);
    } else if (visible) {
        createRedDian(widget, position);
    }
}

void Badges::push(std::string_view confName, Node& widget) {
    const BadgeSource* source = badgeSource();
    if (!source || !source->isAutoUpWin(confName)) return;
    const auto* options = widget.findAttachment<BadgeOptions>();
    if (options && options->none) return;
    // An id already set on the widget wins over the one looked up by names.
    const auto id = options && options->redId ? options->redId : source->getRedDotIdByKey(confName, widget.getName());
    if (id && source->badgeState(*id)) add(widget, *id);
}

void Badges::add(Node& widget, const RedDotId& id) {
    BadgeOptions& options = widget.attachment<BadgeOptions>();
    options.redId = id;
    options.none = false;
    // Adding a widget again replaces its id but must not list it twice.
    if (std::find(_widgets.begin(), _widgets.end(), &widget) == _widgets.end()) _widgets.emplace_back(widget);
}

void Badges::clear() {
    for (const Weak<Node>& widget : std::exchange(_widgets, {})) {
        if (widget) showRedDian(*widget, false);
    }
}

void Badges::update() {
    // Widgets that are gone must leave the list first, because the loop below dereferences without
    // a check.
    std::erase_if(_widgets, [](const Weak<Node>& widget) { return !widget; });
    const BadgeSource* source = badgeSource();
    if (!source) return;
    for (const Weak<Node>& widget : _widgets) {
        const BadgeOptions& options = widget->attachment<BadgeOptions>();
        const auto state = options.redId && !options.none ? source->badgeState(*options.redId) : std::nullopt;
        const bool lit = !_muted && state && state->visible;
        // The widget's own place wins over the source's. Without a state, redPos is passed even if
        // empty, so that state is not dereferenced.
        showRedDian(*widget, lit, options.redPos || !state ? options.redPos : state->pos);
    }
}

}  // namespace cloudstep
