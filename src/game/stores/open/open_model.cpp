/*
 * Decides whether a system is open, whether its button is shown or may be pressed, and which text
 * refuses it. The answers combine the ids that the server opened, the system's config row, the
 * registered rules, and the role's level and guild. A fetch replaces the set of ids silently,
 * while a push adds to it and then fires, so listeners already see the new state. The popup lists
 * and the button positions are worked out on request, and of these only the preview is kept, for
 * as long as the level stays the same.
 */
#include "game/stores/open/open_model.h"

#include <algorithm>

#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// An opening level that says only "not yet".
constexpr int kUnannouncedLevel = 100;
constexpr size_t kUpcomingShown = 3;

// An id without a row yields one shared blank row, so callers need no null check; being static, it
// outlives the returned reference.
const SystemOpenRow& rowOfOpenModel(SystemId system) {
    static const SystemOpenRow blank;
    const SystemOpenRow* row = config<SystemOpenRow>().find(system);
    return row ? *row : blank;
}

int roleLevel() {
    return model<RoleModel>().getLv();
}

// The negated flag puts open systems first, as false sorts before true; within each group the
// level decides, and an unset level counts as 100. Ties keep the order they came in.
void sortOpenFirst(std::vector<ListedSystem>& list) {
    std::ranges::stable_sort(list, {}, [](const ListedSystem& system) {
        return std::pair(!system.open, system.row->openLv.value_or(kUnannouncedLevel));
    });
}

// The old level is excluded and the new one included: from 10 to 12 the rows 11 and 12 are summed.
// Equal levels give 0.
Amount grantedBetween(int oldLevel, int newLevel, Amount ExpRow::*grant) {
    Amount sum = 0;
    for (const ExpRow& level : config<ExpRow>()) {
        if (oldLevel < level.id && level.id <= newLevel) sum += level.*grant;
    }
    return sum;
}

}  // namespace

OpenModel::OpenModel() = default;
OpenModel::~OpenModel() = default;

void OpenModel::setOpenSysList(const M_SystemOpen::SystemInfo& info) {
    _open.clear();
    addOpened(info.SystemList);
}

void OpenModel::onSysOpen(const M_SystemOpen::SystemInfo& info) {
    addOpened(info.SystemList);
    EVENT_SYSTEM_OPEN.fire(info.SystemList);
    EVENT_OPEN_PUSHED.fire();
}

void OpenModel::addOpened(const SystemList& list) {
    for (const M_SystemOpen::System& system : list) {
        // An entry with another flag is passed over; it does not take its id out of the set.
        if (system.openFlag == 1) _open.insert(system.systemId);
    }
}

void OpenModel::reGameData() {
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        // An unset openLv equals no level, so such a row never fires.
        if (row.openLv == roleLevel()) EVENT_OPEN_LEVEL_REACHED.fire(row.id);
    }
}

// The server's set, the system's own rule if it has one, and the guild must all agree. A row that
// sets guildLv also needs the role to have a guild id, whatever the level asked.
bool OpenModel::systemIsOpen(SystemId system) const {
    if (!_open.contains(system)) return false;
    if (const auto rule = _openConditions.find(system); rule != _openConditions.end() && !rule->second()) return false;
    const std::optional<int> guildLevel = rowOfOpenModel(system).guildLv;
    return !guildLevel || (model<RoleModel>().getGuildId() && *guildLevel <= facts.getGuildLevel());
}

// Where a rule exists for the present state, it decides alone and the level is not looked at.
// Without one, an open system is shown, and a closed one is shown from its isVisible level: with
// 20 there, the button appears at level 20 while the system is still closed.
bool OpenModel::isVisibleBtn(SystemId system) const {
    const bool open = systemIsOpen(system);
    const Rules& rules = open ? _showConditions : _closedShowConditions;
    if (const auto rule = rules.find(system); rule != rules.end()) return rule->second();
    const std::optional<int> shownFrom = getBtnVisibleLv(system);
    return open || (shownFrom && *shownFrom <= roleLevel());
}

// Goes by levels alone and skips the server's set and the rules. A row without openLv is never
// reached this way.
bool OpenModel::hasReached(const SystemOpenRow& row) const {
    return row.openLv && *row.openLv <= roleLevel() && row.guildLv.value_or(0) <= facts.getGuildLevel();
}

bool OpenModel::mayPress(SystemId system) const {
    return systemIsOpen(system) || hasReached(rowOfOpenModel(system));
}

// The lookups by function or by button key return a default id when they find nothing, and that
// gets the general text.
std::string OpenModel::refusalOf(SystemId system) const {
    return system ? getNoOpenTip(system) : "暂未开启,敬请期待";
}

// The first match wins: the row's own text, then the guild, the homeland and last the role's
// level.
std::string OpenModel::getNoOpenTip(SystemId system) const {
    const SystemOpenRow& row = rowOfOpenModel(system);
    if (row.waitTips) return *row.waitTips;
    if (row.guildLv && facts.getGuildLevel() < *row.guildLv) return fillText("道盟$1级开启", *row.guildLv);
    if (row.homelandLv && facts.getHomeLv() <= *row.homelandLv) return fillText("玄境$1级开启", *row.homelandLv);
    // This catches an unset level as well as 100, so the dereference below has a value.
    if (row.openLv.value_or(kUnannouncedLevel) == kUnannouncedLevel) return "即将开启";
    return fillText("$1级开启功能", *row.openLv);
}

bool OpenModel::isRreshSystemOpenLevel(const SystemList& list, const std::vector<SystemId>& systems) {
    return std::ranges::any_of(list, [&systems](const M_SystemOpen::System& entry) {
        return entry.openFlag == 1 && std::ranges::count(systems, *entry.systemId) > 0;
    });
}

SystemId OpenModel::getFucSystemId(FunctionId function) {
    const MainJumpRow* row = config<MainJumpRow>().find(function);
    return row ? row->systemId : SystemId();
}

// The function is first mapped to its system; the result is null when that system has no row.
const SystemOpenRow* OpenModel::getFucConfigBySystemId(FunctionId function) {
    return config<SystemOpenRow>().find(getFucSystemId(function));
}

const SystemOpenRow* OpenModel::getFucConfigByVIPOenPrivil(int privilege) {
    return config<SystemOpenRow>().findIf(
        [privilege](const SystemOpenRow& row) { return row.vipOenPrivil == privilege; });
}

std::optional<int> OpenModel::getSystemOpenLv(SystemId system) {
    return rowOfOpenModel(system).openLv;
}

std::optional<int> OpenModel::getBtnVisibleLv(SystemId system) {
    return rowOfOpenModel(system).isVisible;
}

std::vector<const GameTipsRow*> OpenModel::getGamesTipDes(SystemId system) {
    auto tips = config<GameTipsRow>().where([system](const GameTipsRow& row) { return row.systemId == system; });
    std::ranges::stable_sort(tips, {}, &GameTipsRow::order);
    return tips;
}

// Takes the next three listed systems from the role's level on: at level 30, rows for 20, 30, 35,
// 40 and 50 give 30, 35 and 40.
std::vector<ListedSystem> OpenModel::getShowList() const {
    const int maxLevel = model<RoleModel>().getMaxLv();
    auto shown = config<SystemOpenRow>().where(
        [maxLevel](const SystemOpenRow& row) { return row.isShow && row.openLv && *row.openLv <= maxLevel; });
    std::ranges::stable_sort(shown, {}, &SystemOpenRow::openLv);

    std::vector<const SystemOpenRow*> upcoming;
    for (const SystemOpenRow* row : shown) {
        // The filter above kept only rows with a level, so the dereference is valid.
        if (*row->openLv >= roleLevel() && upcoming.size() < kUpcomingShown) upcoming.push_back(row);
    }
    // With none still to come, every listed system is shown.
    if (upcoming.empty()) upcoming = std::move(shown);
    std::vector<ListedSystem> list;
    for (const SystemOpenRow* row : upcoming) {
        list.push_back({row, systemIsOpen(row->id) || hasReached(*row)});
    }
    sortOpenFirst(list);
    return list;
}

// Rebuilds only when the level has changed. The reference points into the model, so the next
// rebuild alters what the caller holds. Open means here that the level is reached, whatever the
// server has sent.
const SystemPreview& OpenModel::getProview() {
    if (_previewLevel == roleLevel()) return _preview;
    _previewLevel = roleLevel();
    std::vector<ListedSystem>& list = _preview.data;
    list.clear();
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        if (row.isPreview) list.push_back({&row, row.openLv && *row.openLv <= _previewLevel});
    }
    sortOpenFirst(list);
    const auto firstClosed = std::ranges::find(list, false, &ListedSystem::open);
    // At level 20, rows for 10, 20 and 30 sort as open, open, closed: the first closed one has
    // index 2, so splitIdx is 3.
    _preview.splitIdx = firstClosed == list.end() ? 1 : static_cast<int>(firstClosed - list.begin()) + 1;
    return _preview;
}

std::optional<std::string> OpenModel::getProViewDes() {
    const SystemPreview& preview = getProview();
    // An empty list also has a splitIdx of 1, so it must be turned away before the index is used.
    if (preview.data.empty()) return std::nullopt;
    return preview.data[static_cast<size_t>(preview.splitIdx - 1)].row->showDesc;
}

Amount OpenModel::getOldPhysic(int oldLevel, int newLevel) {
    return model<RoleModel>().getResNum(ResType::PHYSIC) - grantedBetween(oldLevel, newLevel, &ExpRow::grantVitality);
}

Amount OpenModel::getOldJingli(int oldLevel, int newLevel) {
    const Amount before = model<RoleModel>().getLQNum() - grantedBetween(oldLevel, newLevel, &ExpRow::grantEnergy);
    // The subtraction can fall below 0 when less is held than was granted: 5 held less 8 granted
    // is shown as 0. The upper bound is the cap of the new level.
    return std::clamp<Amount>(before, 0, config<ExpRow>().at(newLevel).maxEnergy);
}

SystemId OpenModel::getMainBtnSystemId(std::string_view key) const {
    const auto found = _mainSystems.find(key);
    return found == _mainSystems.end() ? SystemId() : found->second;
}

std::vector<std::string_view> OpenModel::getShownMainBtns(size_t row) const {
    std::vector<std::string_view> shown;
    for (const std::string_view key : OpenConst::UpBtnPos(row)) {
        if (isVisibleBtn(getMainBtnSystemId(key))) shown.push_back(key);
    }
    return shown;
}

// A key that is hidden, or shown but beyond the slots given for its row, has no position and
// yields nullopt.
std::optional<Vec2> OpenModel::getMainBtnPos(std::string_view key) const {
    for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
        const std::vector<std::string_view> shown = getShownMainBtns(row);
        for (size_t slot = 0; slot < std::min(shown.size(), _slots[row].size()); ++slot) {
            if (shown[slot] == key) return _slots[row][slot];
        }
    }
    return std::nullopt;
}

}  // namespace cloudstep
