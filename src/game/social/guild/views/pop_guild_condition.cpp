// The alliance's join condition: the fight points an applicant needs, and whether anyone may join at once.
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/input_limit.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopGuildCondition : public View<> {
    void initWidget() override {
        GuildModel& guild = model<GuildModel>();
        _fastJoin = guild.getFastJoin();
        _input = child<ChatInputTextView>("inputFight");
        _input->setText(std::to_string(guild.getGuildNeedFight()));
        _imgTick = widget("imgTick");
        _imgTick->setVisible(_fastJoin);
    }

    void initEventFunc() override {
        onClick("btnTick", [this] {
            _fastJoin = !_fastJoin;
            _imgTick->setVisible(_fastJoin);
        });
        onClick("btnSend", [this] { send(); });
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // An empty field asks for nothing; anything but a whole number the request carries is refused.
    void send() {
        const std::string typed = _input->getText();
        const std::optional<std::int64_t> need =
            typed.empty() ? std::optional<std::int64_t>(0) : typedWhole(typed, kMostWhole);
        if (!need) return viewMgr().showTip("战力请输入数字");
        ctrl<GuildCtrl>().modProperties({.needFightPt = *need, .fastJoin = _fastJoin});
        close();
    }

    bool _fastJoin = false;
    Weak<ChatInputTextView> _input;
    Weak<Widget> _imgTick;
};

}  // namespace

VIEW_CLASS(pop_guild_condition, PopGuildCondition,
           {.desc = "入盟条件", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
