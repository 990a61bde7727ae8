// The red dots on a window's widgets. What lights them is known only to the BadgeSource, which the game provides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"
#include "runtime/event.h"

namespace cloudstep {

class Node;

// A red dot's id: a number, or a text that a feature makes up. 7 and "7" are different ids with the same key.
class RedDotId {
public:
    RedDotId(int number) : _key(std::to_string(number)), _number(number) {}
    RedDotId(std::string text) : _key(std::move(text)) {}

    const std::string& key() const { return _key; }
    std::optional<int> number() const { return _number; }
    bool operator==(const RedDotId&) const = default;

private:
    std::string _key;
    std::optional<int> _number;
};

// Attached to a widget (`widget.attachment<BadgeOptions>()`) to choose its red dot or the dot's place.
struct BadgeOptions {
    std::optional<RedDotId> redId;
    // Shares of the widget's size when both are below 1, otherwise points.
    std::optional<Vec2> redPos;
    // Follows no dot, whatever the window's rows name for it (a tab that nothing fills).
    bool none = false;
};

class BadgeSource {
public:
    struct State {
        bool visible = false;
        std::optional<Vec2> pos;
    };

    Event<> EVENT_UPDATE_REDDOT;

    virtual bool isAutoUpWin(std::string_view confName) const = 0;
    virtual std::optional<RedDotId> getRedDotIdByKey(std::string_view confName, std::string_view widgetName) const = 0;
    // Nothing while there is no such red dot.
    virtual std::optional<State> badgeState(const RedDotId& id) const = 0;

protected:
    ~BadgeSource() = default;
};

// Null until the game has provided one.
BadgeSource* badgeSource();

// Adds a pulsing dot named "redDot" to the widget, by default at its top right corner.
Node& createRedDian(Node& widget, std::optional<Vec2> position = {});

// Shows or hides a dot that the window manages itself.
void showRedDian(Node& widget, bool visible, std::optional<Vec2> position = {});

// The widgets of one window that follow a red dot.
class Badges {
public:
    void push(std::string_view confName, Node& widget);
    void add(Node& widget, const RedDotId& id);
    void update();
    // Takes every dot off and follows none of them any more.
    void clear();
    // While muted every dot stays off, though the widgets still follow theirs.
    void setMuted(bool muted) { _muted = muted; }

private:
    std::vector<Weak<Node>> _widgets;
    bool _muted = false;
};

}  // namespace cloudstep
