// The ghost spectrum: the twelve spirits of each quality that ghost fights win, and the activation of a complete one.
#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/common/help/help_windows.h"
#include "game/homeland/ghost/ghost_ctrl.h"
#include "game/homeland/ghost/ghost_reddots.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Every choice of a tab runs through select, which stores the tab in _tab; quality() and
// spectrum() derive from that field, and the goods list, cells, buttons and requests follow from
// them. Bag counts decide how each cell looks and whether activation or the preview is offered. A
// bag change runs select again on the same tab, so an open view follows what is won or spent.
// initWidget has to record the tabs' resting heights and name their glows before its first select,
// because select moves tabs by those heights and looks the glows up by name.
constexpr int kGhostSpectrumTabs = 4;
constexpr int kGhostSpectrumTabEffect = 5370;
// How far the chosen tab stands above its resting height.
constexpr float kRaise = 12;
constexpr SystemId kSpectrumHelp{1062};

class SysGhostSpectrum : public View<> {
    void initWidget() override {
        for (int tab = 1; tab <= kGhostSpectrumTabs; ++tab) {
            Widget& button = tabOf(tab);
            // Read before select(1) lifts the first tab. Later positions are computed from this
            // value and not from the current one, so selecting a tab again cannot push it higher:
            // a tab resting at 100 goes to 112 each time.
            _tabHome[tab - 1] = button.getPositionY();
            button.get("imgSelect").setVisible(false);
            Effect& glow = playEffect(kGhostSpectrumTabEffect, {.parent = &button, .loop = true});
            // writeTabNumbers finds the glow again by this name.
            glow.setName("tabEffect");
        }
        // _tab is already 1 here, so select skips lowering a former tab but still draws the cells
        // and lifts the first one.
        select(1);
        writeTabNumbers();
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= kGhostSpectrumTabs; ++tab) {
            tabOf(tab).onTouch(guard([this, tab](const TouchEvent& touch) {
                if (touch.ended()) select(tab);
            }));
        }
        onClick("btnActivate", [this] {
            // The spectrum is worked out at the moment of the tap, so the request is for the tab
            // then chosen. Nothing is redrawn here; the bag's change event does that.
            if (_activateLock.take()) ctrl<GhostCtrl>().active(spectrum());
        });
        onClick("btnPreview", [this] { viewMgr().showUI(pop_ghost_reward, {.id = spectrum()}); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kSpectrumHelp}); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this] {
            select(_tab);
            writeTabNumbers();
        });
    }

    Widget& tabOf(int tab) { return widget(fmt::format("pnlBtn{}", tab)); }
    // Tabs count from 1 and the array from 0, so tab 4 reads index 3.
    int quality() const { return GhostConst::kTabQualities[static_cast<size_t>(_tab - 1)]; }
    int spectrum() const { return GhostConst::spectrumOf(quality()); }

    // Lowers the former tab, then redraws everything for the new one. Passing the current tab is
    // allowed and serves as a plain refresh.
    void select(int tab) {
        if (_tab != tab) {
            Widget& before = tabOf(_tab);
            before.setPositionY(_tabHome[_tab - 1]);
            before.get("imgSelect").setVisible(false);
        }
        // Set before anything below, since spectrum() and quality() read _tab and would otherwise
        // still answer for the former tab.
        _tab = tab;
        Widget& chosen = tabOf(tab);
        chosen.setPositionY(_tabHome[tab - 1] + kRaise);
        chosen.get("imgSelect").setVisible(true);
        button("btnPreview").loadTextureNormal(GhostConst::ITEMSPECTRUMBG(spectrum()));
        const std::vector<const GoodsRow*> goods = model<GhostModel>().getGhostGood(quality());
        bool complete = !goods.empty();
        for (int cell = 1; cell <= GhostConst::kGoodsPerQuality; ++cell) {
            const GoodsRow* row =
                cell <= static_cast<int>(goods.size()) ? goods[static_cast<size_t>(cell - 1)] : nullptr;
            // A cell beyond the end of the list has no row and counts as none held, so a list
            // shorter than the grid cannot be complete: with eleven goods for twelve cells, the
            // last cell turns complete to false.
            const Amount held = row ? model<BagModel>().getGoodsCountById(row->id) : 0;
            complete = complete && held > 0;
            drawCell(cell, row, held);
        }
        // The two buttons are opposites, so exactly one of them is visible.
        widget("btnActivate").setVisible(complete);
        widget("btnPreview").setVisible(!complete);
        writeTabNumbers();
        cleanGhostRd(tab);
    }

    // Draws one cell in one of three states: hidden when there is no row, gray with a white name
    // when none is held, and lit with its quality's background and colour when at least one is.
    // Both icons get the same picture, and visibility picks between them.
    void drawCell(int cell, const GoodsRow* row, Amount held) {
        Widget& item = widget(fmt::format("pnlItem{}", cell));
        item.setVisible(row != nullptr);
        if (!row) return;
        item.get<Text>("txtNum").setString(fmt::format("{}", held));
        const bool has = held > 0;
        auto& ground = item.get<Image>("imgItemBg");
        ground.setVisible(has);
        if (has) ground.loadTexture(GhostConst::ITEMQUALITYBG(row->quality));
        auto& dark = item.get<Image>("imgItem1");
        auto& lit = item.get<Image>("imgItem2");
        dark.loadTexture(iconMgr::getGoodsIconPath(row->id));
        dark.setGrayAmount(1);
        lit.loadTexture(iconMgr::getGoodsIconPath(row->id));
        dark.setVisible(!has);
        lit.setVisible(has);
        item.get("imgSelectTitle").setVisible(has);
        auto& name = item.get<Text>("txtName");
        name.setString(row->name);
        name.setTextColor(has ? getColorByQuality(row->quality) : Color::white);
        // The lettering goes by the cell's place in the grid and not by the goods row, so the
        // order of getGhostGood's list decides which goods stand with which lettering.
        item.get(fmt::format("imgFontBg{}", cell))
            .get<Image>("imgFont")
            .loadTexture(has ? GhostConst::ITEMBG2(cell) : GhostConst::ITEMBG1(cell));
    }

    // A tab's number is its complete sets; its glow shows while all twelve are held.
    void writeTabNumbers() {
        // Goes through all the tabs and not just the chosen one, because a change in the bag can
        // complete a set of another quality. A tab with no complete set gets an empty text instead
        // of a 0.
        for (int tab = 1; tab <= kGhostSpectrumTabs; ++tab) {
            const int tabQuality = GhostConst::kTabQualities[static_cast<size_t>(tab - 1)];
            const Amount sets = model<GhostModel>().getTitleGoodNum(tabQuality);
            text(fmt::format("txtNum{}", tab)).setString(sets > 0 ? fmt::format("{}", sets) : std::string());
            if (Node* glow = tabOf(tab).getChildByName("tabEffect")) glow->setVisible(sets > 0);
        }
    }

    int _tab = 1;
    // Resting height of each tab, at index tab - 1, filled once in initWidget.
    std::array<float, kGhostSpectrumTabs> _tabHome{};
    PressLock _activateLock{*this, "activate", 1};
};

}  // namespace

VIEW_CLASS(sys_ghost_spectrum, SysGhostSpectrum, {.desc = "灵谱", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
