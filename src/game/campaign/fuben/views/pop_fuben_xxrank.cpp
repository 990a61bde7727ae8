// The twenty players with the most campaign stars. Its opener asks for the ranking.
#include "game/base/quality.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/item/head_cell.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/table_view_more.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills a ranking of fixed length and the player's own line. The rows are drawn once
// EVENT_GET_RANK brings the star ranking, each by fillRowFubenXxrank() from what RankModel holds.
// The own line is renewed then and in redraw(), which leaves the list alone.
constexpr size_t kFubenXxrankPlaces = 20;
constexpr int kFubenXxrankMedals = 3;

void fillPlayer(TableViewCell& row, const RankRow& ranked) {
    const auto& player = *ranked.playerData;
    child<HeadCell>(row, "imageIcon").updateData({.iconId = *player.icon, .frameId = *player.border});
    const GodNameRow* godName = config<GodNameRow>().find(*player.godNameLv);
    // The picture needs both a config row and a level above 0; its texture is loaded only if the
    // row exists.
    row.image("imageXiaName").setVisible(godName && player.godNameLv > 0);
    if (godName) row.image("imageXiaName").loadTexture(iconMgr::getXianMingIcon(godName->icon));
    row.text("txtTitle").setString(player.nickname);
    row.text("txtTitle").setTextColor(getColorByQuality(player.quality));
    row.text("txtLMName").setString(player.guildName.empty() ? "未加入道盟" : *player.guildName);
    row.text("txtZhanLi").setString(*player.fightPoint);
    row.text("txtChangeNum").setString(*ranked.sortKey);
}

// Place is index plus 1. Indexes 0 to 2 get rank_row_1 to rank_row_3 and a medal; from index 3 on,
// min() holds the background at rank_row_4 and the number shows instead. Visibility is set both
// ways, so a cell filled earlier for another place comes out right.
void fillRowFubenXxrank(TableViewCell& row, int index) {
    const int place = index + 1;
    row.image("imageBottom1")
        .loadTexture(fillText("res/csbimages/fuben/rank_row_$1.png", std::min(place, kFubenXxrankMedals + 1)));
    row.image("imageSequence").setVisible(place <= kFubenXxrankMedals);
    if (place <= kFubenXxrankMedals)
        row.image("imageSequence").loadTexture(fillText("res/csbimages/fuben/rank_medal_$1.png", place));
    row.text("txtSequence").setVisible(place > kFubenXxrankMedals);
    row.text("txtSequence").setString(place);

    const std::vector<RankRow>& ranking = model<RankModel>().getRankList(RankType::LEVEL_STARS);
    // With 12 players ranked, indexes 12 to 19 show imageNobody, and the ranking is not read
    // beyond its end.
    const bool taken = index < std::ssize(ranking);
    row.widget("imageNobody").setVisible(!taken);
    row.widget("pnlPlayer").setVisible(taken);
    if (taken) fillPlayer(row, ranking[static_cast<size_t>(index)]);
}

class PopFubenXXRank : public View<> {
    void initWidget() override {
        _list = TableViewMore::create(
            widget("pnlList"), widget("pnlTiao1"),
            [](TableViewCell& row, int index) { fillRowFubenXxrank(row, index); }, 2);
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType arrived) {
            // The event carries its rank type: other rankings, and replies while the window is
            // hidden, are passed over.
            if (arrived != RankType::LEVEL_STARS || !isShown()) return;
            _list->setMax(kFubenXxrankPlaces);
            showOwnPlace();
        });
        refreshOn(model<RoleModel>().EVENT_UPDATE_DETAILINFO);
    }

    void redraw() override { showOwnPlace(); }

    void showOwnPlace() {
        // No value means unranked; the stars come from FubenModel and show even then.
        const std::optional<int> place = model<RankModel>().getMyRank(RankType::LEVEL_STARS);
        text("txtRankMain").setString(place ? std::to_string(*place) : "未上榜");
        text("txtRankValue").setString(model<FubenModel>().getAllStarsNum());
    }

    Weak<TableViewMore> _list;
};

}  // namespace

VIEW_CLASS(pop_fuben_xxrank, PopFubenXXRank, {.desc = "星星排行", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
