// The fates of another player's lineup: the fate slots and what the active fates add, or each disciple's fates.
#include "engine/widgets/scroll_view.h"
#include "game/base/attr/attr.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/social/friend/friend_windows.h"
#include "game/social/friend/lineup_show.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the lineup passed in as args, with a row of heads above and one of two pages below.
// Choosing a head or switching the page ends in buildLower, which reads the current page from
// YuanFenModel and fills that page anew. The overview page depends on the chosen head for its slot
// marks; the detail page lists the fates whichever head is chosen.
constexpr int kFriendYuanfenAidPosition = 7;
constexpr int kFriendYuanfenSlots = 6;
// The place in this array picks the label: 204 goes to txtAttr1, 205 to txtAttr2 and 206 to
// txtAttr3.
constexpr int kFriendYuanfenShownAttrs[]{204, 205, 206};

class PopFriendYuanFen : public View<M_Relation::LineupShow> {
    void initWidget() override {
        // This has to come before choose, which looks up the place of a head in _pages.
        _pages = pageListOf(grids());
        for (int position = 1; position <= kFriendYuanfenAidPosition; ++position) makeHead(position);
        child<ScrollView>("vwHeads").setBounceEnabled(filledCount(grids()) >= 5);
        choose(1);
    }

    void initEventFunc() override {
        for (int position = 1; position <= kFriendYuanfenAidPosition; ++position) {
            onClick(widget(fmt::format("pnlHead{}", position)), [this, position] { choose(position); });
        }
        // The page is kept in the model and not in this view, so both buttons store it first and
        // buildLower then reads it back.
        onClick("btnSwitch", [this] {
            model<YuanFenModel>().setViewTyped(FatePage::detail);
            buildLower();
        });
        onClick("btnBack", [this] {
            model<YuanFenModel>().setViewTyped(FatePage::list);
            buildLower();
        });
        onClick("btnShut", [this] { close(); });
    }

    // The fate screen of the player's own opens on its overview again.
    void destroy() override { model<YuanFenModel>().setViewTyped(FatePage::list); }

    const std::vector<ShowGrid>& grids() const { return args().gridList; }
    // Positions count from 1. One outside the list, such as 7 in a lineup of six, gives an empty
    // grid, so callers need no range check. That grid is static because the method returns a
    // reference, which would dangle with a local.
    const ShowGrid& gridAt(int position) const {
        static const ShowGrid none{};
        return position >= 1 && position <= std::ssize(grids()) ? grids()[static_cast<size_t>(position - 1)] : none;
    }
    bool isFilled(int position) const { return gridAt(position).discConfId->value() > 0; }

    // An unfilled position is hidden and left at that. A filled one whose goods id has no GoodsRow
    // still gets its level and aid mark, but its head cell is not updated.
    void makeHead(int position) {
        Widget& head = widget(fmt::format("pnlHead{}", position));
        head.setVisible(isFilled(position));
        if (!isFilled(position)) return;
        const ShowGrid& grid = gridAt(position);
        head.get<Text>("txtLv").setString(*grid.level);
        head.get("imgAid").setVisible(position == kFriendYuanfenAidPosition);
        if (!config<GoodsRow>().has(grid.discConfId)) return;
        // The first position takes its model from xianFaId when that is above zero; otherwise the
        // model follows from the goods id.
        const int modelId = position == 1 && args().xianFaId > 0
                                ? RoleModel::getChengxianModelId(0, static_cast<int>(args().xianFaId))
                                : getModelIdByGoodsId(grid.discConfId, true);
        head.get<ItemCell>("imgHead").updateData({.goodsId = grid.discConfId,
                                                  .amount = 0,
                                                  .quality = static_cast<int>(grid.quality.orElse(1)),
                                                  .modelId = modelId});
    }

    // The old mark is cleared before the new one is set. In the other order, choosing the head
    // that is already chosen, as the first call from initWidget does, would leave it unmarked.
    void choose(int position) {
        widget(fmt::format("pnlHead{}", _chosen)).get("imgChosen").setVisible(false);
        widget(fmt::format("pnlHead{}", position)).get("imgChosen").setVisible(true);
        _chosen = position;
        auto& heads = child<ScrollView>("vwHeads");
        // Positions 1 to 3 scroll to the left end. A later one scrolls to the right end if its
        // place is not below the number of filled heads: with 5 filled, place 5 jumps and place 4
        // leaves the scroll position alone.
        if (position <= 3) {
            heads.jumpToLeft();
        } else if (filledCount(grids()) <= placeOf(_pages, position)) {
            heads.jumpToRight();
        }
        buildLower();
    }

    void buildLower() {
        const FatePage page = model<YuanFenModel>().getViewTyped();
        widget("pnlOverview").setVisible(page == FatePage::list);
        widget("pnlDetail").setVisible(page == FatePage::detail);
        if (page == FatePage::list) return showOverview();
        showFateList();
    }

    // The overview

    void showOverview() {
        // Collects the goods that are really drawn, so that markSlots can't mark a slot shown as
        // empty.
        std::array<std::optional<GoodsId>, kFriendYuanfenSlots> slotted{};
        const std::vector<M_Relation::ShowFate>& fates = args().fateLineup;
        for (int slot = 1; slot <= kFriendYuanfenSlots; ++slot) {
            Widget& holder = widget(fmt::format("pnlSlot{}", slot));
            // Slots past the end of the list get an empty message and take the same path as an
            // unfilled one: with four fates, slots 5 and 6 draw as empty.
            const M_Relation::ShowFate fate =
                slot <= std::ssize(fates) ? fates[static_cast<size_t>(slot - 1)] : M_Relation::ShowFate{};
            // The id must also be in the goods table, since the cell is filled from it.
            const bool filled = fate.confId->value() > 0 && config<GoodsRow>().has(fate.confId);
            holder.get("imgEmpty").setVisible(!filled);
            ItemCell& cell = holder.get<ItemCell>("slotCell");
            cell.setVisible(filled);
            if (filled) {
                cell.updateData({.goodsId = fate.confId, .amount = 0, .notEffect = true});
                cell.setLv(*fate.level);
                slotted[static_cast<size_t>(slot - 1)] = fate.confId;
            }
        }
        // Without any fates the two texts keep what they already say.
        if (!fates.empty()) {
            text("txtFateNum").setString(fillText("$1个", activeDiscipleFates(grids())));
            text("txtPower").setString(lineupPower(grids()));
        }
        markSlots(slotted);
        showAddedAttrs();
    }

    // Marks the slots whose goods belong to an active fate of the chosen disciple. If such a fate
    // lists goods A and B, held in slots 2 and 5, both slots are marked.
    void markSlots(const std::array<std::optional<GoodsId>, kFriendYuanfenSlots>& slotted) {
        // The marks of the head chosen before are still on the widgets, so they are cleared first.
        for (int slot = 1; slot <= kFriendYuanfenSlots; ++slot)
            widget(fmt::format("pnlSlot{}", slot)).get("imgMark").setVisible(false);
        const ShowGrid& grid = gridAt(_chosen);
        for (const int fateId : getGoodfate(grid.discConfId, static_cast<int>(grid.quality.orElse(2)))) {
            // Passes over fates that the grid doesn't list as active and ids without a row in the
            // fate table.
            if (std::ranges::count(*grid.fateList, fateId) == 0 || !config<FateRow>().has(fateId)) continue;
            const std::vector<GoodsId>& goods = YuanFenModel::getfateItem(fateId);
            for (int slot = 1; slot <= kFriendYuanfenSlots; ++slot) {
                const std::optional<GoodsId>& held = slotted[static_cast<size_t>(slot - 1)];
                if (held && std::ranges::count(goods, *held) > 0) {
                    widget(fmt::format("pnlSlot{}", slot)).get("imgMark").setVisible(true);
                }
            }
        }
    }

    // Adds up the attributes over the active fates of the whole lineup, so the result doesn't
    // change with the chosen head.
    void showAddedAttrs() {
        std::vector<FateHolder> holders;
        for (const ShowGrid& grid : grids()) {
            std::vector<int> active;
            for (const std::int64_t fateId : *grid.fateList) active.push_back(static_cast<int>(fateId));
            holders.push_back({grid.discConfId, static_cast<int>(grid.quality.orElse(2)), active});
        }
        const AttrSums sums = YuanFenModel::getYuanFriendAddAttr(holders);
        for (size_t index = 0; index < std::size(kFriendYuanfenShownAttrs); ++index) {
            const auto found = sums.find(kFriendYuanfenShownAttrs[index]);
            // The sums are in hundredths of a percent: 1250 gives 12.5. The cast comes before the
            // division to keep the fraction, and an attribute that is missing from the sums shows
            // as 0.
            const double percent = found == sums.end() ? 0 : static_cast<double>(found->second) / 100;
            text(fmt::format("txtAttr{}", index + 1)).setString("+" + numberText(percent) + "%");
        }
    }

    // The list of every disciple's fates but the leader's

    void showFateList() {
        Widget& rows = widget("pnlFates");
        // This runs again whenever the detail page is built, and without the clearing the rows
        // would be appended to the earlier ones.
        rows.removeAllChildren();
        // Index 0 is position 1, the leader, so the loop starts at 1.
        for (size_t place = 1; place < grids().size(); ++place) {
            const ShowGrid& grid = grids()[place];
            if (grid.discConfId->value() <= 0) continue;
            const int quality = static_cast<int>(grid.quality.orElse(2));
            Text& title = static_cast<Text&>(widget("tmplTitle").cloneInto(rows));
            const GoodsRow* goods = config<GoodsRow>().find(grid.discConfId);
            title.setString(goods ? goods->name : std::string());
            title.setTextColor(getColorByQuality(quality));
            for (const ListedFate& fate : orderedFates(grid)) {
                // Filtering here, after the ordering, also drops the entries that orderedFates
                // returns with an empty name for lack of a table row.
                if (config<FateRow>().has(fate.fateId) && YuanFenModel::isFateDisciple(fate.fateId))
                    addFateRow(rows, fate);
            }
        }
    }

    // In configuration order, each active fate goes before all placed so far, each inactive one after them.
    std::vector<ListedFate> orderedFates(const ShowGrid& grid) const {
        std::deque<ListedFate> ordered;
        for (const int fateId : getGoodfate(grid.discConfId, static_cast<int>(grid.quality.orElse(2)))) {
            // A fate counts as active if the grid lists it or, for a grid that carries an item id,
            // if LineupModel says so.
            const bool active = std::ranges::count(*grid.fateList, fateId) > 0 ||
                                (grid.discItemId && model<LineupModel>().IsActivityYuanFen(grid.discItemId, fateId));
            const FateRow* row = config<FateRow>().find(fateId);
            ListedFate fate{row ? row->name : std::string(), active, fateId};
            // With fates 1 and 3 active and 2 inactive, the deque goes from 1 to 1, 2 and then 3,
            // 1, 2, so active fates end up in reverse configuration order.
            active ? ordered.push_front(fate) : ordered.push_back(fate);
        }
        return {ordered.begin(), ordered.end()};
    }

    // Clones the row template, writes the fate's name and attributes in green if active or grey if
    // not, and adds a small cell for each of its goods that the goods table knows.
    void addFateRow(Widget& rows, const ListedFate& fate) {
        Widget& row = widget("tmplFate").cloneInto(rows);
        auto& label = row.get<HTMLLabel>("lblFate");
        label.setTextColor(Color::hex(fate.active ? 0x20A539 : 0x454545));
        label.setString(fmt::format("[{}] {}", fate.name, YuanFenModel::getFateAttr(fate.fateId)));
        Widget& cells = row.get("pnlCells");
        const std::vector<GoodsId>& goods = YuanFenModel::getfateItem(fate.fateId);
        for (size_t index = 0; index < goods.size(); ++index) {
            if (!config<GoodsRow>().has(goods[index])) continue;
            ItemCell& cell = cells.add<ItemCell>(ItemCellData{.goodsId = goods[index], .amount = 1, .notEffect = true});
            cell.setTouchEnabled(false);
            cell.setScale(0.45F);
            // A single cell sits at 43; several start at 24 and go on in steps of 43, so three are
            // at 24, 67 and 110. The index counts skipped goods too, which leaves a gap in their
            // place.
            cell.setPosition({static_cast<float>(goods.size() == 1 ? 43 : 24 + 43 * index), 26});
            cell.setGray(!fate.active);
        }
    }

    std::vector<int> _pages;
    // Starts on a head that exists, because the first choose clears the mark of this position
    // before setting its own.
    int _chosen = 1;
};

}  // namespace

VIEW_CLASS(pop_friend_yuanfen, PopFriendYuanFen, {.desc = "仙缘", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
