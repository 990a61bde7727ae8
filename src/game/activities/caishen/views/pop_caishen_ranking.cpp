// The caishen treasure's leaders by treasue value, and the rewards of each band of places.
#include "game/activities/caishen/caishen_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/activities/caishen/caishen_windows.h"
#include "game/base/disciple/disciple_const.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/reward_cells.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/table_view_more.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Places 1 to 3 get backgrounds 0023 to 0025 and medals 0026 to 0028. From place 4 on, rows share
// background 0029 and show the number instead of a medal.
void placeLook(TableViewCell& row, int place) {
    const bool medal = place <= 3;
    row.image("imgBg").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", medal ? 22 + place : 29));
    row.image("imgPlace").setVisible(medal);
    if (medal) row.image("imgPlace").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 25 + place));
    row.text("txtPlace").setVisible(!medal);
}

// Holds two lists and shows one at a time: the places with their players, and the rewards of each
// band. The bands come from the configuration when the window is set up, the players from the
// ranking answer; draw combines them and sizes the visible list. The fill functions then work row
// by row from the stored data.
class PopCaishenRanking : public View<> {
    void initWidget() override {
        _rows = readCaishenRows(model<ActivityModel>().getActConfigById(kCaishen));
        _places = TableViewMore::create(widget("pnlRankList"), widget("pnlRankRow"),
                                        guard([this](TableViewCell& row, int index) { fillPlace(row, index); }), 6);
        _rewards = TableViewMore::create(widget("pnlRewardList"), widget("pnlRewardRow"),
                                         guard([this](TableViewCell& row, int index) { fillReward(row, index); }), 6);
        ctrl<RankCtrl>().getRankList(RankType::CSBZ_TB);
        // Hidden after the request is made; draw brings the body back.
        widget("pnlBody").setVisible(false);
    }

    void initEventFunc() override {
        onClick("btnSwitch", [this] {
            // Switching only redraws from stored data and sends no new request.
            _showRewards = !_showRewards;
            draw();
        });
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            // The event carries the type of ranking that came in, and the others must not redraw
            // this window.
            if (type != RankType::CSBZ_TB) return;
            _entries = model<RankModel>().getRankList(RankType::CSBZ_TB);
            _mine = model<RankModel>().getMyRank(RankType::CSBZ_TB);
            draw();
        });
    }

    int length() const {
        if (_rows.ranks.empty()) return 0;
        // The last band's end sets the length, whether or not those places are taken: a last band
        // of 51 to 100 gives 100 rows. This relies on the bands being sorted by order, with the
        // lowest places last.
        const auto places = (*_rows.ranks.back())["params"].numbers();
        // The clamp keeps the list to 500 rows and stops a negative number from turning into a
        // huge size when draw casts it.
        return static_cast<int>(std::clamp<std::int64_t>(places[1], 0, 500));
    }

    void draw() {
        widget("pnlBody").setVisible(true);
        text("txtMyRank").setString(_mine ? std::to_string(*_mine) : std::string("未上榜"));
        text("txtMyValue").setString(caishenTreasure(model<ActivityModel>().getLimitDataById(kCaishen)));
        text("txtSwitch").setString(_showRewards ? "查看排行" : "排名奖励");
        widget("pnlRankView").setVisible(!_showRewards);
        widget("pnlRewardList").setVisible(_showRewards);
        if (_showRewards) {
            _rewards->setMax(_rows.ranks.size());
        } else {
            _places->setMax(static_cast<std::size_t>(length()));
        }
    }

    void fillPlace(TableViewCell& row, int index) {
        const int place = index + 1;
        placeLook(row, place);
        row.text("txtPlace").setString(place);
        // Past the end of the answer the place has no player yet: the row keeps its number and
        // shows txtNobody.
        const RankRow* entry = index < std::ssize(_entries) ? &_entries[static_cast<std::size_t>(index)] : nullptr;
        row.widget("txtNobody").setVisible(!entry);
        for (const char* name : {"pnlHead", "imgGodName", "txtPowerLabel", "txtPower", "txtScore", "txtName"}) {
            // Set in both directions, so a row filled again for another place shows nothing left
            // from the last one.
            row.widget(name).setVisible(entry != nullptr);
        }
        if (!entry) return;
        const PlayerData& player = *entry->playerData;
        // A disciple id of 0 means no head picture, and the icon lookup is skipped as well.
        row.image("imgHead").setVisible(entry->discipleId.value() != 0);
        if (entry->discipleId.value() != 0) {
            row.image("imgHead").loadTexture(getIconById(entry->discipleId, MODEL_ICON_TYPE::ICON));
        }
        row.image("imgFrame").loadTexture(getHeadBgQuality(*player.quality));
        row.text("txtScore").setString(*entry->sortKey);
        row.text("txtPower").setString(*player.fightPoint);
        row.text("txtName").setString(*player.nickname);
        row.text("txtName").setTextColor(getColorByQuality(*player.quality));
        // There is no badge at level 0, nor at a level the configuration does not list.
        const GodNameRow* godName = player.godNameLv > 0 ? config<GodNameRow>().find(*player.godNameLv) : nullptr;
        // Comes after the loop above, which made the badge visible for every taken place.
        row.widget("imgGodName").setVisible(godName != nullptr);
        if (godName) row.image("imgGodName").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        // Without a badge the name takes its place.
        Widget& name = row.widget("txtName");
        // Every row is a copy of one template: the first seen, before any move, holds the name's own place.
        if (!_nameX) _nameX = name.getPositionX();
        // Set with and without a badge, because a row filled before may still have its name moved.
        name.setPositionX(godName ? *_nameX : row.widget("imgGodName").getPositionX());
        row.onClick("pnlHead", [roleId = entry->roleId] { ctrl<CaishenCtrl>().showPlayerLineup(roleId); });
    }

    void fillReward(TableViewCell& row, int index) {
        // The index stays in range because draw sizes this list by the same vector.
        const ActivityConfRow& band = *_rows.ranks.at(static_cast<std::size_t>(index));
        const auto places = band["params"].numbers();
        const bool medal = index < 3;
        row.image("imgPlace").setVisible(medal);
        // Index 0 to 2 gives pictures 0026 to 0028, the same medals that placeLook uses for places
        // 1 to 3.
        if (medal) row.image("imgPlace").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 26 + index));
        row.text("txtPlaces").setVisible(!medal);
        // Reading two numbers is possible because readCaishenRows drops bands with fewer.
        row.text("txtPlaces").setString(caishenPlaces(places[0], places[1]));
        showRewardCells(row, band.rewardColumns(6), 4);
    }

    CaishenRows _rows;
    Weak<TableViewMore> _places;
    Weak<TableViewMore> _rewards;
    // The window's own copy of the last answer, which fillPlace reads whenever a row is filled.
    std::vector<RankRow> _entries;
    // None while the player has no place; draw then shows a text in its stead.
    std::optional<int> _mine;
    bool _showRewards = false;
    // Unset until the first taken place is filled; from then on it is the name's position beside a
    // badge.
    std::optional<float> _nameX;
};

}  // namespace

VIEW_CLASS(pop_caishen_ranking, PopCaishenRanking, {.desc = "财神宝藏排行", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
