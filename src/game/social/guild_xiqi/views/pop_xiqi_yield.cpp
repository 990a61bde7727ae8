// A monster driven out of the city: what repelling it gives, with the finder's hall's own share.
#include "game/base/quality.h"
#include "game/campaign/campaign_widgets.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Announces the repelled monster and lays out its rewards once, while the popup is built. The
// monster group in the arguments gives the quality, and comparing the player's hall with the
// finder's tells whether the finder's share applies; these two together select the rewards. This
// constant is the distance between neighbouring reward cells.
constexpr float kXiqiYieldPitch = 120;

class PopXiQiYield : public View<XiqiYieldArgs> {
    void initWidget() override {
        playThenLoop(widget("nodeEffect"), 5010);
        playLoop(widget("pnlEffect"), 5015, "effect_4");
        const std::optional<MonsterLook> look = monsterLookOf(args().id);
        const int quality = look ? look->quality : 1;
        child<RichText>("pnlDes").setString(fillText(" 恭喜上仙成功击退<font color=$1 >$2</font>获得以下奖励",
                                                     getQuality16Color(quality), look ? look->name : std::string()));
        const std::optional<GuildMember> self = model<GuildModel>().getGuildSelfInfo();
        // Without guild info of one's own the answer is false. A member without a hall counts as
        // hall 0, which differs from the default finder's hall of 1.
        const bool finderHall = self && self->branch.orElse(0) == args().branch;
        const GoodsAmounts rewards = XiQiModel::getSuccessReward(quality, finderHall);
        Widget& row = widget("pnlGood");
        row.removeAllChildren();
        // Centres the cells around the middle of the panel. With three rewards in a panel 600
        // wide, the first stands at 300 - 120 * 2 / 2 = 180 and the others at 300 and 420. With no
        // rewards the loop does not run and the value goes unused.
        const float first =
            row.getContentSize().width / 2 - kXiqiYieldPitch * static_cast<float>(rewards.size() - 1) / 2;
        for (size_t at = 0; at < rewards.size(); ++at) {
            auto& cell = static_cast<ItemCell&>(widget("cellGood").cloneInto(row));
            cell.setVisible(true);
            cell.show(rewards[at]);
            cell.setPosition(first + kXiqiYieldPitch * static_cast<float>(at), row.getContentSize().height / 2);
        }
        onClick("btnClose", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_xiqi_yield, PopXiQiYield, {.desc = "击退精怪", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
