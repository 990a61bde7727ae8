// When the features' red-dot rules run. A feature registers its own from install():
//
//     redDotRules().startUp.add(StartRule::taskRd, [] { taskRd(); });
//     redDotRules().watch([] { model<TaskModel>().EVENT_DAILY_TASK.subscribe([] { taskRd(); }); });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/base/goods/bag_const.h"
#include "game/base/ids.h"
#include "platform/lifetime.h"

namespace cloudstep {

// The rules of each occasion, in the order in which they run.
enum class StartRule {
    dungeonRd,
    attachRd,
    taskRd,
    xuanjingTaskRd,
    lilianRd,
    wanHunRd,
    sevenExtraRd,
    monthExtraRd,
    lineupRd,
    xinfaRd,
    weekGiftRd,
    firstFlushRd,
    banquetRd,
    guildMibaoExtRd,
    guildDongZhengRd,
    guildXiQiRd,
    ziweiRd,
    penglaiRd,
    guildRunesExtRd,
    acLimitFuManExRd,
    guildShopExtRd,
    guildLuckyMoneyExtRd,
    guildFenLuRd,
    xuanjingCanDoSomethingRd,
    xianmingRd,
    shopYuRd,
    argueTempRd,
    szrRd,
    runesRecycling,
    tansuoMainRd,
    acZYZHRd,
    aideRd,
    ghostRd,
    vipGiftRd,
    xuanjingXunTaskRd,
    cardShopRd,
    liurenNowRewardRd,
    cardComposeRd,
    sougodRd,
    xuanjingWarehouseDanRd,
    xuanjingFarmlandRd,
    godGridGetYuan
};
enum class ResetRule { dungeonRd, lineupRd, cardComposeRd };
// The rules that a burst of bag changes reruns by the types of the goods it named.
enum class GoodsRule {
    xuanjingCanDoSomethingRd,
    duoCanZangRd,
    banquetRd,
    xianmingRd,
    godGridRd,
    sougodRd,
    ghostRd,
    xuanjingWarehouseDanRd
};
enum class TaskRule { taskRd, xuanjingTaskRd, ziweiRd, penglaiRd, lundaoRd, xuanjingXunTaskRd, ticRd };

template <class Order>
class RuleList {
public:
    void add(Order order, Callback<> rule) { _rules[order] = std::move(rule); }
    // One rule that fails does not keep the others from running. A rule that no feature built yet is skipped.
    void run(Order order) const;
    void run() const;

private:
    std::map<Order, Callback<>> _rules;
};

class RedDotRules {
public:
    using GoodsIds = std::vector<GoodsId>;

    // Once, when the server's track points arrive.
    RuleList<StartRule> startUp;
    // After a burst of bag changes, and when the monitor starts again.
    RuleList<ResetRule> reset;
    RuleList<TaskRule> taskRefresh;
    // After such a burst, as the types of the changed goods ask.
    RuleList<GoodsRule> goods;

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
