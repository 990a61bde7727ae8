// Another player's lineup, read-only: a head and a figure for each disciple, and the chosen one's gear, runes,
// attributes and fates.
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/attr/attr.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/rune_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/social/friend/friend_windows.h"
#include "game/social/friend/lineup_show.h"
#include "game/social/friend/views/friend_rows.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kFriendLineupAidPosition = 7;
constexpr float kFriendLineupDragSlack = 15;
constexpr double kReshowDelay = 0.8;

// A gate on the viewed player's level: open when its system has no level.
bool isOpenAt(std::string_view button, std::string_view window, std::int64_t level) {
    // The level passed in is the viewed leader's, not that of the player looking. With an open
    // level of 40, level 39 is closed and level 40 is open.
    const std::optional<int> openLevel = OpenModel::getSystemOpenLv(systemOf(button, window));
    return !openLevel || *openLevel <= level;
}

// The view keeps two numbers for what is shown: _chosen is a position in the lineup, _place is
// where that position stands in _pages. Both heads and page turns end in choose, which moves the
// two together and refills the details. Dragging hides the panels, and a page turn, a tap on a
// head or the reshow timer brings them back.
class PopFriendLineup : public View<M_Relation::LineupShow> {
    void initWidget() override {
        // Has to come first: gridAt, leaderLevel and the page list all go by list place and take
        // the leader to be at 1.
        leaderFirst(args());
        _pages = pageListOf(grids());
        _pageView = child<PageView>("vwPage");
        for (int position = 1; position <= kFriendLineupAidPosition; ++position) makeHead(position);
        // The head strip bounces only from five filled heads on.
        child<ScrollView>("vwHeads").setBounceEnabled(filledCount(grids()) >= 5);
        for (const int position : _pages) {
            if (!isFilled(position)) continue;
            // The page is added before the model is looked up, so a disciple without a model still
            // gets an empty page and the later pages keep their index.
            Widget& page = _pageView->pushBackClone(widget("pnlPage"));
            if (const int modelId = modelOf(position)) {
                page.get<DiscipleFigure>("pageModel").showModel(modelId, static_cast<int>(*gridAt(position).quality));
            }
        }
        showLowerIcon();
        // Comes last, since it marks a head and turns to a page that the steps above have set up.
        choose(1, true);
    }

    void initEventFunc() override {
        for (int position = 1; position <= kFriendLineupAidPosition; ++position) {
            onClick(widget(headName(position)), [this, position] {
                // The panels may be hidden by a drag. They are brought back before choosing,
                // because showLower, which choose reaches through showDetails, does nothing while
                // they are hidden.
                showPanels();
                choose(position, true);
            });
        }
        onClick("btnR1", [this] {
            // The choice is kept even while the panels are hidden: the icon changes at once, and
            // showPanels later brings up the matching lower page.
            _runes = !_runes;
            showLowerIcon();
            showLower();
        });
        onClick("btnR2", [] { viewMgr().showTip("暂未开启,敬请期待"); });
        onClick("btnR3", [this] { viewMgr().showUI(pop_friend_yuanfen, args()); });
        _pageView->onTouch(guard([this](const TouchEvent& event) { dragPages(event); }), false, false);
        _pageView->onPageTurned(guard([this](int index) { pageTurned(index); }));
    }

    const std::vector<ShowGrid>& grids() const { return args().gridList; }
    // A position outside the list gives an empty grid that lives as long as the program, so
    // callers can read any position, and hold the reference, without checking the range.
    const ShowGrid& gridAt(int position) const {
        static const ShowGrid none{};
        return position >= 1 && position <= std::ssize(grids()) ? grids()[static_cast<size_t>(position - 1)] : none;
    }
    bool isFilled(int position) const { return gridAt(position).discConfId->value() > 0; }
    std::int64_t leaderLevel() const { return gridAt(1).level; }
    static std::string headName(int position) { return fmt::format("pnlHead{}", position); }

    // A leader with a xianFaId above 0 is drawn with the model of that form; everyone else, and a
    // leader without one, with the model of the disciple's goods.
    int modelOf(int position) const {
        if (position == 1 && args().xianFaId > 0)
            return RoleModel::getChengxianModelId(0, static_cast<int>(args().xianFaId));
        return getModelIdByGoodsId(gridAt(position).discConfId, true);
    }

    void makeHead(int position) {
        Widget& head = widget(headName(position));
        // All seven heads exist in the layout, so the unfilled ones are hidden rather than left
        // out.
        head.setVisible(isFilled(position));
        if (!isFilled(position)) return;
        const ShowGrid& grid = gridAt(position);
        head.get<Text>("txtLv").setString(*grid.level);
        head.get("imgAid").setVisible(position == kFriendLineupAidPosition);
        // A disciple that no table knows keeps an empty head.
        if (!config<GoodsRow>().has(grid.discConfId)) return;
        head.get<ItemCell>("imgHead").updateData({.goodsId = grid.discConfId,
                                                  .amount = 0,
                                                  .quality = static_cast<int>(grid.quality.orElse(1)),
                                                  .modelId = modelOf(position)});
    }

    // Choosing a position

    void choose(int position, bool withDetails) {
        // Unmarking before marking also works when the same position is chosen again: its mark
        // goes off and on, and ends up visible.
        widget(headName(_chosen)).get("imgChosen").setVisible(false);
        widget(headName(position)).get("imgChosen").setVisible(true);
        _chosen = position;
        _place = placeOf(_pages, position);
        const int pageCount = filledCount(grids());
        auto& heads = child<ScrollView>("vwHeads");
        // The strip jumps to an end only near it. With positions 1 to 5 filled, 1 to 3 jump left,
        // 5 jumps right (place 5 of 5 filled), and 4 leaves the strip where it is.
        if (position <= 3) {
            heads.jumpToLeft();
        } else if (pageCount <= _place) {
            heads.jumpToRight();
        }
        // The extra last place has no page of its own: the aid, when it stands in the lineup, is shown on its own page.
        if (_place > pageCount) {
            // Searched from the front this time, where placeOf searches from the back. With pages
            // 1, 2, 3, 7, 7 and four filled, position 7 starts at place 5 and is put back to 4.
            // With 1, 2, 3, 7 and three filled there is no earlier 7, so the place stays at 4.
            const auto own = std::ranges::find(_pages, position);
            if (own != _pages.end() && own - _pages.begin() < pageCount)
                _place = static_cast<int>(own - _pages.begin()) + 1;
        }
        // Page indexes count from 0 and places from 1. _place is settled before the turn, so that
        // pageTurned, if it is called for this index, finds it already current and does not choose
        // again. A place beyond the filled count turns no page.
        if (_place <= pageCount) _pageView->setCurrentPageIndex(_place - 1);
        if (withDetails) showDetails();
    }

    void showDetails() {
        showLower();
        // An unfilled position changes no details: the texts and cells keep those of the disciple
        // shown before.
        if (!isFilled(_chosen)) return;
        const ShowGrid& grid = gridAt(_chosen);
        text("txtLevel").setString(fillText("$1级", *grid.level));
        showName(grid);
        // These fillers run again for every choice, so each of them has to set or clear what the
        // disciple before left in its slots.
        for (int slot = 1; slot <= 4; ++slot)
            showPiece("pnlZB" + std::to_string(slot), "equipsItem", grid.equips, slot, true);
        for (int slot = 1; slot <= 2; ++slot)
            showPiece("pnlWG" + std::to_string(slot), "daofaItem", grid.daofas, slot, false);
        showRunes(grid);
        showAttrs(grid);
        showFates(grid);
        showExclusive(grid);
        showXinFa(grid);
    }

    void showName(const ShowGrid& grid) {
        const GoodsRow* row = config<GoodsRow>().find(grid.discConfId);
        // The leader goes by the player's nickname, the others by their goods name; a disciple
        // without a row has an empty name.
        std::string name = _chosen == 1 ? std::string(*args().nickname) : row ? row->name : std::string();
        // Break level 3 adds "+3"; level 0 adds nothing.
        if (grid.breakLv != 0) name += fmt::format("+{}", *grid.breakLv);
        Text& label = text("txtName");
        label.setString(name);
        label.setTextColor(getColorByQuality(grid.quality.orElse(1)));
        // The god name belongs to the player, so only the leader can carry its badge.
        const std::optional<std::string> badge = _chosen == 1 ? godNameIcon(args().godNameLv) : std::nullopt;
        image("imgXiaMing").setVisible(badge.has_value());
        if (badge) image("imgXiaMing").loadTexture(*badge);
    }

    void showPiece(const std::string& slotName, std::string_view cellName,
                   const std::vector<M_Relation::ShowEquip>& pieces, int slot, bool withStars) {
        Widget& holder = widget(slotName);
        ItemCell& cell = holder.get<ItemCell>(cellName);
        // A slot past the end of the list is treated as an empty piece, so a short list shows
        // empty panels for the rest.
        const M_Relation::ShowEquip piece =
            slot <= std::ssize(pieces) ? pieces[static_cast<size_t>(slot - 1)] : M_Relation::ShowEquip{};
        // Goods that no table knows are shown as an empty slot too, and the cell is not given
        // their id.
        const bool shown = piece.confId->value() > 0 && config<GoodsRow>().has(piece.confId);
        cell.setVisible(shown);
        holder.get("pnlEmpty").setVisible(!shown);
        if (!shown) return;
        ItemCellData data{.goodsId = piece.confId, .amount = 1};
        // Only the four equipment slots ask for stars; the two daofa slots pass false.
        if (withStars) data.star = EquipModel::getStar(piece.confId, piece.starLv);
        cell.updateData(data);
        cell.setLv(*piece.level);
        cell.setRefineLv(refineLabel(piece.refineLv));
    }

    void showRunes(const ShowGrid& grid) {
        for (int slot = 1; slot <= 6; ++slot) {
            Widget& holder = widget(fmt::format("pnlRabbet{}", slot));
            // The slot is locked or open by the viewed leader's level, whichever disciple is
            // chosen.
            const bool open = isOpenAt(fmt::format("pnlRabbet{}", slot), "sys_runes_choose", leaderLevel());
            const M_Relation::ShowEquip rune = slot <= std::ssize(grid.runes)
                                                   ? grid.runes->at(static_cast<size_t>(slot - 1))
                                                   : M_Relation::ShowEquip{};
            // A rune sent for a slot that is still locked is not shown: the slot has to be open,
            // filled and known to the table.
            const bool held = open && rune.confId->value() > 0 && config<GoodsRow>().has(rune.confId);
            holder.get("btnLock").setVisible(!open);
            holder.get("imgFrame").setVisible(true);
            RuneCell& cell = holder.get<RuneCell>("runesItem");
            cell.setVisible(held);
            Text& attr = text(fmt::format("txtRuneAttr{}", slot));
            // Hidden along with the cell, so the text of the disciple shown before can't stay
            // beside an empty slot.
            attr.setVisible(held);
            if (!held) continue;
            cell.updateData({.goodsId = rune.confId, .level = *rune.level});
            cell.setVisibleName(true);
            attr.setString(runeAttrText(rune.confId, rune.level));
        }
    }

    void showAttrs(const ShowGrid& grid) {
        text("txtSX1").setString(*grid.fightPoint);
        const std::string_view names[]{"attack", "defence", "hpmax", "neili"};
        for (size_t index = 0; index < std::size(names); ++index) {
            // The first label holds the power, so the names start at the second: attack goes to
            // txtSX2 and neili to txtSX5. An attribute that is not in the grid shows 0.
            text(fmt::format("txtSX{}", index + 2))
                .setString(getAttrValueByEnumName(names[index], grid.attrs).value_or(0));
        }
    }

    void showFates(const ShowGrid& grid) {
        const std::vector<ShownFate> fates = fatesOf(grid);
        // Six slots are filled in the order fatesOf gives. Further fates are left out, and since
        // active ones come first, the inactive ones drop off before them.
        for (size_t slot = 0; slot < 6; ++slot) {
            Widget& holder = widget(fmt::format("pnlFate{}", slot + 1));
            Widget& cellHolder = holder.get("pnlFateCell");
            // The fate cells are created anew for each choice; without clearing they would pile up
            // on each other.
            cellHolder.removeAllChildren();
            Text& name = text(holder, fmt::format("txtYF{}", slot + 1));
            if (slot >= fates.size()) {
                name.setString("");
                continue;
            }
            const ShownFate& fate = fates[slot];
            const FateRow* row = config<FateRow>().find(fate.fateId);
            name.setString(row ? row->name : std::string());
            name.setTextColor(Color::hex(fate.active ? 0xFFFFFF : 0x8D8D8D));
            // A fate without a known first goods still shows its name and colour, only without a
            // cell.
            if (!row || row->fateItem.empty() || !config<GoodsRow>().has(row->fateItem.front())) continue;
            ItemCell& cell = cellHolder.add<ItemCell>(
                ItemCellData{.goodsId = row->fateItem.front(), .amount = 0, .notEffect = true});
            cell.setTouchEnabled(false);
            cell.setScale(0.35F);
            cell.setPosition(cellHolder.getContentSize().center());
            cell.setGray(!fate.active);
        }
    }

    void showExclusive(const ShowGrid& grid) {
        const GoodsRow* row = config<GoodsRow>().find(grid.discConfId);
        // The panel is there only for disciples whose goods row names an exclusive piece. That
        // piece comes from the table; the grid gives only its levels.
        const bool has = row && row->equipId;
        widget("pnlZS").setVisible(has);
        if (!has) return;
        const bool open = isOpenAt("btnZhuanShu", "sys_exclusive_equip", leaderLevel());
        widget("imgZSBg").setVisible(open);
        ItemCell& cell = child<ItemCell>("zsItemView");
        // Below the open level the panel itself stays visible, but without its cell and
        // background.
        cell.setVisible(open);
        if (!open) return;
        cell.updateData({.goodsId = row->equipId, .amount = 0});
        // A quench level of 0 is left blank rather than written as a number.
        cell.setLv(grid.quenchLv > 0 ? std::to_string(*grid.quenchLv) : std::string());
        cell.setRefineLv(refineLabel(grid.recastLv));
    }

    void showXinFa(const ShowGrid& grid) {
        // Unlike the rune and exclusive gates, this one does not use the viewed leader's level; it
        // asks OpenModel whether the button is visible.
        widget("pnlXinFa").setVisible(model<OpenModel>().isVisibleBtn(systemOf("pnlXinFa", "sys_lineup")));
        Widget& icon = widget("pnlXinFaIcon");
        // Cleared before the early return below, so a disciple without a xinfa does not keep the
        // icon and glow of the one before.
        icon.removeAllChildren();
        const int xinfaId = static_cast<int>(*grid.xinfaId);
        const bool has = xinfaId > 0 && config<XinFaRow>().has(xinfaId);
        text("txtXinFaName").setString(has ? XinFaModel::getXinfaName(xinfaId) : std::string());
        if (!has) return;
        Image& picture = icon.add<Image>(iconMgr::getXinFaIconPath(XinFaModel::getXinFaIcon(xinfaId)));
        picture.setScale(0.44F);
        picture.setPosition(icon.getContentSize().center());
        // An effect id of 0 means the picture has no glow.
        if (const int effectId = XinFaModel::getXinfaEffectId(xinfaId)) {
            Effect& glow = icon.add<Effect>(effectId);
            glow.setScale(0.357F);
            glow.setPosition(icon.getContentSize().center());
            glow.play("effect", true);
        }
    }

    // The panels and the lower page

    void showLowerIcon() {
        image("imgR1").loadTexture(_runes ? "res/csbimages/main_icon/6585.png" : "res/csbimages/main_icon/6584.png");
        image("imgR1Name")
            .loadTexture(_runes ? "res/csbimages/main_icon/6503_name.png" : "res/csbimages/main_icon/6506_name.png");
    }

    void showLower() {
        // While the panels are hidden the lower page stays hidden too; showPanels calls this again
        // once the flag is set.
        if (!_panelsShown) return;
        widget("pnlDown").setVisible(!_runes);
        widget("pnlRunes").setVisible(_runes);
    }

    void showPanels() {
        // Set before showLower, which returns early while the flag is false.
        _panelsShown = true;
        widget("pnlLeft").setVisible(true);
        widget("pnlRight").setVisible(true);
        showLower();
    }

    void hidePanels() {
        _panelsShown = false;
        for (const char* name : {"pnlLeft", "pnlRight", "pnlDown", "pnlRunes"}) widget(name).setVisible(false);
    }

    void dragPages(const TouchEvent& event) {
        const Vec2 travel = event.travel();
        if (event.moved()) {
            // The first move beyond 15 in either direction starts the drag and hides the panels;
            // the flag keeps later moves from hiding them again. Smaller moves leave the panels
            // alone.
            if (!_dragging &&
                (std::abs(travel.x) > kFriendLineupDragSlack || std::abs(travel.y) > kFriendLineupDragSlack)) {
                _dragging = true;
                hidePanels();
            }
            return;
        }
        if (!event.released()) return;
        // A drag to the left, made on the last place or the one before it, reaches for the place
        // behind the lineup. With pages 1, 2, 3, 7 that is from place 3 on. While its system is
        // closed at the leader's level, a tip names the level needed.
        if (-travel.x > kFriendLineupDragSlack && _place >= std::ssize(_pages) - 1 &&
            !isOpenAt("imgRW8", "sys_lineup", leaderLevel())) {
            // isOpenAt was false, which means an open level exists, so the fallback 0 is not
            // reached.
            const int level = OpenModel::getSystemOpenLv(systemOf("imgRW8", "sys_lineup")).value_or(0);
            viewMgr().showTip(fmt::format("仙缘阵开启需要等级达到{}级", level));
            // Shown at once, since this path returns before the timer is started.
            showPanels();
            _dragging = false;
            return;
        }
        // A timer from an earlier release is dropped first, so the delay counts from the latest
        // one.
        cancelTimer("reshow");
        _dragging = false;
        if (!_panelsShown) {
            timerAfter(kReshowDelay, "reshow", [this] {
                // Checked when the timer fires, not when it is set. By then the page may have
                // turned, and pageTurned has shown the panels itself. This is for the drag that
                // falls back to the same page, where pageTurned returns without showing them.
                if (!_panelsShown && _pageView->getCurrentPageIndex() == _place - 1 && isFilled(_chosen)) showPanels();
            });
        }
    }

    void pageTurned(int index) {
        // Already the current place, as when choose turned the page itself or a drag fell back.
        if (index == _place - 1) return;
        // The panels are shown below without waiting, so the pending timer is no longer needed.
        cancelTimer("reshow");
        if (index < 0 || index >= std::ssize(_pages)) return;
        // The index counts pages, not positions: with pages 1, 3, 7, index 1 chooses position 3.
        choose(_pages[static_cast<size_t>(index)], true);
        showPanels();
    }

    // Positions in page order, set once in initWidget; _place counts into this list from 1.
    std::vector<int> _pages;
    Weak<PageView> _pageView;
    // A position from 1 to 7. It starts at 1 so that the first choose has a valid head to unmark.
    int _chosen = 1;
    int _place = 1;
    // Whether the lower page shows the runes instead of pnlDown; it is kept from one disciple to
    // the next.
    bool _runes = false;
    bool _panelsShown = true;
    bool _dragging = false;
};

}  // namespace

VIEW_CLASS(pop_friend_lineup, PopFriendLineup, {.desc = "查看阵容", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
