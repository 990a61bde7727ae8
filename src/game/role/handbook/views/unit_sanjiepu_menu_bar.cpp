#include "game/role/handbook/views/unit_sanjiepu_menu_bar.h"

namespace cloudstep {
namespace {

constexpr int mostPages = 4;

}  // namespace

void UnitSanjieMenuBar::initWidget() {
    for (int page = 1; page <= mostPages; ++page) {
        _pageButton(page).setVisible(page <= args().num);
        onClick(_pageButton(page), [this, page] { clickBtn(page); });
    }
}

void UnitSanjieMenuBar::clickBtn(int page) {
    for (int each = 1; each <= args().num; ++each) {
        _pageButton(each).setSelected(each == page);
        _pageButton(each).setTouchEnabled(each != page);
    }
    _onChosen(page);
}

VIEW_CLASS(unit_sanjiepu_menu_bar, UnitSanjieMenuBar)

}  // namespace cloudstep
