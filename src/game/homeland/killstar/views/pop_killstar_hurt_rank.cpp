// The kill-star boss's rewards by place: the ranges with what they pay, and the player's or the alliance's own
// damage, place and reward.
#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/killstar/killstar_model.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows two reward tables, personal and alliance, in one window, with a flag choosing which record
// fields, reward lookup and list feed the redraw. The record is a copy, taken at setup and again
// when KillstarRankInit arrives, so the summary stays at that state between reads. A side's list
// is created the first time that side is drawn and only refilled afterwards.
constexpr int kMostRewards = 3;

class PopKillstarHurtRank : public View<> {
    void initWidget() override { _record = model<KillstarModel>().getKSData(); }

    void initEventFunc() override {
        onClick("btnSwitch", [this] {
            _guild = !_guild;
            redraw();
        });
        onUpdate<KillstarRankInit>([this](const KillstarRankInit&) {
            _record = model<KillstarModel>().getKSData();
            redraw();
        });
    }

    void redraw() override {
        // The title names the side a press leads to, not the one on show.
        button("btnSwitch").setTitleText(_guild ? "个人奖励" : "道盟奖励");
        showMine();
        widget("pnlList1").setVisible(!_guild);
        widget("pnlList2").setVisible(_guild);
        ListOf<const KillstarRankRewardRow*>& rows = _guild ? _guildRows : _roleRows;
        if (!rows.view()) {
            rows.create(
                *this,
                {.parent = &widget(_guild ? "pnlList2" : "pnlList1"), .cell = &widget("pnlRewardRow"), .interval = 16},
                [](TableViewCell& row, const KillstarRankRewardRow* reward, int) { fillRow(row, *reward); });
        }
        rows.set(_guild ? KillstarModel::getGuildRewardConf() : KillstarModel::getRewardConf());
    }

    void showMine() {
        // An absent record and an absent place both end as an empty optional, which later gives
        // the unranked text and no reward. A missing damage, by contrast, becomes 0.
        const std::optional<std::int64_t> rank =
            !_record ? std::nullopt
            : _guild ? (_record->myGuildRank.has() ? std::optional(*_record->myGuildRank) : std::nullopt)
                     : (_record->myRank.has() ? std::optional(*_record->myRank) : std::nullopt);
        const Amount hurt = !_record ? 0 : _guild ? _record->myGuildHurt.orElse(0) : _record->myHurt.orElse(0);
        text("txtHurt").setString(numberText(hurt));
        text("txtRank").setString(rank ? numberText(*rank) : std::string("未上榜"));
        const std::optional<GoodsAmounts> reward = !rank    ? std::nullopt
                                                   : _guild ? KillstarModel::getGuildRewardByRankPosition(*rank)
                                                            : KillstarModel::getRewardByRankPosition(*rank);
        for (int slot = 1; slot <= kMostRewards; ++slot) {
            Widget& item = widget(fmt::format("pnlMyItem{}", slot));
            // An empty reward is tested before its size is read. With two goods, slots 1 and 2
            // show and slot 3 is hidden, which also clears what the other side had shown there.
            const bool shown = reward && slot <= static_cast<int>(reward->size());
            item.setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& goods = (*reward)[static_cast<size_t>(slot - 1)];
            item.get<Image>("imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(goods.goodsId));
            item.get<Text>("txtCount").setString(numberText(goods.amount));
        }
    }

    static void fillRow(TableViewCell& row, const KillstarRankRewardRow& reward) {
        // An empty range reads as 0, a single number stands for both ends, so {5} prints 5, and
        // {4, 10} prints 4~10.
        const std::int64_t first = reward.rankRange.empty() ? 0 : reward.rankRange.front();
        const std::int64_t last = reward.rankRange.size() > 1 ? reward.rankRange[1] : first;
        const bool medal = reward.id >= 1 && reward.id <= 3;
        auto& image = row.image("imgMedal");
        image.setVisible(medal);
        // Ids 1 to 3 map to pictures 26 to 28, so id 1 loads lunjian-0026.png. Other rows show the
        // range text in place of the medal.
        if (medal) image.loadTexture(fmt::format("res/csbimages/common/lunjian-{:04}.png", 25 + reward.id));
        Text& range = row.text("txtRange");
        range.setVisible(!medal);
        range.setString(first == last ? numberText(first) : fillText("$1~$2", first, last));
        for (int slot = 1; slot <= kMostRewards; ++slot) {
            auto& cell = row.get<ItemCell>(fmt::format("cell{}", slot));
            const bool shown = slot <= static_cast<int>(reward.rewardItem.size());
            cell.setVisible(shown);
            if (shown) cell.show(reward.rewardItem[static_cast<size_t>(slot - 1)]);
        }
    }

    bool _guild = false;
    std::optional<KillStarRecord> _record;
    ListOf<const KillstarRankRewardRow*> _roleRows;
    ListOf<const KillstarRankRewardRow*> _guildRows;
};

}  // namespace

VIEW_CLASS(pop_killstar_hurt_rank, PopKillstarHurtRank, {.desc = "煞星奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
