// The homeland's traffic with the server: its data and partial refreshes, friends' homelands and the visit, thieves,
// relics, the steward, the visitor record, friends' deeds, the main hall and the transmigration record.
#pragma once

#include <functional>
#include <string>

#include "game/base/ctrl_base.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"

namespace cloudstep {

class XuanJingCtrl : public Ctrl<XuanJingModel> {
public:
    void init();

    void reqHomelandData(HomelandKind kind = HomelandKind::none);
    void reqOpenSysData(std::function<void()> onCame = {});
    // `onWon` runs once the thief is beaten.
    void killThief(std::int64_t thiefId, std::function<void()> onWon = {});
    void pickupRelic(std::int64_t relicId);
    void reqFriendList(std::function<void()> onListed = {});
    void reqFriendHomeland(const FriendHomeland& friendRecord, HomelandKind kind = HomelandKind::none);
    // The visit without a request, for a homeland the client already holds.
    void setFriendHomeland(const FriendHomeland& friendRecord, const HomelandData& data,
                           HomelandKind kind = HomelandKind::none);
    // Back home. Any way but the return button asks for the own homeland again, so that no reader takes the
    // friend's record for the player's own.
    void goHome(VisitEnd how);
    void reqFriendLineup(RoleId friendId);
    void visitFriendDisc(RoleId friendId, int answer);
    // The steward's run of one kind of deed across the friends' homelands; thieves of the given qualities.
    void oneKeyOperate(int type, const std::vector<int>& thiefQualities = {});
    void reqVisitorRecord();
    void reqFriendEvents();
    void reqRemoveFriendEvent(std::int64_t eventId);
    void getChangeData();

    // Fairy training: a disciple placed in a slot, a slot's training ended (with what it earned, when it trained
    // long enough to earn anything), a friend's slot guided, a friend asked for guidance.
    void reqFairyTrain(const ItemId& discItemId, int idx);
    void reqFairyTrainOver(int idx, std::optional<FairySuccessArgs> result = std::nullopt);
    void reqFairyDirect(RoleId friendId, int idx);
    void reqFairyInviteDirect(RoleId friendId);
    void helpDirectFriendList();
    void reqDirectRecord();

    // The lotus pond: its lotuses, and some fed to a disciple for the experience they add.
    void getNelumboData();
    void useLotusFlower(const ItemId& discItemId, const std::vector<int>& useList, std::int64_t addExp);

    // Transmigration: a disciple begins to change into another, hurries, and is done as `target`.
    void changeStart(const ItemId& itemId, GoodsId discipleId);
    void changeSpeedUp();
    void changeFinish(GoodsId target);
    // A disciple's divine fate rises one step from `levelBefore`.
    void upFateLevel(const ItemId& itemId, int levelBefore);
    // A friend's invitation to the fairy lotus: a bubble whose acceptance goes to that friend's homeland.
    static void acceptInvitation(HomelandKind openType, RoleId inviter);

private:
    // Whose homeland a deed is done in: the friend's id on a visit.
    std::optional<RoleId> visitedFriend() const;
    void showVisit(HomelandKind kind);

    bool _askedFriendList = false;
};

}  // namespace cloudstep
