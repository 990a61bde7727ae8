// The chief's recruit link: a line posted to chat that any player taps to join, with a text, emotions and one
// requirement of power or level.
#include "game/base/quality.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/role/role_model.h"
#include "platform/utf8.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/input_limit.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Gathers a text, emotions and an optional requirement, and turns them into one marked-up chat
// line that GuildCtrl sends. Emotions come back from their own window through a ChatModel event
// and are appended to the text. The requirement goes out twice, as words in the line and as a
// number beside it. A countdown, measured against the server's time, shows when the next
// invitation is due.
constexpr int kLongestText = 40;
constexpr int kAllianceEmotions = 4;
constexpr std::int64_t kMostPower = 999999999;
constexpr std::int64_t kMostLevel = 99;
// One value holds the choice, so power and level can't both be required.
enum class Need { none, power, level };

class PopGuildInvite : public View<> {
    void initWidget() override {
        _inputMsg = child<ChatInputTextView>("inputMsg");
        _inputFight = child<ChatInputTextView>("inputFight");
        _inputLevel = child<ChatInputTextView>("inputLevel");
        _imgFightTick = widget("imgFightTick");
        _imgLevelTick = widget("imgLevelTick");
        _btnSend = button("btnSend");
        _txtCooldown = text("txtCooldown");
        const RoleModel& role = model<RoleModel>();
        child<HeadCell>("imgHead").updateData(
            {.iconId = *role.getDetailInfo().icon, .frameId = 0, .quality = role.getRoleQuality()});
        GuildModel& guild = model<GuildModel>();
        message().setText(fillText("邀请大家加入$1,共图大业", guild.getGuildName().value_or("")));
        // Typing reaches updateSend() through this callback; opening and addEmotion(), which set
        // the text from code, call it themselves.
        message().setCallback(guard([this](const std::string&) { updateSend(); }));
        _inputFight->setText("5000");
        _inputLevel->setText("1");
        _inputFight->setReturnCallback(guard([this] { clampField(*_inputFight, kMostPower); }));
        _inputLevel->setReturnCallback(guard([this] { clampField(*_inputLevel, kMostLevel); }));
        choose(Need::none);
        updateSend();
        const std::int64_t last = guild.getGuildDetails().lastSendInviteTime;
        // A last time of 0 or less means no wait, and the end stays 0. Otherwise, a last
        // invitation at 1000 with a wait of 600 ends at 1600, so at 1540 there are 60 seconds
        // left.
        _cooldownEnd = last > 0 ? last + GuildModel::guildInviteLinkCD() : 0;
        showCooldown();
        // Drawn once before this test, so the line is right from the start; the timer runs only
        // when there is time left to count.
        if (_cooldownEnd > role.getServerTime()) timerRepeats(1, "cooldown", [this] { showCooldown(); });
    }

    void initEventFunc() override {
        onClick("btnFight", [this] { choose(Need::power); });
        onClick("btnLevel", [this] { choose(Need::level); });
        onClick("btnFace",
                [] { viewMgr().showUI(pop_chat_emotion, {.emotionTyped = kAllianceEmotions, .isVisibleBg = true}); });
        onClick("btnSend", [this] { send(); });
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<ChatModel>().EVENT_EMOTION_SELECTED, [this](const EmotionPick& pick) { addEmotion(pick); });
    }

    ChatInputTextView& message() { return *_inputMsg; }

    // A text that is no whole number counts as an empty field.
    static void clampField(ChatInputTextView& field, std::int64_t most) {
        // In the level field "abc" becomes 1 and 7 stays as typed. A result equal to the limit is
        // written back in plain digits, 99 for a level.
        const std::optional<std::int64_t> typed = typedWholeUpTo(field.getText(), most);
        if (!typed) return void(field.setText("1"));
        if (*typed == most) field.setText(std::to_string(most));
    }

    void choose(Need need) {
        // Tapping the ticked requirement again keeps it; once one is chosen, no button here leads
        // back to none.
        _need = need;
        _imgFightTick->setVisible(need == Need::power);
        _imgLevelTick->setVisible(need == Need::level);
    }

    // Only the button's look is set here; send() tests for an empty text itself.
    void updateSend() { _btnSend->setBright(!message().getText().empty()); }

    void showCooldown() {
        const std::int64_t left = _cooldownEnd - model<RoleModel>().getServerTime();
        Text& line = *_txtCooldown;
        if (left <= 0) {
            // The timer ends itself here. On opening, this branch can run before a timer has been
            // started.
            cancelTimer("cooldown");
            return line.setString("");
        }
        line.setString(countdownText(left, "下次邀请:%M:%S"));
    }

    void addEmotion(const EmotionPick& pick) {
        const std::string joined = message().getText() + fmt::format("#{}#", pick.emotionId);
        // The tag counts towards the limit, and by characters, not bytes: 37 characters and "#12#"
        // make 41 and are refused. The text stays as it was.
        if (std::ssize(utf8::characters(joined)) > kLongestText) {
            return viewMgr().showTip(fillText("输入内容不能大于$1个字", kLongestText));
        }
        // The event belongs to the shared ChatModel, so a pick of another kind can arrive here and
        // must not enter the text.
        if (pick.emotionTyped != ChatConst::EmotitonType::GUILDTYPED) return;
        message().setText(joined);
        updateSend();
    }

    void send() {
        const std::string typed = message().getText();
        if (ChatModel::checkInputText(typed) == InputKind::EMPTY) return viewMgr().showTip("输入内容不能为空");
        // The fields are read again, since a tap on send need not follow the return callback that
        // tidies them. What is no number counts as 0 here, and 0 means no requirement: the words
        // are left out and the number sent is 0.
        const std::int64_t power = typedWholeUpTo(_inputFight->getText(), kMostPower).value_or(0);
        const std::int64_t level = typedWholeUpTo(_inputLevel->getText(), kMostLevel).value_or(0);
        std::string need;
        if (_need == Need::power && power != 0) need = fillText("需求战力:$1", power);
        if (_need == Need::level && level != 0) need = fillText("需求等级:$1", level);
        const RoleModel& role = model<RoleModel>();
        GuildModel& guild = model<GuildModel>();
        // A level without a row in the table gives a capacity of 0 in the line; with a memberMax
        // of 25 it reads 100.
        const GuildLevelRow* row = config<GuildLevelRow>().find(static_cast<int>(guild.getGuildLevel()));
        const std::string content = recruitMarkup(
            guild.getGuildName().value_or(""), getQuality16Color(role.getRoleQuality()), role.getName(),
            dropAddressing(typed), guild.getGuildDetails().memberCount, row ? 4 * row->memberMax : 0, need);
        ctrl<GuildCtrl>().sendInviteLink({.content = content,
                                          .fightPoint = _need == Need::power ? power : 0,
                                          .level = _need == Need::level ? level : 0});
        close();
    }

    Need _need = Need::none;
    // In server time; 0 when there is nothing to wait for.
    std::int64_t _cooldownEnd = 0;
    Weak<ChatInputTextView> _inputMsg;
    Weak<ChatInputTextView> _inputFight;
    Weak<ChatInputTextView> _inputLevel;
    Weak<Widget> _imgFightTick;
    Weak<Widget> _imgLevelTick;
    Weak<Button> _btnSend;
    Weak<Text> _txtCooldown;
};

}  // namespace

VIEW_CLASS(pop_guild_invite, PopGuildInvite, {.desc = "道盟招募", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
