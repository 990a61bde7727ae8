#include "game/social/mail/mail_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "pb/errors/game.h"
#include "pb/fight.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void MailCtrl::init() {
    addEvent(M_Mail::onRecvMail, [this](const Mail& mail) { getModel().setUpData(mail); });
}

void MailCtrl::getMails(MailType type) {
    request(M_Mail::getMails, type,
            [this, type](const M_Mail::MailList& reply) { getModel().setMailData(reply, type); });
}

void MailCtrl::deleteMail(const MailId& mailId, int index) {
    request(M_Mail::deleteMail, mailId, [this, mailId, index] { getModel().setDeleteMail(mailId, index); });
}

void MailCtrl::recvAttachment(const Mail& mail, int index) {
    const ClaimedMail claimed{.mailId = mail.mailId, .index = index, .attachList = mail.attachList};
    const auto onClaimed = [this, claimed](const M_Mail::Attachments& reply) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(reply.list)});
        getModel().setOnRecvAttachment(claimed);
    };
    request(M_Mail::recvAttachment, claimed.mailId, onClaimed, [](ErrorCode code) {
        if (code == GameError::bagNotEnough) return MailModel::showCardJump();
        showErrorMsg(code);
    });
}

void MailCtrl::recvAllAttach() {
    request(M_Mail::recvAllAttach, [this](const M_Mail::Attachments& reply) { getModel().onRecvAllAttach(reply); });
}

void MailCtrl::reqBattleRecord(const std::string& battleId) {
    if (battleGuard().getIsInBatter()) return;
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
