// A page view without ends. With three pages or more it lines up only the current one and its two neighbours.
#pragma once

#include "engine/widgets/page_view.h"

namespace cloudstep {

class CustomPageView : public PageView {
public:
    explicit CustomPageView(Size size = {100, 100});

    Widget& addCustomPage(std::unique_ptr<Widget> page);
    const std::vector<Widget*>& getCustomPages() const { return _pages; }
    // From 1.
    int getCurCustomPageIndex() const { return _index; }
    void removeAllCustomPages();
    // Given the page that has become current.
    void setPageTurnedHandler(Callback<Widget&> handler) { _onPage = std::move(handler); }
    void toNextPage() { scrollToPage(getCurrentPageIndex() + 1); }
    void toPrePage() { scrollToPage(getCurrentPageIndex() - 1); }

protected:
    void onTurned() override;

private:
    void lineUp();

    std::vector<Widget*> _pages;
    Callback<Widget&> _onPage;
    int _index = 1;
};

}  // namespace cloudstep
