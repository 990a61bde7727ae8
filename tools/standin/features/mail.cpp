// A role's reward mails and letters.
#include "standin/features/mail.h"

#include <algorithm>
#include <map>

#include "pb/errors/mail.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"

namespace cloudstep::standin {
namespace {

// A role keeps its newest letters, as many as a conversation keeps, the oldest going first: what others write to it,
// as a chief may as often as his alliance's funds allow, never grows its mail or its enter-game load without end.
// Mails with goods attached are kept until taken.
constexpr size_t kLettersKept = 100;

struct MailState {
    std::map<MailId, M_Mail::Mail> mails;
    std::int64_t lastId = 0;
    // The order in which the letters came, by a number of their own.
    std::map<MailId, std::int64_t> letterOrder;
};

M_Mail::Mail takeMail(Player& player, const MailId& mailId, MailType type) {
    MailState& state = player.state<MailState>();
    const auto found = state.mails.find(mailId);
    require(found != state.mails.end() && found->second.mailType == type, MailError::invalidMail);
    M_Mail::Mail mail = state.mails.extract(found).mapped();
    state.letterOrder.erase(mailId);
    if (mail.battleId.has()) forgetBattle(player, mail.battleId);
    return mail;
}

// A letter that another player wrote is lossy for its receiver, as his letters keep it: it is pushed as a line.
void deliver(Player& player, M_Mail::Mail mail, const Player* writer = nullptr) {
    MailState& state = player.state<MailState>();
    ++state.lastId;
    if (!mail.mailId) mail.mailId = MailId(std::to_string(state.lastId));
    if (!mail.sendTime.has()) mail.sendTime = now();
    state.mails[mail.mailId] = mail;
    if (mail.mailType == MailType::LETTER) state.letterOrder[mail.mailId] = state.lastId;
    while (state.letterOrder.size() > kLettersKept) {
        const auto oldest =
            std::ranges::min_element(state.letterOrder, {}, [](const auto& each) { return each.second; });
        takeMail(player, oldest->first, MailType::LETTER);
    }
    if (writer) return player.pushAddressedLine(M_Mail::onRecvMail, mail, writer->roleId());
    player.push(M_Mail::onRecvMail, mail);
}

M_Mail::MailList mailsOf(Player& player, MailType type) {
    M_Mail::MailList reply;
    for (const auto& [id, mail] : player.state<MailState>().mails) {
        if (mail.mailType == type) reply.list.push_back(mail);
    }
    return reply;
}

M_Mail::Attachments claimAllMail(Player& player) {
    const M_Mail::MailList waiting = mailsOf(player, MailType::ATTACH);
    require(!waiting.list.empty(), MailError::invalidAttach);
    M_Mail::Attachments reply;
    GoodsAmounts goods;
    for (const M_Mail::Mail& mail : waiting.list) {
        takeMail(player, mail.mailId, MailType::ATTACH);
        for (const Goods& attached : mail.attachList) goods.push_back({attached.goodsId, attached.count});
        reply.idList.push_back(wire::numberOf(mail.mailId.value()));
    }
    reply.list = grant(player, mergeGoods(goods));
    return reply;
}

// Another player challenged the role to a friendly bout; the letter tells how it went and replays it.
void sendSparring(Player& player, const std::string& challenger, std::int64_t sendTime) {
    const std::optional<PlayerData> rival = anyoneByName(challenger);
    const reportmaker::Outcome outcome = reportmaker::fight({.attacker = teamOfAnyone(rival->roleId->value()),
                                                             .waves = {teamOf(player)},
                                                             .battleType = BATTLE_TYPE::RELATION});
    const std::string ending = outcome.won ? "上仙棋差一着，惜败于其手。" : "上仙技高一筹，获得胜利。";
    sendLetter(player, {.subType = LetterType::BATTLE,
                        .title = "切磋战报",
                        .content = "<font color=#C4452F>" + challenger + "</font>向上仙发起切磋，" + ending,
                        .sendTime = sendTime,
                        .battleId = keepBattle(player, outcome)});
}

void seedVeteranMail(Player& player) {
    deliver(player, {.mailType = MailType::ATTACH,
                     .title = "维护补偿",
                     .content = "三界例行修缮已毕，些许薄礼，聊表歉意。",
                     .sendTime = now() - 2 * kSecondsPerDay,
                     .attachList = toGoods({{ResType::YUANBAO, 100}, {GoodsId(112001), 2}})});
    deliver(player, {.mailType = MailType::ATTACH,
                     .title = "故人来信",
                     .content = "云游途中偶得几样宝物，特赠与上仙。",
                     .sendTime = now() - 5 * kSecondsPerHour,
                     .attachList = toGoods({{ResType::SILBER, 30000}, {GoodsId(117001), 2}, {GoodsId(103001), 1}})});
    sendLetter(player, {.subType = LetterType::SYSTEM,
                        .title = "今日功课",
                        .content = "今日的任务已经备好，完成后可得丰厚奖励。",
                        .sysId = 2});
    sendSparring(player, "南宫听雪", now() - 3 * kSecondsPerHour);
    sendLetter(player, {.subType = LetterType::LEAGUE,
                        .title = "道盟公告",
                        .content = "太虚观本周道盟争霸定于周六晚八点，请诸位道友准时参加。",
                        .sendTime = now() - kSecondsPerDay});
    // An old letter of no kind, which only the tab of all letters shows.
    sendLetter(player,
               {.title = "旧日来信", .content = "山中一别，已有数载。", .sendTime = now() - 4 * kSecondsPerDay});
}

}  // namespace

void sendReward(Player& player, const std::string& title, const std::string& content, const GoodsAmounts& goods) {
    deliver(player, {.mailType = MailType::ATTACH, .title = title, .content = content, .attachList = toGoods(goods)});
}

void sendLetter(Player& player, M_Mail::Mail letter) {
    letter.mailType = MailType::LETTER;
    deliver(player, std::move(letter));
}

void sendLetterFrom(Player& writer, Player& player, M_Mail::Mail letter) {
    if (blacklists(player, writer.roleId())) return;
    letter.mailType = MailType::LETTER;
    deliver(player, std::move(letter), &writer);
}

STANDIN_FEATURE(mail) {
    onNewRole([](Player& player) {
        sendLetter(player, {.subType = LetterType::SYSTEM,
                            .title = "欢迎上仙",
                            .content = "仙途漫漫，始于足下。先去征途中历练一番吧。",
                            .sysId = 1});
    });
    onVeteran(seedVeteranMail);
    on(M_Mail::getMails, mailsOf);
    readsOthersLines(M_Mail::getMails);
    costsToReadAgain([](Player& player) { return answerBytes(mailsOf(player, MailType::LETTER)); });
    on(M_Mail::deleteMail, [](Player& player, const MailId& mailId) { takeMail(player, mailId, MailType::LETTER); });
    on(M_Mail::recvAttachment, [](Player& player, const MailId& mailId) {
        const M_Mail::Mail mail = takeMail(player, mailId, MailType::ATTACH);
        return M_Mail::Attachments{.list = grant(player, toAmounts(mail.attachList))};
    });
    on(M_Mail::recvAllAttach, claimAllMail);
}

}  // namespace cloudstep::standin
