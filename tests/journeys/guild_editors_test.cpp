#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "platform/input.h"

#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"
#include "pb/guild.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Founding makes the veteran the chief, which the editors need, and the wait ends with the
// management screen ready for a tap.
void foundAndManage(Game& game) {
    foundAlliance(game, "云中阁");
    game.tap("sys_guild_info/pnl_info");
    game.waitFor("sys_guild_manage/btnRename");
}

TEST(GuildEditorsJourney, TheChiefRenamesChangesTheIconAndWritesTheNotice) {
    Game game;
    game.enter("veteran");
    foundAndManage(game);
    game.tap("sys_guild_manage/btnRename");
    EXPECT_FALSE(game.isShown("pop_guild_change/txtPrice")) << "the first rename is free";
    // Six characters, one above the limit of five. The popup closes on the refusal, so it is
    // opened afresh for the valid name of three.
    game.type("pop_guild_change/inputName", "一二三四五六");
    game.tap("pop_guild_change/btnRename");
    game.expectToast("输入的道盟名称要在2-5个汉字之间");
    EXPECT_FALSE(game.isShown("pop_guild_change")) << "the rename leaves even so";
    game.tap("sys_guild_manage/btnRename");
    game.type("pop_guild_change/inputName", "新云阁");
    game.tap("pop_guild_change/btnRename");
    game.expectToast("道盟更名成功");
    game.expectText("sys_guild_manage/txtName", "新云阁");
    game.awaitReplies();
    // Fetches the alliance again after the rename, so that the editor opened next knows the free
    // one is spent.
    ctrl<GuildCtrl>().reqGuildDetail(model<GuildModel>().getGuildDetails().guildId);
    game.awaitReplies();
    game.tap("sys_guild_manage/btnRename");
    // No free rename is left.
    game.expectText("pop_guild_change/txtPrice", "300");
    game.tap("pop_guild_change/btnClose");

    game.tap("sys_guild_manage/btnIcon");
    // Sent with the present icon still chosen: it is refused and the popup stays, so another icon
    // can be picked in it.
    game.tap("pop_guild_change/btnChange");
    game.expectToast("头像无更改");
    EXPECT_TRUE(game.isShown("pop_guild_change"));
    game.tap("pop_guild_change/btnIcon2");
    game.tap("pop_guild_change/btnChange");
    game.awaitReplies();
    EXPECT_EQ(game.server().received(M_Guild::changeGuildIcon).back(), 2);
    EXPECT_EQ(model<GuildModel>().getGuildDetails().icon, 2);

    game.tap("sys_guild_manage/btnNotice");
    game.expectText("pop_guild_change_info/txtTitle", "道盟公告");
    game.type("pop_guild_change_info/inputText", "集");
    game.tap("pop_guild_change_info/btnSend");
    game.expectToast("道盟公告");
    EXPECT_TRUE(game.isShown("pop_guild_change_info")) << "a failed text keeps the editor";
    game.type("pop_guild_change_info/inputText", "今晚八点集合");
    game.tap("pop_guild_change_info/btnSend");
    game.expectText("sys_guild_manage/txtNotice", "今晚八点集合");
}

// A phone's digits keyboard lets "+", "-", "*" and "#" into the recruit link's fields: returning from one that holds
// such a text leaves 1 in it, as from an empty one, and the link reads it as no requirement.
TEST(GuildEditorsJourney, TheRecruitLinksFieldsTakeWhatIsNoNumberForAnEmptyOne) {
    Game game;
    game.enter("veteran");
    foundAndManage(game);
    game.tap("sys_guild_manage/btnInvite");
    // Each row is a field, the text typed and the text kept. What is not wholly digits becomes 1,
    // so 5* is not read as 5. Numbers are capped: the twenty digits go to 999999999 and level 100
    // to 99, while 42 stays.
    const std::tuple<std::string_view, std::string_view, std::string_view> returns[] = {
        {"inputFight", "*", "1"},
        {"inputFight", "#5", "1"},
        {"inputFight", "+", "1"},
        {"inputFight", "", "1"},
        {"inputFight", "12345678901234567890", "999999999"},
        {"inputLevel", "5*", "1"},
        {"inputLevel", "100", "99"},
        {"inputLevel", "42", "42"},
    };
    for (const auto& [field, typed, kept] : returns) {
        const std::string path = fmt::format("pop_guild_invite/{}", field);
        game.type(path, typed);
        game.tap(path);
        // The correction comes on returning from the field: the tap gives it the focus and Enter
        // ends the entry.
        stage().sendKey({.key = Key::Enter});
        game.step();
        game.expectText(path, kept);
    }
    // No Enter follows this time, so 1 is not put in its place; fightPoint 0 shows that the link
    // reads the raw text as no requirement.
    game.type("pop_guild_invite/inputFight", "*#");
    game.tap("pop_guild_invite/btnFight");
    game.tap("pop_guild_invite/btnSend");
    game.expectToast("发送成功");
    const auto sent = game.server().received(M_Guild::sendInviteLink).back();
    EXPECT_EQ(sent.fightPoint, 0);
    EXPECT_THAT(*sent.content, testing::Not(testing::HasSubstr("需求战力")));
}

TEST(GuildEditorsJourney, TheJoinConditionWantsAWholeNumberAndTheMailMoreFundsThanItsPrice) {
    Game game;
    game.enter("veteran");
    foundAndManage(game);
    game.tap("sys_guild_manage/btnCondition");
    game.waitFor("pop_guild_condition");
    // The field takes digits only.
    game.type("pop_guild_condition/inputFight", "12x");
    game.tap("pop_guild_condition/btnSend");
    game.awaitReplies();
    EXPECT_EQ(game.server().received(M_Guild::modProperties).back().needFightPt, 12);
    // A number beyond what the request carries would go as another: it is refused, and the popup stays.
    const size_t sent = game.server().count(M_Guild::modProperties);
    game.tap("sys_guild_manage/btnCondition");
    game.type("pop_guild_condition/inputFight", "99999999999999999999");
    game.tap("pop_guild_condition/btnSend");
    game.expectToast("战力请输入数字");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Guild::modProperties), sent);
    EXPECT_TRUE(game.isShown("pop_guild_condition"));
    // The largest signed 64-bit value has to arrive digit for digit; through a double it would be
    // rounded up to 9223372036854775808.
    game.type("pop_guild_condition/inputFight", "9223372036854775807");
    game.tap("pop_guild_condition/btnSend");
    game.awaitReplies();
    EXPECT_EQ(game.server().received(M_Guild::modProperties).back().needFightPt, 9223372036854775807);
    game.tap("sys_guild_manage/btnCondition");
    // An empty field is no mistake here, unlike the number too long to carry: it is sent as 0.
    game.type("pop_guild_condition/inputFight", "");
    game.tap("pop_guild_condition/btnTick");
    game.tap("pop_guild_condition/btnSend");
    game.awaitReplies();
    const M_Guild::Properties last = game.server().received(M_Guild::modProperties).back();
    EXPECT_EQ(last.needFightPt, 0);
    EXPECT_FALSE(last.fastJoin) << "the tick flipped the founding's fast join";

    game.tap("sys_guild_manage/btnEmail");
    game.type("pop_guild_email/inputMail", "今晚八点集合");
    game.tap("pop_guild_email/btnSend");
    game.expectToast("道盟资金数量不足");
    EXPECT_EQ(game.server().count(M_Guild::sendMessage), 0u);
    game.tap("pop_guild_email/btnClose");
    // The new alliance's funds do not cover the mail, so a donation fills them; its reward popup
    // is closed before the mail is tried again.
    ctrl<GuildDonateCtrl>().guildContri(1);
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    game.tap("sys_guild_manage/btnEmail");
    game.type("pop_guild_email/inputMail", "今晚八点集合");
    game.tap("pop_guild_email/btnSend");
    game.expectToast("发送成功");
    game.awaitReplies();
    EXPECT_EQ(model<GuildModel>().getGuildFunds(), 100);
}

}  // namespace
}  // namespace cloudstep
