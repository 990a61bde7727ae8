// The god treasure's traffic with the server: the list and the holes of each treasure, entering, leaving, breaking
// the formation and opening a hole, inviting a member, and the pushes of members who come, go, invite or open.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/reading_again.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_treasure/guild_treasure_model.h"
#include "pb/god_treasure.h"

namespace cloudstep {

class TreasureCtrl : public Ctrl<TreasureModel> {
public:
    void init();

    // `cbk` runs once the list is stored; then each treasure's holes are asked for, in the list's order.
    void reqGodTreasureList(Callback<> cbk = {});
    // `openMibao`: the player tapped the treasure, whose window opens when its holes come.
    void reqTreasureDetail(std::int64_t id, bool openMibao = false);
    void enterTreasure(std::int64_t id, std::optional<int> idx = {});
    void leaveTreasure(std::int64_t id);
    // `onBroken` runs only when the server has broken the formation.
    void reqBreak(std::int64_t id, Callback<> onBroken);
    void breakTreasure(std::int64_t id, int idx);
    void inviteFriend(RoleId friendId, std::int64_t id);
    void reqMibaoInviteList();
    // Reads the list again, without the spinner, once pushes were missed: the push of a treasure opened together is
    // lossy on the way, and each one missed raises the bubble that its push would have.
    void readTreasuresAgain();

    // The members in the game now, the player left out.
    static std::vector<GuildMember> getOnlineMembersOutSelf();
    // The tries at hand: free ones, and with `bought` the bought ones too.
    static std::int64_t tries(bool bought = false);

private:
    ReadingAgain _treasuresAgain{M_GodTreasure::reqGodTreasure};
    void _onEnterHold();
    void _onFriendInvited(const M_GodTreasure::TreasureId& push);
    void _synCompBubble(std::int64_t id);
    void _raiseOpened(std::int64_t id);

    std::optional<std::int64_t> _enterHoldId;
};

// Opens the list of treasures, then the window of that one.
void openTreasureFromBubble(std::int64_t id);

}  // namespace cloudstep
