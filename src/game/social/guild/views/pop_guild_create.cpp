// Founding an alliance: its icon, name, declaration, the fight points an applicant needs and whether anyone may join
// at once.
#include "engine/widgets/check_box.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/input_limit.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kIconCells = 5;
constexpr auto kDefaultDeclaration = "堂内英雄皆兄弟，宣言威震全道盟。";

class PopGuildCreate : public View<> {
    void initWidget() override {
        for (int each = 1; each <= kIconCells; ++each) {
            _iconSel[static_cast<size_t>(each - 1)] = widget(widget("btnIcon" + std::to_string(each)), "imgSel");
        }
        _txtProbe = text("txtProbe");
        _inputName = child<ChatInputTextView>("inputName");
        _inputDecl = child<ChatInputTextView>("inputDecl");
        _inputFight = child<ChatInputTextView>("inputFight");
        const auto& icons = config<GuildIconRow>();
        int cell = 0;
        for (const GuildIconRow& row : icons) {
            if (++cell > kIconCells) break;
            Button& icon = button("btnIcon" + std::to_string(cell));
            icon.loadTextureNormal(fillText("res/csbimages/guild/$1.png", row.icon));
            onClick(icon, [this, cell, id = row.id] { choose(cell, id); });
        }
        for (int rest = cell + 1; rest <= kIconCells; ++rest)
            widget("btnIcon" + std::to_string(rest)).setVisible(false);
        if (cell > 0) choose(1, icons.begin()->id);
        const GuildCreateRow& rule = *config<GuildCreateRow>().begin();
        _cost = rule.needConsume.empty() ? 0 : rule.needConsume.front().amount;
        text("txtCost").setString(_cost);
        _inputDecl->setText(kDefaultDeclaration);
        CheckBox& fast = child<CheckBox>("chkFast");
        fast.setSelected(true);
        fast.onEvent(guard([this](bool on) { _fastJoin = on; }));
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId(1025)}); });
        onClick("btnClose", [this] { close(); });
        onClick("btnCreate", [this] { create(); });
        addModelEvent(model<GuildModel>().EVENT_JOINED, [this] { close(); });
    }

    void choose(int cell, int iconId) {
        _iconId = iconId;
        for (int each = 1; each <= kIconCells; ++each)
            _iconSel[static_cast<size_t>(each - 1)]->setVisible(each == cell);
    }

    void create() {
        const std::string name = _inputName->getText();
        const std::string declaration = _inputDecl->getText();
        const std::string fight = _inputFight->getText();
        if (hasRareCharacters(*_txtProbe, name) || hasRareCharacters(*_txtProbe, declaration)) {
            return viewMgr().showTip("无法使用生僻字取名，请重新输入");
        }
        if (!viewMgr().checkStrValid(name, "道盟名称", 5)) return;
        if (!viewMgr().checkStrValid(declaration, "道盟宣言", 24)) return;
        const GuildCreateRow& rule = *config<GuildCreateRow>().begin();
        const RoleModel& role = model<RoleModel>();
        if (*role.getDetailInfo().level < rule.needLv && role.getVipLv() < rule.needVipLv) {
            return viewMgr().showTip(fillText("上仙,$1级或VIP$2级可创建道盟", rule.needLv, rule.needVipLv));
        }
        std::int64_t needFight = 0;
        if (!fight.empty()) {
            const std::optional<std::int64_t> number = typedWhole(fight, kMostWhole);
            if (!number) return viewMgr().showTip("战力请输入数字");
            needFight = *number;
        }
        // A free founding asks nothing of the yuanbao.
        if (_cost > 0 && service<BuyHooks>().isShowChargeTip(_cost, "pop_guild_create", guard([this] { close(); }))) {
            return;
        }
        // A second press while the request is out sends nothing more.
        if (!_press.take()) return;
        ctrl<GuildCtrl>().createGuild({.guildName = name,
                                       .declaration = declaration,
                                       .needFightPt = needFight,
                                       .fastJoin = _fastJoin,
                                       .icon = _iconId});
    }

    int _iconId = 1;
    bool _fastJoin = true;
    Amount _cost = 0;
    PressLock _press{*this, "create", 2};
    std::array<Weak<Widget>, kIconCells> _iconSel;
    Weak<Text> _txtProbe;
    Weak<ChatInputTextView> _inputName;
    Weak<ChatInputTextView> _inputDecl;
    Weak<ChatInputTextView> _inputFight;
};

}  // namespace

VIEW_CLASS(pop_guild_create, PopGuildCreate, {.desc = "创建道盟", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
