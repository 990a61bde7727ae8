// The tabs of the handbook's pages.
#include "game/role/handbook/views/unit_sanjiepu_menu_bar.h"

namespace cloudstep {
namespace {

constexpr int kMostPages = 4;

}  // namespace

void UnitSanjieMenuBar::initWidget() {
    for (int page = 1; page <= kMostPages; ++page) {
        // The layout has four buttons; with two pages, buttons 3 and 4 are hidden.
        pageButton(page).setVisible(page <= args().num);
        onClick(pageButton(page), [this, page] { clickBtn(page); });
    }
}

void UnitSanjieMenuBar::clickBtn(int page) {
    for (int each = 1; each <= args().num; ++each) {
        pageButton(each).setSelected(each == page);
        // The chosen tab takes no touches, so tapping it again does not reload its page.
        pageButton(each).setTouchEnabled(each != page);
    }
    // Runs last, when the tabs already show the new page.
    _onChosen(page);
}

VIEW_CLASS(unit_sanjiepu_menu_bar, UnitSanjieMenuBar, {.desc = "三界谱页签"})

}  // namespace cloudstep
