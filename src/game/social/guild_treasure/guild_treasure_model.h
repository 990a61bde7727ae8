// The alliance's god treasures as the server last told them: the list, each treasure's holes, the find that waits to
// be told after a campaign fight, and when each member was last invited. The rules of the list's marks and of a
// hole's look are free functions beside it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "game/social/guild_treasure/guild_treasure_config.h"
#include "pb/god_treasure.h"
#include "runtime/model_base.h"

namespace cloudstep {

using GodTreasure = M_GodTreasure::Treasure;
using TreasureDetail = M_GodTreasure::Detail;

inline constexpr int kTreasureSlots = 8;
inline constexpr std::int64_t kInviteSeconds = 60;

// The kind's name by its holes.
std::string treasureKindName(int holeNum);
// The row, or none, logged, for a kind that no row has.
const GodTreasureRow* treasureRow(std::int64_t tId);

enum class TreasureMark { none, found, helped, canOpen, waiting };
TreasureMark treasureMark(const GodTreasure& treasure, int holeNum, std::int64_t freeTries, RoleId me);

// What the player's place in a treasure is.
struct HoleFacts {
    std::int64_t tries = 0;
    bool full = false;
    bool joined = false;
    bool picked = false;
    bool openedAny = false;
    bool broken = false;
};
HoleFacts holeFacts(const TreasureDetail& detail, int holeNum, RoleId me, std::int64_t tries, bool broken);

// How a held hole's cell reads.
enum class HoleLook { helping, opened, picked, clickBox, notOpenable, holder };
HoleLook holeLook(const TreasureDetail& detail, const HoleFacts& facts, int hole, RoleId me);

class TreasureModel : public ModelBase {
public:
    Event<> EVENT_UPDATE_MIBAO;
    // A detail was stored by a refresh, not by the tap that opens its window.
    Event<> EVENT_CHANGE_TREASURE_HOLD;
    // The members who may be invited came.
    Event<> EVENT_INVITE_LIST;

    // Kept by id, the highest first.
    void setTreasureList(M_GodTreasure::TreasureList reply);
    const std::optional<std::vector<GodTreasure>>& getTreasureList() const { return _treasureList; }
    // The list read again once pushes were missed: it is stored as any list, and the treasures broken while the
    // player held a hole, whose reward he has not taken and which he had not heard of as broken, by a list, a push or
    // his own breaking, are given back by id, the highest first, to come in as pushed ones do.
    std::vector<std::int64_t> readTreasureListAgain(M_GodTreasure::TreasureList reply);
    void hearOfBroken(std::int64_t id) { _heardBroken.insert(id); }
    std::optional<GodTreasure> getTreasureDataById(std::int64_t id) const;
    // The first listed treasure the player holds a hole in, and whether it is broken.
    std::optional<std::pair<std::int64_t, bool>> getEnteredTreasureIdAndHadBreak() const;

    void setTreasureDetail(const TreasureDetail& detail, std::int64_t id, bool fire);
    // Of that treasure, or the detail stored last.
    const TreasureDetail* getCurTreasureDetail(std::optional<std::int64_t> id = {}) const;

    void setInviteList(const M_GodTreasure::InviteeList& reply);
    const std::vector<M_GodTreasure::Invitee>& getInviteList() const { return _invitees; }

    void setNewMibaoEvent(bool found) { _haveNewMibao = found; }
    bool hasNewMibao() const { return _haveNewMibao; }

    // The player holds the treasure without tries, and it is neither got nor broken.
    bool isHelpMibao(std::int64_t id, std::int64_t tries) const;

    void addInvitatedRoleId(RoleId roleId, std::int64_t now) { _invitatedMibaoData[roleId] = now; }
    bool isInvitatedByRoleId(RoleId roleId, std::int64_t now) const;

private:
    std::optional<std::vector<GodTreasure>> _treasureList;
    std::map<std::int64_t, TreasureDetail> _treasureInfo;
    std::optional<TreasureDetail> _curTreasureInfo;
    bool _haveNewMibao = false;
    std::map<RoleId, std::int64_t> _invitatedMibaoData;
    std::vector<M_GodTreasure::Invitee> _invitees;
    std::set<std::int64_t> _heardBroken;
};

}  // namespace cloudstep
