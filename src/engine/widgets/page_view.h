// A list whose items are pages as large as the view, and that comes to rest on one of them. Pages count from 0.
#pragma once

#include "engine/widgets/list_view.h"

namespace cloudstep {

class PageView : public ListView {
public:
    static constexpr double kTurnSeconds = 0.3;

    explicit PageView(ScrollDirection direction = ScrollDirection::Horizontal);

    Widget& addPage(std::unique_ptr<Widget> page) { return addChild(std::move(page)); }
    // The page that it rests on or is turning to.
    int getCurrentPageIndex() const { return _current; }
    // Shows the page at once and reports no turn.
    void setCurrentPageIndex(int index);
    // Does nothing beyond the pages.
    void scrollToPage(int index, double seconds = kTurnSeconds);
    // Called with the page whenever a swipe or scrollToPage() comes to rest, even on the same page.
    void onPageTurned(Callback<int> listener) { _onTurned = std::move(listener); }

protected:
    PageView(const PageView& other);
    std::unique_ptr<Node> cloneSelf() const override;
    Size arrange(const Constraint& constraint) override;
    void onDragEnded(Vec2 velocity) override;
    void onAutoScrollEnded() override;
    bool wheelScrolled(Vec2 notches) override;
    // Called before the listener.
    virtual void onTurned() {}

private:
    Vec2 offsetOf(int index) const;

    Callback<int> _onTurned;
    int _current = 0;
};

}  // namespace cloudstep
