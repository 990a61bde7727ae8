// The handbook of the elites and bosses beaten: a short way to sweeping them again.
#include "game/base/quality.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/number/number_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kFubenIllustratedPerRow = 3;
constexpr size_t kFubenIllustratedTabs = 4;

// The request is not awaited: when the level's data is missing, its chapter is asked for and the
// window opens in the same call, in its sweep-only form.
void openLevel(const LevelRow& level) {
    if (!model<FubenModel>().isHaveLevelData(level.id)) ctrl<FubenCtrl>().reqLevelsByChapters(level.chapterId);
    viewMgr().showUI(pop_fuben_checkpoint, {.levelId = level.id, .sweepOnly = true});
}

// Holds one list of levels per tab. select() picks the list, the grid calls fill() for its
// entries, and _handbook needs at least kFubenIllustratedTabs lists because the tab number is its
// index.
class SysFubenIllustrated : public View<> {
    void initWidget() override {
        _handbook = model<FubenModel>().getIlluStratedList();
        _levels.createGrid(
            *this, {.parent = &widget("pnl_tbView"), .cell = &widget("pnlItem1"), .interval = 1, .playAnim = false},
            "pnlItem2_", kFubenIllustratedPerRow,
            [this](Widget& entry, const LevelRow* level, int) { fill(entry, *level); });
        for (size_t tab = 0; tab < kFubenIllustratedTabs; ++tab) {
            onClick(tabButton(tab), [this, tab] {
                if (tab != _tab) select(tab);
            });
        }
        // The lists are taken once, in initWidget(), but the counts in fill() come from
        // NumberModel, so a change there has to redraw the entries.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this] { _levels.refresh(); });
        // The first tab shown is the last one, index 3, whose button is btn_type4. Calling
        // select() directly also sets up the tab images and the empty text.
        select(kFubenIllustratedTabs - 1);
        playAnimation("animation0");
    }

    void initEventFunc() override {
        onClick("btnReturn", [this] { close(); });
    }

    Widget& tabButton(size_t tab) { return widget(fillText("btn_type$1", tab + 1)); }

    void select(size_t chosen) {
        _tab = chosen;
        for (size_t tab = 0; tab < kFubenIllustratedTabs; ++tab)
            tabButton(tab).get("img_sel").setVisible(tab == chosen);
        // The new list goes in first, since the empty text below is decided from what the grid now
        // holds.
        _levels.set(_handbook[_tab]);
        _levels->jumpToTop();
        widget("txtEmpty").setVisible(_levels.empty());
    }

    void fill(Widget& entry, const LevelRow& level) {
        const NumberModel& numbers = model<NumberModel>();
        // The maximum less what can still be bought gives the resets already used: with a maximum
        // of 5 and 2 left, the entry shows 3.
        const Amount resets = NumberModel::getMaxBuyNumber(level.numberId) - numbers.getCanBuyNumber(level.numberId);
        text(entry, "txtChapter").setString(fillText("第$1章", chapterConf(level.chapterId).idx));
        image(entry, "imgQuality").loadTexture(getHeadBgQuality(level.quality));
        image(entry, "imgIcon").loadTexture(iconMgr::getHeadIconPath(level.handbookIcon));
        text(entry, "txtDes").setString(level.levelName);
        text(entry, "txtDes").setTextColor(getColorByQuality(level.quality));
        child<RewardRow>(entry, "pnlGood1").setGoods(FubenModel::getDrops(level.id));
        text(entry, "txtNumber2").setString(fillText("挑战:$1", numbers.getCurCountByType(level.numberId)));
        text(entry, "txtNumber1").setString(fillText("重置:$1", resets));
        // The reference is to the row behind the handbook's pointer, not to a copy, so the row
        // must live as long as the entry can be clicked.
        onClick(entry, [&level] { openLevel(level); });
    }

    FubenModel::Handbook _handbook;
    ListOf<const LevelRow*> _levels;
    size_t _tab = 0;
};

}  // namespace

VIEW_CLASS(sys_fuben_illustrated, SysFubenIllustrated, {.desc = "征途图鉴", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
