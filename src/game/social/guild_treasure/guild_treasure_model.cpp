/*
 * Stores the server's replies, tells the windows of them by events, and works out the marks of the
 * list and the look of a hole. An event fires after the storing, so a listener reads the new
 * state. For a hole, holeFacts first sums up the whole detail for one player, and holeLook then
 * judges a single hole by those facts. Holes count from 1, while the lists they index count from
 * 0.
 */
#include "game/social/guild_treasure/guild_treasure_model.h"

#include <algorithm>
#include <functional>

#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

std::int64_t holderOf(const TreasureDetail& detail, int hole) {
    // The list may be shorter than the holes: with two entries, hole 3 reads as 0, which stands
    // for an empty hole.
    return hole >= 1 && hole <= std::ssize(*detail.enterList) ? (*detail.enterList)[hole - 1] : 0;
}

std::int64_t openerOf(const TreasureDetail& detail, int hole) {
    return hole >= 1 && hole <= std::ssize(*detail.treaList) ? *(*detail.treaList)[hole - 1].roleId : 0;
}

}  // namespace

std::string treasureKindName(int holeNum) {
    switch (holeNum) {
        case 3: return "三才秘宝";
        case 4: return "四象秘宝";
        case 5: return "五行秘宝";
        default: return "";
    }
}

const GodTreasureRow* treasureRow(std::int64_t tId) {
    const GodTreasureRow* row = config<GodTreasureRow>().find(static_cast<int>(tId));
    if (!row) log4misc.warn("god treasure kind {} is not in god_treasure_conf", tId);
    return row;
}

TreasureMark treasureMark(const GodTreasure& treasure, int holeNum, std::int64_t freeTries, RoleId me) {
    const bool mine = treasure.isEnter && !treasure.got;
    if (freeTries <= 0) return mine ? TreasureMark::helped : TreasureMark::none;
    // With tries left and 3 holes, a held treasure not yet got is canOpen at a count of 3 and
    // waiting at 2. At a count of 0 its finder sees found, which is asked before waiting.
    if (treasure.enterCount == holeNum && mine) return TreasureMark::canOpen;
    if (treasure.enterCount == 0 && RoleId(treasure.findRoleId) == me) return TreasureMark::found;
    if (treasure.enterCount < holeNum && treasure.isEnter) return TreasureMark::waiting;
    return TreasureMark::none;
}

HoleFacts holeFacts(const TreasureDetail& detail, int holeNum, RoleId me, std::int64_t tries, bool broken) {
    // Starts true and falls at the first empty hole; a treasure of no holes is never full. Entries
    // {7, 0, 9} of 3 holes give full false, and joined true for player 9.
    HoleFacts facts{.tries = tries, .full = holeNum > 0, .broken = broken};
    for (int hole = 1; hole <= holeNum; ++hole) {
        const std::int64_t holder = holderOf(detail, hole);
        if (holder == 0) facts.full = false;
        if (RoleId(holder) == me && holder != 0) facts.joined = true;
    }
    for (const M_GodTreasure::Opened& opened : *detail.treaList) {
        if (opened.roleId == 0) continue;
        facts.openedAny = true;
        if (RoleId(opened.roleId) == me) facts.picked = true;
    }
    return facts;
}

HoleLook holeLook(const TreasureDetail& detail, const HoleFacts& facts, int hole, RoleId me) {
    const std::int64_t opener = openerOf(detail, hole);
    // Comes first because the holder test at the end would give the same hole a plain look. It
    // ends with the first opening by anyone.
    if (facts.tries <= 0 && !facts.picked && !facts.openedAny && RoleId(holderOf(detail, hole)) == me) {
        return HoleLook::helping;
    }
    // Asked before picked, so that opened holes go on showing their prize after the player has
    // taken his own. The holes still closed then read as picked.
    if (opener != 0) return HoleLook::opened;
    if (facts.picked) return HoleLook::picked;
    if (facts.joined && facts.broken && facts.tries > 0) return HoleLook::clickBox;
    if (!facts.joined && facts.full) return HoleLook::notOpenable;
    if (facts.tries <= 0 && facts.full && facts.openedAny) return HoleLook::notOpenable;
    return HoleLook::holder;
}

void TreasureModel::setTreasureList(M_GodTreasure::TreasureList reply) {
    std::vector<GodTreasure> list = *reply.list;
    std::ranges::stable_sort(list, [](const GodTreasure& a, const GodTreasure& b) { return a.id > b.id; });
    for (const GodTreasure& treasure : list) {
        // Each broken treasure counts as heard of from here on, and its id stays in the set even
        // when a later list leaves it out.
        if (treasure.isBreak) _heardBroken.insert(treasure.id);
    }
    _treasureList = std::move(list);
    EVENT_UPDATE_MIBAO.fire();
}

std::vector<std::int64_t> TreasureModel::readTreasureListAgain(M_GodTreasure::TreasureList reply) {
    std::set<std::int64_t, std::greater<>> missed;
    for (const GodTreasure& treasure : *reply.list) {
        if (treasure.isBreak && treasure.isEnter && !treasure.got && !_heardBroken.contains(treasure.id)) {
            missed.insert(treasure.id);
        }
    }
    // Stored after the comparison, since storing marks these treasures as heard of and none would
    // be found missed. With 5 heard and 9, 7 and 5 broken, this gives back 9 and 7, and a second
    // reading gives back nothing.
    setTreasureList(std::move(reply));
    return {missed.begin(), missed.end()};
}

std::optional<GodTreasure> TreasureModel::getTreasureDataById(std::int64_t id) const {
    if (!_treasureList) return std::nullopt;
    const auto found = std::ranges::find_if(*_treasureList, [id](const GodTreasure& t) { return t.id == id; });
    return found == _treasureList->end() ? std::nullopt : std::optional(*found);
}

std::optional<std::pair<std::int64_t, bool>> TreasureModel::getEnteredTreasureIdAndHadBreak() const {
    if (!_treasureList) return std::nullopt;
    for (const GodTreasure& treasure : *_treasureList) {
        if (treasure.isEnter) return std::pair<std::int64_t, bool>(treasure.id, treasure.hadBreak);
    }
    return std::nullopt;
}

void TreasureModel::setTreasureDetail(const TreasureDetail& detail, std::int64_t id, bool fire) {
    _treasureInfo[id] = detail;
    // A second copy serves callers who name no id. Pointers handed out earlier keep their address
    // but see the new content, so don't hold on to iterators of the old lists across this call.
    _curTreasureInfo = detail;
    if (fire) EVENT_CHANGE_TREASURE_HOLD.fire();
}

const TreasureDetail* TreasureModel::getCurTreasureDetail(std::optional<std::int64_t> id) const {
    if (!id) return _curTreasureInfo ? &*_curTreasureInfo : nullptr;
    const auto found = _treasureInfo.find(*id);
    return found == _treasureInfo.end() ? nullptr : &found->second;
}

void TreasureModel::setInviteList(const M_GodTreasure::InviteeList& reply) {
    _invitees = *reply.list;
    EVENT_INVITE_LIST.fire();
}

bool TreasureModel::isHelpMibao(std::int64_t id, std::int64_t tries) const {
    const std::optional<GodTreasure> treasure = getTreasureDataById(id);
    return tries <= 0 && treasure && !treasure->got && !treasure->isBreak;
}

bool TreasureModel::isInvitatedByRoleId(RoleId roleId, std::int64_t now) const {
    const auto found = _invitatedMibaoData.find(roleId);
    // Invited at 1000, a member counts as invited up to and including 1060. The note is kept by
    // member alone, so it holds for whichever treasure he was invited to.
    return found != _invitatedMibaoData.end() && found->second + kInviteSeconds >= now;
}

}  // namespace cloudstep
