#include <gmock/gmock.h>

#include "game/base/battle_guard.h"
#include "game/base/res_type.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/disciple.h"
#include "pb/errors/homeland.h"
#include "pb/errors/relation.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

using XuanJingConst::RecordType;

XuanJingModel& homeland() {
    return model<XuanJingModel>();
}

// The thieves built here share one place, so they differ by id and quality alone.
M_Homeland::Thief thief(std::int64_t id, int quality) {
    return {.thiefId = id, .quality = quality, .posId = 1};
}

FriendEvent deed(std::int64_t id, RecordType type) {
    return {.eventId = id, .recordType = static_cast<int>(type)};
}

// Dereferences each id without a check; events that come from deed() have one.
std::vector<std::int64_t> idsOf(const std::vector<FriendEvent>& events) {
    std::vector<std::int64_t> ids;
    for (const FriendEvent& event : events) ids.push_back(*event.eventId);
    return ids;
}

TEST(Homeland, ARecordTakenApartKeepsRelicsItLacksAndDefaultsFriendship) {
    Services services;
    EXPECT_EQ(homeland().getHomeLv(), 0) << "before any record";
    EXPECT_FALSE(homeland().getSpecialMode());

    // This record leaves both friendship fields out and the model fills in level 1 and experience
    // 0. The next one sends level 0, which shows that the default goes by absence and not by
    // value.
    homeland().setData({.basicData = M_Homeland::BasicData{.level = 4},
                        .relics = std::vector<M_Homeland::Relic>{{.relicId = 7, .confId = 1, .posId = 2}}});
    EXPECT_EQ(homeland().getHomeLv(), 4);
    EXPECT_EQ(*homeland().getData().friendshipLv, 1);
    EXPECT_EQ(*homeland().getData().friendshipExp, 0);
    EXPECT_FALSE(homeland().getFairyLeftTimes()) << "a record without training data has no guidance count";

    homeland().setData({.basicData = M_Homeland::BasicData{.level = 5, .friendshipLv = 0}});
    EXPECT_EQ(homeland().getRelics().size(), 1u) << "relics that a record lacks stay";
    EXPECT_EQ(*homeland().getData().friendshipLv, 0) << "a friendship level sent as 0 stays 0";
}

TEST(Homeland, ThievesAreOnePerIdAndTheJumpGoesToTheBest) {
    Services services;
    Owner owner;
    std::vector<std::int64_t> told;
    // One call of setThiefData tells one id, the last of its list: 3 for the list 1, 2, 3, then 2
    // for the list that holds just thief 2.
    homeland().EVENT_THIEF_UPDATA.subscribe(owner.guard([&](std::int64_t id) { told.push_back(id); }));
    homeland().setThiefData({});
    EXPECT_TRUE(told.empty()) << "an empty list says nothing";

    homeland().setThiefData({thief(1, 2), thief(2, 5), thief(3, 3)});
    homeland().setThiefData({thief(2, 1)});
    EXPECT_THAT(told, testing::ElementsAre(3, 2)) << "held ids change nothing but are still told";
    EXPECT_EQ(homeland().getThiefs().size(), 3u);
    EXPECT_EQ(*homeland().getJumpThiers()->thiefId, 2) << "the held record of quality 5 stays";

    // With thief 2 gone the qualities left are 2 and 3, so the jump moves to thief 3.
    homeland().setKillThiefSuccess(2);
    EXPECT_EQ(*homeland().getJumpThiers()->thiefId, 3);
    EXPECT_EQ(homeland().getThiefPos(1)->x, 1115);
    EXPECT_FALSE(homeland().getThiefPos(99)) << "a place that no row has";
}

TEST(Homeland, APartialRefreshReplacesTheFlagsItCarries) {
    Services services;
    homeland().setData({.canBless = true, .canVisit = true});
    // The flags are optional fields: canBless carries an explicit false, while canVisit is absent.
    // Merging by value instead of by presence would clear the second or ignore the first.
    homeland().setReqOpenData({.canBless = false});
    EXPECT_FALSE(homeland().canBless());
    EXPECT_TRUE(homeland().canVisit()) << "a flag that the refresh lacks stays";
}

// Each pair of shares adds up to 10000. A level between two rows takes the lower one, so 35 reads
// the row before 50 and names 50 as the next. Past the last row there is neither a next level nor
// a next share.
TEST(Homeland, GodFarmSharesFollowTheRoleLevel) {
    Services services;
    EXPECT_THAT(XuanJingModel::getGodFarmCollect(0).share, testing::ElementsAre(6000, 4000)) << "below the first row";
    const auto middle = XuanJingModel::getGodFarmCollect(35);
    EXPECT_THAT(middle.share, testing::ElementsAre(6500, 3500));
    EXPECT_EQ(middle.nextLevel, 50);
    const auto top = XuanJingModel::getGodFarmCollect(99);
    EXPECT_THAT(top.share, testing::ElementsAre(7000, 3000));
    EXPECT_FALSE(top.nextLevel);
    EXPECT_TRUE(top.nextShare.empty());
}

TEST(Homeland, TheStorehouseOrderIsTotalWhateverTheTypes) {
    Services services;
    // Mixes the types and includes 999001, which has no row. The comparison must stay consistent
    // for it as well, since a standard sort is undefined when its order contradicts itself.
    std::vector<StoreEntry> entries{{GoodsId(134001)}, {GoodsId(131003)}, {GoodsId(134002)}, {GoodsId(135001)},
                                    {GoodsId(131001)}, {GoodsId(999001)}, {GoodsId(133001)}};
    XuanJingModel::storeHouseSort(entries);
    std::vector<int> ids;
    for (const StoreEntry& entry : entries) ids.push_back(static_cast<int>(entry.goodsId.value()));
    // Recipes, then seeds by quality, then wines (a goods that the homeland table lacks reads as one), then the
    // brewing stuff.
    EXPECT_THAT(ids, testing::ElementsAre(135001, 131003, 131001, 134002, 134001, 999001, 133001));
    EXPECT_EQ(XuanJingModel::getGoodsCfgById(GoodsId(124001)).goodsType, GoodsType::WINE);
    EXPECT_TRUE(XuanJingModel::isDanfangtupu(GoodsId(136001)));
}

TEST(Homeland, FriendDeedsPastTheFifthOverflowExceptThievesAndRelics) {
    Services services;
    std::vector<FriendEvent> events;
    // Seven deeds of each type: five blessings fit and 6 and 7 overflow, while the seven thief
    // kills stay out of the overflow.
    for (int n = 1; n <= 7; ++n) events.push_back(deed(n, RecordType::BLESS));
    for (int n = 11; n <= 17; ++n) events.push_back(deed(n, RecordType::KILL_THIEF));
    homeland().setFriendEventList(events);
    EXPECT_THAT(idsOf(homeland().getTmpFriendEvent()), testing::ElementsAre(6, 7));
    EXPECT_EQ(homeland().getFriendEventList(RecordType::KILL_THIEF)->size(), 7u);

    // The overflow is a second view of deeds that the list of their type holds as well. Removing 6
    // has to take it out of both: the overflow keeps 7, and the blessings go from seven to six.
    homeland().removeFriendEvent(6);
    EXPECT_THAT(idsOf(homeland().getTmpFriendEvent()), testing::ElementsAre(7));
    EXPECT_EQ(homeland().getFriendEventList(RecordType::BLESS)->size(), 6u);
}

TEST(Homeland, AnActionIsOfferedByTheNewestFriendList) {
    Services services;
    const FriendHomeland friendRecord{.roleId = RoleId(77), .actions = std::vector<M_Homeland::Action>{{5}, {1}}};
    // The visit starts with a record that offers 5 and 1. The newer friend list gives the same
    // role 1 alone, and the answer must follow that list, not the record the visit began with.
    homeland().enterVisit(friendRecord, {});
    EXPECT_TRUE(homeland().getIsHaveActionType(5));
    homeland().updateXjFriendLs(
        {.list = std::vector<FriendHomeland>{{.roleId = RoleId(77), .actions = std::vector<M_Homeland::Action>{{1}}}}});
    EXPECT_FALSE(homeland().getIsHaveActionType(5));
    EXPECT_TRUE(homeland().getIsHaveActionType(1));

    // The result tells whether a visit was ended by this call, so a second way home can see that
    // nothing is left to do.
    EXPECT_TRUE(homeland().leaveVisit(VisitEnd::bottomBar));
    EXPECT_FALSE(homeland().getIsHaveActionType(1)) << "at home no friend offers anything";
    EXPECT_FALSE(homeland().leaveVisit(VisitEnd::bottomBar)) << "already home";
}

TEST(Homeland, TheLoadsBringTheOwnHomelandAndTheFriendsOnce) {
    Game game;
    int lists = 0;
    // Counts on the server's side and is set before entering, because the loads that follow the
    // entry already send the request.
    game.server().run(
        [&lists] { standin::afterAccepted(M_Homeland::reqFriendList, [&lists](standin::Player&) { ++lists; }); });
    game.enter("veteran");
    EXPECT_EQ(homeland().getHomeLv(), 6);
    EXPECT_EQ(homeland().getThiefs().size(), 2u);
    EXPECT_EQ(homeland().getShownRoleId(), model<RoleModel>().getRoleId());
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendData().has_value(); }));
    // Asks for the homeland a second time. Its reply would be the occasion for another friend
    // list, and the count of 1 shows that none is asked for.
    ctrl<XuanJingCtrl>().reqHomelandData();
    game.awaitReplies();
    EXPECT_EQ(lists, 1) << "the friend list is asked for once a run";
}

TEST(Homeland, AVisitShowsTheFriendsHomelandAndAnyWayHomeBringsTheOwnBack) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendData().has_value(); }));
    // A copy, not a reference: the list in the model may be replaced while the visit goes on.
    const FriendHomeland friendRecord = homeland().getXjFriendData()->list->front();
    ctrl<XuanJingCtrl>().reqFriendHomeland(friendRecord);
    // The tag turns on when the friend's record has arrived, so the shown role and level are read
    // only after this wait.
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendTag(); }));
    EXPECT_EQ(homeland().getShownRoleId(), friendRecord.roleId);
    EXPECT_NE(homeland().getHomeLv(), 6) << "the friend's level is shown";

    // Left by the bottom bar: the friend's record goes and the own comes back.
    ctrl<XuanJingCtrl>().goHome(VisitEnd::bottomBar);
    // The friend's record is dropped at once, before any reply. The own record is asked for again,
    // hence the wait on the next line.
    EXPECT_FALSE(homeland().getFriendData());
    ASSERT_TRUE(game.waitUntil([] { return homeland().getShownRoleId() == model<RoleModel>().getRoleId(); }));
    EXPECT_EQ(homeland().getHomeLv(), 6);
}

TEST(Homeland, AVisitToAFormerFriendEndsWithTheRefusalAndReturnsHome) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendData().has_value(); }));
    const auto& list = *homeland().getXjFriendData()->list;
    const FriendHomeland first = list.at(0);
    const FriendHomeland second = list.at(1);
    ctrl<XuanJingCtrl>().reqFriendHomeland(first);
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendTag(); }));

    // The friendship ends after both records were copied, so the client still asks for a homeland
    // that the server will now refuse. The visit to the first friend is still on at that moment.
    ctrl<FriendCtrl>().delFriend(*second.roleId);
    game.awaitReplies();
    ctrl<XuanJingCtrl>().reqFriendHomeland(second);
    game.expectToast("你们不是好友关系");
    // Waits for both conditions together: the tag goes off before the own record, level 6, need be
    // back.
    ASSERT_TRUE(game.waitUntil([] { return !homeland().getXjFriendTag() && homeland().getHomeLv() == 6; }));
}

TEST(Homeland, AThiefFightStartsOnceAndAThiefAlreadyKilledLeaves) {
    Game game;
    game.enter("veteran");
    // The delayed reply keeps the first request open while the second is sent, so the second call
    // meets a fight that is still being asked for.
    game.server().delay(M_Homeland::killThief, 2);
    ctrl<XuanJingCtrl>().killThief(1);
    ctrl<XuanJingCtrl>().killThief(1);
    EXPECT_TRUE(battleGuard().getIsInBatter());
    game.waitFor("sys_battle");
    // The win window comes only after the fight has played out, so it gets a limit of its own.
    game.waitFor("pop_fuben_win", 120);
    tapAway(game, "pop_fuben_win");
    game.waitForGone("sys_battle");
    EXPECT_FALSE(battleGuard().getIsInBatter());
    EXPECT_EQ(homeland().getThiefs().size(), 1u) << "the beaten thief is gone";

    // Clears the delay set above before the refusal is set, so that the second fight is answered
    // by the refusal alone.
    game.server().forgetMishaps();
    game.server().refuse(M_Homeland::killThief, HomelandError::friendKilledThief);
    ctrl<XuanJingCtrl>().killThief(2);
    game.expectToast("你的好友已剿灭该盗贼");
    EXPECT_FALSE(battleGuard().getIsInBatter());
    // The request failed, yet thief 2 leaves the list, because this error says that it no longer
    // exists. The battle guard must be released on the same path, or no later fight could start.
    EXPECT_TRUE(std::ranges::none_of(homeland().getThiefs(), [](const auto& one) { return one.thiefId == 2; }));
}

// A relic leaves in two ways: with its goods when the pick succeeds, and without them when the
// server answers that it does not exist. Two relics are held at first, 3 and 4. After 3 is picked
// one is left, a second pick of 3 gives the toast, and the refusal for 4 empties the list.
TEST(Homeland, APickedRelicGivesItsGoodsAndAVanishedOneLeaves) {
    Game game;
    game.enter("veteran");
    ctrl<XuanJingCtrl>().pickupRelic(3);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(homeland().getRelics().size(), 1u);
    ctrl<XuanJingCtrl>().pickupRelic(3);
    game.expectToast("遗迹已不存在");
    game.server().refuse(M_Homeland::pickupRelic, HomelandError::relicNotExist);
    ctrl<XuanJingCtrl>().pickupRelic(4);
    game.awaitReplies();
    EXPECT_TRUE(homeland().getRelics().empty());
}

// Takes the first disciple in the bag that has disciple data. With none it returns an empty id,
// which tests false, so a caller can assert on it before sending requests.
ItemId someDisciple() {
    const Items disciples = model<BagModel>().getBagDataByFilter(
        BagType::DISCIPLE, [](const Item& item, const GoodsRow&) { return item.discipleData.has(); });
    return disciples.empty() ? ItemId() : *disciples.front()->itemId;
}

// The second argument of a training request is the slot. Ending a training right away earns
// nothing but still frees the slot, which is why the same disciple can enter slot 2 afterwards.
TEST(Homeland, AFairySlotTrainsOneDiscipleAtATimeAndEndsWithItsTip) {
    Game game;
    game.enter("veteran");
    const ItemId disciple = someDisciple();
    ASSERT_TRUE(disciple);
    std::vector<FairyNews::Kind> news;
    Owner owner;
    homeland().EVENT_FAIRY_UPDATA.subscribe(owner.guard([&news](FairyNews told) { news.push_back(told.kind); }));

    ctrl<XuanJingCtrl>().reqFairyTrain(disciple, 1);
    game.awaitReplies();
    // The slots are read from the homeland's record, so the record is asked for again before they
    // are checked.
    ctrl<XuanJingCtrl>().reqHomelandData();
    game.awaitReplies();
    EXPECT_TRUE(homeland().isFairyDisciple(disciple));
    EXPECT_EQ(homeland().gettrainList()->front().discItemId, disciple);

    // Slot 2 is empty, but the disciple already trains in slot 1, and that is what refuses the
    // request. Slot 3 has no training to end.
    ctrl<XuanJingCtrl>().reqFairyTrain(disciple, 2);
    game.expectToast("弟子正在修炼");
    ctrl<XuanJingCtrl>().reqFairyTrainOver(3);
    game.expectToast("不在闭关状态");

    ctrl<XuanJingCtrl>().reqFairyTrainOver(1);
    game.expectToast("上仙，最少需要练功30秒才可以获得经验");
    // The spy has to be in place before the request that opens the window, or the opening would go
    // unseen.
    const auto& success = spyOn(pop_fairy_success);
    ctrl<XuanJingCtrl>().reqFairyTrain(disciple, 2);
    game.awaitReplies();
    // The experience to show travels with the request, and the window gets the same 90 when the
    // reply arrives.
    ctrl<XuanJingCtrl>().reqFairyTrainOver(2, FairySuccessArgs{.exp = 90});
    game.awaitReplies();
    ASSERT_EQ(success.opened.size(), 1u) << "a training long enough shows what it earned";
    EXPECT_EQ(success.opened.front().exp, 90);
    ctrl<XuanJingCtrl>().reqHomelandData();
    game.awaitReplies();
    EXPECT_FALSE(homeland().isFairyDisciple(disciple)) << "the slot is free again";
    // Four news for two trainings: the refused requests in between add none.
    EXPECT_THAT(news, testing::ElementsAre(FairyNews::trained, FairyNews::over, FairyNews::trained, FairyNews::over));
}

TEST(Homeland, AFriendsSlotIsGuidedOnceAtTheFriendsLevel) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendData().has_value(); }));
    const FriendHomeland friendRecord = homeland().getXjFriendData()->list->front();
    ctrl<XuanJingCtrl>().reqFriendHomeland(friendRecord, HomelandKind::direct);
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendTag(); }));
    // Taken before the guidance, since the reply lowers the count. The row is chosen while the
    // visit is on, because at home the same call would read another level.
    const std::int64_t left = *homeland().getFairyLeftTimes();
    const TrainExpRow* row = homeland().getDirectDataByLv();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->level, *friendRecord.roleInfo->level) << "a visit reads the friend's level";

    ctrl<XuanJingCtrl>().reqFairyDirect(*friendRecord.roleId, 1);
    game.awaitReplies();
    // A copy of the slot as the reply left it: closed to a second guidance and credited with the
    // row's beDirectExp, while the visitor pays with one of the daily times.
    const M_Homeland::TrainSlot slot = homeland().gettrainList()->front();
    EXPECT_FALSE(slot.canDirect.orElse(true));
    EXPECT_EQ(*slot.directExp, row->beDirectExp);
    EXPECT_EQ(*homeland().getFairyLeftTimes(), left - 1);
    EXPECT_FALSE(homeland().getFairyGoods().empty()) << "the guidance's friendship";

    ctrl<XuanJingCtrl>().reqFairyDirect(*friendRecord.roleId, 1);
    game.expectToast("不能指点");
    EXPECT_EQ(*homeland().gettrainList()->front().directExp, row->beDirectExp) << "a refusal changes nothing";
    // The refusal for slot 2 has the same words as the one for a slot already guided, so the toast
    // alone does not tell the two apart.
    ctrl<XuanJingCtrl>().reqFairyDirect(*friendRecord.roleId, 2);
    game.expectToast("不能指点");

    int told = 0;
    Owner owner;
    homeland().EVENT_FAIRY_FRIEND.subscribe(owner.guard([&told] { ++told; }));
    ctrl<XuanJingCtrl>().helpDirectFriendList();
    game.awaitReplies();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(homeland().getDirectFriendList().empty());
    ctrl<XuanJingCtrl>().reqDirectRecord();
    game.awaitReplies();
    ASSERT_TRUE(homeland().getDirectRecord());
    // Nothing of the player's own trains for a guidance to find.
    ctrl<XuanJingCtrl>().reqFairyInviteDirect(*friendRecord.roleId);
    game.expectToast("不能指点");
}

M_Nelumbo::Breed lotusFound() {
    return {.seedId = GoodsId(131001), .level = 1, .exp = 800, .breedTime = 0};
}

// A feeding is all or nothing: one lotus that is not ready refuses the whole request and leaves
// the list as it was.
TEST(Homeland, RipeLotusesFeedADiscipleOnceAndAFoundOneWaitsOnlyWhereLotusesGrow) {
    Game game;
    standin::Player& player = game.enter("veteran");
    int told = 0;
    Owner owner;
    homeland().EVENT_YUNYU_UPDATA.subscribe(owner.guard([&told] { ++told; }));
    ctrl<XuanJingCtrl>().getNelumboData();
    game.awaitReplies();
    ASSERT_TRUE(homeland().getNelumboList());
    EXPECT_EQ(homeland().getNelumboList()->nelumboList->size(), 3u);
    EXPECT_EQ(told, 1);

    const ItemId disciple = someDisciple();
    // Lotus 3 is the one still growing, as 1 and 2 are fed together further down.
    ctrl<XuanJingCtrl>().useLotusFlower(disciple, {1, 3}, 6200);
    game.expectToast("正在培育中");
    EXPECT_EQ(homeland().getNelumboList()->nelumboList->size(), 3u) << "a lotus still growing feeds nothing";
    ctrl<XuanJingCtrl>().useLotusFlower(disciple, {}, 0);
    game.expectToast("不能使用莲花");

    const auto& reward = spyOn(pop_yunyu_reward);
    // The last argument is the experience that the reward window shows once the reply is in; the
    // fed lotuses leave the list and one of three remains.
    ctrl<XuanJingCtrl>().useLotusFlower(disciple, {1, 2}, 3600);
    game.awaitReplies();
    ASSERT_EQ(reward.opened.size(), 1u);
    EXPECT_EQ(reward.opened.front().discItemId, disciple);
    EXPECT_EQ(reward.opened.front().addExp, 3600);
    EXPECT_EQ(homeland().getNelumboList()->nelumboList->size(), 1u) << "the lotuses fed are gone";
    // Lotus 1 was fed above, so its number now names nothing and the request is refused like an
    // empty choice.
    ctrl<XuanJingCtrl>().useLotusFlower(disciple, {1}, 1200);
    game.expectToast("不能使用莲花");

    game.serve([&player] { player.push(M_Nelumbo::onBreed, lotusFound()); });
    game.awaitReplies();
    ASSERT_TRUE(homeland().getSaveFairyData());
    EXPECT_EQ(homeland().getSaveFairyData()->exp, 800);
    // A found lotus is held until it is cleared with an empty value.
    homeland().setSaveFairyData(std::nullopt);
    EXPECT_FALSE(homeland().getSaveFairyData());
}

TEST(Homeland, ALotusFoundBeforeLotusesCanGrowIsDropped) {
    Game game;
    standin::Player& player = game.enter("novice");
    // The same push as for the veteran; only the role differs, and the model must keep nothing of
    // it.
    game.serve([&player] { player.push(M_Nelumbo::onBreed, lotusFound()); });
    game.awaitReplies();
    EXPECT_FALSE(homeland().getSaveFairyData());
}

// Returns null when the bag holds no such disciple. The pointer is borrowed from the bag model, so
// a caller should copy what it needs before a request changes the bag.
const Item* heldDisciple(GoodsId goodsId) {
    const Items found = model<BagModel>().getBagDataByFilter(
        BagType::DISCIPLE, [goodsId](const Item& item, const GoodsRow&) { return item.goodsId == goodsId; });
    return found.empty() ? nullptr : found.front();
}

constexpr GoodsId kRebirthPill{101060};
constexpr GoodsId kJadeDew{101061};
constexpr GoodsId kFateStone{101062};

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

TEST(Homeland, ATransmigrationIsPaidRunsItsTimeOrIsHurriedForItsDewAndEndsInTheTarget) {
    // Two requests are turned away first: a target outside the disciple's group, and an end
    // without a start. Neither may change a balance, as the prices below are measured from the
    // balances read after them.
    Game game;
    game.enter("veteran");
    const Item* source = heldDisciple(GoodsId(350014));
    ASSERT_NE(source, nullptr);
    const ItemId disciple = *source->itemId;
    const GoodsId target{350001};
    // Into a disciple of another group.
    ctrl<XuanJingCtrl>().changeStart(disciple, GoodsId(360001));
    game.expectToast("该弟子不能转世");
    ctrl<XuanJingCtrl>().changeFinish(target);
    game.expectToast("不在转世中");

    // Priced before the start from the levels the disciple has now. A level that the record lacks
    // counts as 0, and the meridian level is passed as 0 outright.
    const std::optional<TransmigrationCost> cost =
        XuanJingModel::getChangeCost(GoodsId(350014), static_cast<int>(source->discipleData->breakLv.orElse(0)),
                                     static_cast<int>(source->discipleData->recastLv.orElse(0)), 0);
    ASSERT_TRUE(cost);
    const Amount xiuwei = model<RoleModel>().getResNum(ResType::XIUWEI);
    const Amount pills = held(kRebirthPill);
    ctrl<XuanJingCtrl>().changeStart(disciple, target);
    game.awaitReplies();
    ASSERT_TRUE(homeland().isInTransmigration(disciple));
    // The first part of the price is paid in XIUWEI and the second in pills; both balances were
    // read just before the start.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::XIUWEI), xiuwei - cost->first);
    EXPECT_EQ(held(kRebirthPill), pills - cost->second);
    EXPECT_EQ(homeland().getNowChangeData()->transCount, 1) << "the first transmigration";
    ctrl<XuanJingCtrl>().changeStart(disciple, target);
    game.expectToast("正在转世中");
    // Not before its time.
    ctrl<XuanJingCtrl>().changeFinish(target);
    game.expectToast("正在转世中");

    const Amount dew = held(kJadeDew);
    const auto& success = spyOn(pop_god_success);
    ctrl<XuanJingCtrl>().changeSpeedUp();
    game.awaitReplies();
    // Hurrying does not end the transmigration. It moves the end time to now or earlier, and the
    // finish that was refused above goes through after that.
    EXPECT_LE(*homeland().getNowChangeData()->endTime, model<RoleModel>().getServerTime()) << "told by the push";
    // The price of hurrying goes by the number of the transmigration, 1 here, matching transCount.
    EXPECT_EQ(held(kJadeDew), dew - transmigrationHurryCost(1)->amount);
    ctrl<XuanJingCtrl>().changeFinish(target);
    game.awaitReplies();
    ASSERT_EQ(success.opened.size(), 1u);
    EXPECT_EQ(success.opened.front().goodsId, target);
    EXPECT_FALSE(homeland().isInTransmigration(disciple));
    // The disciple keeps its item id and changes its goods id, so whatever refers to the item
    // stays valid.
    EXPECT_EQ(*model<BagModel>().getGoodsInfoByItemId(disciple)->goodsId, target);
}

TEST(Homeland, ADivineFateStepIsPaidByItsLevelsRowAndTheLastRowIsTheTop) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const ItemId disciple = someDisciple();
    const auto& fate = spyOn(pop_nine_success);
    const Amount stones = held(kFateStone);
    const Amount silver = model<RoleModel>().getResNum(ResType::SILBER);
    // The number sent is the level the disciple has, not the one it wants: 0 is paid by the row
    // keyed 1 and leads to level 1.
    ctrl<XuanJingCtrl>().upFateLevel(disciple, 0);
    game.awaitReplies();
    ASSERT_EQ(fate.opened.size(), 1u);
    EXPECT_EQ(fate.opened.front().itemId, disciple);
    EXPECT_EQ(model<BagModel>().getGoodsInfoByItemId(disciple)->discipleData->fateLevel, 1);
    const HxlFateRow& first = config<HxlFateRow>().at(1);
    EXPECT_EQ(held(kFateStone), stones - first.itemCost.front().amount);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver - first.resourceCost->amount);

    // One step short of the top, the last step goes; past it none does.
    const int top = config<HxlFateRow>().at(static_cast<int>(config<HxlFateRow>().size())).fateLV;
    // Changes the server's copy directly to top - 1 so that the next request fits it. The top was
    // read by using the table's size as a key, which holds while the rows are keyed from 1 without
    // gaps.
    game.serve([&player, disciple, top] {
        Item& item = standin::itemOf(player, disciple);
        item.discipleData.edit().fateLevel = top - 1;
    });
    ctrl<XuanJingCtrl>().upFateLevel(disciple, top - 1);
    game.awaitReplies();
    EXPECT_EQ(model<BagModel>().getGoodsInfoByItemId(disciple)->discipleData->fateLevel, top);
    ctrl<XuanJingCtrl>().upFateLevel(disciple, top);
    game.expectToast(errmsg(DiscipleError::levelMax));
    // Two steps succeeded, the first and the last; the refused one opens no window.
    EXPECT_EQ(fate.opened.size(), 2u);
}

TEST(Homeland, TheTransmigrationPriceSumsTheRowsOfTheDisciplesLevelsInItsGroupsColumn) {
    Services services;
    struct Case {
        int goodsId, breakLv, recastLv, meridianLv;
        Amount first, second;
    };
    // With all levels at 0 the price is the base, 5000 and 10. Levels 2, 1 and 3 raise it to 11400
    // and 21. Goods 350025 with 9 for each level is back at 5000 and 10, so a level that no row
    // has adds nothing instead of failing.
    for (const Case& c : {Case{350014, 0, 0, 0, 5000, 10}, Case{350014, 2, 1, 3, 11400, 21},
                          Case{360003, 1, 5, 0, 9500, 23}, Case{350025, 9, 9, 9, 5000, 10}}) {
        // Packs the case into one number: 350014 with levels 2, 1, 3 is traced as 350014213. This
        // works while each level is a single digit.
        SCOPED_TRACE(c.goodsId * 1000 + c.breakLv * 100 + c.recastLv * 10 + c.meridianLv);
        const auto cost = XuanJingModel::getChangeCost(GoodsId(c.goodsId), c.breakLv, c.recastLv, c.meridianLv);
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->first, c.first);
        EXPECT_EQ(cost->second, c.second);
        ASSERT_EQ(cost->goods.size(), 2u) << "the first row's cell names the two goods";
        EXPECT_EQ(cost->goods[1].goodsId, kRebirthPill);
    }
    EXPECT_FALSE(XuanJingModel::getChangeCost(GoodsId(340002), 0, 0, 0)) << "a disciple no group holds";

    EXPECT_TRUE(homeland().getCanChangeDisciple().empty()) << "without a pick";
    // The choices are the disciples of the picked one's group, and the picked goods 360003 is
    // itself among them.
    homeland().setGodFirstIndex(XuanJingModel::ChangePick{GoodsId(360003), ItemId(5)});
    EXPECT_THAT(homeland().getCanChangeDisciple(),
                testing::ElementsAre(GoodsId(360001), GoodsId(360003), GoodsId(360005), GoodsId(360006)));
    EXPECT_EQ(transmigrationHurryCost(99)->amount, transmigrationHurryCost(3)->amount) << "past the table, the last";
}

// An item id of 0 makes an empty slot.
M_Homeland::TrainSlot slot(int idx, std::int64_t itemId, bool canDirect = false) {
    return {.idx = idx, .discItemId = ItemId(itemId), .canDirect = canDirect};
}

TEST(Homeland, TheTrainingSlotsAtAGlance) {
    Services services;
    EXPECT_FALSE(homeland().isFairyFinish()) << "before any homeland";
    // Replaces the homeland's record with the given slots and returns the summary. The result is
    // dereferenced, which is valid because a record with training data has just been set.
    const auto summaryOf = [](std::vector<M_Homeland::TrainSlot> slots) {
        homeland().setData({.trainData = M_Homeland::TrainData{.trainList = std::move(slots), .leftTimes = 1}});
        return *homeland().isFairyFinish();
    };
    // Slot 1 is empty, slot 2 trains 7 and slot 3 trains 9 open to guidance. The first trained is
    // therefore 7, the guidance comes from slot 3 and the free place from slot 1.
    XuanJingModel::FairySummary summary = summaryOf({slot(1, 0), slot(2, 7), slot(3, 9, true)});
    EXPECT_EQ(summary.firstTrained, ItemId(7));
    EXPECT_EQ(summary.canDirect, true);
    EXPECT_EQ(summary.hasEmpty, true);
    summary = summaryOf({slot(1, 7), slot(2, 9)});
    // canDirect has three states: true, false, and absent when nothing trains. The false is
    // compared by value here, since EXPECT_FALSE on an optional asks whether it is absent, as the
    // last part of this test does.
    EXPECT_EQ(summary.canDirect, false) << "slots in training that no friend may guide";
    EXPECT_FALSE(summary.hasEmpty);
    summary = summaryOf({slot(1, 0), slot(2, 0)});
    EXPECT_FALSE(summary.firstTrained);
    EXPECT_FALSE(summary.canDirect) << "none while none trains";
    EXPECT_EQ(summary.hasEmpty, true);
}

TEST(Homeland, ThePickersListTheLineupThenTheFatesThenTheRestAndRememberADiscipleAsItWas) {
    Game game;
    game.enter("veteran");
    const std::vector<const Item*> order = XuanJingModel::getFairyDisciple();
    const LineupModel& lineup = model<LineupModel>();
    ASSERT_FALSE(order.empty());
    EXPECT_TRUE(
        std::ranges::none_of(order, [&](const Item* item) { return item->itemId == lineup.getLeaderItemId(); }));
    const Grids grids = lineup.getDiscipleList();
    // Counts how many entries the lineup has used up. The leader is skipped without moving it, and
    // the next loop goes on where it stopped.
    size_t at = 0;
    for (const LineupGrid* grid : grids) {
        if (grid->discItemId == lineup.getLeaderItemId()) continue;
        // Ends the test before an index past the list, should the picker return fewer disciples
        // than the lineup holds.
        ASSERT_LT(at, order.size());
        EXPECT_EQ(order[at++]->itemId, grid->discItemId) << "the lineup first, in its order";
    }
    // Stays true while fate disciples come and turns false at the first other one. A fate disciple
    // met after that is out of order.
    bool fates = true;
    for (size_t next = at; next < order.size(); ++next) {
        const bool fate = lineup.isYuanFenDisciple(*order[next]->itemId);
        EXPECT_FALSE(fate && !fates) << "the fate lineup before the rest";
        fates = fate;
        // Neighbours are compared by goods id only inside the same group, because the id may rise
        // again where the fates end and the rest begins.
        if (next > at && fate == lineup.isYuanFenDisciple(*order[next - 1]->itemId)) {
            EXPECT_GE(*order[next - 1]->goodsId, *order[next]->goodsId) << "by goods id from high to low";
        }
    }

    const ItemId disciple = *order.front()->itemId;
    // Stores the level and quality as they are at this moment, so that a later change can be shown
    // against them.
    homeland().saveOldYunYuInfo(disciple);
    ASSERT_TRUE(homeland().getSaveOldYunYuInfo());
    EXPECT_EQ(homeland().getSaveOldYunYuInfo()->oldLv, *order.front()->discipleData->level);
    EXPECT_EQ(homeland().getSaveOldYunYuInfo()->quality, *order.front()->discipleData->quality);
}

TEST(Homeland, AThiefShowsItsGroupsMonsterAndARelicGivesTheDropOfTheLevel) {
    Services services;
    // The homeland's level chooses the row and the thief's quality the column, so the level has to
    // be set before a monster or drop is asked for.
    homeland().setData({.basicData = M_Homeland::BasicData{.level = 1}});
    ASSERT_NE(homeland().getThiefConf(), nullptr);
    EXPECT_EQ(homeland().getThiefsShowId(), 400101) << "quality 2 when none is given";
    EXPECT_EQ(homeland().getThiefsShowId(5), 503601);
    EXPECT_EQ(homeland().getThiefModelId(5), 503601);
    EXPECT_FALSE(homeland().getThiefsShowId(9)) << "a quality that no column has";
    EXPECT_THAT(homeland().getPickReward(1), testing::Contains(GoodsAmount{GoodsId(100001), 3000}));
    EXPECT_TRUE(homeland().getPickReward(99).empty()) << "a relic that no row has";

    // The same relic at a higher homeland level: goods 100001 rises from 3000 to 6000.
    homeland().setData({.basicData = M_Homeland::BasicData{.level = 7}});
    EXPECT_THAT(homeland().getPickReward(1), testing::Contains(GoodsAmount{GoodsId(100001), 6000}));
    // Without a row for level 99 the lookups answer with null, an empty value or an empty list,
    // and a caller has to check for each of them.
    homeland().setData({.basicData = M_Homeland::BasicData{.level = 99}});
    EXPECT_FALSE(homeland().getThiefConf()) << "a level without thieves' row";
    EXPECT_FALSE(homeland().getThiefsShowId());
    EXPECT_TRUE(homeland().getPickReward(1).empty()) << "past every row's level";

    EXPECT_EQ(XuanJingModel::getGodFarmMaxLevel(), 3u);
    // Level 40 is followed by the row at 50. From 60 on nothing follows, so both halves of the
    // pair are empty.
    EXPECT_EQ(XuanJingModel::getNextGodFarmCollect(40).first, 50);
    EXPECT_FALSE(XuanJingModel::getNextGodFarmCollect(60).first) << "none after the last row";
    EXPECT_TRUE(XuanJingModel::getNextGodFarmCollect(60).second.empty());
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// Without a count the field stays unset, which differs from 0: an unset count means no limit to
// run out of, and 0 means sold out.
M_RoleShop::Entry offer(int id, std::optional<std::int64_t> leftCount, bool canBuy = true) {
    M_RoleShop::Entry entry{.id = id, .canBuy = canBuy};
    if (leftCount) entry.leftCount = *leftCount;
    return entry;
}

TEST(FriendshipShopBadges, AnOfferWithinReachAndInStockLightsTheTab) {
    Services services;
    struct Case {
        const char* what;
        std::vector<M_RoleShop::Entry> entries;
        Amount held;
        bool lit;
    };
    // Offers are looked at until one can be had. In the second case 60 held do not reach 300003
    // and 300001 has none left, so 300002 lights the tab; the third case is the same list without
    // it and stays dark.
    for (const Case& c :
         {Case{"within reach", {offer(300001, 2)}, 50, true},
          Case{"sold out, the next in stock lights", {offer(300003, 1), offer(300001, 0), offer(300002, 1)}, 60, true},
          Case{"sold out and nothing else", {offer(300003, 1), offer(300001, 0)}, 60, false},
          Case{"too dear", {offer(300003, 1)}, 10, false}, Case{"not offered", {offer(300001, 2, false)}, 50, false},
          Case{"without a daily count", {offer(300004, std::nullopt)}, 50, true}}) {
        EXPECT_EQ(friendshipExchangeBadge(c.entries, c.held), c.lit) << c.what;
    }
}

TEST(FriendshipShopBadges, ARewardTheLevelOpensLightsItsTabAndOneTooDearOnlyOnce) {
    Services services;
    struct Case {
        const char* what;
        std::vector<M_RoleShop::Entry> entries;
        Amount held;
        int level;
        bool mayMark;
        RewardBadge badge;
    };
    // A reward too dear lights the tab once if it has no count, and marks then tells the caller to
    // remember that this was shown; with mayMark false the same reward stays dark. The last case
    // holds 800 as the first does, but at level 1 instead of 3 even 400001 is not open yet.
    for (const Case& c : {
             Case{"within reach", {offer(400001, 1)}, 800, 3, true, {.lit = true}},
             Case{"sold out, the next in stock lights",
                  {offer(400001, 0), offer(400002, 1)},
                  800,
                  3,
                  true,
                  {.lit = true}},
             Case{"sold out and nothing else", {offer(400001, 0)}, 800, 3, false, {}},
             Case{"too dear without a count, before any",
                  {offer(400002, std::nullopt), offer(400001, 1)},
                  100,
                  3,
                  true,
                  {.lit = true, .marks = true}},
             Case{"once the mark was set", {offer(400002, std::nullopt)}, 100, 3, false, {}},
             Case{"too dear with a count", {offer(400002, 1)}, 100, 3, true, {}},
             Case{"the level not reached", {offer(400003, std::nullopt), offer(400001, 1)}, 800, 1, true, {}},
         }) {
        const RewardBadge badge = friendshipRewardBadge(c.entries, c.held, c.level, c.mayMark);
        EXPECT_EQ(badge.lit, c.badge.lit) << c.what;
        EXPECT_EQ(badge.marks, c.badge.marks) << c.what;
    }
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// The recipes that an atlas's clues compose: held ÷ needed rounded up, the least over the clues, so that one clue of
// three counts as one and only a clue not held at all leaves none; the storehouse's badge counts a book the same way.
TEST(StorehouseBadges, AClueCountsHeldOverNeededRoundedUpAndTheLeastClueDecides) {
    const GoodsAmount three{GoodsId(135001), 3};
    const GoodsAmount two{GoodsId(135002), 2};
    const struct {
        const char* what;
        std::vector<GoodsAmount> clues;
        std::vector<Amount> held;
        std::optional<Amount> books;
    } cases[] = {
        {"0 of 3", {three}, {0}, 0},
        {"1 of 3", {three}, {1}, 1},
        {"3 of 3", {three}, {3}, 1},
        {"4 of 3", {three}, {4}, 2},
        {"7 of 3 and 1 of 2", {three, two}, {7, 1}, 1},
        {"4 of 3 and 5 of 2", {three, two}, {4, 5}, 2},
        {"9 of 3 and none of 2", {three, two}, {9, 0}, 0},
        {"fewer than none", {three}, {-2}, 0},
        {"a clue needed 0 times", {{GoodsId(135002), 0}, three}, {0, 1}, 1},
        {"no clue", {}, {}, std::nullopt},
    };
    // For 4 of 3 and 5 of 2 the rounded counts are 2 and 3, and the lesser, 2, is the answer. A
    // clue needed 0 times is left out, which also avoids a division by zero, a negative holding
    // counts as 0, and a list without clues gives no number at all.
    for (const auto& c : cases) EXPECT_EQ(composableBooks(c.clues, c.held), c.books) << c.what;

    Services services;
    // Gives each loaded bag an empty content first, so that the updates below are the sole source
    // of what is held.
    for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    constexpr GoodsId kBook{136001};
    for (const auto& [held, books] : {std::pair<Amount, Amount>{0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 2}}) {
        // Item 1 is sent again with a new count, which replaces the old one. Were the counts added
        // up, the step to 3 would hold 4 and give two books instead of one.
        model<BagModel>().updateBagInfo(
            {.itemList = std::vector{Item{.itemId = ItemId(1), .goodsId = three.goodsId, .count = held}}});
        EXPECT_EQ(composableBooks(kBook), books) << held << " of 3 held";
    }
    EXPECT_EQ(composableBooks(three.goodsId), 0) << "a clue is no book";
}

}  // namespace
}  // namespace cloudstep
