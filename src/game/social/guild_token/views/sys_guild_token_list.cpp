// The alliance's tokens, each with who guards it; or, chosen for one slot of a hall, the tokens that may go into it.
#include "engine/widgets/check_box.h"
#include "engine/widgets/image.h"
#include "game/base/quality.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lists the alliance's tokens in one of two modes, picked by whether args() carries a slot.
// Showing the window asks for all tokens, and the update events run redraw(), which filters the
// model's list and hands it to _rows; fillRow() then draws the rows. The check box reruns redraw()
// on the data already there, and hides placed tokens in slot mode but guarded ones otherwise. In
// slot mode a row's button goes through place(), which checks the saved cooldown, and the window
// closes.
class SysGuildTokenList : public View<TokenListArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 12},
                     [this](TableViewCell& row, const LingfuToken& token, int) { fillRow(row, token); });
        _filter = child<CheckBox>("btnAll");
        _filter->setSelected(true);
        _filter->getTitleLabel().setString(args().slot ? "只看未放置" : "只看未守卫");
        widget("pnlCurrent").setVisible(false);
    }

    void initEventFunc() override {
        _filter->onEvent(guard([this](bool) { redraw(); }));
        onClick("btnGoRob", [] { viewMgr().showUI(sys_guild_token_rob); });
        refreshOn(model<TokenModel>().EVENT_ALL_LINGFU, model<TokenModel>().EVENT_UPDATE_LINGFU);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void active(bool show) override {
        View::active(show);
        if (show) ctrl<TokenCtrl>().reqAllLingfu();
    }

    void redraw() override {
        const TokenModel& tokens = model<TokenModel>();
        // Before the first full answer there is nothing to judge by, and going on would present an
        // unanswered request as an empty list.
        if (!tokens.hasAllLingfu()) return;
        std::vector<LingfuToken> own = tokens.tokensOf(model<GuildModel>().getGuildName());
        // Tokens without a config row go before the count is taken, so pnlEmpty agrees with the
        // rows that fillRow() can draw.
        std::erase_if(own, [](const LingfuToken& token) { return !lingfuRow(token.lingfuId); });
        const bool filtered = _filter->isSelected();
        std::vector<LingfuToken> shown;
        // Branch 0 is a token that lies in no hall. For a slot in hall 2 and tokens in branches 0,
        // 2 and 3, the filter leaves the first; without it the first and third are listed. The one
        // in hall 2 is left out either way.
        if (const std::optional<TokenSlot> slot = args().slot) {
            for (const LingfuToken& token : own) {
                if (token.branch == slot->branch) continue;
                if (!filtered || token.branch == 0) shown.push_back(token);
            }
            showCurrent(*slot, shown.empty());
        } else {
            // A token counts as guarded when its slot has a defender too; one placed in a slot
            // without a defender still passes the filter.
            std::set<std::int64_t> guarded;
            for (const LingfuSlot& slot : tokens.getLingfuLoadList()) {
                if (slot.defender.has() && slot.lingfuId.has()) guarded.insert(slot.lingfuId);
            }
            for (const LingfuToken& token : own) {
                if (!filtered || !guarded.contains(token.lingfuId)) shown.push_back(token);
            }
        }
        // shown is moved from here, so the emptiness test below asks _rows; showCurrent() had its
        // answer before the move.
        _rows.set(std::move(shown), true);
        widget("pnlEmpty").setVisible(_rows.empty());
    }

    // Describes what the chosen slot holds now, above the list. With nothing to choose from the
    // whole panel is hidden, and a stored token without a config row is shown as an empty slot.
    void showCurrent(const TokenSlot& slot, bool empty) {
        widget("pnlCurrent").setVisible(!empty);
        if (empty) return;
        text("txtCurHall").setString(fillText("$1 第$2位", GuildConst::branchName(slot.branch), slot.idx));
        const std::optional<LingfuSlot> stored = model<TokenModel>().slotAt(slot.branch, slot.idx);
        const LingfuRow* row = stored && stored->lingfuId.has() ? lingfuRow(stored->lingfuId) : nullptr;
        widget("imgCurEmpty").setVisible(!row);
        widget("imgCurIcon").setVisible(row != nullptr);
        widget("imgCurFrame").setVisible(row != nullptr);
        Text& name = text("txtCurName");
        name.setString(row ? "当前：" + row->name : "当前空置");
        if (!row) return;
        image("imgCurIcon").loadTexture(getLingfuIconPath(row->icon));
        image("imgCurFrame").loadTexture(getGoodBgByQuality(row->quality));
    }

    void fillRow(TableViewCell& row, const LingfuToken& token) {
        const LingfuRow* conf = lingfuRow(token.lingfuId);
        if (!conf) return;
        Text& name = row.text("txtName");
        name.setString(conf->name);
        name.setTextColor(QualityNoOutlineColor(conf->quality));
        row.text("txtDesc").setString(conf->txtDesc);
        row.image("imgFrame").loadTexture(getGoodBgByQuality(conf->quality));
        row.image("imgIcon").loadTexture(getLingfuIconPath(conf->icon));
        Text& guard = row.text("txtGuard");
        row.widget("btn_get").setVisible(args().slot.has_value());
        if (const std::optional<TokenSlot> slot = args().slot) {
            // An unplaced token has no hall to name, so its label is hidden even though the text
            // is set.
            guard.setVisible(token.branch > 0);
            guard.setString(GuildConst::branchName(token.branch) + "守卫中");
            // The handler keeps the id by value because token is a reference that need not last
            // until the click.
            const std::int64_t lingfuId = token.lingfuId;
            row.onClick("btn_get", [this, slot, lingfuId] { place(*slot, lingfuId); });
            return;
        }
        guard.setVisible(true);
        const std::map<std::int64_t, M_Lingfu::Card> cards = model<TokenModel>().getLingfuRoleList();
        // Looks for the slot that holds this token and has a defender; the return after naming the
        // guard skips the no-guard text below.
        for (const LingfuSlot& placed : model<TokenModel>().getLingfuLoadList()) {
            if (!placed.defender.has() || placed.lingfuId != token.lingfuId) continue;
            const auto card = cards.find(*placed.defender);
            if (card == cards.end()) break;
            guard.setString(*card->second.nickname + "守卫中");
            guard.setTextColor(QualityNoOutlineColor(card->second.quality));
            return;
        }
        guard.setString("暂无守卫");
        guard.setTextColor(Color::hex(0x7D6848));
    }

    // The saved cooldown is zero when none runs; SysGuildToken starts it and sets it back. The
    // window closes in both cases, without waiting for the answer to the request.
    void place(const TokenSlot& slot, std::int64_t lingfuId) {
        if (TokenCooldowns::load().token <= 0) {
            ctrl<TokenCtrl>().setLingfu({.branch = slot.branch, .idx = slot.idx, .lingfuId = lingfuId});
        } else {
            viewMgr().showTip("更换令符冷却中");
        }
        close();
    }

    ListOf<LingfuToken> _rows;
    Weak<CheckBox> _filter;
};

}  // namespace

VIEW_CLASS(sys_guild_token_list, SysGuildTokenList, {.desc = "本盟令符", .wtype = VC::SYSTEM})

}  // namespace cloudstep
