/*
 * Keeps the day's ghost state and answers questions about it from three sources: the stored end
 * time, the active and over flags, and the times of day in config. The load reply replaces the
 * stored state, while pushes and fight results change parts of it; each such change is written
 * first and announced by event afterwards, so listeners read finished data. Time questions compare
 * against the server clock on each call, so an answer can change without any event. The spectrum
 * is a cache over the goods table, rebuilt on each load reply.
 */
#include "game/homeland/ghost/ghost_model.h"

#include <algorithm>

#include "game/base/monster_seats.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The event's settings sit in row 1. The result is null when config lacks it, so callers check
// before reading.
const CatchGhostRow* catchRow() {
    return config<CatchGhostRow>().find(1);
}

// Adds the seconds since midnight to the server day's start: 19:30 gives midnight + 70200. Text
// that cannot be parsed gives nullopt, which later counts as outside the preview.
std::optional<std::int64_t> todayAtGhostModel(const std::string& timeOfDay) {
    const std::optional<std::int64_t> seconds = parseTimeOfDay(timeOfDay);
    if (!seconds) return std::nullopt;
    return serverTime().getDayTime(0, 0, 0) + *seconds;
}

// A monster without an isDead value counts as alive. A part with an empty monster list counts as
// cleared.
bool cleared(const M_Homeland::ZhuoGuiData& part) {
    return std::ranges::none_of(*part.monsters,
                                [](const M_Homeland::Monster& one) { return !one.isDead.orElse(false); });
}

}  // namespace

// Reads the clock once, so that one answer compares both limits with the same moment.
GhostModel::Window GhostModel::window() {
    Window at{.now = serverTime().getTime()};
    if (const CatchGhostRow* row = catchRow()) {
        at.preview = todayAtGhostModel(row->showTime);
        at.open = todayAtGhostModel(row->openTime);
    }
    return at;
}

// The start belongs to the window and the end does not: with preview 100 and open 200, 100 and 199
// are inside, 200 is outside.
bool GhostModel::inPreviewWindow(const Window& at) {
    return at.preview && at.open && *at.preview <= at.now && at.now < *at.open;
}

void GhostModel::setGhostData(const M_ZhuoGui::GhostData& data) {
    _ghosts = *data.ghosts;
    _endTime = data.eTime.orElse(0);
    _totals = toAmounts(*data.totalGoods);
    // Absence is kept apart from a sent 0; getBuffId turns only absence into 2.
    _buffIdx = data.buffIdx.has() ? std::optional<int>(static_cast<int>(*data.buffIdx)) : std::nullopt;
    _over = data.isOpen.orElse(false);
    const Window at = window();
    if (_endTime != 0) {
        // An end already past keeps the flag as it was.
        if (at.now <= _endTime) _active = true;
    } else if (_over) {
        // Reached only without an end time: a non-zero one takes precedence over the over flag,
        // and the clock decides when neither is set.
        _active = false;
    } else {
        _active = inPreviewWindow(at);
    }
    // Flags and spectrum must be settled before the gates are re-evaluated and the event fires,
    // since both lead to code that reads this model.
    rebuildSpectrum();
    model<OpenModel>().onSystemChange();
    EVENT_GHOST_UPDATA.fire();
}

void GhostModel::setOnStarData(std::int64_t endTime) {
    _over = false;
    _active = true;
    _endTime = endTime;
    announceState(true);
}

// Leaves _endTime as it is, unlike the push that brings the ghosts.
void GhostModel::setOnOpenData() {
    _over = false;
    _active = true;
    announceState(true);
}

// The end time must be zero before the event fires: the countdown button checks for exactly that
// to close itself.
void GhostModel::setOnOverData() {
    _over = true;
    _active = false;
    _endTime = 0;
    announceState(false);
}

void GhostModel::announceState(bool gatesToo) {
    if (gatesToo) model<OpenModel>().onSystemChange();
    EVENT_GHOST_UPDATA.fire();
    EVENT_GHOST_UPDATA_CHAPTER.fire();
}

void GhostModel::setUpdateDataRefresh(const M_Homeland::ZhuoGuiData& part) {
    const bool isCleared = cleared(part);
    if (isCleared) {
        for (GhostRecord& ghost : _ghosts) {
            if (ghost.idx == part.idx) ghost.flag = 2;
        }
    }
    // The homeland model is touched only when it shows this very ghost. It gets a copy, because
    // the flag may have to be raised to 2 and the incoming part is const.
    XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.getGhostMonsterIdx() == static_cast<int>(*part.idx)) {
        M_Homeland::ZhuoGuiData shown = part;
        if (isCleared) shown.flag = 2;
        homeland.setZhuoGuiData(shown);
    }
    EVENT_GHOST_UPDATA.fire();
}

// Only ret 2 is applied. The goods added come from _lastRewards and not from the reply, so
// setSaveData has to run before this call.
void GhostModel::setResultData(const M_ZhuoGui::FightResult& reply, const M_ZhuoGui::Fight& fight) {
    if (reply.ret != 2) return;
    for (GhostRecord& ghost : _ghosts) {
        if (ghost.idx == fight.idx) ghost.flag = 2;
    }
    model<XuanJingModel>().setClearGhostMonst();
    // Old entries keep their places; new goods follow in the order won.
    for (const GoodsAmount& won : _lastRewards) {
        // Holding 5 of A and winning 3 of A and 1 of B gives 8 of A in its old place, then B
        // appended with 1.
        const auto held = std::ranges::find(_totals, won.goodsId, &GoodsAmount::goodsId);
        if (held != _totals.end()) {
            held->amount += won.amount;
        } else {
            _totals.push_back(won);
        }
    }
    EVENT_GHOST_UPDATA.fire();
}

std::optional<GhostRecord> GhostModel::getGhostIdData(int idx) const {
    const auto found = std::ranges::find_if(_ghosts, [idx](const GhostRecord& ghost) { return ghost.idx == idx; });
    if (found == _ghosts.end()) return std::nullopt;
    return *found;
}

// Without a friend's role id the player's own homeland is meant. Flag 1 is required, so a ghost
// already driven off (flag 2) is not returned.
std::optional<GhostModel::ShownGhost> GhostModel::getXuanGhostData() const {
    const XuanJingModel& homeland = model<XuanJingModel>();
    const auto& friendRecord = homeland.getFriendData();
    const RoleId owner =
        friendRecord && friendRecord->roleId.has() ? *friendRecord->roleId : model<RoleModel>().getRoleId();
    for (const GhostRecord& ghost : _ghosts) {
        if (ghost.roleId == owner && ghost.flag == 1) return ShownGhost{static_cast<int>(*ghost.idx), owner};
    }
    return std::nullopt;
}

std::vector<EnemyPreview> GhostModel::getEnemy(int index) const {
    const auto monsters = model<XuanJingModel>().getMonsterData();
    if (!monsters) return {};
    const auto found =
        std::ranges::find_if(*monsters, [index](const M_Homeland::Monster& one) { return one.index == index; });
    if (found == monsters->end()) return {};
    return enemySeatsOf(static_cast<int>(found->monsterGroup.orElse(0)));
}

std::optional<int> GhostModel::getIcon(int idx) {
    const CatchGhostMonsterRow* row = config<CatchGhostMonsterRow>().find(idx);
    return row ? row->showIcon : std::nullopt;
}

std::string GhostModel::getMonsterName(int idx) {
    const CatchGhostMonsterRow* row = config<CatchGhostMonsterRow>().find(idx);
    return row ? row->name : std::string();
}

// Both ends count: with an end of 1000 and a bossEscapeTime of 300, ghosts can be caught from 700
// to 1000. A zero end time means no ghosts are out.
bool GhostModel::isOpenGhost() const {
    const CatchGhostRow* row = catchRow();
    if (_endTime == 0 || !row) return false;
    const std::int64_t now = serverTime().getTime();
    return _endTime - row->bossEscapeTime <= now && now <= _endTime;
}

// Needs both the flag and the clock, and yields as soon as ghosts can be caught.
bool GhostModel::isGhostPreview() const {
    return _active && inPreviewWindow(window()) && !isOpenGhost();
}

// Looser than isGhostPreview: the flag alone is enough outside the window, and the clock alone is
// enough before the flag is set.
bool GhostModel::isGhostPreviewTime() const {
    return _active || inPreviewWindow(window());
}

// An end time still ahead outranks the over flag.
bool GhostModel::isRoundEnd() const {
    if (_endTime != 0 && serverTime().getTime() <= _endTime) return false;
    return _over;
}

GhostConst::Stated GhostModel::getGhostState() const {
    if (!_active) return GhostConst::Stated::Stated1;
    return isOpenGhost() ? GhostConst::Stated::Stated3 : GhostConst::Stated::Stated2;
}

std::optional<std::int64_t> GhostModel::getGhostPreviewEndTime() const {
    return window().open;
}

std::string GhostModel::getNoOpenDes() {
    const CatchGhostRow* row = catchRow();
    return row ? row->showTime + "-" + row->openTime : std::string();
}

NumberType GhostModel::getGhostNumberId() {
    const CatchGhostRow* row = catchRow();
    return row ? row->timesID : NumberType{};
}

std::string GhostModel::getBuffName(int id) {
    const CatchGhostBuffRow* row = config<CatchGhostBuffRow>().find(id);
    return row ? row->name : std::string();
}

std::optional<int> GhostModel::getBuffIcon(int id) {
    const CatchGhostBuffRow* row = config<CatchGhostBuffRow>().find(id);
    return row ? std::optional(row->icon) : std::nullopt;
}

std::string GhostModel::getBuffDes(int id) {
    const CatchGhostBuffRow* row = config<CatchGhostBuffRow>().find(id);
    return row && row->desc ? *row->desc : std::string();
}

// Holds pointers into the goods table, not copies. Clearing first keeps a second load from listing
// each good twice.
void GhostModel::rebuildSpectrum() {
    _spectrum.clear();
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType == GoodsType::GHOST) _spectrum[row.quality].push_back(&row);
    }
    for (auto& [quality, goods] : _spectrum) {
        // Goods with equal `sort` stay in table order.
        std::ranges::stable_sort(goods, [](const GoodsRow* a, const GoodsRow* b) { return a->sort < b->sort; });
    }
}

std::vector<const GoodsRow*> GhostModel::getGhostGood(int quality) const {
    const auto found = _spectrum.find(quality);
    return found == _spectrum.end() ? std::vector<const GoodsRow*>() : found->second;
}

// The scarcest good limits the complete sets: counts of 3, 1 and 2 make 1 set. The -1 marks that
// no good has been counted yet; a quality without goods gives 0.
Amount GhostModel::getTitleGoodNum(int quality) const {
    const std::vector<const GoodsRow*> goods = getGhostGood(quality);
    if (goods.empty()) return 0;
    Amount sets = -1;
    for (const GoodsRow* row : goods) {
        const Amount held = model<BagModel>().getGoodsCountById(row->id);
        sets = sets < 0 ? held : std::min(sets, held);
    }
    return std::max<Amount>(sets, 0);
}

std::vector<SpectrumReward> GhostModel::getActivityReward(int spectrumId) {
    std::vector<SpectrumReward> rewards;
    const CatchGhostRewardRow* row = config<CatchGhostRewardRow>().find(spectrumId);
    if (!row) return rewards;
    for (const GoodsAmount& goods : getDropGoods(row->drop)) {
        rewards.push_back({goods.goodsId, goods.amount, model<BagModel>().getGoodsQuality(goods.goodsId)});
    }
    // Lowest quality first; rewards of equal quality keep the order of the drop.
    std::ranges::stable_sort(rewards,
                             [](const SpectrumReward& a, const SpectrumReward& b) { return a.quality < b.quality; });
    return rewards;
}

std::vector<const CatchGhostOpenRow*> GhostModel::getCatchOpenConf() {
    std::vector<const CatchGhostOpenRow*> rows;
    for (const CatchGhostOpenRow& row : config<CatchGhostOpenRow>()) rows.push_back(&row);
    return rows;
}

}  // namespace cloudstep
