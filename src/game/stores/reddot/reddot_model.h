// The red dots: a tree of counted nodes, in which raising a node raises every ancestor. Features light and clear
// nodes from their rules (see reddot_rules.h); windows show the lit ones through the window base.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/stores/reddot/reddot_const.h"
#include "runtime/model_base.h"
#include "ui/badges.h"

namespace cloudstep {

struct RedDotRow;

class RedDot : public std::enable_shared_from_this<RedDot> {
public:
    // A number climbs to the parent that its row names; a text only to `parent`.
    std::optional<RedDotId> redId;
    std::optional<int> parent;
    // The entries behind the node that have something to take, which the windows it leads to badge one by one: a
    // rule empties and fills it as it lights the node.
    std::set<std::int64_t> subMap;
    // What a rule remembers of the node for the rest of the run, by name: a first-visit state, that a timer is set.
    std::map<std::string, int, std::less<>> marks;

    bool getVisible() const { return _count > 0; }
    int count() const { return _count; }
    void retain();
    // Without `clear`, a node with children only recounts them.
    void relese(bool clear = false);
    // Sets the count alone, passing nothing to the parents: a server's dot shown where its way is not open yet.
    void setCountAlone(int count) { _count = count; }
    const RedDotRow* getRedDotConf() const;
    std::optional<int> parentId() const;

    // The sub-node of a lineup position, counted from 1. Making one replaces the last; it has this node's id as text.
    RedDot& makePosition(int position, std::optional<int> parentId = {});
    bool isPositionLit(int position) const;

private:
    int _count = 0;
    int _fromSubCount = 0;
    // By the child's id; a number and a text of the same digits are different children.
    std::map<std::pair<bool, std::string>, std::shared_ptr<const RedDot>> _subRedList;
    std::map<int, std::shared_ptr<RedDot>> _positions;
};

// The key of one of several sub-nodes of a dot: "2007_3".
RedDotId subDotId(int id, std::int64_t index);

// A first-look dot: shown from the first run of a rule in a run of the game until the rule's window is shown.
enum class FirstLook { unseen, shown, visited };

class RedDotModel final : public ModelBase, public BadgeSource {
public:
    void init();

    RedDot* getRedDotModel(const RedDotId& id) const;
    RedDot* getRedDotModelByUIName(std::string_view confName, std::string_view widgetName) const;
    const std::map<std::string, std::shared_ptr<RedDot>>& getRedDotLst() const { return _nodes; }
    const RedDotRow* getRedDotInfoById(const RedDotId& id) const;
    const RedDotRow* getRedDotInfoByKey(std::string_view confName, std::string_view widgetName) const;
    // The id of a widget that must have a row: throws otherwise.
    int idOf(std::string_view confName, std::string_view widgetName) const;
    bool isLit(const RedDotId& id) const;

    // Puts a new unlit node under the key. Nothing is released, so a rule rebuilds a whole branch at once.
    RedDot& createStartTable(const RedDotId& key) { return createStartTable(key, key); }
    RedDot& createStartTable(const RedDotId& key, std::optional<RedDotId> redId);
    // The node, made when it is missing.
    RedDot& node(const RedDotId& id);

    // Raises the node once more, however often it was raised before.
    void addRedDotId(const RedDotId& id) { node(id).retain(); }
    void releseRedDotId(const RedDotId& id);
    // These two make a node either lit or dark, and pass over an id without a node.
    void retainRedDotId(const RedDotId& id);
    void cleanRedDotId(const RedDotId& id, bool isup = false);
    // The first-look steps of a rule on its node: a first run lights it as new; later runs leave it so until a
    // window run (from the rule's window being shown), which clears it and ends the first look. True when the rule
    // goes on to light the node by its own conditions.
    bool firstLook(const RedDotId& id, FirstLook& look, bool windowRun);
    // Clears the node, then lights it when `lit`.
    void setRedDot(const RedDotId& id, bool lit);

    // Has the windows repaint their badges, once the start-up pass is over.
    void sendUpEvent();
    // Whether the system behind that button is open.
    static bool openVisible(std::string_view button, std::string_view confName);

    void initAll();
    void updateDataAllTask();
    // A daily activity changed: its rule runs, or, while the monitor is off, waits until it starts again. Without an
    // id it reruns the rules of the activities that changed while it was off.
    void activityEvent(std::optional<int> actId = {});
    // A limited activity changed: its rule runs at once, monitor or not.
    void limitEvent(int actId);
    // A page that changes the bag many times a second stops the monitor while it is shown.
    void stopMonitor() { _monitoring = false; }
    void startMonitor();
    bool isInMonitor() const { return _monitoring; }

    bool isAutoUpWin(std::string_view confName) const override { return _autoUpWins.contains(confName); }
    std::optional<RedDotId> getRedDotIdByKey(std::string_view confName, std::string_view widgetName) const override;
    std::optional<State> badgeState(const RedDotId& id) const override;

private:
    void trace(const RedDot& changed);

    std::map<std::string, std::shared_ptr<RedDot>> _nodes;
    std::map<std::pair<std::string_view, std::string_view>, int> _idsByWidget;
    std::set<std::string_view> _autoUpWins;
    bool _started = false;
    bool _monitoring = true;
    bool _notTaskUp = false;
    bool _notActivityUp = false;
    std::set<int> _pausedActivities;
    bool _traceBegun = false;
};

RedDotModel& redDots();

}  // namespace cloudstep
