// The token hall: the alliance's four halls with their slots, tokens, defenders and expiry countdowns, the attributes
// of the placed tokens, the two change cooldowns, and the ways to the looting screen, the tokens and the records.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/base/attr/attr_config.h"
#include "game/base/quality.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Draws the hall panels from the token model and keeps two kinds of countdown running on them.
// Opening sends the requests; the answers come back as model events that lead to drawCentre(),
// which rebuilds the cells, the attribute lines and the list of expiries. A one-second timer then
// moves the countdowns without redrawing the cells, and a token that runs out makes it ask for the
// alliance's tokens again. The cooldowns go through the saved TokenCooldowns, which the token list
// also reads before it places a token.
constexpr SystemId kGuildTokenHelp{1020};
// The txtAttr labels are looked up by number from 1 to this value, so it has to match the layout;
// attributes past the ninth are not shown.
constexpr int kGuildTokenAttrLines = 9;

class SysGuildToken : public View<> {
    void initWidget() override {
        GuildCtrl& guild = ctrl<GuildCtrl>();
        guild.reqGuildMembers();
        ctrl<TokenCtrl>().refreshAll();
        for (int hall = 1; hall <= GuildConst::kBranches; ++hall) guild.getPartMembers(hall);
        _cooldowns = TokenCooldowns::load();
        _tokenCd = text("txtTokenCd");
        _defenderCd = text("txtDefenderCd");
        _robDot = widget("imgRobDot");
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kGuildTokenHelp}); });
        onClick("btnRob", [] { viewMgr().showUI(sys_guild_token_rob); });
        onClick("btnMe", [] { viewMgr().showUI(sys_guild_token_list, {}); });
        onClick("btnRecord", [] { viewMgr().showUI(pop_token_records); });
        TokenModel& tokens = model<TokenModel>();
        addModelEvent(tokens.EVENT_UPDATE_LINGFU, [this](LingfuChange change) { onChange(change); });
        addModelEvent(tokens.EVENT_ALL_LINGFU, [this] { drawIfShown(); });
        addModelEvent(tokens.EVENT_LINGFU_REDDOT, [this] { drawIfShown(); });
        addModelEvent(model<GuildModel>().EVENT_UPDATE_GMEMBERS, [this](MembersChange) { drawIfShown(); });
        addModelEvent(model<GuildModel>().EVENT_UPDATE_GUILD, [this] { drawIfShown(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void onEnter() override {
        View::onEnter();
        // Without this first call the cooldown panels would stay as the layout has them until the
        // timer first fires.
        tick();
        timerRepeats(1, "tick", [this] { tick(); });
    }

    // drawIfShown() skips events that come while the screen is hidden, so what they changed is
    // drawn when it is shown again.
    void active(bool show) override {
        View::active(show);
        if (show && model<TokenModel>().hasLingfuInfo()) drawCentre();
    }

    // The screen stays beneath the windows that change tokens or defenders, and starts their cooldowns.
    void onChange(LingfuChange change) {
        const std::int64_t now = model<RoleModel>().getServerTime();
        // The fields hold the server time at which a change is allowed again, not a length: with
        // now at 1000 this becomes 1000 + kChangeCooldown.
        if (change == LingfuChange::setLingfu) _cooldowns.token = now + kChangeCooldown;
        if (change == LingfuChange::setLingfuDefender) _cooldowns.defender = now + kChangeCooldown;
        if (change != LingfuChange::data) _cooldowns.save();
        // The load has to follow the save, or the cooldown just started would be overwritten by
        // the stored one. On a plain data change nothing is saved, and the stored times replace
        // this copy.
        _cooldowns = TokenCooldowns::load();
        tickCooldowns();
        if (change == LingfuChange::data) drawIfShown();
    }

    void drawIfShown() {
        if (isShown() && model<TokenModel>().hasLingfuInfo()) drawCentre();
    }

    void tick() {
        tickCooldowns();
        tickExpiries();
    }

    // Zero stands for no cooldown and hides the panel. With a stored time of 600, now at 599 shows
    // cooldownLabel(1); now at 600 sets the field back to zero and hides the panel in the same
    // pass.
    void tickCooldowns() {
        const std::int64_t now = model<RoleModel>().getServerTime();
        bool changed = false;
        // The tuples carry pointers to the two fields, so the zero written through them lands in
        // _cooldowns and is what gets saved.
        for (auto [at, label, panel] : {std::tuple{&_cooldowns.token, _tokenCd, "pnlTokenCd"},
                                        std::tuple{&_cooldowns.defender, _defenderCd, "pnlDefenderCd"}}) {
            widget(panel).setVisible(*at > 0);
            if (*at <= 0) continue;
            if (now < *at) {
                label->setString(cooldownLabel(*at - now));
            } else {
                *at = 0;
                changed = true;
                widget(panel).setVisible(false);
            }
        }
        // SysGuildTokenList::place() compares the saved time with zero and not with the clock, so
        // this save is what opens placing again.
        if (changed) _cooldowns.save();
    }

    struct Expiry {
        Weak<Text> label;
        std::int64_t expireTime = 0;
    };

    void tickExpiries() {
        const std::int64_t now = model<RoleModel>().getServerTime();
        bool expired = false;
        std::erase_if(_expiries, [&](const Expiry& expiry) {
            if (!expiry.label) return true;
            const std::int64_t left = expiry.expireTime - now;
            // A token expiring at 500 still shows a countdown of 0 at 500 and loses its label at
            // 501.
            if (left >= 0) {
                expiry.label->setString("剩余 " + countdownText(left));
                return false;
            }
            // The entry leaves the list along with its label, so later ticks do not ask again on
            // its account. Several tokens expiring in one tick share one request.
            expiry.label->setVisible(false);
            expired = true;
            return true;
        });
        if (expired) ctrl<TokenCtrl>().reqGuildLingfuInfo();
    }

    void drawCentre() {
        const TokenModel& tokens = model<TokenModel>();
        const std::map<std::int64_t, LingfuToken> held =
            tokens.getLingfuOfMyGuild().value_or(std::map<std::int64_t, LingfuToken>{});
        const std::map<int, std::vector<LingfuSlot>> byHall = slotsByHall(tokens.getLingfuLoadList());
        _robDot->setVisible(TokenModel::getTokenLastTimes() > 0);
        const std::vector<int> halls = drawnHalls(byHall);
        // drawSlot() adds the entries anew below; keeping the old ones would count down the same
        // labels twice.
        _expiries.clear();
        std::vector<std::string> attrs;
        for (int hall = 1; hall <= GuildConst::kBranches; ++hall) {
            Widget& panel = widget(fillText("pnlHall$1", hall));
            const bool drawn = std::ranges::count(halls, hall) > 0;
            panel.setVisible(drawn);
            if (!drawn) continue;
            // at() throws on a missing key, so a hall returned by drawnHalls() must also be a key
            // of byHall.
            const std::vector<LingfuSlot>& slots = byHall.at(hall);
            text(panel, "txtHall").setString(GuildConst::branchName(hall));
            // Slots count from 1 and their vector from 0: pnlSlot2 shows slots[1], and is hidden
            // when the hall has a single slot.
            for (int idx = 1; idx <= 2; ++idx) {
                Widget& cell = widget(panel, fillText("pnlSlot$1", idx));
                cell.setVisible(idx <= std::ssize(slots));
                if (idx <= std::ssize(slots)) drawSlot(cell, hall, idx, slots[static_cast<size_t>(idx - 1)], held);
            }
            // Attributes are gathered in hall and slot order from the drawn halls; an empty slot,
            // or a token without a config row, adds no line.
            for (const LingfuSlot& slot : slots) {
                if (!slot.lingfuId.has()) continue;
                const LingfuRow* row = lingfuRow(slot.lingfuId);
                const AttrDefineRow* attr = row ? config<AttrDefineRow>().find(row->attrID) : nullptr;
                if (attr) attrs.push_back(attr->name + lingfuAttrValue(*row));
            }
        }
        for (int line = 1; line <= kGuildTokenAttrLines; ++line) {
            Text& label = text(fillText("txtAttr$1", line));
            label.setVisible(line <= std::ssize(attrs));
            if (line <= std::ssize(attrs)) label.setString(attrs[static_cast<size_t>(line - 1)]);
        }
        widget("txtNoAttr").setVisible(attrs.empty());
        // Fills the labels just collected, which would otherwise wait for the next tick.
        tickExpiries();
    }

    void drawSlot(Widget& cell, int hall, int idx, const LingfuSlot& slot,
                  const std::map<std::int64_t, LingfuToken>& held) {
        const std::map<std::int64_t, M_Lingfu::Card> cards = model<TokenModel>().getLingfuRoleList();
        const bool guarded = slot.defender.has();
        image(cell, "imgState")
            .loadTexture(guarded ? "res/csbimages/guild/dmlingfu_guard.png"
                                 : "res/csbimages/guild/dmlingfu_noguard.png");
        const LingfuRow* row = slot.lingfuId.has() ? lingfuRow(slot.lingfuId) : nullptr;
        Button& token = button(cell, "btnToken");
        token.setVisible(row != nullptr);
        widget(cell, "btnAdd").setVisible(row == nullptr);
        Text& name = text(cell, "txtName");
        name.setVisible(row != nullptr);
        if (row) {
            token.loadTextureNormal(getLingfuIconPath(row->icon));
            name.setString(row->name);
            name.setTextColor(QualityNoOutlineColor(row->quality));
        }
        Text& defender = text(cell, "txtDefender");
        const auto card = guarded ? cards.find(*slot.defender) : cards.end();
        // A defender whose card is known is shown by nickname; one without a card gets the general
        // guarded text, and a slot without a defender the unguarded one.
        defender.setString(card != cards.end() ? *card->second.nickname : guarded ? "守卫中" : "无人守卫");
        if (card != cards.end()) defender.setTextColor(QualityNoOutlineColor(card->second.quality));
        Text& left = text(cell, "txtLeft");
        const auto record = row ? held.find(row->id) : held.end();
        // A record can be found only when row is set, so expires being true also covers the use of
        // row->quality below.
        const bool expires = record != held.end() && record->second.expireTime.has();
        left.setVisible(expires);
        if (expires) {
            left.setTextColor(QualityNoOutlineColor(row->quality));
            _expiries.push_back({.label = left, .expireTime = *record->second.expireTime});
        }
        const TokenModel::SlotMarks& marks = model<TokenModel>().getSlotMarks();
        // Needs both the lit red dot node and this hall and index in the model's marks. The
        // defender and token reasons share one dot on the cell.
        const auto marked = [&](const std::map<int, std::set<int>>& byHall, std::string_view node) {
            const auto found = byHall.find(hall);
            return redDots().isLit(redDots().idOf(sys_guild_token, node)) && found != byHall.end() &&
                   found->second.contains(idx);
        };
        widget(cell, "imgDot").setVisible(marked(marks.defender, "btnAdd1") || marked(marks.token, "btnAdd2"));
        // slot refers into a map local to drawCentre(), gone by the time of a click, so the
        // handlers capture copies.
        const std::optional<std::int64_t> lingfuId =
            slot.lingfuId.has() ? std::optional<std::int64_t>(*slot.lingfuId) : std::nullopt;
        onClick(token, [this, hall, idx] { chooseToken(hall, idx); });
        // This button shows while there is no token to draw. A guarded slot goes on to choosing
        // the token; an unguarded one asks for a defender first.
        onClick(cell, "btnAdd", [this, hall, idx, guarded, lingfuId] {
            guarded ? chooseToken(hall, idx) : chooseDefender(hall, idx, lingfuId);
        });
        onClick(cell, "btnDefender", [this, hall, idx, lingfuId] { chooseDefender(hall, idx, lingfuId); });
    }

    // The right is checked for the hall at the click, so it follows the model even if the cells
    // have not been redrawn since.
    static void chooseDefender(int hall, int idx, std::optional<std::int64_t> lingfuId) {
        if (!mayArrangeHall(model<GuildModel>().getGuildSelfInfo(), hall)) {
            return viewMgr().showTip("上仙，你没有设置守卫的权限");
        }
        viewMgr().showUI(
            pop_select_member,
            {.branch = hall, .idx = idx, .lingfuId = lingfuId, .loadList = model<TokenModel>().getLingfuLoadList()});
    }

    // Passing a slot puts the token list into its choosing mode; btnMe opens the same window
    // without one.
    static void chooseToken(int hall, int idx) {
        if (!mayArrangeHall(model<GuildModel>().getGuildSelfInfo(), hall)) {
            return viewMgr().showTip("上仙，你没有更换令符的权限");
        }
        viewMgr().showUI(sys_guild_token_list, {.slot = TokenSlot{.branch = hall, .idx = idx}});
    }

    TokenCooldowns _cooldowns;
    Weak<Text> _tokenCd;
    Weak<Text> _defenderCd;
    Weak<Widget> _robDot;
    std::vector<Expiry> _expiries;
};

}  // namespace

VIEW_CLASS(sys_guild_token, SysGuildToken, {.desc = "道盟令符", .wtype = VC::SYSTEM})

}  // namespace cloudstep
