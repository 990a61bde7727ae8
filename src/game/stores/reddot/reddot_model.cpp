/*
 * Keeps the counted tree of red dots, and tells the windows which badges to show. Raising a node
 * adds one to it and to its ancestors; lowering it has the parent take off what its children lost.
 * Lookups by widget need init first, which indexes the config rows. Rules light and clear nodes by
 * id, and repaint events are held back until the start-up rules have run. While the monitor is
 * off, task and activity work is only noted, for startMonitor to catch up on.
 */
#include "game/stores/reddot/reddot_model.h"

#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_rules.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr std::string_view kTraceFile = "redDot_test.log";

}  // namespace

// The row's parent wins over the field when both are set. A text id skips the row even when its
// digits match one, so a position's node climbs only to the parent it was given.
std::optional<int> RedDot::parentId() const {
    const RedDotRow* row = redId && redId->number() ? getRedDotConf() : nullptr;
    return row && row->parent ? row->parent : parent;
}

const RedDotRow* RedDot::getRedDotConf() const {
    const auto number = redId ? parseInteger(redId->key()) : std::nullopt;
    return number ? config<RedDotRow>().find(static_cast<int>(*number)) : nullptr;
}

// The climb is recursive, so the chain of parents must end; a parent without a node gets one on
// the way. The node must be owned by a shared_ptr, as the parent keeps a share of it for later
// recounts.
void RedDot::retain() {
    ++_count;
    const std::optional<int> id = parentId();
    if (!id) return;
    RedDot& above = redDots().node(*id);
    above.retain();
    if (!redId) return log4red.error("redTable not redId!");
    ++above._fromSubCount;
    above._subRedList[{redId->number().has_value(), redId->key()}] = shared_from_this();
}

void RedDot::relese(bool clear) {
    const bool wasLit = getVisible();
    int fromChildren = 0;
    if (clear || _subRedList.empty()) {
        _count = clear ? 0 : std::max(0, _count - 1);
    } else {
        for (const auto& [id, child] : _subRedList) fromChildren += child->_count;
        // Takes off only what the children lost since the last count. With a count of 3, of which
        // 2 came from children that now hold 1, it leaves 3 - (2 - 1) = 2, so the node's own 1
        // survives.
        _count = std::max(0, _count - (_fromSubCount - fromChildren));
    }
    _fromSubCount = fromChildren;

    const std::optional<int> id = parentId();
    // A node that was already dark has nothing to take from its parent. Its own count must be
    // lowered before this point, because the parent's recount reads it.
    if (!id || !wasLit) return;
    log4red.info("{}释放红点{}", *id, _count);
    if (RedDot& above = redDots().node(*id); above.getVisible()) above.relese();
}

RedDot& RedDot::makePosition(int position, std::optional<int> parentId) {
    RedDot& made = *(_positions[position] = std::make_shared<RedDot>());
    if (redId) made.redId = RedDotId(redId->key());
    made.parent = parentId;
    return made;
}

bool RedDot::isPositionLit(int position) const {
    const auto found = _positions.find(position);
    return found != _positions.end() && found->second->getVisible();
}

RedDotId subDotId(int id, std::int64_t index) {
    return fmt::format("{}_{}", id, index);
}

RedDotModel& redDots() {
    return model<RedDotModel>();
}

void RedDotModel::init() {
    for (const RedDotRow& row : config<RedDotRow>()) {
        if (row.layer.empty()) continue;
        // Both indexes keep views of the row's text, not copies, so that text must outlive this
        // model.
        _autoUpWins.insert(row.layer);
        if (row.nodeName.empty()) continue;
        _idsByWidget[{row.layer, row.nodeName}] = row.id;
        createStartTable(row.id);
    }
    Services::current().lend<BadgeSource>(*this);
}

RedDot* RedDotModel::getRedDotModel(const RedDotId& id) const {
    const auto found = _nodes.find(id.key());
    return found == _nodes.end() ? nullptr : found->second.get();
}

RedDot* RedDotModel::getRedDotModelByUIName(std::string_view confName, std::string_view widgetName) const {
    const auto id = getRedDotIdByKey(confName, widgetName);
    return id ? getRedDotModel(*id) : nullptr;
}

const RedDotRow* RedDotModel::getRedDotInfoById(const RedDotId& id) const {
    const RedDot* dot = getRedDotModel(id);
    return dot ? dot->getRedDotConf() : nullptr;
}

const RedDotRow* RedDotModel::getRedDotInfoByKey(std::string_view confName, std::string_view widgetName) const {
    const RedDot* dot = getRedDotModelByUIName(confName, widgetName);
    return dot ? dot->getRedDotConf() : nullptr;
}

std::optional<RedDotId> RedDotModel::getRedDotIdByKey(std::string_view confName, std::string_view widgetName) const {
    const auto found = _idsByWidget.find({confName, widgetName});
    return found == _idsByWidget.end() ? std::nullopt : std::optional<RedDotId>(found->second);
}

int RedDotModel::idOf(std::string_view confName, std::string_view widgetName) const {
    const auto id = getRedDotIdByKey(confName, widgetName);
    if (!id) fail("reddot_conf has no row for {} of {}", widgetName, confName);
    return *id->number();
}

bool RedDotModel::isLit(const RedDotId& id) const {
    const RedDot* dot = getRedDotModel(id);
    return dot && dot->getVisible();
}

// A missing node gives no state at all, while an unlit one gives a state that is not visible.
std::optional<BadgeSource::State> RedDotModel::badgeState(const RedDotId& id) const {
    const RedDot* dot = getRedDotModel(id);
    if (!dot) return std::nullopt;
    State state{.visible = dot->getVisible()};
    const RedDotRow* row = dot->getRedDotConf();
    if (row && row->pos.size() == 2) state.pos = Vec2(row->pos[0], row->pos[1]);
    return state;
}

// A parent's list may still hold the replaced node, and the parent's count stays as it was. If
// both were 1, raising the new node brings the parent to 2 and takes the old one's place in the
// list; clearing it then leaves 2 - (2 - 0) = 0. References to the replaced node may dangle.
RedDot& RedDotModel::createStartTable(const RedDotId& key, std::optional<RedDotId> redId) {
    RedDot& made = *(_nodes[key.key()] = std::make_shared<RedDot>());
    made.redId = std::move(redId);
    return made;
}

RedDot& RedDotModel::node(const RedDotId& id) {
    RedDot* dot = getRedDotModel(id);
    return dot ? *dot : createStartTable(id);
}

void RedDotModel::releseRedDotId(const RedDotId& id) {
    if (RedDot* dot = getRedDotModel(id)) dot->relese();
}

void RedDotModel::retainRedDotId(const RedDotId& id) {
    RedDot* dot = getRedDotModel(id);
    // A lit node is not raised again, so a rule can run repeatedly without piling up counts.
    if (!dot || dot->getVisible()) return;
    dot->retain();
    trace(*dot);
}

void RedDotModel::cleanRedDotId(const RedDotId& id, bool isup) {
    if (!isLit(id)) return;
    RedDot& dot = node(id);
    dot.relese(true);
    trace(dot);
    if (isup) sendUpEvent();
}

void RedDotModel::setRedDot(const RedDotId& id, bool lit) {
    cleanRedDotId(id);
    if (lit) retainRedDotId(id);
}

// The first run lights the node and returns false, even if it is a window run. Plain runs then
// change nothing, the next window run clears the node and returns true, and every run after that
// clears it and returns true.
bool RedDotModel::firstLook(const RedDotId& id, FirstLook& look, bool windowRun) {
    if (look != FirstLook::shown) cleanRedDotId(id);
    if (look == FirstLook::unseen) {
        look = FirstLook::shown;
        retainRedDotId(id);
        return false;
    }
    if (look == FirstLook::shown) {
        if (!windowRun) return false;
        cleanRedDotId(id);
        look = FirstLook::visited;
    }
    return true;
}

void RedDotModel::sendUpEvent() {
    if (_started) EVENT_UPDATE_REDDOT.fire();
}

bool RedDotModel::openVisible(std::string_view button, std::string_view confName) {
    return model<OpenModel>().systemIsOpen(systemOf(button, confName));
}

void RedDotModel::initAll() {
    // Rules that ask for a repaint during the pass fire nothing; the one event at the end covers
    // them all.
    _started = false;
    redDotRules().startUp.run();
    _started = true;
    sendUpEvent();
}

void RedDotModel::updateDataAllTask() {
    _notTaskUp = !_monitoring;
    if (_monitoring) redDotRules().taskRefresh.run();
}

void RedDotModel::activityEvent(std::optional<int> actId) {
    if (!_monitoring) {
        _notActivityUp = true;
        if (actId) _pausedActivities.insert(*actId);
        return;
    }
    _notActivityUp = false;
    const auto runRule = [](int id) {
        const auto& rules = redDotRules()._dailyRules;
        if (const auto rule = rules.find(id); rule != rules.end()) contain("red-dot rule", rule->second);
    };
    if (actId) return runRule(*actId);
    // Rerun, once each, what changed while the monitor was off, so that no badge stays as it was before the pause.
    for (const int id : std::exchange(_pausedActivities, {})) runRule(id);
}

void RedDotModel::limitEvent(int actId) {
    const auto& rules = redDotRules()._limitRules;
    if (const auto rule = rules.find(actId); rule != rules.end()) contain("red-dot rule", rule->second);
}

// Changes are handled directly again from this call on, before the timer fires. If the monitor is
// stopped again in between, the reset rules still run, but the task and activity calls only set
// their flags again and wait for the next start.
void RedDotModel::startMonitor() {
    _monitoring = true;
    timerAfter(1, [this] {
        redDotRules().reset.run();
        if (_notTaskUp) updateDataAllTask();
        if (_notActivityUp) activityEvent();
    });
}

void RedDotModel::trace(const RedDot& changed) {
    if (device().platform != Platform::Windows) return;
    std::string block = fmt::format("\n===={},红点数据===============\n", serverTime().getTimeStr("%c"));
    for (const RedDot* dot = &changed; dot;) {
        const RedDotRow* row = dot->getRedDotConf();
        block += fmt::format("id:{},{},红点计数:{}\n", dot->redId ? dot->redId->key() : "", row ? row->desc : "",
                             dot->count());
        const std::optional<int> above = row && row->parent ? row->parent : dot->parent;
        dot = above ? getRedDotModel(*above) : nullptr;
    }
    block += "\n===================================================";
    // The first block of a run overwrites the file of the run before, and later ones are appended.
    std::exchange(_traceBegun, true) ? files().append(kTraceFile, block) : files().write(kTraceFile, block);
}

}  // namespace cloudstep
