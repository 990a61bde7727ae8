#include <gmock/gmock.h>

#include "game/account/login/notice/notice_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/role/profile/name_rules.h"
#include "game/stores/role/role_model.h"
#include "pb/auth.h"
#include "pb/role.h"
#include "platform/text_entry.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;

class Profile : public testing::Test {
protected:
    void SetUp() override { game.tap("win_top/imgRoleIcon"); }
    static RoleModel& role() { return model<RoleModel>(); }

    // Must stay above player, whose initializer calls game.enter; both are ready before SetUp taps
    // the icon. GoogleTest builds a new fixture for each test, so request counts start afresh.
    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(Profile, ARenameIsCheckedBeforeItIsSent) {
    // The name with the rare character and ab have two characters each, so it is not their length
    // that refuses them, while 一二三四五六 has six against a limit of five. For 云#山! the reason names !
    // straight after 非法字符, though # comes first in the name.
    const std::pair<std::string, std::string> refusals[]{{"", "不能为空"},
                                                         {"云\U0002A6D6", "生僻字"},
                                                         {"ab", "中文汉字"},
                                                         {"一二三四五六", "2-5个汉字"},
                                                         {"卖外挂的", "敏感词汇\"外挂\"，"},
                                                         {"云#山!", "非法字符!，"}};
    // An accepted name becomes an empty text here, which holds none of the reasons and so fails
    // the check.
    for (const auto& [name, reason] : refusals) EXPECT_THAT(nameRefusal(name).value_or(""), HasSubstr(reason)) << name;

    game.tap("pop_main_msg/btnOne2");
    game.type("pop_name_change/editName", "云");
    game.tap("pop_name_change/btnDown1");
    game.expectToast("上仙，输入的名字要在2-5个汉字之间哦！");
    EXPECT_EQ(game.server().count(M_Role::changeName), 0U);
    game.type("pop_name_change/editName", "青云子");
    game.tap("pop_name_change/btnDown1");
    game.expectToast("姓名修改成功");
    game.expectText("pop_main_msg/txtName2", "青云子");

    game.serve([&] {
        standin::changeRole(player, {.changeNameCount = 2, .freeNameCount = 0});
        // Leaves 499 whatever the player had: from 1200 it would spend 701. That is one short of
        // the 500 that the next rename costs.
        standin::spend(player, {{ResType::YUANBAO, standin::countOf(player, ResType::YUANBAO) - 499}});
    });
    game.tap("pop_main_msg/btnOne2");
    game.expectText("pop_name_change/txtMsg", "本次花费500元宝");
    game.type("pop_name_change/editName", "白云子");
    game.tap("pop_name_change/btnDown1");
    game.expectText(pop_noenough_tips, "是否前往充值");
    // Still the one request for 青云子: the shortage is met before anything is sent.
    EXPECT_EQ(game.server().count(M_Role::changeName), 1U);

    // The shortage leads to the store, and the store back to a screen the player can use.
    game.tap("pop_noenough_tips/btnSure");
    game.expectText("sys_recharge", "充值");
    EXPECT_TRUE(game.canTap("win_botton/btnZhenRong"));
}

// A default name passes the client's checks, and the server refuses it as taken: the window stays for another name.
TEST_F(Profile, ARenameToADefaultNameIsRefusedAsTakenAndTheWindowStays) {
    game.tap("pop_main_msg/btnOne2");
    game.type("pop_name_change/editName", "神秘仙君");
    game.tap("pop_name_change/btnDown1");
    game.expectToast("昵称已经存在");
    EXPECT_TRUE(game.isShown("pop_name_change"));
    EXPECT_EQ(role().getName(), "云中客");
}

TEST_F(Profile, RandomNamesAreFetchedAgainWhenTheyRunOut) {
    EXPECT_FALSE(game.isShown("pop_main_msg/btnCreatName")) << "the veteran has a name";
    game.serve([&] { standin::changeRole(player, {.nickname = "", .changeNameCount = 0}); });
    game.tap("pop_main_msg/btnCreatName");
    for (int draw = 0; draw < 10; ++draw) game.tap("pop_establish_name/btnRandom");
    // Ten draws make two requests, so a reply brings several names and the next is asked for when
    // they are used up.
    EXPECT_EQ(game.server().count(M_Auth::getRandomName), 2U);
    // The name is random, so it is read from the field before btnSure and compared afterwards.
    const std::string name = game.textOf("pop_establish_name/editName");
    game.tap("pop_establish_name/btnSure");
    game.expectToast("姓名创建成功");
    EXPECT_EQ(role().getName(), name);
    game.expectText("pop_main_msg/txtName2", name);
    EXPECT_FALSE(game.isShown("pop_main_msg/btnCreatName"));
}

TEST_F(Profile, AGiftCodeIsRedeemedAndClaimedInTheRewardCentre) {
    game.tap("pop_main_msg/btnDown9");
    game.type("pop_gift_convert/editCode", "C");
    game.tap("pop_gift_convert/btnConvert");
    game.expectToast("请输入正确的礼品码");
    service<TextEntry>().setClipboardText("CLOUDSTEP");
    game.tap("pop_gift_convert/btnPaste");
    game.tap("pop_gift_convert/btnConvert");
    game.expectToast("兑换成功，奖品已发送至领奖中心");
    game.tap("pop_main_msg/btn2");

    // Taken after the code is redeemed, so the 200 is what the claim in the reward centre adds.
    const Amount before = role().getResNum(ResType::YUANBAO);
    // Closes the list of goods that a claim brings up, before the next tap on pop_reward.
    const auto dismissRewards = [&] {
        viewMgr().closeUI("pop_tips_goods_list1");
        game.wait(0.3);
    };
    game.tap("sys_main/btnLingJiang");
    game.tap("pop_reward/pnlCell@礼包码奖励/btnGet");
    EXPECT_EQ(role().getResNum(ResType::YUANBAO), before + 200);
    dismissRewards();
    EXPECT_FALSE(game.shows("pop_reward", "礼包码奖励"));
    // Claims the remaining rewards one by one. The loop ends when the window closes with the last
    // of them; the bound of 5 keeps a window that stays from looping forever, and the check below
    // then fails.
    for (int mail = 0; mail < 5 && game.isShown("pop_reward"); ++mail) {
        game.tap("pop_reward/btnGet");
        dismissRewards();
    }
    EXPECT_FALSE(game.isShown("pop_reward"));
    EXPECT_FALSE(game.isShown("sys_main/btnLingJiang"));
}

TEST_F(Profile, AChosenHeadOutlivesALookAtTheFrames) {
    game.tap("pop_main_msg/btnOne1");
    game.tap("pop_tx_change/head5");
    game.tap("pop_tx_change/btnTab2");
    game.tap("pop_tx_change/btnTab1");
    game.tap("pop_tx_change/btnSure");
    game.awaitReplies();
    EXPECT_EQ(role().getDetailInfo().icon, 5);
}

TEST_F(Profile, HeadFrameSexAndSettingsChange) {
    game.tap("pop_main_msg/btnOne1");
    game.tap("pop_tx_change/btnSure");
    game.expectToast("请先选择头像");
    game.tap("pop_tx_change/head3");
    game.tap("pop_tx_change/btnSure");
    EXPECT_EQ(role().getDetailInfo().icon, 3);
    game.tap("pop_main_msg/btnOne1");
    game.tap("pop_tx_change/btnTab2");
    EXPECT_FALSE(game.isShown("pop_tx_change/pnlFrameRow@紫霄边框/btnUse"));
    game.tap("pop_tx_change/pnlFrameRow@青玉边框/btnUse");
    game.expectToast("头像边框更换成功");

    game.tap("pop_main_msg/btnDown3");
    game.tap("pop_change_sex/btnChange");
    game.tap("pop_two_btn/@确  定");
    game.expectToast("转换性别成功");
    EXPECT_EQ(role().getSex(), RoleModel::female);

    game.tap("pop_main_msg/btnDown6");
    game.tap("pop_system_set/pnlItem1/btnOff");
    game.tap("pop_system_set/pnlItem3/btnOff");
    game.awaitReplies();
    EXPECT_FALSE(audio().isMusicOpen());
    // The fallbacks given to asInt are the opposite of the values expected, so a variable that was
    // never written fails the check.
    EXPECT_EQ(variables().getSysVar("closeVoice").asInt(0), 1);
    EXPECT_EQ(variables().getUserVar(101).asInt(1), 0);
    game.tap("pop_system_set/btnSure");

    game.tap("pop_main_msg/btnDown4");
    // 85 letters leave 100 - 85 = 15; 101 are one too many, and the count stops at 0 instead of
    // falling to -1.
    game.type("pop_question_feedback/editText", std::string(85, 'a'));
    game.expectText("pop_question_feedback/txtCount", "剩余字数：15/100");
    game.type("pop_question_feedback/editText", std::string(101, 'a'));
    game.expectText("pop_question_feedback/txtCount", "剩余字数：0/100");
    game.tap("pop_question_feedback/btnSend");
    game.expectToast("反馈成功");
}

// 发送 lies over 转换性别 of the window beneath, which the taps after the first must not reach.
TEST_F(Profile, ADoubleOrTripleTapOnSendSendsOnceAndEndsWithTheFeedback) {
    for (const int taps : {2, 3}) {
        game.tap("pop_main_msg/btnDown4");
        game.type("pop_question_feedback/editText", "找不到师父");
        game.tap("pop_question_feedback/btnSend", taps);
        game.expectToast("反馈成功");
        game.waitForGone("pop_question_feedback");
        EXPECT_FALSE(game.isShown("pop_change_sex")) << taps;
        EXPECT_TRUE(game.isShown("pop_main_msg"));
        // The count runs on across the rounds: 1 after the double tap (2 - 1), 2 after the triple
        // tap (3 - 1).
        EXPECT_EQ(game.server().count(M_Role::problemFeedback), static_cast<size_t>(taps - 1));
    }
}

TEST_F(Profile, AMaintenanceNoticeAndItsBadgeEndWithTheCountdown) {
    game.tap("pop_main_msg/btn2");
    const NoticeRecord notice{.type = NoticeType::MAINTAIN, .endTime = serverTime().getTime() + 5};
    viewMgr().showPermanentView(pop_system_maintain, {notice});
    // A drag that starts on the badge must not count as a tap on it.
    game.drag("pop_system_maintain/btnMaintain", {200, 0});
    EXPECT_FALSE(game.isShown("pop_notice_main_maintain"));
    game.tap("pop_system_maintain/btnMaintain");
    // The notice ends five seconds after it is made; this waits for its last second, so the 3 s
    // below are enough to see it go.
    game.expectText("pop_notice_main_maintain/txtTime", "00:00:01");
    game.waitForGone("pop_notice_main_maintain", 3);
    EXPECT_FALSE(game.isShown("pop_system_maintain/btnMaintain"));
}

}  // namespace
}  // namespace cloudstep
