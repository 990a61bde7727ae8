// The sea treasure's full ranking of one day or of the whole event: every player above the line, with the reward
// of the place.
#include "game/account/login/login_model.h"
#include "game/activities/sea/sea_rules.h"
#include "game/activities/sea/sea_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/reward_cells.h"
#include "game/common/number_texts.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Data takes one path here: a tab sets _type and asks for that ranking, the reply raises
// EVENT_GET_RANK, and draw() reads the rows back from RankModel. Nothing is drawn from the tab
// press itself.
class PopSeaRank : public View<SeaRankArgs> {
    void initWidget() override {
        _rows = readSeaRows(args().actId);
        // The label's initial text is the template with the markers. It is saved before draw()
        // overwrites the label, because each tab has its own threshold to fill in.
        _desc = text("txtDesc").getString();
        _tabDays = seaRankTabs(args().day);
        // Buttons count from 1 and _tabDays from 0, hence the index - 1. With two tabs, btnTab1
        // and btnTab2 get labels and btnTab3 is hidden.
        for (int index = 1; index <= 3; ++index) {
            Button& tab = button(fmt::format("btnTab{}", index));
            tab.setVisible(index <= std::ssize(_tabDays));
            if (index <= std::ssize(_tabDays)) tab.setTitleText(_tabDays[static_cast<std::size_t>(index - 1)].label);
        }
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRankRow"), .interval = 6},
                     [this](TableViewCell& row, const M_Rank::RankRow& entry, int index) { fill(row, entry, index); });
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { choose(tab); }));
    }

    void initEventFunc() override {
        // The event carries the type of ranking that came. A late reply for a tab the player has
        // already left is passed over, so it can't replace the list of the current one.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            if (type == seaRankType(_type)) draw();
        });
    }

    void onEnter() override { _tabs->select(1); }

    // A tab number outside the tabs of the day leaves _type as it was and sends no request.
    void choose(int tab) {
        if (tab < 1 || tab > std::ssize(_tabDays)) return;
        _type = _tabDays[static_cast<std::size_t>(tab - 1)].type;
        ctrl<RankCtrl>().getRankList(seaRankType(_type));
    }

    // Reads everything by _type: the rows, the threshold and the player's own rank, so the three
    // belong to the same ranking.
    void draw() {
        const RankType rankType = seaRankType(_type);
        const std::vector<M_Rank::RankRow>& rows = model<RankModel>().getRankList(rankType);
        const std::int64_t threshold = _rows.threshold(_type);
        const std::size_t qualifying = seaQualifying(rows, threshold);
        // The qualifying count is used as the length of a prefix, so the rows must come best
        // first. The smaller of the two sizes keeps the end iterator inside the vector: a count of
        // 12 over 10 rows copies 10.
        std::vector<M_Rank::RankRow> shown(rows.begin(), rows.begin() + std::min(qualifying, rows.size()));
        widget("txtNobody").setVisible(shown.empty());
        _list.set(std::move(shown));
        text("txtDesc").setString(fillMarkers(_desc, {threshold}));
        const std::optional<int> mine = model<RankModel>().getMyRank(rankType);
        // Ranks start at 1 and may be absent. With 5 players qualifying, rank 5 is shown with the
        // figure of rows[4], while rank 6, rank 0 or no rank reads as unranked with 0 clues.
        const bool ranked = mine && *mine >= 1 && static_cast<std::size_t>(*mine) <= qualifying;
        text("txtMyRank").setString(ranked ? std::to_string(*mine) : std::string("未排名"));
        text("txtMyClue").setString(ranked ? *rows[static_cast<std::size_t>(*mine - 1)].sortKey : 0);
    }

    // Cells are reused while the list scrolls, so a hidden part has to be shown again for the next
    // row: visibility is set in both directions, not just switched off.
    void fill(TableViewCell& row, const M_Rank::RankRow& entry, int index) {
        const int rank = index + 1;
        const bool medal = rank <= 3;
        row.image("imgMedal").setVisible(medal);
        // The picture numbers follow the rank: 1 gives lunjian-0026.png and 3 gives
        // lunjian-0028.png.
        if (medal) row.image("imgMedal").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 25 + rank));
        row.text("txtRank").setVisible(!medal);
        row.text("txtRank").setString(rank);
        const PlayerData& player = *entry.playerData;
        row.text("txtName").setString(*player.nickname);
        row.text("txtServer").setString(fillText("$1区", model<LoginModel>().getShowServerId()));
        child<HeadCell>(row, "head")
            .updateData({.iconId = *player.icon, .frameId = player.border.orElse(0), .quality = *player.quality});
        row.text("txtPower").setString(*player.fightPoint);
        row.text("txtClue").setString(*entry.sortKey);
        // A level of 0, or one without a config row, gives null and hides the picture.
        const GodNameRow* godName = player.godNameLv > 0 ? config<GodNameRow>().find(*player.godNameLv) : nullptr;
        row.image("imgGodName").setVisible(godName != nullptr);
        if (godName) row.image("imgGodName").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        const auto& ranks = args().rankConf;
        // Rewards are looked up by ranking type and then by exact rank. If either is missing, band
        // stays null, the reward panel is hidden and the four cells are given empty amounts.
        const auto type = ranks.find(_type);
        const ActivityConfRow* band = nullptr;
        if (type != ranks.end()) {
            const auto found = type->second.find(rank);
            if (found != type->second.end()) band = found->second;
        }
        row.widget("pnlRewards").setVisible(band != nullptr);
        showRewardCells(row, band ? band->rewardColumns(4) : GoodsAmounts{}, 4, RewardCaption::count);
    }

    SeaRows _rows;
    std::string _desc;
    std::vector<SeaTab> _tabDays;
    int _type = 0;
    ListOf<M_Rank::RankRow> _list;
    Weak<TabStrip> _tabs;
};

}  // namespace

VIEW_CLASS(pop_sea_rank, PopSeaRank, {.desc = "东海秘宝排行", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
