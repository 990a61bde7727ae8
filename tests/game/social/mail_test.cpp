/*
 * Checks how mails are stored, sorted, claimed and deleted, and what the player sees on the way.
 * Some steps put data straight into the mail model; others log in a prepared player, send requests
 * through MailCtrl and wait for the replies, because the model changes only once an answer is in.
 * Both ways act on the same model, so within a test each step builds on what the earlier ones left
 * there.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/base/battle_guard.h"
#include "game/base/windows/reward_windows.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_ctrl.h"
#include "pb/errors/game.h"
#include "pb/fight.h"
#include "runtime/server_time.h"
#include "standin/features/mail.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

// Looks the shared model up at each call, so a Services or Game has to exist by then.
MailModel& mails() {
    return model<MailModel>();
}

TEST(Mail, ALetterWithoutATypeDoesNotHideTheLaterOnes) {
    Services services;
    const std::vector<Mail> letters{{.mailId = MailId("1"), .subType = LetterType::SYSTEM, .sendTime = 10},
                                    {.mailId = MailId("2"), .sendTime = 20},
                                    {.mailId = MailId("3"), .subType = LetterType::SYSTEM, .sendTime = 30}};
    mails().setMailData({.list = letters}, MailType::LETTER);
    // The untyped mail 2 lies between the two system letters and is passed over without ending the
    // search. The result is newest first: 30, then 10.
    EXPECT_THAT(mails().getMailList(LetterType::SYSTEM), testing::ElementsAre(letters[2], letters[0]));

    mails().setDeleteMail(MailId("3"), 0);
    EXPECT_THAT(mails().getMailList(LetterType::ALLTYPE), testing::ElementsAre(letters[1], letters[0]));
}

TEST(Mail, TellsItsAge) {
    Game game;
    // An age of -5 is a mail sent ahead of the local clock, which reads as just now, like anything
    // under an hour. Ages are rounded down: 200000 s is about 2.3 days and reads as 2.
    const std::pair<int, const char*> ages[]{{-5, "刚刚"},        {3599, "刚刚"},   {3600, "1小时前"},
                                             {86399, "23小时前"}, {86400, "1天前"}, {200000, "2天前"}};
    for (const auto& [age, text] : ages) EXPECT_EQ(MailModel::getMailTimeDes(serverTime().getTime() - age), text);
}

TEST(Mail, AGiftCodeArrivesAsARewardAndIsClaimed) {
    Game game;
    game.enter("veteran");
    const auto& popup = spyOn(pop_tips_goods_list);
    Owner owner;
    std::string claimed;
    mails().EVENT_GET_REWARD.subscribe(owner.guard([&](const auto& mail) { claimed = mail.value().title; }));
    // The player already has rewards, so the later check compares with this count and not with 1.
    const auto held = mails().getRewrdList().size();
    ctrl<RoleCtrl>().exchangeGift("CLOUDSTEP");
    game.awaitReplies();
    ASSERT_EQ(mails().getRewrdList().size(), held + 1);

    const auto& rewards = mails().getRewrdList();
    // Searched by title, as the list holds other rewards too. The end check that follows must stop
    // the test, since the iterator is read right after it.
    const auto gift =
        std::ranges::find(rewards, std::string("礼包码奖励"), [](const Mail& mail) { return mail.title; });
    ASSERT_NE(gift, rewards.end());
    ctrl<MailCtrl>().recvAttachment(*gift, 0);
    game.awaitReplies();
    // Compared through the title that the event delivered. The claim takes the mail out of the
    // list, so the iterator must not be used again after the replies.
    EXPECT_EQ(claimed, "礼包码奖励");
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), 20200);

    ctrl<MailCtrl>().recvAllAttach();
    game.awaitReplies();
    EXPECT_FALSE(mails().hasRewards());
    ASSERT_EQ(popup.opened.size(), 2u);
    // The second window, from claiming all, has no callback: everything fitted, so nothing follows
    // when it closes.
    EXPECT_FALSE(popup.opened[1].cb);
}

TEST(Mail, WhatDoesNotFitLeadsToTheCardBox) {
    Game game;
    game.enter("veteran");
    const auto& popup = spyOn(pop_tips_goods_list);
    // Copied and not held by reference, because the list it comes from loses this mail further
    // down.
    const Mail newest = mails().getRewrdList().front();
    const auto held = mails().getRewrdList().size();
    game.server().refuse(M_Mail::recvAttachment, GameError::bagNotEnough);
    ctrl<MailCtrl>().recvAttachment(newest, 0);
    game.expectText("pop_two_btn", "卡箱已经无法增加卡片");
    // The first prompt has to go, so that the text expected at the end can only come from a new
    // one.
    viewMgr().closePopView();

    // A claim of all that the server carried out for one mail only: its goods and its id as a
    // number. The other mails must stay, so the count drops by exactly one.
    M_Mail::Attachments part{.list = newest.attachList};
    part.idList.push_back(std::stoll(newest.mailId.value()));
    ctrl<MailCtrl>().takeAllAttach(part);
    EXPECT_EQ(mails().getRewrdList().size(), held - 1);
    // The refusal opened no goods window, so index 0 belongs to the partial claim. Its callback
    // leads on to the melting prompt.
    popup.opened.at(0).cb();
    game.expectText("pop_two_btn", "去熔炼");
}

TEST(Mail, AReplayIsAskedForOnceAndARefusalFreesTheGuard) {
    Game game;
    game.enter("veteran");
    game.server().refuse(M_Fight::reqBattleRecord, GameError::goodsNotExist);
    ctrl<MailCtrl>().reqBattleRecord("7");
    // Sent before the first answer is in, so the battle guard has to hold it back; the server
    // counts one request.
    ctrl<MailCtrl>().reqBattleRecord("7");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Fight::reqBattleRecord), 1u);
    // A refusal starts no battle, so the guard must be released here or later replays would stay
    // blocked.
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

// Ids that read as one number, or as none, still name different mails, and go back to the server as they came.
TEST(Mail, AnIdIsTheServersTextUnchanged) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const auto letterIds = [] {
        std::vector<std::string> ids;
        for (const Mail& letter : mails().getMailList(LetterType::ALLTYPE)) ids.push_back(letter.mailId.value());
        return ids;
    };
    // The first pair is equal when read as numbers, the second is no number at all, and the third
    // is 2^64 and 2^64 + 1, which no 64-bit integer can hold. Any detour through a number would
    // mix up a pair or lose it.
    const std::pair<const char*, const char*> pairs[] = {
        {"0012", "12"}, {"a7", "a8"}, {"18446744073709551616", "18446744073709551617"}};
    for (const auto& [gone, kept] : pairs) {
        SCOPED_TRACE(gone);
        game.server().run([&] {
            for (const char* id : {gone, kept}) {
                standin::sendLetter(player, {.mailId = MailId(id), .subType = LetterType::SYSTEM, .sendTime = 1});
            }
        });
        // Waits for the second letter of the pair, so that both have been sent before one is
        // deleted.
        ASSERT_TRUE(game.waitUntil([&] { return std::ranges::count(letterIds(), std::string(kept)) == 1; }));
        ctrl<MailCtrl>().deleteMail(MailId(gone), 0);
        game.awaitReplies();
        EXPECT_EQ(game.server().received(M_Mail::deleteMail).back().value(), gone);
        EXPECT_EQ(std::ranges::count(letterIds(), std::string(gone)), 0);
        EXPECT_EQ(std::ranges::count(letterIds(), std::string(kept)), 1);
    }

    // A claim of all names its mails by number.
    mails().setMailData({.list = {{.mailId = MailId("0012")}, {.mailId = MailId("12")}, {.mailId = MailId("a7")}}},
                        MailType::ATTACH);
    // The mail a7 has no number that a claim of all could name, so it is claimed on its own by its
    // text.
    mails().setOnRecvAttachment({.mailId = MailId("a7")});
    // The number 12 must remove the mail "12" and leave "0012", though both have the same numeric
    // value.
    mails().onRecvAllAttach({.list = {}, .idList = {12}});
    ASSERT_EQ(mails().getRewrdList().size(), 1u);
    EXPECT_EQ(mails().getRewrdList().front().mailId.value(), "0012");
}

TEST(Mail, OnlyANewLetterRecountsTheAttachmentDot) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Empties the rewards first, so that the dot starts unlit and a change can be seen.
    ctrl<MailCtrl>().recvAllAttach();
    game.awaitReplies();
    ASSERT_FALSE(redDots().isLit(RedDotIdCfg::ATTACH));

    game.server().run([&] { standin::sendReward(player, "补偿", "", {{ResType::SILBER, 10}}); });
    ASSERT_TRUE(game.waitUntil([] { return mails().hasRewards(); }));
    // Nothing signals a dot that stays off, so this gives a wrong recount time to show before the
    // check.
    game.wait(0.1);
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::ATTACH));

    // The letter brings no attachment itself. Its arrival starts the recount, which then finds the
    // reward sent before.
    game.server().run([&] { standin::sendLetter(player, {.subType = LetterType::BATTLE, .title = "战报"}); });
    EXPECT_TRUE(game.waitUntil([] { return redDots().isLit(RedDotIdCfg::ATTACH); }));
}

}  // namespace
}  // namespace cloudstep
