/*
 * Plugs the alliance tokens into the game's controllers, bubble tags, settlement, result windows
 * and red dots, and works out which token dots are lit. A data change of the model runs
 * guildTokenRd, which marks the slots that want something, lights the two slot dots and then calls
 * guildLingfuRd. That one derives the hub's dot from the two, so they must be settled before it
 * runs.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

bool tokensOpen() {
    return guildBadgesShown() && redDots().openVisible("btn_extn2", sys_guild_token.name);
}

// The hub's token button: a slot to fill, or loots left.
void guildLingfuRd() {
    RedDotModel& dots = redDots();
    const int hub = dots.idOf(sys_guild_info, "btn_extn2");
    // Read before the clean, so that a dot going out still sends the event below; one that was
    // dark and stays dark sends nothing.
    const bool wasLit = dots.isLit(hub);
    dots.cleanRedDotId(hub);
    bool lit = false;
    if (tokensOpen()) {
        lit = dots.isLit(dots.idOf(sys_guild_token, "btnAdd1")) || dots.isLit(dots.idOf(sys_guild_token, "btnAdd2")) ||
              TokenModel::getTokenLastTimes() > 0;
    }
    if (lit) dots.retainRedDotId(hub);
    if (lit || wasLit) dots.sendUpEvent();
}

// The slots that the player may arrange and that want a defender (while the hall has members) or, guarded, a token
// (while the alliance holds one that no hall has).
void guildTokenRd(LingfuChange change) {
    if (change != LingfuChange::data) return;
    RedDotModel& dots = redDots();
    const int wantsDefender = dots.idOf(sys_guild_token, "btnAdd1");
    const int wantsToken = dots.idOf(sys_guild_token, "btnAdd2");
    dots.cleanRedDotId(wantsDefender);
    dots.cleanRedDotId(wantsToken);
    TokenModel& tokens = model<TokenModel>();
    if (!tokensOpen()) return tokens.setSlotMarks({});
    GuildModel& guild = model<GuildModel>();
    const std::optional<GuildMember> self = guild.getGuildSelfInfo();
    // The role's own record decides which halls it may arrange, so no slot can be marked without
    // it. The emplace succeeds only while the key is absent, which makes the entry its own flag.
    if (!self) {
        // Asked once a run: a reply that still has no record of the role leaves the slots dark.
        if (dots.node(wantsDefender).marks.emplace("requested", 1).second) {
            ctrl<GuildCtrl>().reqGuildMembers();
            ctrl<TokenCtrl>().reqAllLingfu();
        }
        return;
    }
    bool spare = false;
    for (const LingfuToken& record : tokens.tokensOf(guild.getGuildName())) spare = spare || record.branch == 0;
    TokenModel::SlotMarks marks;
    const std::map<int, std::vector<LingfuSlot>> byHall = slotsByHall(tokens.getLingfuLoadList());
    // drawnHalls returns only keys of byHall, so the at() below cannot throw.
    for (const int hall : drawnHalls(byHall)) {
        if (!mayArrangeHall(self, hall)) continue;
        const std::vector<LingfuSlot>& slots = byHall.at(hall);
        const std::optional<std::vector<GuildMember>> members = guild.getPartMembers(hall);
        // Only the first two slots of a hall are looked at, counted from 1. If slot 1 has no
        // defender and slot 2 has one but no token, then with members in the hall and a spare
        // token the marks are defender {1} and token {2}.
        for (int idx = 1; idx <= 2 && idx <= std::ssize(slots); ++idx) {
            const LingfuSlot& slot = slots[static_cast<size_t>(idx - 1)];
            if (!slot.defender.has() && members && !members->empty()) {
                marks.defender[hall].insert(idx);
                dots.retainRedDotId(wantsDefender);
            }
            if (slot.defender.has() && !slot.lingfuId.has() && spare) {
                marks.token[hall].insert(idx);
                dots.retainRedDotId(wantsToken);
            }
        }
    }
    tokens.setSlotMarks(std::move(marks));
    guildLingfuRd();
}

}  // namespace

void installGuildToken() {
    registerCtrl<TokenCtrl>("lingfu");
    service<BubbleTags>().add(
        {.name = "lingfu", .number = 5, .title = "道盟令符", .icon = "res/csbimages/main_icon/zhujiemian_0105.png"});
    addSettlement(GAME_TYPED::LINGFU, {});
    resultUnits().victory.add(GAME_TYPED::LINGFU, unit_lingfu_win);
    resultUnits().defeat.add(GAME_TYPED::LINGFU, unit_lingfu_win);
    addGuildRdPart(GuildRdPart::tokens, [] { guildLingfuRd(); });
    redDotRules().watch([] {
        // Subscribed before the refresh, so that the handler is in place when the reply changes
        // the model.
        model<TokenModel>().EVENT_UPDATE_LINGFU.subscribe([](LingfuChange change) { guildTokenRd(change); });
        ctrl<TokenCtrl>().refreshAll();
    });
    addResumeHook({.name = "guildTokens", .rank = 50}, [](LetGo letGo) {
        if (letGo.sharedLines) ctrl<TokenCtrl>().readTokensAgain();
    });
}

}  // namespace cloudstep
