/*
 * Keeps the red dots in step with the server's track points, window switches and changed goods. A
 * point lights its dot in the model unless a registered rule takes it over, and a switch runs the
 * window's rule or else may fire the update event. Changes of goods are gathered for half a second
 * and then handled in one reset. The rules live in the shared redDotRules(), which this code only
 * runs, apart from the one it adds for the title window.
 */
#include "game/stores/reddot/reddot_ctrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/base/goods/bag_config.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/role/role_windows.h"
#include "pb/trackpoint.h"
#include "platform/clock.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Counted from the first request of a burst; later requests do not extend it.
constexpr double kBurstSeconds = 0.5;

// The order in which the types of changed goods are taken. Resources, equipment and disciples have no rules; a type
// that is not listed comes after these, by its number.
constexpr GoodsType kGoodsOrder[] = {
    GoodsType::ZHOUFANG, GoodsType::RES,       GoodsType::EQUIP,       GoodsType::DISCIPLE, GoodsType::DAOFA,
    GoodsType::CONSUME,  GoodsType::DAOFAEXP,  GoodsType::LACKCHAPTER, GoodsType::SEED,     GoodsType::PILLSTUFF,
    GoodsType::WINE,     GoodsType::WINESTUFF, GoodsType::XIANYUAN,    GoodsType::GHOST,    GoodsType::PILLDETAILS,
};

// Listed types take the places 0 to 14. One that is not listed gets 15 plus its number, so number
// 40 lands on 55 and cannot collide with them.
size_t placeOfReddotCtrl(GoodsType type) {
    const auto* listed = std::ranges::find(kGoodsOrder, type);
    return listed == std::end(kGoodsOrder) ? std::size(kGoodsOrder) + static_cast<size_t>(type)
                                           : static_cast<size_t>(listed - std::begin(kGoodsOrder));
}

// Every pack of track points goes to the log whole, as it came.
void logPack(const M_TrackPoint::Points& points) {
    const std::vector<std::int64_t> ids = points.pointList.orElse({});
    log4red.info("======debug 下发数据 {}", fmt::format("{}", fmt::join(ids, ",")));
}

}  // namespace

void RedDotCtrl::init() {
    getModel();
    viewMgr().EVENT_SWITCH_VIEW.subscribe(guard([this](std::string_view confName) { switchView(confName); }));
    redDotRules().onSwitch(sys_title, guard([this] { cleanSysTitle(); }));
}

// The points are stored before initAll() runs. It also runs when the reply has no list and from
// the request's other callback, so the model is set up either way.
void RedDotCtrl::reqRedDotData() {
    const auto onPoints = [this](const M_TrackPoint::Points& points) {
        logPack(points);
        if (points.pointList.has()) updateRedDotInfo(points.pointList);
        getModel().initAll();
    };
    request(M_TrackPoint::getPointData, onPoints, [this] { getModel().initAll(); });
}

void RedDotCtrl::addEventListeners() {
    // exchange() returns the former flag: the first call goes on, and a repeated one leaves before
    // it could add the listeners twice.
    if (std::exchange(_listening, true)) return;
    addEvent(M_TrackPoint::synPointData, [this](const M_TrackPoint::Points& points) {
        logPack(points);
        if (points.pointList.has()) updateRedDotInfo(points.pointList);
    });
    addEvent(M_TrackPoint::delPoint, [this](const M_TrackPoint::Points& points) {
        if (points.pointList.has()) releseRedDotInfo(points.pointList);
    });
    viewMgr().showPermanentView(pop_reddot);
}

void RedDotCtrl::startWatching() {
    // The list is emptied before any callback runs, so a second call does not start the same
    // watches again.
    for (const Callback<>& start : std::exchange(redDotRules()._watches, {})) start();
}

void RedDotCtrl::updateRedDotInfo(const std::vector<std::int64_t>& pointList) {
    const RedDotRules& rules = redDotRules();
    log4red.info("服务器下发红点 {}", fmt::format("{}", fmt::join(pointList, ",")));
    for (const std::int64_t point : pointList) {
        const int id = static_cast<int>(point);
        if (const auto special = rules._pointRules.find(id); special != rules._pointRules.end()) {
            // A special rule replaces the usual lighting, so the id is not added to the model
            // here.
            special->second();
        } else {
            // Cleaning first means that an id sent again is added afresh.
            getModel().cleanRedDotId(id);
            getModel().addRedDotId(id);
        }
    }
    // These run once a pack, after all its points are in, and a single event follows them.
    for (const Callback<>& rule : rules._afterPoints) rule();
    getModel().sendUpEvent();
}

void RedDotCtrl::releseRedDotInfo(const std::vector<std::int64_t>& pointList) {
    for (const std::int64_t point : pointList) getModel().cleanRedDotId(static_cast<int>(point));
    getModel().sendUpEvent();
}

void RedDotCtrl::cleanSysTitle() {
    // Only a lit dot is worth a request. It is released locally first, without waiting for the
    // server's answer.
    if (!getModel().isLit(RedDotIdCfg::Title)) return;
    getModel().node(RedDotIdCfg::Title).relese(true);
    const M_TrackPoint::Points seen{.pointList = std::vector<std::int64_t>{RedDotIdCfg::Title}};
    request(
        M_TrackPoint::reqDelPoint, seen, [] { log4red.debug("删除红点返回"); }, ignore);
}

void RedDotCtrl::switchView(std::string_view confName) {
    const auto& rules = redDotRules()._switchRules;
    if (const auto rule = rules.find(confName); rule != rules.end()) {
        // A window with its own rule gets no update event from here, even if it is marked for
        // automatic updates.
        rule->second();
    } else if (getModel().isAutoUpWin(confName)) {
        getModel().sendUpEvent();
    }
}

// Requests close together share one reset: goods 5 and then goods 7 within half a second give one
// run with both. A single call without lineupOnly makes the whole burst a full one. Requests made
// while the model is not in monitor are dropped, not kept for later.
void RedDotCtrl::requestReset(std::optional<RedDotRules::GoodsIds> changedGoods, bool lineupOnly) {
    if (!getModel().isInMonitor()) return;
    if (!_burst) {
        _burst.emplace();
        // The burst is taken out before the reset starts, so a request made by one of the rules
        // opens a new burst with its own timer.
        timerAfter(kBurstSeconds, [this] { resetRedDot(*std::exchange(_burst, std::nullopt)); });
    }
    _burst->lineupOnly = _burst->lineupOnly && lineupOnly;
    // Absent goods differ from an empty list: only a list, even an empty one, makes resetRedDot()
    // go on to the goods rules and the event.
    if (!changedGoods) return;
    RedDotRules::GoodsIds& goods = _burst->changedGoods ? *_burst->changedGoods : _burst->changedGoods.emplace();
    goods.insert(goods.end(), changedGoods->begin(), changedGoods->end());
}

void RedDotCtrl::resetRedDot(const Burst& burst) {
    const double started = service<Clock>().nowMs();
    const RedDotRules& rules = redDotRules();
    // A burst for the lineup alone ends here, without the general reset, the goods rules or the
    // event.
    if (burst.lineupOnly) return rules.lineupReset.run();
    rules.reset.run();
    if (!burst.changedGoods) return;
    runGoodsRules(*burst.changedGoods);
    log4red.info("{}=====debug 背包变动刷新时间", service<Clock>().nowMs() - started);
    getModel().sendUpEvent();
}

// Groups the goods by type, so each type's rules run once with all its ids. The map is keyed by
// place, which makes the runs follow kGoodsOrder. Ids without a config row are skipped, and
// repeated ids stay repeated.
void RedDotCtrl::runGoodsRules(const RedDotRules::GoodsIds& changedGoods) {
    std::map<size_t, std::pair<GoodsType, RedDotRules::GoodsIds>> byType;
    for (const GoodsId goodsId : changedGoods) {
        const GoodsRow* row = config<GoodsRow>().find(goodsId);
        if (!row) continue;
        // The binding refers to the map's own entry, which is created when a type is first met.
        auto& [type, goods] = byType[placeOfReddotCtrl(row->goodsType)];
        type = row->goodsType;
        goods.push_back(goodsId);
    }
    for (const auto& [place, changed] : byType) redDotRules().goods.run(changed.first, changed.second);
}

}  // namespace cloudstep
