/*
 * Moves the player through the guide: it decides when a step may begin and tells the server, while
 * GuideModel holds the current step and the steps put off. The stored step comes in through
 * getGuide() and later ones through onSynData(). After that, rising levels, opened windows and
 * closed popups lead to start(), which reports a step and makes it current, or to setCurGuideId()
 * directly. The layer on screen is driven by the model's events. The last methods send the funnel
 * and window records, which do not affect the steps.
 */
#include "game/hub/guide/guide_ctrl.h"

#include "game/account/login/login_ctrl.h"
#include "game/base/battle_guard.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "pb/noviceguide.h"
#include "pb/record.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using GuideConst::LvScate;

constexpr int kStageMapStep = 2000;
constexpr int kFirstStepWithChapterRecords = 88;
// One above the upper end of LvScate; reaching it looks for a level guide even while another guide
// is on screen.
constexpr int kLevelThatInterrupts = 20;
constexpr int kFragmentRaidStory = 30097;

// A step that teaches how to wear a weapon has nothing to teach once the leader wears one.
bool isWeaponStepDone(const GuideRow& row) {
    // Applies to item steps whose goods are equipment, and asks whether the first equipment place
    // of the leader, at lineup place 1, is filled. A step without a goods id is logged and judged
    // by the leader's equipment alone; unknown goods count as not done.
    if (row.trigrType != GuideTrigger::item) return false;
    if (!row.trigr) log4guide.warn("{}引导curConfig.trigr 为空", row.id);
    const GoodsRow* goods = row.trigr ? config<GoodsRow>().find(GoodsId(*row.trigr)) : nullptr;
    if (row.trigr && !(goods && goods->goodsType == GoodsType::EQUIP)) return false;
    const LineupGrid* leader = model<LineupModel>().gridAt(LineupPlace(1));
    return leader && !leader->equips.empty() && leader->equips.front();
}

}  // namespace

void GuideCtrl::init() {
    // Copied once; getGuide() and checkHasGuide() do nothing while it is false.
    _switchedOn = globalSettings().ISOPEN_GUIDE;
    GuideModel& guide = getModel();
    guide.EVENT_SHOW_LAYER.subscribe(guard([] { viewMgr().showUI(pop_guide_layer); }));
    guide.isWindowOpen = [](std::string_view uiName) { return viewMgr().findUI(uiName) != nullptr; };
    guide.isWindowShown = [](std::string_view name, bool anyInstance) {
        return (anyInstance ? viewMgr().findShowPopUI(name) : viewMgr().findShowUI(name)) != nullptr;
    };
    addEvent(M_NoviceGuide::onSynData, [this](std::int64_t id) { onSynData(static_cast<int>(id)); });
    viewMgr().setGuideListener(guard([this](bool opened, const WindowRow& row) {
        // Windows marked noreport are left out, as is everything in an offline build.
        if (!row.noreport && !buildFlags().OFFLINE) record(opened ? UiOp::opened : UiOp::closed, row.desc);
    }));
}

bool GuideCtrl::getIsInGuide() const {
    return viewMgr().findShowUI(pop_guide_layer) != nullptr;
}

// Wider than getIsInGuide(): a step whose redo is neither 0 nor -1 counts even with no layer
// shown, and so does a story on screen.
bool GuideCtrl::isInGuideInterval() const {
    const GuideRow* step = getModel().curGuide();
    return (step && step->redo != 0 && step->redo != -1) || viewMgr().findShowUI(pop_story_view) || getIsInGuide();
}

void GuideCtrl::getGuide() {
    if (!_switchedOn) return;
    // A stored id of 0 means no progress yet, and the guide begins at step 1.
    request(M_NoviceGuide::getGuide,
            [this](std::int64_t stored) { checkDoGuide(stored ? static_cast<int>(stored) : 1); });
}

void GuideCtrl::checkDoGuide(int id) {
    const GuideRow* row = GuideModel::getGuideConfig(id);
    if (!row) return log4guide.warn("guide中缺少配置:{}", id);
    if (row->trigr && isWeaponStepDone(*row)) return;
    getModel().setCurGuideId(id, !row->uiName.empty() || !row->openWin.empty());
    // A guide that was put off may begin only when nothing else of the guide is going on.
    if (!isInGuideInterval() && !getModel().isDoDelay()) acDelayGuide();
}

void GuideCtrl::onSynData(int id) {
    const GuideRow* row = GuideModel::getGuideConfig(id);
    if (!row || isWeaponStepDone(*row)) return;
    getModel().setCurGuideId(id, row->trigrType != GuideTrigger::silentPush && !battleGuard().getIsInBatter());
}

// Without a connection the request is dropped and not kept for later; start() still makes the step
// current on this side.
void GuideCtrl::reqGuide(int guideId) {
    if (!isConnected()) return;
    log4guide.warn("请求记录引导id{}", guideId);
    request(M_NoviceGuide::reqGuide, guideId);
}

void GuideCtrl::start(int id) {
    reqGuide(id);
    getModel().setCurGuideId(id, true);
}

// The order of the tests matters. A battle ends the layer, a result popup holds the steps back,
// and only then is a chain looked for that the player's level allows. If none starts, a hidden
// step tied to the story window moves on to its nextId, since no press would advance it.
void GuideCtrl::checkHasGuide() {
    if (!_switchedOn) return;
    if (battleGuard().getIsInBatter()) return getModel().EVENT_END_LAYER.fire();
    if (isHeldByResultPopup() || getModel().getCurGuideId() == GuideConst::kNoGuide) return;
    const GuideRow* step = getModel().curGuide();
    if (startNextChain() || !step || !step->nextId || !step->isHide) return;
    if (step->uiName == pop_story_view.name || step->openWin == pop_story_view.name) start(step->nextId);
}

// Handles the first popup of the list that is on screen. _afterSweep remembers whether the last
// one was the quick-raid popup; exchange() stores the new answer and tests the old one. So a
// checkpoint popup straight after a quick raid fires the release event, and other popups uncover
// the layer.
bool GuideCtrl::isHeldByResultPopup() {
    for (const std::string_view popup : GuideConst::kResultPopups) {
        if (!viewMgr().findShowUI(popup)) continue;
        if (std::exchange(_afterSweep, popup == firstInstance(pop_fuben_quick)) &&
            popup == firstInstance(pop_fuben_checkpoint)) {
            EVENT_RELEASE_POPUP.fire(std::string(popup));
        } else {
            resetGuideWin();
        }
        return true;
    }
    return false;
}

bool GuideCtrl::startNextChain() {
    const GuideRow* step = getModel().curGuide();
    // A nextId of 0 ends a chain, and the next one begins at the following id: after step 1012
    // that is 1013.
    const GuideRow* next =
        GuideModel::getGuideConfig(step && step->nextId ? step->nextId : getModel().getCurGuideId() + 1);
    // A next row that is itself the end of a chain becomes current without being started, and the
    // method still returns false.
    if (next && !next->nextId) getModel().setCurGuideId(next->id);
    if (!next || !next->nextId || !next->startsByLevel() || !next->trigr) return false;

    const int level = model<RoleModel>().getLv();
    // An exactLevel step for level 11 does not start at level 12, while a minLevel step starts at
    // 11 or later.
    if (next->trigrType == GuideTrigger::exactLevel && level != next->trigr) {
        log4guide.info("试图拉起错误的引导{}", next->id);
        return false;
    }
    if (next->trigr > level) return false;
    log4guide.info("拉起引导{}", next->id);
    start(next->id);
    return true;
}

void GuideCtrl::doGuideCB() const {
    getModel().EVENT_ADVANCE.fire();
}

void GuideCtrl::resetGuideWin() const {
    getModel().EVENT_UNCOVER.fire();
}

bool GuideCtrl::checkAppointUiGuide(std::string_view uiName) {
    // The battle is checked first, so that nothing is taken from the model when the guide could
    // not start anyway.
    const GuideRow* row = battleGuard().getIsInBatter() ? nullptr : getModel().takeAppointUiGuide(uiName);
    if (!row) return false;
    if (uiName == "pop_killstar_countdown" || uiName == "pop_ghost_countdown") viewMgr().closePopView();
    start(row->id);
    return true;
}

// Counts in ids and does not follow nextId: two steps on from 1005 is 1007. It returns false if no
// row has that id.
bool GuideCtrl::skipGuideSteps(int steps) {
    const int current = getModel().getCurGuideId();
    if (current == GuideConst::kNoGuide) return false;
    const int next = current + steps;
    return GuideModel::getGuideConfig(next) != nullptr && getModel().setCurGuideId(next, true);
}

bool GuideCtrl::endGuideTagged(std::string_view tag) {
    if (!getModel().curGuideHasTag(tag)) return false;
    getModel().endGuide();
    getModel().EVENT_DROP_LAYER.fire();
    return true;
}

std::string GuideCtrl::currentStepTag() const {
    const GuideRow* row = getModel().curGuide();
    return row ? row->extension2 : std::string();
}

std::string GuideCtrl::currentClickWidget() const {
    const GuideRow* row = getModel().curGuide();
    return row && row->click ? row->click->widget : std::string();
}

void GuideCtrl::passGuideStep() {
    const int current = getModel().getCurGuideId();
    if (current == GuideConst::kNoGuide) return;
    getModel().setCurGuideId(current + 1, false);
    getModel().EVENT_DROP_LAYER.fire();
}

// Takes the window's guide as checkAppointUiGuide() does, but leaves starting it to the caller.
// The extension loses its fraction, so 2.5 becomes 2.
std::optional<GuideStepData> GuideCtrl::checkAppointUiGuideData(std::string_view uiName) {
    const GuideRow* row = getModel().takeAppointUiGuide(uiName);
    if (!row) return std::nullopt;
    return GuideStepData{.id = row->id,
                         .extension = row->extension ? std::optional(static_cast<int>(*row->extension)) : std::nullopt};
}

// Ends the battle state before moving on. The next id is accepted only if it starts by level and
// does not end its chain; the player's level is not compared here.
void GuideCtrl::checkGuideInType() {
    if (!getModel().checkGuideInType()) return;
    battleGuard().seInBatter(false);
    const GuideRow* next = GuideModel::getGuideConfig(getModel().getCurGuideId() + 1);
    if (next && next->nextId && next->startsByLevel()) getModel().setCurGuideId(next->id, true);
}

void GuideCtrl::checkGuideInFuben() {
    if (getModel().getCurGuideId() == kStageMapStep) getModel().setCurGuideId(kStageMapStep, true);
}

// Follows the current step's nextId to a window step whose trigr equals the level. A step without
// a trigr matches no level.
void GuideCtrl::checkHasLevelGuide(int level) {
    const GuideRow* step = getModel().curGuide();
    const GuideRow* next = step ? GuideModel::getGuideConfig(step->nextId) : nullptr;
    if (next && next->trigrType == GuideTrigger::window && next->trigr == level)
        getModel().setCurGuideId(next->id, true);
}

void GuideCtrl::checkEquipStrongGuide() {
    const GuideRow* row =
        config<GuideRow>().findIf([](const GuideRow& step) { return step.trigrType == GuideTrigger::strengthen; });
    if (row && !getModel().checkGuideBeenDone(*row)) start(row->id);
}

void GuideCtrl::checkGhostGuide() {
    if (service<GuideHosts>().isOnSampleVisit() && getModel().curGuideHasTag("ghost")) {
        getModel().setCurGuideId(getModel().curGuide()->nextId, true);
    }
}

void GuideCtrl::doCanzhangResetDFGuide() {
    if (getModel().takeAppointUiGuide(sys_canzhang)) showStory({.storyId = kFragmentRaidStory});
}

void GuideCtrl::onLevelRisen(int oldLevel, int level) {
    if (oldLevel == level) return;
    // Within LvScate the levels passed are checked one by one: from 7 to 10 this is 8, and the
    // loop at the end takes 9 and 10. From 5 to 8 the old level lies outside, so 8 alone is
    // checked and the loop does not run.
    const int first = oldLevel >= LvScate.first && level <= LvScate.second ? oldLevel + 1 : level;
    if (const std::optional<int> id = getModel().checkLevelUpGuideId(first)) {
        const GuideRow* step = getModel().curGuide();
        // When a guide on an exactLevel step is already showing, the new level goes through
        // checkLevelUp(); otherwise the guide found is reported to the server.
        if (getIsInGuide() && step && step->trigrType == GuideTrigger::exactLevel) {
            getModel().checkLevelUp(first, true);
        } else {
            reqGuide(*id);
        }
    }
    for (int later = first + 1; later <= level; ++later) getModel().checkLevelUp(later, true);
}

void GuideCtrl::onLevelUpSeen(int oldLevel, int level) {
    std::optional<LevelGuide> found;
    if (!getIsInGuide() || level == kLevelThatInterrupts) {
        for (int passed = oldLevel + 1; passed <= level && !found; ++passed) {
            // Going from 5 to 8 tries 6, 7 and 8 until one has a guide. If the new level is above
            // 19, as from 18 to 21, each pass asks for 21.
            found = getModel().checkLevelUp(passed >= LvScate.first && level <= LvScate.second ? passed : level);
        }
    }
    // A guide that opens a window carries on by itself; in other cases the usual search for a next
    // chain follows.
    if (!found || !found->opensWindow) checkHasGuide();
}

void GuideCtrl::checkCoverView(std::string_view windowName) {
    if (windowName == GuideConst::CoverView && !isInGuideInterval()) acDelayGuide();
}

bool GuideCtrl::acDelayGuide() {
    // Takes the postponed guides one after another. An id without a row or one that the model
    // refuses is dropped and the next is tried; the first accepted one ends the search.
    while (const std::optional<int> id = getModel().takeDelayGuide()) {
        const GuideRow* row = GuideModel::getGuideConfig(*id);
        if (!row) continue;
        const bool opensWindow = !row->openWin.empty();
        if (opensWindow) getModel().delayGuide(false);
        if (!getModel().setCurGuideId(*id, opensWindow)) continue;
        // With no window to open, the step is reported here and the search for a next chain is run
        // at once.
        if (!opensWindow) {
            reqGuide(*id);
            checkHasGuide();
        }
        return true;
    }
    return false;
}

// The callback returned sends the record that follows; it is empty when nothing is left for the
// caller to send.
Callback<> GuideCtrl::guideRecord(std::string_view key) {
    if (key.find("story") != key.npos) {
        // Takes what follows the last underscore: story_30097 gives 30097. With no underscore npos
        // + 1 wraps to 0, and the whole key is used.
        const std::optional<int> recordId = GuideModel::getRecordIdByStoryId(key.substr(key.rfind('_') + 1));
        return recordId ? guideRecord(*recordId) : nullptr;
    }
    if (key.find("chapter") != key.npos && getModel().getCurGuideId() < kFirstStepWithChapterRecords) return {};
    for (const auto& [name, recordId] : GuideConst::dataRecord) {
        if (name == key) return guideRecord(recordId);
    }
    return {};
}

Callback<> GuideCtrl::guideRecord(int recordId) {
    if (!isConnected()) return {};
    // Before a role exists the record is filed under the account's pid and channel.
    if (model<RoleModel>().getRoleId()) {
        request(M_NoviceGuide::guideRecord, recordId, ignore, ignore);
    } else {
        const auto [pid, channelId] = LoginCtrl::getPidChannelId();
        request(M_Record::noRoleGuideRecord, {.pid = pid, .channelId = channelId, .id = recordId}, ignore, ignore);
    }
    const GuideRecordRow* following = config<GuideRecordRow>().find(recordId + 1);
    // A record is tied to the one before it by "1" in its extraData1. If this record has "0"
    // there, the following one is sent immediately; otherwise the caller gets a callback to send
    // it later. The nested call's own callback is dropped, so a run of records goes no further by
    // itself.
    if (!following || following->extraData1 != "1") return {};
    const Callback<> sendFollowing = guard([this, recordId] { guideRecord(recordId + 1); });
    const GuideRecordRow* row = config<GuideRecordRow>().find(recordId);
    if (!row || row->extraData1 != "0") return sendFollowing;
    sendFollowing();
    return {};
}

void GuideCtrl::record(UiOp op, std::string_view name) {
    if (!isConnected()) return;
    const M_Record::UiRec entry{.op = static_cast<int>(op), .name = std::string(name)};
    requestQuietly(M_Record::record, {.uiRec = entry}, ignore, ignore);
}

}  // namespace cloudstep
