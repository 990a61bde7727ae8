/*
 * Picks the guide that a level, a window or a stage starts, makes its step current and remembers
 * which ones were run, asked for or put off. init() has to index the rows first, or no level or
 * window finds its guide. Every start goes through setCurGuideId(), which turns down completed
 * steps and notifies the listeners. Guides put off wait in a queue for takeDelayGuide(). Those
 * three id lists are kept in user variables, while the current step and the hint bubbles live in
 * memory.
 */
#include "game/hub/guide/guide_model.h"

#include "game/base/windows/guide_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/stores/role/role_model.h"
#include "platform/try_decode.h"
#include "runtime/log.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

constexpr auto kCompleted = "guideComplete";
constexpr auto kAskedOnce = "guide";
constexpr auto kDelayed = "daleyGuideLst";

// A value that doesn't decode counts as an empty list.
std::vector<int> storedIds(const char* key) {
    return tryDecode<std::vector<int>>(variables().getUserVar(key)).value_or(std::vector<int>());
}

bool holdsGuideModel(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// False when the list held them all.
bool addToStored(const char* key, const std::vector<int>& added) {
    std::vector<int> ids = storedIds(key);
    const size_t before = ids.size();
    for (const int id : added) {
        if (!holdsGuideModel(ids, id)) ids.push_back(id);
    }
    // Adding {2, 3} to {1, 2} stores {1, 2, 3} and gives true; adding {2} alone writes nothing and
    // gives false.
    if (ids.size() > before) variables().setUserVar(key, ids);
    return ids.size() > before;
}

// A role exactly at LvScate.second can still have guides put off.
bool isPastDelaying() {
    return model<RoleModel>().getLv() > GuideConst::LvScate.second;
}

bool isForStageJustLost(const GuideRow& row) {
    const FubenModel& campaign = model<FubenModel>();
    const LevelId stage(row.trigrStage);
    // For these rows `trigr` is a chapter, not a level; a row without one matches no chapter.
    return row.trigr == campaign.getSaveChapterId().value() && stage == campaign.getSaveLevelId() &&
           !campaign.isLevelCustom(stage);
}

}  // namespace

void GuideModel::init() {
    for (const GuideRow& row : config<GuideRow>()) {
        // emplace() keeps the first row of a level; a second one is logged and checkLevelUp()
        // can't reach it.
        if (row.trigrType == GuideTrigger::exactLevel && row.trigr && !_byLevel.emplace(*row.trigr, &row).second) {
            log4guide.error("存在同等级条件触发多个引导，lv:{}", *row.trigr);
        }
        if (row.trigrType == GuideTrigger::window && !row.trigrWindow.empty()) _byWindow.push_back(&row);
    }
}

bool GuideModel::setCurGuideId(int id, bool isShowWin) {
    if (holdsGuideModel(storedIds(kCompleted), id)) {
        EVENT_DROP_LAYER.fire();
        log4guide.info("{}引导已经跑过!!!!", id);
        return false;
    }
    _curGuideId = id;
    // The layer must be open before DO_NEXT_GUIDE fires, or it would miss its first step.
    if (isShowWin) EVENT_SHOW_LAYER.fire();
    // Stored when the step starts, not when it ends: an id listed in `saveId` won't run again even
    // if the player leaves halfway.
    if (const GuideRow* row = getGuideConfig(id)) addToStored(kCompleted, row->saveId);
    // Fired last, as a listener may set another step from inside; afterwards _curGuideId need not
    // be `id`.
    DO_NEXT_GUIDE.fire();
    return true;
}

const GuideRow* GuideModel::levelGuide(int level, bool popupsCount) const {
    if (level <= 1) return nullptr;
    // The exact level wins; a window row needs both its level and its window on show.
    if (const auto exact = _byLevel.find(level); exact != _byLevel.end()) return exact->second;
    for (const GuideRow* row : _byWindow) {
        if (row->trigr == level && isWindowShown(row->trigrWindow, popupsCount)) return row;
    }
    return nullptr;
}

std::optional<LevelGuide> GuideModel::checkLevelUp(int level, bool delay) {
    const GuideRow* row = levelGuide(level, false);
    if (!row) return std::nullopt;
    if (_delay || delay) {
        setDaleyGuideId(row->id);
        return LevelGuide{row->id, true};
    }
    setCurGuideId(row->id, !row->openWin.empty());
    return LevelGuide{row->id, !row->openWin.empty()};
}

std::optional<int> GuideModel::checkLevelUpGuideId(int level) const {
    const GuideRow* row = levelGuide(level, true);
    return row ? std::optional(row->id) : std::nullopt;
}

const GuideRow* GuideModel::takeAppointUiGuide(std::string_view uiName) {
    using GuideConst::kAppointedWindows;
    if (std::find(std::begin(kAppointedWindows), std::end(kAppointedWindows), uiName) == std::end(kAppointedWindows)) {
        log4guide.info("checkAppointUiGuide nil===={}", uiName);
        return nullptr;
    }
    for (const GuideRow* row : _byWindow) {
        // The window's first row decides: once it is spent, later rows for the same window aren't
        // tried.
        if (row->trigrWindow == uiName) return checkGuideBeenDone(*row) ? nullptr : row;
    }
    return nullptr;
}

bool GuideModel::checkGuideBeenDone(const GuideRow& row) {
    // The first call stores the id and gives false, later ones give true.
    return !addToStored(kAskedOnce, {row.id});
}

bool GuideModel::checkGuideInType() {
    if (ctrl<BattleCtrl>().getGameType() != GAME_TYPED::FUBEN) return false;
    const GuideRow* following = getGuideConfig(_curGuideId + 1);
    // The first start looks for the saved stage. After that, the row following the current step
    // must be a stage row too: with step 40 current, row 41 decides.
    if (_stageGuideStarted && !(following && following->trigrType == GuideTrigger::stage)) return false;
    const GuideRow* found = config<GuideRow>().findIf([this](const GuideRow& row) {
        return row.trigrType == GuideTrigger::stage && (_stageGuideStarted ? !row.trigr : isForStageJustLost(row));
    });
    if (!found) return false;
    _stageGuideStarted = true;
    setCurGuideId(found->id);
    return true;
}

std::optional<int> GuideModel::getRecordIdByStoryId(std::string_view key) {
    const auto* found = config<GuideRecordRow>().findIf(
        [key](const GuideRecordRow& row) { return !key.empty() && (row.extraData1 == key || row.extraData2 == key); });
    return found ? std::optional(found->id) : std::nullopt;
}

std::optional<int> GuideModel::getRecordIdByGuideId(int stepId) {
    const auto* found =
        config<GuideRecordRow>().findIf([stepId](const GuideRecordRow& row) { return row.guideId == stepId; });
    return found ? std::optional(found->id) : std::nullopt;
}

// Read from storage on first use. A role already past delaying has its leftovers cleared then, in
// memory and in storage alike.
std::vector<int>& GuideModel::delayed() {
    if (!_delayedGuides) {
        _delayedGuides = storedIds(kDelayed);
        if (isPastDelaying() && !_delayedGuides->empty()) variables().setUserVar(kDelayed, _delayedGuides.emplace());
    }
    return *_delayedGuides;
}

void GuideModel::setDaleyGuideId(int id) {
    if (isPastDelaying() || holdsGuideModel(delayed(), id)) return;
    delayed().push_back(id);
    variables().setUserVar(kDelayed, delayed());
}

std::optional<int> GuideModel::takeDelayGuide() {
    if (!hasDelayGuide()) return std::nullopt;
    // First in, first out: {7, 9} gives 7 and stores {9}.
    const int id = delayed().front();
    delayed().erase(delayed().begin());
    variables().setUserVar(kDelayed, delayed());
    return id;
}

void GuideModel::setGuideToastMap(std::optional<int> firstSort, const std::string& window) {
    // Erased first, so that passing no sort takes the window off the list.
    _toasts.erase(window);
    if (firstSort) _toasts[window] = *firstSort;
}

bool GuideModel::getGuideToastVisible(std::string_view window) {
    // Closed windows go first, or one with a low sort would keep the others' bubbles hidden. With
    // sorts 3 and 5 left, the window with 3 has its turn.
    std::erase_if(_toasts, [this](const auto& entry) { return !isWindowOpen(entry.first); });
    const auto first = std::min_element(_toasts.begin(), _toasts.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    return first != _toasts.end() && first->first == window;
}

void GuideModel::setGuideToastIsInShow(double seconds) {
    // The timer does nothing itself; while it runs, getGuideToastIsInShow() is true.
    timerAfter(seconds, "toast", [] {});
}

}  // namespace cloudstep
