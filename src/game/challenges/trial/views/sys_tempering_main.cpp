// The elements trial: the trials that today opens, a page for each with its boss, the slot buttons with today's closed
// trials grey and marked, and for the chosen trial the difficulty the role may fight now, its tries and rewards.
#include "engine/widgets/image.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/fuben_config.h"
#include "game/base/trial_config.h"
#include "game/base/unit_config.h"
#include "game/base/windows/trial_windows.h"
#include "game/challenges/trial/trial_rules.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Takes the day's mode once, when the screen opens, and derives from it the pages and the trial
// behind each slot button. Slot taps and page turns both end in select, which keeps the chosen
// slot, its trial, the ring, the page and the button pictures in step. Changes of the trial data
// or of the counters redraw only the part for the chosen trial. Slots count from 1, pages and
// array places from 0, so slot n goes with page n - 1.
constexpr SystemId kTemperingMainHelp{1006};
constexpr int kTemperingMainSlots = 4;

// The id is clamped to 1 to 4, so an id outside that range still finds a picture. Trial 1 gives
// number 18, or 14 when selected; trial 3 gives 16, or 12.
std::string slotImage(int trialId, bool selected) {
    static constexpr int kUnselected[]{18, 17, 16, 15};
    static constexpr int kSelected[]{14, 13, 12, 11};
    const int at = std::clamp(trialId, 1, 4) - 1;
    return fillText("res/csbimages/fuben/sifangxg_00$1.png", selected ? kSelected[at] : kUnselected[at]);
}

// Follows the trial to its monster group, the group to the monster it shows, and that monster to
// its model. A break at any step is logged and gives an empty path, on which buildPages leaves the
// page's picture as it is.
std::string bossPainting(int trialId) {
    const ElementsTrialRow* trial = config<ElementsTrialRow>().find(trialId);
    const MonsterGroupRow* group = trial ? config<MonsterGroupRow>().find(trial->monsterGroup) : nullptr;
    const MonsterRow* boss = group ? config<MonsterRow>().find(group->showId) : nullptr;
    if (!boss) {
        logw("the elements trial {} has no boss to paint", trialId);
        return {};
    }
    return getIconByModelId(boss->model, MODEL_ICON_TYPE::PAINTING);
}

class SysTemperingMain : public View<> {
    void initWidget() override {
        const M_WXSL::LevelList& list = model<RoleModel>().getShiLianList();
        // Both parts must be there, as the popup needs the goods and the level they were won on.
        if (list.firstReward.has() && list.notGetLevelId.has()) {
            viewMgr().showUI(pop_tempering_reward,
                             {.data = toAmounts(*list.firstReward), .levelId = static_cast<int>(*list.notGetLevelId)});
        }
        // An absent opening time is passed as 0. The pages and slots below must come from this
        // same mode, or the marks, the grey buttons and the pages would disagree.
        _mode = trialDayModeAt(serverTime().getTime(), list.openTime.orElse(0));
        _pages = trialPages(_mode);
        _slots = trialSlots(_mode);
        _vwPage = child<PageView>("vwPage");
        for (int slot = 1; slot <= kTemperingMainSlots; ++slot) {
            Widget& button = widget(fillText("btnShiLian$1", slot));
            const int trial = _slots[static_cast<size_t>(slot - 1)];
            widget(button, "imageTime").setVisible(!isTrialOpenOn(_mode, trial));
        }
        // The pages come before the first select, which sets the current page by index. That first
        // choice is made without scrolling.
        buildPages();
        select(1, false);
    }

    void initEventFunc() override {
        for (int slot = 1; slot <= kTemperingMainSlots; ++slot) {
            onClick(fillText("btnShiLian$1", slot), [this, slot] { tapSlot(slot); });
        }
        // select stores the slot before it moves the page, so a turn reported for that same page
        // is dropped here: slot 3 scrolls to page 2, and 2 + 1 equals the slot. Only a turn to
        // another page selects anew.
        _vwPage->onPageTurned(guard([this](int page) {
            if (page + 1 != _slot) select(page + 1, true);
        }));
        onClick("btnChallenge", [this] { viewMgr().showUI(pop_choice_difficulty, {.index = _trial}); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kTemperingMainHelp}); });
        refreshOn(model<RoleModel>().EVENT_WXSL_CHANGED, model<NumberModel>().EVENT_CHANGE_NUMBER);
    }

    void redraw() override { drawTrial(); }

    static std::string nameOf(int trialId) {
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(trialId);
        return trial ? trial->name : std::string();
    }

    // Adds one page for each entry of _pages in the same order, which lets select use a place in
    // _pages as the page index. Old pages are removed first so the indexes cannot shift.
    void buildPages() {
        _vwPage->removeAllItems();
        for (const int trial : _pages) {
            Widget& page = _vwPage->pushBackClone(widget("pnlPage"));
            page.setVisible(true);
            const std::string painting = bossPainting(trial);
            if (!painting.empty()) image(page, "imageRole").loadTexture(painting);
            text(page, "txtBoss").setString(nameOf(trial));
        }
    }

    // Uses the same test as the greying in select: unless all trials are open, slots 3 and 4 only
    // show the tip.
    void tapSlot(int slot) {
        if (_mode != TrialDayMode::allOpen && slot > 2) {
            viewMgr().showTip("该副本今日无法挑战");
            return;
        }
        select(slot, true);
    }

    // Ignores a slot that has no page, leaving the old choice whole. _slot and _trial are set
    // first because drawTrial reads the trial and the page handler compares the slot.
    void select(int slot, bool animated) {
        if (slot < 1 || slot > kTemperingMainSlots || slot > std::ssize(_pages)) return;
        _slot = slot;
        _trial = _pages[static_cast<size_t>(slot - 1)];
        Widget& ring = widget("imageCircle");
        ring.setPosition(widget(fillText("btnShiLian$1", slot)).getPosition());
        drawTrial();
        if (animated) {
            _vwPage->scrollToPage(slot - 1);
        } else {
            _vwPage->setCurrentPageIndex(slot - 1);
        }
        // All four buttons are repainted, since the one chosen before must go back to its
        // unselected picture.
        for (int at = 1; at <= kTemperingMainSlots; ++at) {
            Button& button = child<Button>(fillText("btnShiLian$1", at));
            const int shown = _slots[static_cast<size_t>(at - 1)];
            button.loadTextureNormal(slotImage(shown, at == slot));
            button.setGray(_mode != TrialDayMode::allOpen && at > 2);
        }
    }

    // Redraws only what depends on the chosen trial and the role's progress, so a model event
    // leaves the page and the ring alone.
    void drawTrial() {
        const std::vector<std::int64_t>& cleared = model<RoleModel>().getShiLianList().list.orElse({});
        const int badge = trialBadge(cleared, _trial, model<RoleModel>().getLv());
        image("imageDifficulty").loadTexture(fillText("res/images/fuben/$1.png", badge));
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(_trial);
        const NumberModel& numbers = model<NumberModel>();
        const NumberType counter = static_cast<NumberType>(trial ? trial->numberId : 0);
        // A missing trial row or an unknown counter leaves the text of tries empty instead of
        // showing a number. The 0 given above for a missing trial is never looked up.
        const bool counted = trial && numbers.getNumberInfoById(counter);
        text("txtQuency").setString(counted ? numberText(numbers.getCurCountByType(counter)) : std::string());
        const int count = clearedOf(cleared, _trial);
        // The number cleared serves as the quality whose rewards are shown, with 1 as the least:
        // none cleared shows quality 1, three cleared show quality 3.
        const ElementsLevelRow* level = trialLevel(_trial, std::max(1, count));
        Widget& column = widget("pnlLeft");
        // Emptied before the return below, so a trial without a level row does not show the
        // rewards of the one chosen before.
        column.removeAllChildren();
        if (!level) return;
        for (const GoodsAmount& goods : level->showReward) {
            column.add<ItemCell>(ItemCellData{.goodsId = goods.goodsId, .amount = 0});
        }
    }

    TrialDayMode _mode = TrialDayMode::allOpen;
    // Trial ids by page, from 0; its size also limits which slots select accepts.
    std::vector<int> _pages;
    std::array<int, 4> _slots{};
    Weak<PageView> _vwPage;
    // The chosen slot, from 1; 0 until the first select.
    int _slot = 0;
    int _trial = 0;
};

}  // namespace

VIEW_CLASS(sys_tempering_main, SysTemperingMain, {.desc = "四方星官", .wtype = VC::SYSTEM})

}  // namespace cloudstep
