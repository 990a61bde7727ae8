/*
 * Carries the alliance tokens' requests to the server and their replies to the model. Reads
 * remember the alliance they were asked for and drop a reply that finds the player in another one.
 * Placing a token or a defender asks for the changed data again and fires EVENT_UPDATE_LINGFU.
 * Looting takes two calls: reqLootEmBattle shows the guards, and lootLingFu fights them under the
 * shared battle guard. News of a token goes through _synLingFuBubble, whether the server pushes it
 * or readTokensAgain finds it.
 */
#include "game/social/guild_token/guild_token_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/view_mgr.h"

namespace cloudstep {

std::vector<EnemyPreview> lootEnemies(const M_Lingfu::Guards& guards) {
    std::vector<EnemyPreview> enemies;
    for (const M_Lingfu::Guard& guard : *guards.list) {
        EnemyPreview enemy{.index = static_cast<int>(guard.index),
                           .confId = GoodsId(static_cast<int>(guard.confId)),
                           .nickname = *guard.nickname,
                           .quality = static_cast<int>(guard.quality)};
        // Strength and level may be absent; the preview then keeps its defaults for them.
        if (guard.fightPoint.has()) enemy.fightPoint = *guard.fightPoint;
        if (guard.monsterLv.has()) enemy.monsterLv = static_cast<int>(*guard.monsterLv);
        // A monster is shown by its row's model and name; one whose id names no row stays as it was sent.
        const MonsterRow* row = guards.isMonster ? config<MonsterRow>().find(static_cast<int>(guard.confId)) : nullptr;
        if (guards.isMonster && !row) log4misc.warn("token guard {} is not in monster_conf", *guard.confId);
        if (row) {
            // A known monster is shown by its row's model in place of the id sent, and by the
            // row's name in place of the nickname.
            enemy.confId = {};
            enemy.model = row->model;
            enemy.nickname = row->name;
            // Only a missing quality becomes 1; a monster sent with quality 4 keeps it.
            if (!guard.quality.has()) enemy.quality = 1;
        }
        enemies.push_back(std::move(enemy));
    }
    return enemies;
}

void TokenCtrl::init() {
    addEvent(M_Lingfu::synLingFuBubble, [this](std::int64_t lingfuId) { _synLingFuBubble(lingfuId); });
}

std::optional<std::int64_t> TokenCtrl::guildId() const {
    return model<RoleModel>().getGuildId();
}

// A reply that comes after the player left the alliance is of no alliance of theirs.
void TokenCtrl::reqGuildLingfuInfo() {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_Lingfu::reqGuildLingfuInfo, [this, asked](const LingfuInfo& info) {
        // Asked for alliance 7, the reply is stored only while the player is still in 7; in
        // alliance 9, or in none, it is dropped.
        if (guildId() == asked) getModel().setLingfuInfo(info);
    });
}

void TokenCtrl::reqAllLingfu() {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_Lingfu::reqAllLingfu, [this, asked](const M_Lingfu::TokenList& reply) {
        if (guildId() == asked) getModel().setAllLingfu(reply);
    });
}

void TokenCtrl::refreshAll() {
    reqAllLingfu();
    reqGuildLingfuInfo();
}

void TokenCtrl::readTokensAgain() {
    if (!guildId()) return;
    // Each way out of the ask calls `answered`: no alliance, a reply, an error. A new path has to
    // do the same, or the ask would stay open.
    _tokensAgain.ask([this] {
        // Read again here rather than taken from the check above, since the ask may run later than
        // the call that made it.
        const std::optional<std::int64_t> asked = guildId();
        if (!asked) return _tokensAgain.answered();
        requestQuietly(
            M_Lingfu::reqGuildLingfuInfo,
            [this, asked](const LingfuInfo& info) {
                // Comes before the alliance is compared, so that a reply dropped for a change of
                // alliance still counts as answered.
                _tokensAgain.answered();
                if (guildId() != asked) return;
                for (const std::int64_t lingfuId : getModel().readLingfuInfoAgain(info)) _synLingFuBubble(lingfuId);
            },
            [this](ErrorCode) { _tokensAgain.answered(); });
    });
}

void TokenCtrl::setLingfuDefender(const M_Lingfu::Defender& defender) {
    request(M_Lingfu::setLingfuDefender, defender, [this] {
        reqGuildLingfuInfo();
        // Fired without waiting for the read just asked for, so a listener cannot count on the
        // model holding the new defender yet.
        getModel().EVENT_UPDATE_LINGFU.fire(LingfuChange::setLingfuDefender);
    });
}

void TokenCtrl::setLingfu(const M_Lingfu::Placing& placing) {
    request(M_Lingfu::setLingfu, placing, [this] {
        // Placing a token reads both the list of all tokens and the alliance's own information
        // again, where a new defender needs the second alone.
        reqAllLingfu();
        reqGuildLingfuInfo();
        getModel().EVENT_UPDATE_LINGFU.fire(LingfuChange::setLingfu);
    });
}

void TokenCtrl::reqLingfuRecords(Callback<std::vector<LingfuRecord>> onRecords) {
    request(M_Lingfu::reqLingfuRecords, [onRecords](const M_Lingfu::RecordList& reply) {
        // A reply without a list still calls `onRecords`, with no records, so the caller is not
        // left waiting.
        onRecords(reply.list.has() ? *reply.list : std::vector<LingfuRecord>{});
    });
}

void TokenCtrl::reqLootEmBattle(std::int64_t lingfuId, std::string guardName, Callback<> callBack) {
    request(M_Lingfu::reqLootEmBattle, lingfuId, [guardName, callBack](const M_Lingfu::Guards& guards) {
        // Without guards there is nobody to line up against, and no window opens.
        if (!guards.list.has()) return;
        viewMgr().showUI(pop_argue_embattle,
                         {.enemyData = lootEnemies(guards), .plrName = guardName, .callBack = callBack});
    });
}

void TokenCtrl::lootLingFu(std::int64_t lingfuId, const LingfuToken& record) {
    if (battleGuard().getIsInBatter()) return;
    // Raised before the request leaves, so a second call made while the reply is under way returns
    // at the check above.
    battleGuard().seInBatter(true);
    const auto onLoot = [this, record](const M_Lingfu::Loot& reply) {
        LingfuLoot loot{.reply = reply, .lingfuInfo = record};
        if (reply.rewards.has()) {
            loot.rewardTemp = toAmounts(*reply.rewards);
            // The rewards go on as amounts in `rewardTemp` and are taken out of the stored reply,
            // so the result does not carry them twice.
            loot.reply.rewards.unset();
        }
        // Saved before the battle starts, so that the result is in place from its beginning.
        model<ResultModel>().setSaveData({.ret = *reply.ret, .payload = loot});
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::LINGFU);
        // The looting screen asks for the tokens again; a details popup still open leaves.
        getModel().EVENT_LOOT_STARTED.fire();
    };
    request(M_Lingfu::lootLingFu, lingfuId, onLoot, [](ErrorCode code) {
        // On a refusal no battle follows, so the flag is lowered here; left raised, it would turn
        // away the next attempt. After a success this method leaves it up.
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void TokenCtrl::_synLingFuBubble(std::int64_t lingfuId) {
    if (!guildId()) return;
    // The model hears of the token before its row is looked up, so one the table lacks is still
    // noted there, though no bubble appears.
    getModel().hearOfToken(lingfuId);
    const LingfuRow* row = lingfuRow(lingfuId);
    if (!row) return;
    // The name goes into markup and is escaped, so that characters such as < are shown rather than
    // read as tags.
    const std::string line = fillText("恭喜上仙所在道盟获得了<font size=22 color=$1>$2</font>令符，是否立即前往查看？",
                                      QualityNoOutline16Color(row->quality), escapeText(row->name));
    addPao("lingfu", {.txtDes = line, .title = "道盟令符", .accept = [] { viewMgr().showUI(sys_guild_token); }});
}

}  // namespace cloudstep
