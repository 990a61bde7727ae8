// When the features' red-dot rules run. A feature registers its own from install(), each with its name and its rank
// on that occasion:
//
//     redDotRules().startUp.add({.name = "taskRd", .rank = 30}, [] { taskRd(); });
//     redDotRules().goods.add({GoodsType::GHOST}, {.name = "ghostRd", .rank = 70}, [] { ghostRd(); });
//     redDotRules().watch([] { model<TaskModel>().EVENT_DAILY_TASK.subscribe([] { taskRd(); }); });
//
// The rules of an occasion run by rank, lowest first, and those of one rank in the order they were added. The
// features' ranks step by 10, so that a new rule finds room between any two without moving the others.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/base/goods/bag_const.h"
#include "game/base/ids.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct RuleRank {
    std::string_view name;
    int rank = 0;
};

// The rules of one occasion.
class RuleList {
public:
    // A rule added again under its name takes its new place.
    void add(RuleRank place, Callback<> rule);
    // Puts another rule in the place of the one of that name, which must be there.
    void replace(std::string_view name, Callback<> rule);
    // One rule that fails does not keep the others from running. A rule that no feature built is skipped.
    void run(std::string_view name) const;
    void run() const;
    // The names of the rules in the order they run.
    std::vector<std::string> order() const;

private:
    struct Rule {
        int rank = 0;
        std::string name;
        Callback<> run;
    };
    std::vector<Rule> _rules;  // By rank, and by arrival within a rank.
};

// The rules that a burst of bag changes reruns by the types of the goods it named. The types are taken in the order
// that the red-dot controller keeps; the rules of one type by rank.
class GoodsRules {
public:
    using GoodsIds = std::vector<GoodsId>;

    // Runs once for each of the types that the burst named.
    void add(std::initializer_list<GoodsType> types, RuleRank place, Callback<> rule);
    // Runs alone for that type, in place of its other rules, when `takes` holds for the changed goods of the type.
    void addInstead(GoodsType type, RuleRank place, std::function<bool(const GoodsIds&)> takes, Callback<> rule);
    void replace(std::string_view name, Callback<> rule);
    void run(GoodsType type, const GoodsIds& changed) const;

private:
    struct Rule {
        std::vector<GoodsType> types;
        int rank = 0;
        std::string name;
        Callback<> run;
        std::function<bool(const GoodsIds&)> takes;  // Only for a rule that stands in for the others.
    };
    std::vector<Rule> _rules;
};

class RedDotRules {
public:
    using GoodsIds = GoodsRules::GoodsIds;

    // Once, when the server's track points arrive.
    RuleList startUp;
    // After a burst of bag changes, and when the monitor starts again.
    RuleList reset;
    // After a burst of changes that touched only the lineup, in place of `reset`.
    RuleList lineupReset;
    RuleList taskRefresh;
    // After such a burst, as the types of the changed goods ask.
    GoodsRules goods;

    // When that window is shown, in place of the plain update event.
    void onSwitch(std::string_view confName, Callback<> rule) { _switchRules.emplace(confName, std::move(rule)); }
    // The rule of one daily or limited activity: it reruns whenever that activity's state or configuration changes
    // (see RedDotModel::activityEvent and limitEvent). One rule an id; an id without one lights nothing.
    void onDaily(int actId, Callback<> rule) { _dailyRules[actId] = std::move(rule); }
    void onLimit(int actId, Callback<> rule) { _limitRules[actId] = std::move(rule); }
    bool hasActivityRule(int actId) const { return _dailyRules.contains(actId) || _limitRules.contains(actId); }

    // When the server lights that id, in place of lighting it.
    void onTrackPoint(int id, Callback<> rule) { _pointRules[id] = std::move(rule); }
    void afterTrackPoints(Callback<> rule) { _afterPoints.push_back(std::move(rule)); }
    // Once, when play begins: to subscribe to model events and to send the requests that rules wait for.
    void watch(Callback<> start) { _watches.push_back(std::move(start)); }

    // The trials hub keeps the first-visit badges of the modes it lists and fills this in from its install(): the main
    // window of the mode at that place of the hub (counted from 1) has opened, so its entry loses that badge.
    std::function<void(int position)> cleanLilianExRed = [](int) {};

private:
    friend class RedDotCtrl;
    friend class RedDotModel;

    std::map<std::string, Callback<>, std::less<>> _switchRules;
    std::map<int, Callback<>> _pointRules;
    std::map<int, Callback<>> _dailyRules;
    std::map<int, Callback<>> _limitRules;
    std::vector<Callback<>> _afterPoints;
    std::vector<Callback<>> _watches;
};

RedDotRules& redDotRules();

}  // namespace cloudstep
