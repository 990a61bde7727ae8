#include <gmock/gmock.h>

#include "game/base/battle_guard.h"
#include "game/social/mail/mail_model.h"
#include "pb/fight.h"
#include "pb/mail.h"
#include "standin/features/mail.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

class Letters : public testing::Test {
protected:
    void SetUp() override {
        game.tap("sys_main/btnGengDuo");
        game.tap("sys_main/btnChuanShu");
        game.waitFor("sys_mail/pnlList");
    }
    static MailModel& mails() { return model<MailModel>(); }

    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(Letters, TabsShowTheirKindAndTheAllTabShowsEvenALetterOfNoKind) {
    game.drag("sys_mail/pnlList", {0, 600});
    game.tap("sys_mail/pnlCell@旧日来信/btnDelete");
    game.tap("pop_mail_delete_tip/btnCancel");
    game.tap("sys_mail/imgBtn3");
    game.expectText("sys_mail/pnlList", "切磋战报");
    EXPECT_FALSE(game.isShown("sys_mail/pnlList@旧日来信"));
    game.tap("sys_mail/imgBtn4");
    game.expectText("sys_mail/pnlList", "道盟公告");
}

TEST_F(Letters, ABattleLetterReplaysItsBattle) {
    game.tap("sys_mail/imgBtn3");
    game.tap("sys_mail/pnlCell@切磋战报/btnReplay", 2);
    game.waitFor("sys_battle");
    EXPECT_EQ(game.server().received(M_Fight::reqBattleRecord).size(), 1u);
    EXPECT_EQ(game.server().received(M_Fight::reqBattleRecord).front(), "r1001");
}

// The reply of a delete redraws the tab from the letters as they are, whichever tab was pressed.
TEST_F(Letters, ADeleteAsksOnceUnlessToldNotToAndRemovesTheRightLetter) {
    game.tap("sys_mail/pnlCell@今日功课/btnDelete");
    game.tap("pop_mail_delete_tip/btnNoAsk");
    game.tap("pop_mail_delete_tip/btnCancel");
    EXPECT_TRUE(mails().getSaVeDeleteTip());
    game.server().delay(M_Mail::deleteMail, 1);
    game.tap("sys_mail/pnlCell@今日功课/btnDelete");
    game.tap("sys_mail/imgBtn3");
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_mail_delete_tip"));
    game.expectText("sys_mail/pnlList", "切磋战报");
    game.tap("sys_mail/imgBtn1");
    game.expectText("sys_mail/pnlList", "欢迎上仙");
    EXPECT_FALSE(game.isShown("sys_mail/pnlList@今日功课"));
    EXPECT_EQ(mails().getMailList(LetterType::ALLTYPE).size(), 4u);
}

TEST_F(Letters, APushedLetterAppearsInItsPlace) {
    game.tap("sys_mail/imgBtn4");
    game.serve([&] {
        standin::sendLetter(player, {.subType = LetterType::LEAGUE, .title = "新的盟令", .content = "集合！"});
    });
    game.expectText("sys_mail/pnlList", "新的盟令");
}

}  // namespace
}  // namespace cloudstep
