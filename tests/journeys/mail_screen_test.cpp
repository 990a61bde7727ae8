#include <gmock/gmock.h>

#include <set>

#include "game/base/battle_guard.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/stage/camp.h"
#include "game/battle/unit/unit.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_model.h"
#include "pb/fight.h"
#include "pb/mail.h"
#include "standin/features/battle.h"
#include "standin/features/mail.h"
#include "standin/features/people.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// The members are built before SetUp runs, so the role has already entered when the mail screen is
// opened.
class Letters : public testing::Test {
protected:
    void SetUp() override {
        game.tap("sys_main/btnGengDuo");
        game.tap("sys_main/btnChuanShu");
        game.waitFor("sys_mail/pnlList");
    }
    static MailModel& mails() { return model<MailModel>(); }
    // Finds a battle's id through the client's own battle letters. Once the letter is deleted the
    // id can no longer be found this way, and the result is empty.
    static std::string battleOf(const std::string& title) {
        for (const Mail& letter : mails().getMailList(LetterType::BATTLE)) {
            if (letter.title == title) return letter.battleId;
        }
        return {};
    }

    Game game;
    // Must stay declared after game, because its initializer calls game.enter.
    standin::Player& player = game.enter("veteran");
};

// Tapping the delete button of 旧日来信 proves that the first tab shows it, and cancelling keeps it.
// Its absence from the battle tab is therefore the filter's doing and not a deletion.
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

// A multiset ignores the order of the units but still counts two of the same confId as two.
std::multiset<std::int64_t> unitsOf(const Camp& camp) {
    std::multiset<std::int64_t> confIds;
    for (const Unit* unit : camp.getUnits()) confIds.insert(unit->attr().confId);
    return confIds;
}

// Counts the members and the aid together, to match unitsOf, which takes every unit of a camp.
std::multiset<std::int64_t> fightersOf(const reportmaker::Team& team) {
    std::multiset<std::int64_t> confIds;
    for (const auto& fighters : {team.members, team.aid}) {
        for (const reportmaker::Fighter& fighter : fighters) confIds.insert(fighter.confId);
    }
    return confIds;
}

// The replay is the sparring itself: the challenger's lineup on the left against the role's own.
TEST_F(Letters, ABattleLetterReplaysItsBattle) {
    game.tap("sys_mail/imgBtn3");
    game.expectText("sys_mail/pnlList", "南宫听雪");
    // Tapped twice on purpose: the count below allows a single request.
    game.tap("sys_mail/pnlCell@切磋战报/btnReplay", 2);
    game.waitFor("sys_battle");
    game.wait(1);
    EXPECT_EQ(game.server().received(M_Fight::reqBattleRecord).size(), 1u);
    EXPECT_EQ(game.server().received(M_Fight::reqBattleRecord).front(), battleOf("切磋战报"));

    std::multiset<std::int64_t> challenger, own;
    // The expected lineups are read from the server's side and handed out through the captured
    // references, to be compared with the stage afterwards.
    game.server().run([&] {
        challenger = fightersOf(standin::teamOfAnyone(standin::anyoneByName("南宫听雪")->roleId->value()));
        own = fightersOf(standin::teamOf(player));
    });
    BattleStage& stage = ctrl<BattleCtrl>().getBattleMgr()->getStage();
    EXPECT_EQ(unitsOf(stage.getAttacker()), challenger);
    EXPECT_EQ(unitsOf(stage.getDefender()), own);
    // A camp without a leader gives an empty name, so the check fails with a message instead of
    // calling front() on an empty vector.
    const auto leaderOf = [](const Camp& camp) {
        const std::vector<Unit*> leaders = camp.selectUnit([](const Unit& unit) { return unit.attr().isLead; });
        return leaders.empty() ? std::string() : leaders.front()->attr().name;
    };
    EXPECT_EQ(leaderOf(stage.getAttacker()), "南宫听雪");
    EXPECT_EQ(leaderOf(stage.getDefender()), player.summary.nickname);
}

// A battle is kept while a letter names it: an id that none names is refused, and the player may try again.
TEST_F(Letters, TheReplayOfABattleNotKeptIsRefused) {
    // Read while the letter still exists, since battleOf finds the id through it; the last step
    // needs the id after the letter is gone.
    const std::string sparring = battleOf("切磋战报");
    game.serve([&] {
        standin::sendLetter(player, {.subType = LetterType::BATTLE, .title = "斗法战报", .battleId = "r9999"});
    });
    game.tap("sys_mail/imgBtn3");
    game.tap("sys_mail/pnlCell@斗法战报/btnReplay");
    game.expectToast("战场无效");
    // A refusal must leave the battle guard released. The second tap then reaches the server too,
    // which the count of two confirms.
    EXPECT_FALSE(battleGuard().getIsInBatter());
    game.tap("sys_mail/pnlCell@斗法战报/btnReplay");
    game.expectToast("战场无效");
    EXPECT_EQ(game.server().count(M_Fight::reqBattleRecord), 2u);
    EXPECT_FALSE(game.isShown("sys_battle"));

    game.tap("sys_mail/pnlCell@切磋战报/btnDelete");
    game.tap("pop_mail_delete_tip/btnSure");
    game.awaitReplies();
    // The letter's replay button went with the letter, so the request is made straight through the
    // controller.
    ctrl<MailCtrl>().reqBattleRecord(sparring);
    game.expectToast("战场无效");
}

// The reply of a delete redraws the tab from the letters as they are, whichever tab was pressed.
TEST_F(Letters, ADeleteAsksOnceUnlessToldNotToAndRemovesTheRightLetter) {
    // The choice not to be asked again holds even though this delete is cancelled, so the next tap
    // on btnDelete sends at once without the popup.
    game.tap("sys_mail/pnlCell@今日功课/btnDelete");
    game.tap("pop_mail_delete_tip/btnNoAsk");
    game.tap("pop_mail_delete_tip/btnCancel");
    EXPECT_TRUE(mails().getSaVeDeleteTip());
    // The delay leaves time to change tabs while the delete is still under way. The reply then
    // arrives on the battle tab, which must go on showing battle letters.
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

// The league tab is already open when the letter is pushed, and no tab is tapped afterwards, so
// the list has to redraw itself on the push.
TEST_F(Letters, APushedLetterAppearsInItsPlace) {
    game.tap("sys_mail/imgBtn4");
    game.serve([&] {
        standin::sendLetter(player, {.subType = LetterType::LEAGUE, .title = "新的盟令", .content = "集合！"});
    });
    game.expectText("sys_mail/pnlList", "新的盟令");
}

}  // namespace
}  // namespace cloudstep
