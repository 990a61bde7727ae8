// The server's four friend lists (friends, blacklist, applications received, lingqi waiting), the referrals and the
// lingqi stage data. Every list change fires that list's event.
#pragma once

#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/social/friend/friend_const.h"
#include "pb/relation.h"
#include "runtime/model_base.h"

namespace cloudstep {

using Friend = M_Relation::Friend;

struct StageRewardRow {
    int id = 0;
    GoodsAmounts rewards;
    std::int64_t cond = 0;
    StageState state = StageState::LOCKED;
    LingqiTrack type = LingqiTrack::SEND;
};

class FriendModel : public ModelBase {
public:
    Event<> EVENT_FRIEND_LST;
    Event<> EVENT_BLACK_LST;
    Event<> EVENT_APPLY_LST;
    Event<> EVENT_LING_QI;
    Event<> EVENT_STAGE_DATA;
    // An application went out: the popups that offered it close.
    Event<RoleId> EVENT_APPLIED;
    // The player deleted or blacklisted that player: their card closes.
    Event<RoleId> EVENT_LEFT_FRIENDS;
    // New referrals have arrived.
    Event<> EVENT_TUIJIAN;

    void setFriendLst(const M_Relation::FriendList& data) { setList(FriendList::friends, data); }
    void setBlackLst(const M_Relation::FriendList& data) { setList(FriendList::black, data); }
    void setApplyLst(const M_Relation::FriendList& data) { setList(FriendList::apply, data); }
    // The applications read again once pushes were missed: each not listed yet comes in as a pushed one does.
    void readApplicationsAgain(const M_Relation::FriendList& data);
    void setLingQiLst(const M_Relation::FriendList& data) { setList(FriendList::lingqi, data); }
    const std::vector<Friend>& getFriendLst() const { return _friends; }
    const std::vector<Friend>& getBlackLst() const { return _black; }
    const std::vector<Friend>& getApplyLst() const { return _apply; }
    const std::vector<Friend>& getLingQiLst() const { return _lingqi; }
    // Without an event: whoever empties it asks for the list again.
    void removeLingQiLst() { _lingqi.clear(); }

    bool isFriend(RoleId roleId) const;
    // Chat drops the lines of such a player.
    bool isFriendBlack(RoleId roleId) const;

    void addRoleToLst(FriendList list, const Friend& entry);
    // The list's event fires also when no entry had that id.
    void removeRoleToLst(FriendList list, RoleId roleId);
    static int getMaxFriendAmount() { return kMaxFriendAmount; }
    // Sorts the friends as the friend screen lists them: those who can be given lingqi, then the online, then the
    // offline who left last.
    void sortFriendLst();

    // Marks that friend, or without one every friend, as given lingqi today.
    void sendLingQi(std::optional<RoleId> roleId = {});

    void setTuiJianLst(const M_Relation::Recommended& data);
    const std::vector<Friend>& getTuiJianLst() const { return _referrals; }
    std::optional<std::int64_t> getTuiJianTime() const { return _recommendTime; }
    // An applied-to referral leaves the list at once; no event.
    void removeTuiJian(RoleId roleId);

    void setSelfStageData(const M_Relation::StageData& data);
    const std::optional<M_Relation::StageData>& getSelfStageData() const { return _stage; }
    std::vector<StageRewardRow> getSendStageInfo() const;
    std::vector<StageRewardRow> getRecvStageInfo() const;
    // Records a claimed box; no event.
    void setStageDataAfterRecv(LingqiTrack type, int rewardId);

private:
    std::vector<Friend>& listOf(FriendList list);
    const Event<>& eventOf(FriendList list) const;
    void setList(FriendList list, const M_Relation::FriendList& data);

    std::vector<Friend> _friends;
    std::vector<Friend> _black;
    std::vector<Friend> _apply;
    std::vector<Friend> _lingqi;
    std::vector<Friend> _referrals;
    std::optional<std::int64_t> _recommendTime;
    std::optional<M_Relation::StageData> _stage;
};

// The stage rows of a track from its table, the count reached and the boxes claimed.
std::vector<StageRewardRow> stageRows(LingqiTrack type, std::int64_t count, const std::vector<std::int64_t>& claimed);

// "在线", or how long ago the friend left, by the server clock.
std::string onlineText(const Friend& entry, std::int64_t now);

// The bar of a track's four boxes: each box's place along the bar and the count reached give the fill, 0 to 1.
// A box whose count equals the one before it is a step of no length: full once reached, else empty.
double stageBarFill(const std::vector<double>& boxX, const std::vector<std::int64_t>& conds, std::int64_t count,
                    double width);

}  // namespace cloudstep
