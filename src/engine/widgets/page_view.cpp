#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>

namespace cloudstep {
namespace {

// A swipe turns the page when it covers this share of it, or is this fast.
constexpr float kTurnShare = 0.2F;
constexpr float kFlickSpeed = 400;

}  // namespace

PageView::PageView(ScrollDirection direction) : ListView(direction) {}

PageView::PageView(const PageView& other) : ListView(other), _current(other._current) {}

std::unique_ptr<Node> PageView::cloneSelf() const {
    return std::unique_ptr<Node>(new PageView(*this));
}

Size PageView::arrange(const Constraint& constraint) {
    // Templates too, so that what code reads off a fresh copy is already right.
    if (constraint.width || constraint.height) {
        const LayoutBatch batch(getInnerContainer());
        for (Widget* page : getWidgets()) {
            const BoxRules& box = page->getBoxRules();
            if (constraint.width && box.width != Length::points(*constraint.width)) page->setWidth(*constraint.width);
            if (constraint.height && box.height != Length::points(*constraint.height))
                page->setHeight(*constraint.height);
        }
    }
    const Size size = ListView::arrange(constraint);
    _current = std::max(0, std::min(_current, getItemCount() - 1));
    if (!isDragging() && !isAutoScrolling()) moveContent(offsetOf(_current));
    return size;
}

Vec2 PageView::offsetOf(int index) const {
    const Widget* page = getItem(index);
    if (!page) return getContentOffset();
    const Vec2 corner = page->getPosition() - page->getContentSize().at(page->getAnchorPoint());
    return scrollsX() ? Vec2(-corner.x, 0) : Vec2(0, -corner.y);
}

void PageView::setCurrentPageIndex(int index) {
    if (!getItem(index)) return;
    _current = index;
    setContentOffset(offsetOf(index));
}

void PageView::scrollToPage(int index, double seconds) {
    if (!getItem(index)) return;
    _current = index;
    // Even without time it takes a frame, so that the turn is never reported into its own caller.
    setContentOffset(offsetOf(index), std::max(seconds, 1e-4));
}

void PageView::onDragEnded(Vec2 velocity) {
    // The touch handler has heard the release already and may have chosen a page itself.
    if (isAutoScrolling()) return;
    // Forward is leftward or upward.
    const Vec2 pulled = getContentOffset() - offsetOf(_current);
    const float pageLength = std::max(1.0F, scrollsX() ? getContentSize().width : getContentSize().height);
    const float pages = (scrollsX() ? -pulled.x : pulled.y) / pageLength;
    const float speed = scrollsX() ? -velocity.x : velocity.y;
    int turn = static_cast<int>(std::round(pages));
    if (turn == 0 && (std::abs(pages) > kTurnShare || speed * (pages > 0 ? 1.0F : -1.0F) > kFlickSpeed)) {
        turn = pages > 0 ? 1 : -1;
    }
    if (getItemCount() == 0) return ListView::onDragEnded({});
    scrollToPage(std::clamp(_current + turn, 0, getItemCount() - 1));
}

void PageView::onAutoScrollEnded() {
    if (getItemCount() == 0) return;
    moveContent(offsetOf(_current));
    onTurned();
    _onTurned(_current);
}

bool PageView::wheelScrolled(Vec2 notches) {
    if (!isScrollEnabled() || !isTouchEnabled() || isDragging()) return false;
    if (!isAutoScrolling()) scrollToPage(_current + (notches.x - notches.y > 0 ? 1 : -1));
    return true;
}

}  // namespace cloudstep
