// The token loot's part of the result windows: on a win the alliance and the token taken, then the contribution the
// loot gave.
#include "engine/widgets/image.h"
#include "game/base/quality.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills its widgets once, on entering, from the battle result kept in ResultModel. The
// contribution is written for a win or a loss, while the token part needs a win, loot data of the
// right kind and a known token. A win also refreshes the token data, so that the token screens
// follow the change of holder.
constexpr int kLingfuWinGlow = 5055;

class UnitLingFuWin : public View<> {
    void onEnter() override {
        View::onEnter();
        const BattleResult& result = model<ResultModel>().getSaveData();
        const auto* loot = result.as<LingfuLoot>();
        const bool won = result.is(BATTLE_RESULT::WIN);
        // Being set implies both a win and loot, which is why loot is used below without another
        // test once row has been checked.
        const LingfuRow* row = won && loot ? lingfuRow(loot->lingfuInfo.lingfuId) : nullptr;
        for (const char* name : {"vmDesc", "vmDesc1", "imgReward"}) widget(name).setVisible(row != nullptr);
        const GoodsAmounts gained = loot && loot->rewardTemp ? *loot->rewardTemp : GoodsAmounts{};
        // Shows the amount of the first reward; with no loot or an empty reward the text is 0.
        text("txtGong").setString(gained.empty() ? std::string("0") : numberText(gained.front().amount));
        if (!won) return;
        // Comes before the test of row, so a win refreshes the data even when the token has no
        // config row.
        ctrl<TokenCtrl>().refreshAll();
        if (!row) return;
        // A token that nobody held was taken from no alliance.
        const bool held = loot->lingfuInfo.guildName.has();
        text("txtName").setVisible(held);
        widget("txtOf").setVisible(held);
        if (held) text("txtName").setString(*loot->lingfuInfo.guildName);
        Text& token = text("txtGoodsName");
        token.setString(row->name);
        token.setTextColor(getColorByQuality(row->quality));
        image("imgReward").loadTexture(getLingfuIconPath(row->icon));
        Effect& glow = playEffect(kLingfuWinGlow, {.parent = &widget("pnlReward"), .loop = true});
        glow.setScale(1.2F);
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

}  // namespace

VIEW_CLASS(unit_lingfu_win, UnitLingFuWin, {.desc = "令符抢夺结果"})

}  // namespace cloudstep
