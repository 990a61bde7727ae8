/*
 * Makes paging endless by lining up the previous, current and next page and doing so again after
 * each turn, so that the current one is back in the middle. _pages keeps the full order and _index
 * the place in it. One or two pages all stay in line and do not wrap.
 */
#include "ui/components/custom_page_view.h"

#include <algorithm>

#include "platform/fault.h"

namespace cloudstep {
namespace {

// A page that is set aside stays a child, as a template, which is no item of the view.
void setAside(Widget& page, bool aside) {
    BoxRules rules = page.getBoxRules();
    rules.isTemplate = aside;
    page.setBoxRules(rules);
    page.setVisible(!aside);
}

}  // namespace

CustomPageView::CustomPageView(Size size) {
    setContentSize(size);
}

Widget& CustomPageView::addCustomPage(std::unique_ptr<Widget> page) {
    _pages.push_back(&addPage(std::move(page)));
    lineUp();
    return *_pages.back();
}

void CustomPageView::removeAllCustomPages() {
    // The member is emptied before the first removal, so it never holds a removed page.
    for (Widget* page : std::exchange(_pages, {})) page->removeFromParent();
    _index = 1;
}

void CustomPageView::lineUp() {
    const int count = static_cast<int>(_pages.size());
    if (count <= 2) return;
    for (Widget* page : _pages) setAside(*page, true);
    for (int place = 0; place < 3; ++place) {
        // Adding count keeps the remainder from going negative: of five pages at index 1, the
        // places take elements 4, 0 and 1.
        Widget& page = *_pages[(_index - 2 + place + count) % count];
        setAside(page, false);
        page.setLayoutIndex(place);
    }
    setCurrentPageIndex(1);
}

void CustomPageView::onTurned() {
    const auto page = std::ranges::find(_pages, getItem(getCurrentPageIndex()));
    if (page == _pages.end()) fail("cannot find current page index");
    const int index = static_cast<int>(page - _pages.begin()) + 1;
    // A report of the page that is already current ends here, without a new line-up or a call to
    // the handler.
    if (std::exchange(_index, index) == index) return;
    lineUp();
    _onPage(**page);
}

}  // namespace cloudstep
