// A lineup companion's details: attributes, bonds and gear.
#include "engine/widgets/page_view.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/roster/lineup/views/detail_sheet.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// Pages through the placed companions and fills one DetailSheet for the companion in sight.
// initWidget makes a page for each occupied place and records that place in _places, with
// _figureShown running parallel to it. Entering and turning a page both go through choosePlayer,
// which writes the place back to args().index before the update methods read it. Figures are shown
// once, when their page comes near, while the text is rebuilt at each turn.
class PopLineupDetails : public View<LineupPlaceArgs> {
    void initWidget() override {
        _sheet = add<DetailSheet>(*this);
        auto& pages = child<PageView>("vwPage");
        for (int number = 1; number <= LineupConst::kGridCount; ++number) {
            const Item* disciple = discipleAt(LineupPlace(number));
            // Empty places get no page, so page index and place number can drift apart: with only
            // places 1 and 3 taken, page 1 is place 3.
            if (!disciple) continue;
            _places.emplace_back(number);
            _sheet->addEmptyPage();
            // The page just added is the last one, so its index is the item count less one.
            if (_places.back() == args().index) pages.setCurrentPageIndex(pages.getItemCount() - 1);
        }
        // The flags are sized only after the loop, when the number of pages is known.
        _figureShown.assign(_places.size(), false);
        widget("btnChange").setVisible(true);

        _vwPage = child<PageView>("vwPage");
    }

    void initEventFunc() override {
        child<PageView>("vwPage").onPageTurned(guard([this](int page) { choosePlayer(page); }));
        onClick("btnChange", [this] {
            // choosePlayer keeps args().index on the page in sight, so the change applies to the
            // companion shown now, not to the one that the window opened with.
            viewMgr().showUI(pop_lineup_add, {.index = args().index});
            close();
        });
    }

    void onEnter() override {
        // With no pages, _places.at() in choosePlayer would throw.
        if (_places.empty()) return close();
        auto& pages = *_vwPage;
        choosePlayer(pages.getCurrentPageIndex());
        _sheet->playEntrance(*pages.getItem(pages.getCurrentPageIndex()));
        playAnimation("animation0");
    }

    void choosePlayer(int page) {
        // This must come first, because isLeader() and the calls below read args().index.
        args().index = _places.at(page);
        showFiguresNear(page);
        widget("imgPrevious").setVisible(page > 0);
        widget("imgNext").setVisible(page + 1 < std::ssize(_places));
        const Item* disciple = discipleAt(args().index);
        // The place is looked up afresh, since it may have emptied after the pages were made; the
        // sheet then keeps its earlier text.
        if (!disciple) return;
        updateTop(*disciple);
        updateCentre(*disciple);
        widget("btnChange").setEnabled(!isLeader());
    }

    // The page in sight and those beside it, which a drag brings in.
    void showFiguresNear(int page) {
        auto& pages = child<PageView>("vwPage");
        const int last = std::ssize(_places) - 1;
        // The range is clamped to the existing pages: of four, page 0 covers 0 to 1 and page 3
        // covers 2 to 3.
        for (int near = std::max(page - 1, 0); near <= std::min(page + 1, last); ++near) {
            const Item* disciple = discipleAt(_places[near]);
            // An empty place leaves its flag unset, so a later turn tries it again.
            if (_figureShown[near] || !disciple) continue;
            _figureShown[near] = true;
            _sheet->showFigure(*pages.getItem(near), disciple->goodsId, disciple->discipleData.quality);
        }
    }

    bool isLeader() const { return args().index == LineupPlace(1); }

    void updateTop(const Item& disciple) {
        const RoleModel& role = model<RoleModel>();
        const GoodsRow& kind = config<GoodsRow>().at(disciple.goodsId);
        _sheet->showName(nameWithBreak(disciple), disciple.discipleData.quality,
                         isLeader() ? role.getXianMingIconPath() : std::nullopt);
        // The leader's bone and quality come from the role model, those of the others from their
        // goods row.
        _sheet->showPotentials(disciple, isLeader() ? role.getRoleBone() : kind.bone,
                               isLeader() ? role.getRoleQuality() : kind.quality);
        _sheet->offerTreats(disciple, args().index, !isLeader());
    }

    void updateCentre(const Item& disciple) {
        const OpenModel& open = model<OpenModel>();
        // The same sheet serves all pages, so the last companion's sections go before the new ones
        // are added.
        _sheet->clear();
        _sheet->addAttributes(disciple, args().index);
        if (isLeader() && open.isVisibleBtn(systemOf("imgR5", "sys_chengxian_main"))) _sheet->addMainSkill();
        _sheet->addSpiritSkill(spiritSkillAt(args().index));
        _sheet->addCombine(disciple.goodsId, true);
        if (open.systemIsOpen(systemOf("pnlXl", sys_disciple_detailed))) _sheet->addSoulRefine(disciple);
        _sheet->addFates(disciple.goodsId);
        if (open.systemIsOpen(systemOf("pnlTu", sys_disciple_detailed))) _sheet->addBreakthrough(disciple.goodsId);
        _sheet->addBrief(disciple.goodsId);
    }

    Weak<DetailSheet> _sheet;
    // By page.
    std::vector<LineupPlace> _places;
    std::vector<bool> _figureShown;

    Weak<PageView> _vwPage;
};

}  // namespace

VIEW_CLASS(pop_lineup_details, PopLineupDetails, {.desc = "上阵道友详情", .wtype = VC::POPUP})

}  // namespace cloudstep
