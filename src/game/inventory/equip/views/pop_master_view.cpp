// The master tracks that a lineup's equipment climbs by its levels, a tab each.
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/attr/attr.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/inventory/gear/master_tracks.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

// Matches the layout's numbered panels, pnlPiece1 to pnlPiece4.
constexpr size_t kPiecePanels = 4;
constexpr size_t kMasterViewAttrLines = 4;

// A screen that is already showing gets the new target in place; otherwise it is opened afresh.
// This is a template because the equipment and daofa screens take different arguments.
template <class Args>
void turnUpgradeScreenTo(const Window<Args>& screen, const ArgsOf<Args>& target) {
    viewMgr().findShowUI(screen) ? viewMgr().updateData(screen, target) : showAfresh(screen, target);
}

// A tab number picks a MasterTrack, and the track supplies what differs between tabs: the gear,
// the attribute list, the words and the way to read a level or a piece. showTrack refills the same
// widgets on a switch, so whatever a track does not use has to be hidden, or it would keep what
// the last tab showed.
class PopMasterView : public View<MasterViewArgs> {
    void initWidget() override {
        TabStrip& tabs = TabStrip::create(widget("pnlTabs"), guard([this](int number) { showTrack(number); }));
        tabs.allows = [this](int number) { return mayEnter(masterTrack(number)); };
        for (int number = 1; number <= kMasterTracks; ++number) {
            const MasterTrack& track = masterTrack(number);
            Button& tab = tabs.getButton(number);
            tab.setTitleText(std::string(track.title));
            tab.setVisible(model<OpenModel>().systemIsOpen(upgradeSystem(track.gear, track.page)));
            // A tab whose system is not open is hidden, but one without a full set is just greyed,
            // so that a tap on it can still explain through mayEnter what is missing.
            tab.setGray(!wearsFullSet(track.gear, args().gridId));
        }
        // Reads the visibility that the loop has set, so it has to come after it. If the requested
        // tab is hidden, the first is taken.
        const int first = tabs.getButton(args().pageIndex).isVisible() ? args().pageIndex : 1;
        tabs.show(first);
        showTrack(first);
    }

    void initEventFunc() override {
        onClick("btn_confirm", [this] { close(); });
    }

    // Serves as the tab strip's `allows` check. A refusal tells its reason: four pieces are needed
    // for equipment, two for daofa.
    bool mayEnter(const MasterTrack& track) const {
        if (wearsFullSet(track.gear, args().gridId)) return true;
        viewMgr().showTip(track.gear == Gear::equip ? "集齐四件装备，即可进入武学大师。"
                                                    : "集齐两件道法，即可进入武学大师。");
        return false;
    }

    void showTrack(int number) {
        // The first and last tabs pull the strip to their end; the tabs between leave it where it
        // is.
        if (number == 1) child<ScrollView>("lstTabs").jumpToLeft();
        if (number == kMasterTracks) child<ScrollView>("lstTabs").jumpToRight();
        const MasterTrack& track = masterTrack(number);
        const int level = track.levelOf(args().gridId);
        // The row above the current level holds both the next attributes and what they require. At
        // level 3 that is row 4; if it has no attributes for this track, level 3 is the top and
        // `target` stays empty, which showPiece and showLevels take as the sign of a finished
        // track.
        const MasterRow next = EquipModel::getMasterConfig(level + 1);
        const bool isTop = (next.*track.attrs).empty();
        const std::optional<int> target = isTop ? std::nullopt : std::optional(track.requirementOf(next));

        text("txtProgressTitle").setString(fmt::format("{}进度", track.word));
        text("txtHint").setString(fmt::format("点击{}可直接去{}", track.pieceWord(), track.word));
        const WornItems pieces = wornBy(track.gear, args().gridId);
        // Panels without a piece are hidden: two worn pieces leave panels 3 and 4 out of sight.
        for (size_t index = 0; index < kPiecePanels; ++index) {
            Widget& panel = widget(fmt::format("pnlPiece{}", index + 1));
            panel.setVisible(index < pieces.size());
            if (panel.isVisible()) showPiece(panel, track, *pieces[index].item, target);
        }
        showLevels(track, level, target);
        showAttrs(widget("pnlCurrent"), EquipModel::getMasterConfig(level).*track.attrs);
        showAttrs(widget("pnlNext"), next.*track.attrs);
    }

    void showPiece(Widget& panel, const MasterTrack& track, const Item& piece, std::optional<int> target) {
        panel.get<ItemCell>("cell").showItem(piece.itemId);
        showGoodsName(text(panel, "txtName"), piece.goodsId);
        text(panel, "txtProgress").setString(track.progressText(piece, target));
        auto& bar = panel.get<LoadingBar>("bar");
        bar.setVisible(!track.countsStars());
        // Progress is measured against the next level's requirement; with none left, the bar is
        // simply full.
        target ? bar.setProgress(static_cast<double>(track.valueOf(piece)), *target) : bar.setPercent(100);
        // The item id is copied, but the track is held by reference, so what masterTrack returns
        // must outlive this handler.
        onClick(panel, [this, &track, itemId = *piece.itemId] { goTo(track, itemId); });
    }

    void showLevels(const MasterTrack& track, int level, std::optional<int> target) {
        text("txtMasterTitle").setString(fmt::format("{}精通{}级", track.word, level));
        text("txtCurLevel").setString(fillText("$1精通$2级", track.word, level));
        text("txtNextLevel")
            .setString(target ? fillText("$1精通$2级", track.word, level + 1) : fillText("$1精通已满级", track.word));
        widget("txtRequirement").setVisible(target.has_value());
        widget("txtLevelZero").setVisible(level == 0 && target);
        // The target is dereferenced from here on; without one, both labels were hidden above.
        if (!target) return;
        text("txtRequirement").setString(track.requirementText(*target));
        text("txtLevelZero").setString(track.levelZeroText(*target));
    }

    void showAttrs(Widget& column, const std::vector<AttrPair>& attrs) {
        // Lines past the end of the list are hidden, so the empty list of a finished track clears
        // the whole column. A fifth attribute would not be shown.
        for (size_t index = 0; index < kMasterViewAttrLines; ++index) {
            Widget& line = widget(column, fmt::format("pnlAttr{}", index + 1));
            line.setVisible(index < attrs.size());
            if (!line.isVisible()) continue;
            const auto [attrType, value] = attrs[index];
            text(line, "txtAttrName").setString(getAttrName(attrType));
            text(line, "txtAttrValue").setString(fillText("+$1", attrValueText(attrType, value)));
        }
    }

    void goTo(const MasterTrack& track, ItemId itemId) {
        // The window closes first; the lines after it use just the arguments and no member.
        close();
        if (track.gear == Gear::daofa) return turnUpgradeScreenTo(sys_daofa_strong_main, {itemId, track.page});
        turnUpgradeScreenTo(sys_equip_strong_main, {itemId, EquipPage(track.page)});
    }
};

}  // namespace

VIEW_CLASS(pop_master_view, PopMasterView, {.desc = "武学大师", .wtype = VC::POPUP})

}  // namespace cloudstep
