// The star race's leaders: the first nine by total stars, or yesterday's tower list, with the player's own line.
#include "game/activities/limited/limited_windows.h"
#include "game/activities/limited/views/race_places.h"
#include "game/base/tower_names.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/role/role_model.h"
#include "platform/services.h"
#include "ui/components/table_view_more.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The texts of the two lists; each switch button names the other.
struct ListLook {
    // These views point at string literals, so they stay valid for good; the labels get a
    // `std::string` made from them.
    std::string_view title, other, column, rankLabel, valueLabel;
};
// The first two texts are swapped between the looks, so the button offers the list that is not on
// show.
constexpr ListLook kStarsLook{"总星数榜", "昨日十绝榜", "总星数", "我的排名:", "我的总星数:"};
constexpr ListLook kYesterdayLook{"昨日十绝榜", "总星数榜", "闯关", "我的昨日排名:", "我的昨日闯关:"};

// The server counts a stage as its chapter times 100 and its place in the chapter.
std::int64_t placeInChapter(std::int64_t levelNum) {
    // Stage 1207 is chapter 12, place 7, and gives 7 here.
    return levelNum % 100;
}

// `name` comes from the tower names, and only the place is added: stage 1207 gives the name
// followed by "7关".
std::string stageTextTenRank(std::string name, std::int64_t levelNum) {
    return fmt::format("{}{}关", name, placeInChapter(levelNum));
}

// Both lists and both own lines come from one `ContestRanking` in the rank model. `_yesterday`
// alone chooses between them, so whatever depends on the list has to read that flag.
class PopTenRank : public View<> {
    void initWidget() override {
        _list = TableViewMore::create(widget("pnlList"), widget("pnlTiao1"),
                                      guard([this](TableViewCell& row, int index) { fillRow(row, index); }), 4);
    }

    void initEventFunc() override {
        onClick("btnRank", [this] {
            // Switching sends no request: it flips the flag and fills again from the ranking the
            // model already holds.
            _yesterday = !_yesterday;
            fill();
        });
        refreshOn(model<RankModel>().EVENT_ACT_RANK, model<RoleModel>().EVENT_UPDATE_DETAILINFO);
    }

    void redraw() override { fill(); }

    // This is a reference into the model's ranking, fetched again for each row filled and not
    // kept, so a new ranking is picked up at the next fill.
    const std::vector<M_ShiJueZhen::ContestRow>& rows() const {
        const M_ShiJueZhen::ContestRanking& contest = model<RankModel>().getActRankList();
        return _yesterday ? *contest.rankList : *contest.starList;
    }

    // The headings, the own line and the rows are all set here, because a switch changes every one
    // of them. `_list` must exist by then, which is why `initWidget` creates it without waiting
    // for the ranking.
    void fill() {
        const ListLook& look = _yesterday ? kYesterdayLook : kStarsLook;
        text("lblTile").setString(std::string(look.title));
        text("txtRank").setString(std::string(look.other));
        text("txtTopDes3").setString(std::string(look.column));
        text("txtYesterdayRankDes").setString(std::string(look.rankLabel));
        text("txtYesterdayLevelDes").setString(std::string(look.valueLabel));
        widget("imgStar").setVisible(!_yesterday);
        widget("txtResultDes").setVisible(_yesterday);
        showOwnLine();
        _list->setMax(kRacePlaces);
    }

    void showOwnLine() {
        const M_ShiJueZhen::ContestRanking& contest = model<RankModel>().getActRankList();
        const M_ShiJueZhen::SjzRankData& own = _yesterday ? *contest.lastChalData : *contest.starRank;
        // A `localRank` of 0 means no place. The stars line then shows 0 whatever `stars` holds,
        // but yesterday's stage depends on `levelNum` alone and can appear beside "未上榜".
        const bool ranked = own.localRank > 0;
        text("txtMyRank").setString(ranked ? std::to_string(*own.localRank) : "未上榜");
        if (!_yesterday) {
            text("txtLevel").setString(ranked ? *own.stars : 0);
        } else if (own.levelNum > 0) {
            // The chapter has its own field, and only the place is taken from `levelNum`: chapter
            // 12 with 1207 asks for the name of 12 and 7.
            text("txtLevel")
                .setString(
                    stageTextTenRank(service<TowerNames>().ofLevelNum(static_cast<int>(*own.chapter),
                                                                      static_cast<int>(placeInChapter(own.levelNum))),
                                     own.levelNum));
        } else {
            text("txtLevel").setString("未闯关");
        }
    }

    void fillRow(TableViewCell& row, int index) const {
        const std::vector<M_ShiJueZhen::ContestRow>& entries = rows();
        const M_ShiJueZhen::ContestRow* entry =
            index < std::ssize(entries) ? &entries[static_cast<size_t>(index)] : nullptr;
        fillRacePlace(row, index, entry ? &*entry->playerData : nullptr);
        // Power is shown in `txtZhanLi` on this page, and only for the star list.
        row.widget("txtFightPoint").setVisible(false);
        // A place beyond the end of the list has no data, so `fillRacePlace` with a null player is
        // all it gets.
        if (!entry) return;
        const M_ShiJueZhen::SjzRankData& data = *entry->sjzRankData;
        row.text("txtStars").setString(*data.stars);
        row.widget("txtGuildLabel").setVisible(true);
        // Visibility is set both ways because the same cells serve both lists; only hiding or only
        // showing would leave the other list's texts behind after a switch.
        row.widget("txtPowerLabel").setVisible(!_yesterday);
        row.widget("txtZhanLi").setVisible(!_yesterday);
        row.widget("txtDays").setVisible(_yesterday);
        row.widget("txtRowLevel").setVisible(_yesterday);
        row.text("txtGuildLabel").setString(_yesterday ? "道盟:" : "道盟");
        if (!_yesterday) {
            row.text("txtZhanLi").setString(*entry->playerData->fightPoint);
            // The star list ends here; the days on the list and the stage reached belong to
            // yesterday's.
            return;
        }
        row.text("txtDays").setString(fmt::format("连续进榜{}天", *data.top50Days));
        row.text("txtRowLevel")
            .setString(stageTextTenRank(service<TowerNames>().ofStage(static_cast<int>(*data.chapter),
                                                                      static_cast<int>(placeInChapter(data.levelNum))),
                                        data.levelNum));
    }

    Weak<TableViewMore> _list;
    bool _yesterday = false;
};

}  // namespace

VIEW_CLASS(pop_ten_rank, PopTenRank, {.desc = "十绝竞赛排行", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
