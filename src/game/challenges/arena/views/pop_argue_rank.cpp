// The arena's leaders and, on its second view, the rewards of each band of ranks, over the player's own standing.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/challenges/arena/argue_ctrl.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRankRewardSlots = 3;
// Printed as the upper end of a band that has no end of its own: one that starts at 501 reads
// "501-1000".
constexpr std::int64_t kOpenBandEnd = 1000;

// Holds for places 1 to 3, the ones its callers ask for: place 1 gives 26 and so lunjian-0026.png,
// place 3 gives lunjian-0028.png.
std::string medalArgueRank(int place) {
    return fillText("res/csbimages/common/lunjian-00$1.png", 25 + place);
}

// Both views sit in one window and showView swaps them. Each list is built the first time its view
// is shown with its data at hand, then kept: the bands come from a table and can be built at once,
// the leaders wait until the model reports their arrival, which arrived notes in _hasList.
class PopArgueRank : public View<ArgueRankArgs> {
    void initEventFunc() override {
        onClick("btn_check", [this] { showView(_view == 1 ? 2 : 1); });
        addModelEvent(model<ArgueModel>().UPDATE_ARGUE_RANKLS, [this] { arrived(); });
    }

    void onEnter() override {
        // Any index but 2 opens the leaders. The view is set before the request, so the titles and
        // panels are in place while the list is on its way.
        showView(args().index == 2 ? 2 : 1);
        ctrl<ArgueCtrl>().getRankList();
    }

    void arrived() {
        // Set before showView, which builds the leaders only with this flag up. If the player is
        // on the reward view by then, the build waits for the next switch back.
        _hasList = true;
        showView(_view);
        const std::optional<std::int64_t> rank = model<ArgueModel>().getArgueMyRank();
        text("lbl_myRank").setString(rank ? std::to_string(*rank) : std::string("未上榜"));
        // Without a rank the reward is empty, so the loop below hides each of the slots.
        const GoodsAmounts reward = rank ? ArgueModel::getRewardByRankLv(*rank) : GoodsAmounts{};
        for (int slot = 1; slot <= kRankRewardSlots; ++slot) {
            const bool shown = slot <= std::ssize(reward);
            widget(fillText("img_icon$1", slot)).getParent()->setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& goods = reward[static_cast<size_t>(slot - 1)];
            text(fillText("lbl_reward$1", slot)).setString(goods.amount);
            image(fillText("img_icon$1", slot)).loadTexture(iconMgr::getGoodsSmallIconPath(goods.goodsId));
        }
    }

    void showView(int view) {
        _view = view;
        text("lbl_btnName").setString(view == 1 ? "查看奖励" : "查看排行");
        text("lbl_title").setString(view == 1 ? "斗法排行" : "查看奖励");
        widget("Image_21").setVisible(view == 1);
        widget("pnl_view1").setVisible(view == 1);
        widget("pnl_view2").setVisible(view == 2);
        if (view == 1 && _hasList && !_leaders.view()) buildLeaders();
        if (view == 2 && !_bands.view()) buildBands();
    }

    void buildLeaders() {
        _leaders.create(*this, {.parent = &widget("pnl_view1"), .cell = &widget("pnl_model"), .interval = 6},
                        [](TableViewCell& row, const M_RankedGame::PlayerRow& entry, int index) {
                            fillLeader(row, *entry.playerData, index + 1);
                        });
        _leaders.set(model<ArgueModel>().getArgueRankLs());
    }

    static void fillLeader(TableViewCell& row, const PlayerData& player, int place) {
        // Places 1 to 3 show a medal, the others a number. Both widgets are switched on each fill,
        // so a row used again for another place does not keep the former look.
        const bool medalled = place <= 3;
        row.image("imgMedal").setVisible(medalled);
        if (medalled) row.image("imgMedal").loadTexture(medalArgueRank(place));
        row.text("lbl_rank").setVisible(!medalled);
        row.text("lbl_rank").setString(place);
        auto& head = row.get<HeadCell>("head");
        auto& disciple = row.get<ItemCell>("disciple");
        head.setVisible(player.icon.has());
        disciple.setVisible(!player.icon.has());
        if (player.icon.has()) {
            head.updateData({.iconId = *player.icon, .frameId = *player.border, .quality = *player.quality});
        } else {
            disciple.updateData(
                {.goodsId = *player.discipleId, .amount = 0, .quality = static_cast<int>(*player.quality)});
        }
        // Null both for a player without such a level and for a level the lookup has no row for;
        // either way the image is hidden.
        const GodNameRow* godName = player.godNameLv.has() ? getGodNameConfById(*player.godNameLv) : nullptr;
        row.image("imageXiaName").setVisible(godName != nullptr);
        if (godName) row.image("imageXiaName").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        row.text("lbl_name").setString(*player.nickname);
        row.text("lbl_name").setTextColor(QualityNoOutlineColor(*player.quality));
        row.text("lbl_fight").setString(*player.fightPoint);
        row.text("lbl_level").setString(fillText("$1级", *player.level));
        row.text("lbl_guild").setString(player.guildName.has() ? *player.guildName : std::string("暂无"));
    }

    void buildBands() {
        _bands.create(*this, {.parent = &widget("pnl_view2"), .cell = &widget("pnl_award"), .interval = 6},
                      [](TableViewCell& row, const RankRewardRow& band, int index) { fillBand(row, band, index + 1); });
        const Table<RankRewardRow>& table = ArgueModel::getAllReward();
        _bands.set(std::vector<RankRewardRow>(table.begin(), table.end()));
    }

    // The number is the band's place in the table, not a rank, so medals go to the first three
    // bands whatever ranks they span.
    static void fillBand(TableViewCell& row, const RankRewardRow& band, int number) {
        const bool medalled = number <= 3;
        row.image("imgMedal").setVisible(medalled);
        if (medalled) row.image("imgMedal").loadTexture(medalArgueRank(number));
        Text& range = row.text("lbl_range");
        range.setVisible(!medalled);
        const std::optional<std::int64_t> to = band.to();
        // A band of one rank prints that rank alone: 4 to 4 reads "4", while 11 to 20 reads
        // "11-20".
        if (to && *to == band.from()) {
            range.setString(band.from());
        } else {
            range.setString(fillText("$1-$2", band.from(), to.value_or(kOpenBandEnd)));
        }
        if (band.fontSize) range.setFontSize(static_cast<float>(*band.fontSize));
        Widget& goods = row.widget("pnlGoods");
        // The cells are added anew on each fill; without this a row filled twice would show the
        // goods of both bands.
        goods.removeAllChildren();
        for (const GoodsAmount& reward : band.rankReward) {
            auto& cell = goods.add<ItemCell>();
            cell.setContentSize({88, 88});
            cell.show(reward);
            cell.showGoodsName({.fontSize = 24});
        }
    }

    ListOf<M_RankedGame::PlayerRow> _leaders;
    ListOf<RankRewardRow> _bands;
    int _view = 1;
    bool _hasList = false;
};

}  // namespace

VIEW_CLASS(pop_argue_rank, PopArgueRank, {.desc = "斗法排行", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
