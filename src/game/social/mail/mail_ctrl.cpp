/*
 * Turns mail requests into model changes: each reply goes to MailModel, whose events tell the
 * listeners, while this controller opens the reward list, the full card box dialog or an error.
 * Pushed mail takes the same road through the model. Replaying a battle from a letter also starts
 * here, under the shared battle guard.
 */
#include "game/social/mail/mail_ctrl.h"

#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "pb/errors/game.h"
#include "pb/fight.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The list of attachments makes way for the card screen that the player goes to.
void leaveRewardsFor(std::string_view window) {
    // Tested before the event fires, so a player who may not open the card screen keeps the list
    // of attachments.
    if (!viewMgr().canShow(window)) return;
    model<MailModel>().EVENT_LEAVE_REWARDS.fire();
    viewMgr().showUI(window);
}

// Says that the card box is full, and offers the two ways to make room.
void showCardJump() {
    viewMgr().showUI(pop_two_btn, {.desc = "上仙，卡箱已经无法增加卡片啦，请整理卡箱后再试哦。",
                                   .title = "提示",
                                   .btnStr = {"去合成", "去熔炼"},
                                   .cb1 = [] { leaveRewardsFor("sys_card_composite"); },
                                   .cb2 = [] { leaveRewardsFor("sys_card_melting"); },
                                   .isMask = true,
                                   .textWidth = 400});
}

}  // namespace

void MailCtrl::init() {
    addEvent(M_Mail::onRecvMail, [this](const Mail& mail) { getModel().setUpData(mail); });
}

void MailCtrl::getMails(MailType type) {
    request(M_Mail::getMails, type,
            [this, type](const M_Mail::MailList& reply) { getModel().setMailData(reply, type); });
}

void MailCtrl::readLettersAgain() {
    // Both outcomes must call answered(), or this reading would stay marked as under way after a
    // failure.
    _lettersAgain.ask([this] {
        requestQuietly(
            M_Mail::getMails, MailType::LETTER,
            [this](const M_Mail::MailList& reply) {
                _lettersAgain.answered();
                getModel().readLettersAgain(reply);
            },
            [this](ErrorCode) { _lettersAgain.answered(); });
    });
}

void MailCtrl::deleteMail(const MailId& mailId, int index) {
    request(M_Mail::deleteMail, mailId, [this, mailId, index] { getModel().setDeleteMail(mailId, index); });
}

void MailCtrl::recvAttachment(const Mail& mail, int index) {
    // Copied before the request, because the caller's mail may be gone when the reply comes. The
    // title stays empty here; the model fills it in.
    const ClaimedMail claimed{.mailId = mail.mailId, .index = index, .attachList = mail.attachList};
    const auto onClaimed = [this, claimed](const M_Mail::Attachments& reply) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(reply.list)});
        getModel().setOnRecvAttachment(claimed);
    };
    request(M_Mail::recvAttachment, claimed.mailId, onClaimed, [](ErrorCode code) {
        if (code == GameError::bagNotEnough) return showCardJump();
        showErrorMsg(code);
    });
}

void MailCtrl::recvAllAttach() {
    request(M_Mail::recvAllAttach, [this](const M_Mail::Attachments& reply) { takeAllAttach(reply); });
}

// The model is updated first, as it alone can tell whether mails stayed behind. No gains at all
// lead straight to the card box dialog; gains with some mails left show the goods first and the
// dialog through the callback; otherwise the goods appear alone.
void MailCtrl::takeAllAttach(const M_Mail::Attachments& reply) {
    const bool someLeft = getModel().onRecvAllAttach(reply);
    if (reply.list.empty()) return showCardJump();
    Callback<> followUp;
    if (someLeft) followUp = [] { showCardJump(); };
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(reply.list), .cb = followUp});
}

void MailCtrl::reqBattleRecord(const std::string& battleId) {
    if (battleGuard().getIsInBatter()) return;
    // Set before the request, so a second press during the wait is turned away. A failed request
    // clears it again; a successful one leaves it set for the battle that starts.
    battleGuard().seInBatter(true);
    const auto onRecord = [](const M_Fight::BattleRecord& record) {
        ctrl<BattleCtrl>().startBattle(record, GAME_TYPED::NONE);
    };
    request(M_Fight::reqBattleRecord, battleId, onRecord, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

}  // namespace cloudstep
