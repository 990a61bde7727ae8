// The power race's leaders: the first nine of the power ranking, and the player's own place and power.
#include "game/activities/limited/limited_windows.h"
#include "game/activities/limited/views/race_places.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/role/role_model.h"
#include "ui/components/table_view_more.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The list and the player's place wait for the ranking to arrive, while the power comes from the
// role's own details and can be shown before that.
class PopOpenServerRank : public View<> {
    void initWidget() override {
        // Its opener asks for the ranking; until it answers there is nothing to list.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            // The event serves every type of ranking, so answers for other types are passed over.
            if (type == RankType::FIGHTPOINT) fill();
        });
        refreshOn(model<RoleModel>().EVENT_UPDATE_DETAILINFO);
    }

    void fill() {
        // The list is built at the first answer; later answers reuse it and only set its rows
        // again.
        if (!_list) {
            _list = TableViewMore::create(widget("pnlList"), widget("pnlTiao1"),
                                          guard([](TableViewCell& row, int index) { fillRow(row, index); }), 4);
        }
        // The number of rows is fixed, however short the ranking is. With five ranked, index 5 and
        // beyond get a null player in `fillRow`.
        _list->setMax(kRacePlaces);
        // This must be set before `showOwnLine`, which otherwise skips the place.
        _filled = true;
        showOwnLine();
    }

    static void fillRow(TableViewCell& row, int index) {
        const std::vector<RankRow>& ranking = model<RankModel>().getRankList(RankType::FIGHTPOINT);
        const RankRow* ranked = index < std::ssize(ranking) ? &ranking[static_cast<size_t>(index)] : nullptr;
        fillRacePlace(row, index, ranked ? &*ranked->playerData : nullptr);
        // The row's layout holds widgets that this list has no use for, so they are hidden at each
        // fill.
        for (const char* other : {"txtPowerLabel", "txtZhanLi", "txtGuildLabel", "txtDays", "pnlStars", "txtRowLevel"})
            row.widget(other).setVisible(false);
        if (ranked) row.text("txtFightPoint").setString(*ranked->playerData->fightPoint);
    }

    void redraw() override { showOwnLine(); }

    void showOwnLine() {
        // Until the ranking has arrived the place is unknown, and writing it would show a ranked
        // player as "未上榜".
        if (_filled) {
            const std::optional<int> place = model<RankModel>().getMyRank(RankType::FIGHTPOINT);
            text("txtRankMain").setString(place ? std::to_string(*place) : "未上榜");
        }
        text("txtRankValue").setString(model<RoleModel>().getDetailInfo().fightPoint);
    }

    Weak<TableViewMore> _list;
    bool _filled = false;
};

}  // namespace

VIEW_CLASS(pop_openserver_rank, PopOpenServerRank,
           {.desc = "开服竞赛排行", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
