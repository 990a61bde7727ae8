// The damage ranking of the boss campaign, today's while it runs and yesterday's otherwise, the player's own place,
// and on the other pane what each place is paid.
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Used by both panes. Ranks 1 to 3 load the pictures lunjian-0026 to lunjian-0028. The medal's
// visibility is set on every call, as a table's row can be filled again for another rank.
void showPlaceDongzhengHurtRank(TableViewCell& row, int rank) {
    row.text("txtSequence").setString(numberText(rank));
    Image& medal = row.image("imageSequence");
    medal.setVisible(rank <= 3);
    if (rank <= 3) medal.loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 25 + rank));
}

// Both panes are filled when the window opens, and btnRank only switches between them. The rewards
// come from the config and are set once; the ranking is set again with every new record, whichever
// pane is in front.
class PopDongzhengHurtRank : public View<DzzgRankArgs> {
    void initWidget() override {
        _cellRewardTemplate = widget("cellReward");
        _rows.create(
            *this, {.parent = &widget("pnlList1"), .cell = &widget("pnlTiao"), .interval = 10},
            [this](TableViewCell& row, const DzzgHurtEntry& entry, int index) { fillEntry(row, entry, index); });
        _rewards.create(
            *this, {.parent = &widget("pnlList2"), .cell = &widget("pnlTiao2"), .interval = 10},
            [this](TableViewCell& row, const GoodsAmounts& goods, int index) { fillReward(row, goods, index); });
        _rewards.set(rankRewards());
        showEntries(args().hurtSort);
        showPane(true);
    }

    void initEventFunc() override {
        onClick("btnRank", [this] { showPane(!_ranking); });
        // The new list comes from the model and no longer from the arguments, while the title
        // still follows the isOpen given at opening.
        addModelEvent(model<DongzhengModel>().EVENT_DZZG, [this] {
            if (const auto& record = model<DongzhengModel>().getDzzgData()) showEntries(sortedHurt(*record));
        });
    }

    std::string rankingTitle() const { return args().isOpen ? "今日伤害排行" : "昨日伤害排行"; }

    void showPane(bool ranking) {
        _ranking = ranking;
        widget("pnlUp1").setVisible(ranking);
        widget("pnlUp2").setVisible(!ranking);
        // The button names the pane it leads to, the heading the one that is shown.
        text("txtRank").setString(ranking ? "查看奖励" : "查看排名");
        text("lblTile").setString(ranking ? rankingTitle() : "查看奖励");
    }

    void showEntries(std::vector<DzzgHurtEntry> entries) {
        // Places are read from positions, so the list is put in order here whatever the caller
        // passed. Sorting an ordered list again changes nothing, as the sort is stable. Equal
        // damage still gives successive places, not a shared one.
        std::ranges::stable_sort(entries, std::greater<>(),
                                 [](const DzzgHurtEntry& e) { return e.hurtValue.orElse(0); });
        const RoleId me = model<RoleModel>().getRoleId();
        // Searched after the sort, so the distance from the beginning plus 1 is the player's
        // place: the third entry gives 3. A player who is not in the list leaves both texts as
        // they were.
        const auto mine = std::ranges::find(entries, me, [](const DzzgHurtEntry& e) { return *e.roleId; });
        if (mine != entries.end()) {
            text("txtMyRank").setString(numberText(mine - entries.begin() + 1));
            text("txtLevel").setString(numberText(mine->hurtValue.orElse(0)));
        }
        // Comes last, since the move empties the list into which `mine` points.
        _rows.set(std::move(entries), true);
    }

    void fillEntry(TableViewCell& row, const DzzgHurtEntry& entry, int index) {
        showPlaceDongzhengHurtRank(row, index + 1);
        Text& name = row.text("txtTitle");
        name.setString(*entry.nickname);
        name.setTextColor(QualityNoOutlineColor(entry.quality));
        row.text("txtPointValue").setString(numberText(*entry.fightPoint));
        row.text("txtHurt").setString(numberText(entry.hurtValue.orElse(0)));
        child<HeadCell>(row, "imgIconBottom")
            .updateData({.iconId = *entry.icon, .frameId = entry.border.orElse(0), .quality = *entry.quality});
        const GodNameRow* godName = config<GodNameRow>().find(*entry.godNameLv);
        Image& badge = row.image("imageXiaName");
        badge.setVisible(godName != nullptr);
        if (godName) badge.loadTexture(iconMgr::getXianMingIcon(godName->icon));
        // Without a badge the name moves into the badge's place; with one it starts 8 beyond the
        // badge's width. A badge at 100 and 60 wide puts the name at 168. Both cases set the
        // position, so a row filled again keeps nothing of its former entry.
        name.setPositionX(godName ? badge.getPositionX() + badge.getContentSize().width + 8 : badge.getPositionX());
    }

    void fillReward(TableViewCell& row, const GoodsAmounts& goods, int index) {
        showPlaceDongzhengHurtRank(row, index + 1);
        auto& cells = row.get<ListView>("vwReward");
        // A row may be filled more than once, and without this the old rewards would stay in front
        // of the new.
        cells.removeAllItems();
        // Up to three rewards stay fixed; from the fourth on the list can be scrolled.
        cells.setScrollEnabled(goods.size() > 3);
        for (const GoodsAmount& item : goods) {
            auto& cell = static_cast<ItemCell&>(_cellRewardTemplate->cloneInto(cells));
            cell.setVisible(true);
            cell.show(item);
        }
    }

    bool _ranking = true;
    ListOf<DzzgHurtEntry> _rows;
    ListOf<GoodsAmounts> _rewards;
    // Found before any copy is made: the copies bear its name.
    Weak<Widget> _cellRewardTemplate;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_hurt_rank, PopDongzhengHurtRank,
           {.desc = "东征伤害排行", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
