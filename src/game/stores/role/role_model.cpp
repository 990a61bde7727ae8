/*
 * Keeps the player's role as the server last described it and answers questions about it, often by
 * joining the stored fields with config rows. A full detail replaces the record, while later
 * pushes merge into it or set single fields. Changes are stored before their event fires, so
 * listeners read the new state. Level popups, fight power and random names carry state between
 * calls: a popup may wait for a battle to end, the old power is handed out once, and names are
 * taken from a batch that is refilled through RoleCtrl.
 */
#include "game/stores/role/role_model.h"

#include <algorithm>

#include "game/base/battle_guard.h"
#include "game/base/chengxian_config.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/trial_config.h"
#include "game/base/unit_config.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/trial_windows.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_hooks.h"
#include "game/stores/role/role_name.h"
#include "game/stores/task/task_model.h"
#include "platform/clock.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

// The male leader's goods, then the female's.
std::vector<GoodsId> leadingIds() {
    return commonConfig<std::vector<GoodsId>>("leadingIds");
}

// startTime is scaled from seconds and nowTime from hundredths of a second: 1000 and 250 give
// 1,000,000 + 2,500 = 1,002,500 ms. Without nowTime the local clock stands in.
std::int64_t serverMilliseconds(const RoleDetail& detail) {
    if (!detail.nowTime.has()) return service<Clock>().wallMs();
    return detail.startTime * 1000 + detail.nowTime * 10;
}

}  // namespace

RoleModel::RoleModel() = default;
RoleModel::~RoleModel() = default;

void RoleModel::setDetailInfo(const RoleDetail& detail) {
    if (detail.blank()) return log4misc.error("角色信息为nil");
    // The key joins role and server, so role 42 on server 7 gets "42_7". It is set ahead of the
    // event below, so listeners already work with this role's variables.
    variables().setUserStoreKey(fmt::format("{}_{}", detail.roleId, service<RoleHooks>().getServerId()));
    _detail = detail;
    // Only the first detail sets the present power. From then on it moves through onDataChange(),
    // which also records the power before it.
    if (!_nowFightPoint && detail.fightPoint.has()) _nowFightPoint = detail.fightPoint;
    serverTime().setSystemTime(serverMilliseconds(detail));
    storeResources(detail.resInfoList);
    EVENT_UPDATE_DETAILINFO.fire();
    _levelPopupWaits = false;
}

// The old power and the alliance test are both taken before the merge, because the merge
// overwrites the fields that they read. Events go out last, when all fields are settled.
void RoleModel::onDataChange(const RoleDetail& fields) {
    const Amount powerBefore = getNowFightPoint();
    // Only a change from an alliance to none is a leave: a zero repeated while outside changes nothing.
    const bool leftGuild = fields.guildId.has() && fields.guildId == 0 && _detail.guildId != 0;
    _detail.merge(fields);
    // Without this the old alliance's name would outlast the membership.
    if (leftGuild) _detail.guildName.unset();
    if (fields.fightPoint.has()) {
        _oldFightPoint = powerBefore;
        _nowFightPoint = fields.fightPoint;
    }

    if (fields.icon.has()) EVENT_UPDATE_HEADICON.fire();
    if (leftGuild) EVENT_EXIT_GUILD.fire();
    EVENT_ROLE_DATA_CHANGED.fire(fields);
}

void RoleModel::setVipLv(int level) {
    _detail.vipLevel = level;
    EVENT_UPDATE_DETAILINFO.fire();
}

std::optional<std::int64_t> RoleModel::getGuildId() const {
    if (_detail.guildId == 0) return std::nullopt;
    return *_detail.guildId;
}

std::int64_t RoleModel::getServerTime() const {
    return serverTime().getTime();
}

// Hands out the old power and puts the present one in its place. After a change from 100 to 150
// the first call gives 100 and the next gives 150. Before any change it gives nothing.
std::optional<Amount> RoleModel::getOldFightPoint() {
    return std::exchange(_oldFightPoint, _nowFightPoint);
}

int RoleModel::getMaxLv() const {
    return commonConfig("roleMaxLevel", 100);
}

// The old level is saved before it is overwritten: going from 9 to 10, getOldLv() answers 9 until
// onSetOldLv() is called. A battle or a hold only delays the popup; the events and the hook run at
// once.
void RoleModel::setLv(int level) {
    _oldLevel = getLv();
    _detail.level = level;
    if (battleGuard().getIsInBatter() || _holdLevelPopup) {
        _levelPopupWaits = true;
    } else {
        showLevelPopup();
    }
    EVENT_UPDATE_DETAILINFO.fire();
    EVENT_LEVEL_CHANGED.fire();
    service<RoleHooks>().onLevelChanged();
}

// Does not check for a battle itself, so the caller must choose a moment when the popup may open.
void RoleModel::isShowUpgardeView() {
    _holdLevelPopup = false;
    if (_levelPopupWaits) showLevelPopup();
}

// The flag is lowered before the event, so a listener already finds no popup waiting.
void RoleModel::showLevelPopup() {
    _levelPopupWaits = false;
    EVENT_SHOW_LEVEL_POPUP.fire();
}

bool RoleModel::isRoleRes(GoodsId id) {
    const GoodsRow* row = config<GoodsRow>().find(id);
    return row && row->storePlace == BagType::ROLE;
}

Amount RoleModel::getResNum(GoodsId id) const {
    const auto found = _resources.find(id);
    return found == _resources.end() ? 0 : found->second;
}

// The values are new totals, not differences. Resources that the list leaves out keep their
// amounts.
void RoleModel::storeResources(const std::vector<M_Role::ResInfo>& resources) {
    for (const M_Role::ResInfo& resource : resources) _resources[resource.resType] = resource.resValue;
}

void RoleModel::updateResInfo(const M_Role::SynResInfo& change) {
    if (!change.resInfoList.has()) return;
    storeResources(change.resInfoList);
    EVENT_RES_INFO_CHANGED.fire(change);
}

std::optional<std::int64_t> RoleModel::getLastRecoverTime(GoodsId id) const {
    for (const M_Role::ResRecover& entry : _detail.resRecoverList) {
        if (*entry.goodsId == id) return *entry.lastRecoverTime;
    }
    return std::nullopt;
}

// Only entries already in the detail's list are updated; an unknown goods id adds none. The event
// fires either way.
void RoleModel::updateResRecoverTime(const M_Role::ResRecover& recovery) {
    for (M_Role::ResRecover& entry : _detail.resRecoverList) {
        if (*entry.goodsId == *recovery.goodsId) entry.lastRecoverTime = recovery.lastRecoverTime;
    }
    EVENT_RES_RECOVERTIME.fire();
}

// The detail's gender decides if it is there, and any value but 1 counts as female. Otherwise the
// leader's goods row decides, and without a leader the answer is male.
int RoleModel::getSex() const {
    if (_detail.gender.has()) return _detail.gender == male ? male : female;
    const Item* leader = service<RoleHooks>().getLeaderData();
    return !leader || config<GoodsRow>().at(leader->goodsId).sex == male ? male : female;
}

std::string RoleModel::getName() const {
    return roleNameOf(_detail, getSex());
}

void RoleModel::setName(const std::string& name, Callback<> onNamed) {
    ctrl<RoleCtrl>().changeName(name, std::move(onNamed));
}

void RoleModel::setNameSuccessful(const std::string& name) {
    _detail.nickname = name;
    EVENT_UPDATE_DETAILINFO.fire();
}

void RoleModel::setTenRandName(const std::vector<std::string>& names, bool announce) {
    _randomNames = names;
    if (announce) EVENT_RANDOM_NAME.fire();
}

// Names are taken from the end of the batch. An empty batch sends a request and gives nothing now,
// so the caller has to ask again once the reply has come; with announce set, EVENT_RANDOM_NAME
// tells it when.
std::optional<std::string> RoleModel::getTenRandName(bool announce) {
    if (_randomNames.empty()) {
        ctrl<RoleCtrl>().getRandomName(getSex(), announce);
        return std::nullopt;
    }
    std::string name = std::move(_randomNames.back());
    _randomNames.pop_back();
    return name;
}

void RoleModel::updateRoleHeadIcon(int id, bool isFrame) {
    (isFrame ? _detail.border : _detail.icon) = id;
    EVENT_UPDATE_HEADICON.fire();
}

// The first condition that the row carries decides alone. A frame with vipLv 3 and roleLv 50 stays
// closed to a VIP 2 player at level 60. A frame with no condition, or no row, is closed.
bool RoleModel::getHeadFrameOpen(int frameId) const {
    const HeadIconRow* frame = config<HeadIconRow>().find(frameId);
    if (!frame) return false;
    if (frame->vipLv) return *frame->vipLv <= getVipLv();
    if (frame->roleLv) return *frame->roleLv <= getLv();
    if (!frame->extraData) return false;
    const TaskRecord* task = model<TaskModel>().getTaskData(*frame->extraData, TaskType::ExpeditionTreasure);
    return task && task->complete;
}

std::optional<std::string> RoleModel::getXianMingIconPath() const {
    const GodNameRow* godName = config<GodNameRow>().find(_detail.godNameLv);
    if (!godName || !godName->icon) return std::nullopt;
    return iconMgr::getXianMingIcon(godName->icon);
}

bool RoleModel::isLeadDiscipleByGoodsId(GoodsId goodsId) {
    return std::ranges::count(leadingIds(), goodsId) > 0;
}

int RoleModel::getRoleQuality() const {
    const Item* leader = service<RoleHooks>().getLeaderData();
    return leader ? std::max(1, static_cast<int>(leader->discipleData.quality)) : 1;
}

int RoleModel::getRoleBone() const {
    const Item* leader = service<RoleHooks>().getLeaderData();
    if (!leader) return 0;
    return config<GoodsRow>().at(leader->goodsId).bone;
}

// Without an active skill the figure is the leader's own, by sex. Otherwise the skill's model is
// the fallback, replaced by that of a row with the same order and the wanted sex; if several
// match, the last one wins.
int RoleModel::getChengxianModelId(int sex, int activeId) {
    if (activeId <= 0) return config<GoodsRow>().at(leadingIds().at(sex == male ? 0 : 1)).model;
    const UniqueSkillRow& active = config<UniqueSkillRow>().at(activeId);
    int modelId = active.model;
    for (const UniqueSkillRow& form : config<UniqueSkillRow>()) {
        if (form.roleType == sex && form.order == active.order) modelId = form.model;
    }
    return modelId;
}

void RoleModel::onGetGameSetup(const M_GameSetup::SetupList& reply) {
    _setup = reply.setupList;
    // Tells an empty list of settings from one that has not arrived yet.
    _setupLoaded = true;
}

// The pointer leads into _setup, so don't keep it past a call that reloads or appends settings.
const M_GameSetup::Setup* RoleModel::getGameSetupInfo(int key) const {
    for (const M_GameSetup::Setup& entry : _setup) {
        if (entry.setupKey == key) return &entry;
    }
    return nullptr;
}

// A non-empty extraParam goes before setupParam.
Json RoleModel::getGameSetupValue(int key) const {
    const M_GameSetup::Setup* entry = getGameSetupInfo(key);
    if (entry && !entry->extraParam.empty()) return *entry->extraParam;
    if (entry && entry->setupParam.has()) return *entry->setupParam;
    return {};
}

// A setting new to the client is appended whole. For a known one only the parameter that was sent
// is replaced, extraParam first, and the other keeps its old value.
void RoleModel::onSetGameSetup(const M_GameSetup::Setup& sent) {
    if (!getGameSetupInfo(static_cast<int>(sent.setupKey))) return _setup.push_back(sent);
    for (M_GameSetup::Setup& entry : _setup) {
        if (entry.setupKey != sent.setupKey) continue;
        if (sent.extraParam.has()) {
            entry.extraParam = sent.extraParam;
        } else {
            entry.setupParam = sent.setupParam;
        }
    }
}

std::optional<int> RoleModel::getTitleId() const {
    if (!_titles.putOnFlag.has()) return std::nullopt;
    return static_cast<int>(_titles.putOnFlag);
}

// Levels count from 1: with three attrIds, level 1 gives index 0 and level 4 gives nothing. The
// test for level < 1 must come before the cast, which would turn a negative index into a huge one.
std::optional<int> RoleModel::getTitleAttrConfId(int titleId, int level) {
    const TitleLevelsRow* title = config<TitleLevelsRow>().find(titleId);
    if (!title || level < 1 || std::cmp_greater(level, title->attrIds.size())) return std::nullopt;
    return title->attrIds[static_cast<size_t>(level - 1)];
}

void RoleModel::setShiLianList(const M_WXSL::LevelList& list) {
    _trials = list;
    EVENT_WXSL_CHANGED.fire();
}

// Drops the pending reward and its level together, and fires no event.
void RoleModel::setFirstReward() {
    if (!_trials.firstReward.has() || !_trials.notGetLevelId.has()) return;
    _trials.firstReward.unset();
    _trials.notGetLevelId.unset();
}

// Goes from the group to its showId, then to that monster's model, whose painting is the icon.
std::string RoleModel::getIconByGroupId(int groupId) {
    return getIconByModelId(config<MonsterRow>().at(config<MonsterGroupRow>().at(groupId).showId).model,
                            MODEL_ICON_TYPE::PAINTING);
}

std::optional<int> RoleModel::getShiLianIdByIndex(int index) {
    for (const ElementsTrialRow& chapter : config<ElementsTrialRow>()) {
        if (chapter.idx == index) return chapter.id;
    }
    return std::nullopt;
}

std::string discipleName(GoodsId goodsId) {
    const RoleModel& role = model<RoleModel>();
    return role.isLeadDiscipleByGoodsId(goodsId) ? role.getName() : config<GoodsRow>().at(goodsId).name;
}

}  // namespace cloudstep
