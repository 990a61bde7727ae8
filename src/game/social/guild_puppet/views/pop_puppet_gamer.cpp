// The players of other alliances that the evil invasion lets the player challenge, with their places, points and
// lineups; one of the player's own alliance, or under protection, offers no fight.
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/account/login/login_model.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_puppet/guild_puppet_ctrl.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Each row is in exactly one state, chosen by stateOf. The last two differ only in the button
// shown; both buttons lead to the same challenge.
enum class GamerState { sameAlliance, protectedNow, fight, revenge };

// Asks for the players at set-up and fills the table when the model reports the list. From then on
// a timer compares the protections with the server's time and redraws the rows from the stored
// list. A challenge goes through the lineup editor first, and the window closes once the battle is
// under way.
class PopPuppetGamer : public View<> {
    void initWidget() override {
        _cellDiscipleTemplate = widget("cellDisciple");
        ctrl<PuppetCtrl>().reqChallengePlayers();
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnl_model"), .interval = 6},
                     [this](TableViewCell& row, const PuppetGamer& gamer, int) { fillRow(row, gamer); });
    }

    void initEventFunc() override {
        addModelEvent(model<PuppetModel>().EVENT_UPDATE_LOOT, [this] { listCame(); });
    }

    void listCame() {
        const std::optional<PuppetGamers>& gamers = model<PuppetModel>().getLootGamers();
        if (!gamers) return;
        // Must be set before the rows are, because filling a row calls stateOf, which compares
        // against this name.
        _myGuildName = gamers->myGuildName.has() ? std::optional(*gamers->myGuildName) : std::nullopt;
        _rows.set(*gamers->list, true);
        widget("txtNull").setVisible(gamers->list->empty());
        countDown();
        // Ten looks a second keep the display close to the server's second; countDown returns at
        // once while that second has not changed.
        timerRepeats(0.1, "protection", [this] { countDown(); });
    }

    // The order of the tests is the priority: the own alliance comes before protection, and
    // protection before revenge. An alliance name missing on either side is no match, so players
    // without one are not taken for allies.
    GamerState stateOf(const PuppetGamer& gamer) const {
        const std::string guild = gamer.playerData.has() ? *gamer.playerData->guildName : std::string();
        if (_myGuildName && gamer.playerData.has() && gamer.playerData->guildName.has() && guild == *_myGuildName) {
            return GamerState::sameAlliance;
        }
        // The comparison is strict: at the very second of protectTime the protection is over, as
        // countDown also reckons.
        if (gamer.protectTime > model<RoleModel>().getServerTime()) return GamerState::protectedNow;
        return gamer.isEnemy ? GamerState::revenge : GamerState::fight;
    }

    void fillRow(TableViewCell& row, const PuppetGamer& gamer) {
        const PlayerData player = gamer.playerData.has() ? *gamer.playerData : PlayerData{};
        row.text("atls_rank").setString(numberText(*gamer.rank));
        row.text("lbl_server").setString(fillText("[$1区]", model<LoginModel>().getShowServerId()));
        row.text("lbl_guild").setString(*player.guildName);
        row.text("lbl_name").setString(*player.nickname);
        row.text("lbl_fight").setString(numberText(*player.fightPoint));
        row.text("lbl_point").setString(numberText(*gamer.point));
        const GodNameRow* godName = config<GodNameRow>().find(static_cast<int>(player.godNameLv.orElse(1)));
        row.image("imgXia").loadTexture(iconMgr::getXianMingIcon(godName ? godName->icon : 0));
        auto& lineup = row.get<ListView>("ListView_1");
        // The same row is filled again on every refresh, so the earlier lineup has to go first or
        // its cells would pile up.
        lineup.removeAllItems();
        for (const M_KLSZ::LineupEntry& entry : *gamer.lineupData) {
            Widget& cell = lineup.pushBackClone(*_cellDiscipleTemplate);
            cell.setVisible(true);
            static_cast<ItemCell&>(cell).showGoods(entry.confId);
        }
        lineup.resetContentSize();
        const GamerState state = stateOf(gamer);
        row.widget("img_same").setVisible(state == GamerState::sameAlliance);
        row.widget("img_time").setVisible(state == GamerState::protectedNow);
        Widget& fight = row.widget("btn_fight");
        Widget& revenge = row.widget("btn_revenge");
        fight.setVisible(state == GamerState::fight);
        revenge.setVisible(state == GamerState::revenge);
        // The handler keeps its own copy of the player, as the list may be replaced before the
        // press.
        for (Widget* button : {&fight, &revenge}) onClick(*button, [this, gamer] { challenge(gamer); });
        if (state == GamerState::protectedNow) {
            // Drawn only in the protected state, so the difference is at least 1: protected until
            // 1000 at time 900 leaves 100 s, "01:40".
            row.text("lbl_time").setString(puppetTimeText(gamer.protectTime - model<RoleModel>().getServerTime()));
        }
    }

    // Nothing is sent here: the request leaves only when the editor calls back. A refused
    // challenge does not run the inner callback, so this window stays open.
    void challenge(const PuppetGamer& gamer) {
        std::vector<EnemyPreview> enemies;
        for (const M_KLSZ::LineupEntry& entry : *gamer.lineupData) {
            // A missing seat reads as 0 and a missing quality as 1, but a missing fight strength
            // stays empty, so it is not mistaken for 0.
            enemies.push_back({.index = static_cast<int>(entry.index.orElse(0)),
                               .confId = entry.confId,
                               .quality = static_cast<int>(entry.quality.orElse(1)),
                               .fightPoint = entry.fightPoint.has() ? std::optional(*entry.fightPoint) : std::nullopt});
        }
        const PlayerData player = gamer.playerData.has() ? *gamer.playerData : PlayerData{};
        // The callbacks run later, when this view may be gone, hence the guards; the role's id is
        // copied for the same reason.
        viewMgr().showUI(pop_argue_embattle, {.enemyData = enemies,
                                              .plrName = *player.nickname,
                                              .callBack = guard([this, roleId = *gamer.roleId] {
                                                  ctrl<PuppetCtrl>().chalPlayer(roleId, guard([this] { close(); }));
                                              })});
    }

    // A protection that runs out turns its row into one with a fight, without asking the server. The rows are drawn
    // again as the seconds turn.
    void countDown() {
        const std::int64_t now = model<RoleModel>().getServerTime();
        if (now == _lastCount) return;
        bool anyProtected = false;
        bool endedNow = false;
        for (const PuppetGamer& gamer : _rows.items()) {
            if (gamer.protectTime <= 0) continue;
            const bool protectedNow = gamer.protectTime > now;
            anyProtected = anyProtected || protectedNow;
            // True only for a protection that ran out since the last count. With protectTime 100
            // it holds on the step from 99 to 100, and no longer at 101, where 100 is not above
            // the last count.
            endedNow = endedNow || (!protectedNow && gamer.protectTime > _lastCount);
        }
        // Moved on only after the loop, which needs the previous value.
        _lastCount = now;
        // The ended case matters for the last protected row: with none left protected, it would
        // otherwise keep its old time and get no button.
        if (endedNow || anyProtected) _rows.refresh();
    }

    ListOf<PuppetGamer> _rows;
    std::optional<std::string> _myGuildName;
    // Starting from 0 makes the first count run, and protections already over then count as just
    // ended, which costs one extra redraw.
    std::int64_t _lastCount = 0;
    // Found before any copy is made: the copies bear its name.
    Weak<Widget> _cellDiscipleTemplate;
};

}  // namespace

VIEW_CLASS(pop_puppet_gamer, PopPuppetGamer, {.desc = "挑战玩家", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
