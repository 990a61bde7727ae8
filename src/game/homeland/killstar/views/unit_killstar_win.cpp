// The kill-star challenge's part of the victory window: the damage dealt, the boss's health left, the place it
// brought and what it paid.
#include "engine/widgets/text.h"
#include "game/battle/result_model.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills its part of the victory window once, at setup, from two sources: the saved fight gives the
// damage, the boss's name, its health left and the place, while the kill-star model gives the
// rewards. Both must therefore be stored before this view is made.
constexpr float kKillstarWinPitch = 110;

// Clears the holder first, so that only one line stands in it, and centres the label by the
// holder's size.
void centredLine(Widget& holder, const std::string& markup) {
    holder.removeAllChildren();
    holder.add<HTMLLabel>(RichTextParams{.text = markup, .fontSize = 30, .color = Color::hex(0xE2D3B7)})
        .setPosition(holder.getContentSize().at({0.5F, 0.5F}));
}

class UnitKillstarWin : public View<> {
    void initWidget() override {
        const auto* fight = model<ResultModel>().getSaveData().as<KillstarFight>();
        // A saved result of another kind yields no fight. An empty reply then stands in: damage 0,
        // a blank boss name and the unranked line.
        const M_KillStar::Challenge reply = fight ? fight->reply : M_KillStar::Challenge{};
        text("lblHurt").setString(numberText(reply.damage.orElse(0)));
        // The health left comes in hundredths of a percent, so 4567 becomes 45.67 before it is
        // printed.
        centredLine(widget("lblHPPercent"),
                    fillText("<font size=30 color=#E2D3B7 outline=#000000,1>($1剩余血量</font><font size=30 "
                             "color=#F80304 outline=#000000,1>$2</font><font size=30 color=#E2D3B7 "
                             "outline=#000000,1>%)</font>",
                             fight ? fight->bossName : std::string(),
                             numberText(static_cast<double>(reply.hpRatio.orElse(0)) / 100)));
        // Without a place the line says the player is not ranked.
        centredLine(widget("lblRank"),
                    reply.myRank.has()
                        ? fillText("<font size=30 color=#E2D3B7 outline=#000000,1>第</font><font size=30 color=#21C038 "
                                   "outline=#000000,1>$1</font><font size=30 color=#E2D3B7 outline=#000000,1>名</font>",
                                   *reply.myRank)
                        : std::string("<font size=30 color=#E2D3B7 outline=#000000,1>未上榜</font>"));
        Widget& row = widget("pnlReward");
        row.removeAllChildren();
        const GoodsAmounts& rewards = model<KillstarModel>().getBattleRewards();
        // Centres the slots on the row's middle: three rewards stand at -110, 0 and +110 from it,
        // two at -55 and +55.
        const float first =
            row.getContentSize().width / 2 - kKillstarWinPitch * static_cast<float>(rewards.size() - 1) / 2;
        for (size_t at = 0; at < rewards.size(); ++at) {
            Widget& slot = widget("pnlGoodsItem").cloneInto(row);
            // The copy gets a name of its own, so the lookup of the template in the next round
            // cannot match an earlier copy.
            slot.setName("pnlGoods");
            slot.setVisible(true);
            slot.get<ItemCell>("cell").show(rewards[at]);
            // The double mark is part of the shared slot layout and is switched off for these
            // rewards.
            slot.get("imgDouble").setVisible(false);
            slot.setPosition({first + kKillstarWinPitch * static_cast<float>(at), row.getContentSize().height / 2});
        }
    }
};

}  // namespace

VIEW_CLASS(unit_killstar_win, UnitKillstarWin, {.desc = "煞星挑战"})

}  // namespace cloudstep
