// A window onto content larger than itself, moved by dragging or the wheel, with inertia and bounce.
// Its children live in the inner container, which is at least as large as the view. The container's position is 0
// at the content's bottom (or left) end and negative elsewhere; when the content changes, the top stays in place.
#pragma once

#include "engine/widgets/panel.h"

namespace cloudstep {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

enum class ScrollEvent {
    // The content moved, for whatever reason.
    CONTAINER_MOVED,
    // It moved under the finger or the wheel, or by inertia or an animated scroll.
    SCROLLING,
    SCROLLING_BEGAN,
    SCROLLING_ENDED,
    AUTOSCROLL_ENDED,
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
};

class ScrollView : public Panel {
public:
    explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    // Off, the view still takes touches but does not move under them.
    void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }
    bool isScrollEnabled() const { return _scrollEnabled; }
    void onScroll(Callback<ScrollEvent> listener) { _listener = std::move(listener); }

    Panel& getInnerContainer() const { return *_inner; }
    // For content that code places itself. Otherwise the container fits its children.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return _inner->getContentSize(); }
    Vec2 getContentOffset() const { return _inner->getPosition(); }
    // Held within the content; over that many seconds, or at once.
    void setContentOffset(Vec2 offset, double seconds = 0);
    Vec2 minContainerOffset() const;

    // 0 is the top or the left end. The jumps are scrolls that take no time.
    void scrollToPercentVertical(float percent, double seconds);
    void scrollToPercentHorizontal(float percent, double seconds);
    void scrollToTop(double seconds) { scrollToPercentVertical(0, seconds); }
    void scrollToBottom(double seconds) { scrollToPercentVertical(100, seconds); }
    void scrollToLeft(double seconds) { scrollToPercentHorizontal(0, seconds); }
    void scrollToRight(double seconds) { scrollToPercentHorizontal(100, seconds); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }
    void jumpToTop() { scrollToTop(0); }
    void jumpToBottom() { scrollToBottom(0); }
    void jumpToLeft() { scrollToLeft(0); }
    void jumpToRight() { scrollToRight(0); }
    // Brings a point of the content, or a node inside it, to the middle as far as the content allows.
    void jumpToContent(Vec2 point);
    void jumpToTarget(const Node& target);
    Vec2 getScrolledPercent() const;
    // The point of the content under the view's centre, or under its lower-left corner.
    Vec2 getContentPosition(bool useCenter = true) const;
    Vec2 contentPos2Percent(Vec2 point, bool useCenter = true) const;

    void stopAutoScroll();
    bool isAutoScrolling() const { return _glide.has_value() || _coasting; }
    bool isDragging() const { return _dragging; }
    bool keepsTouch() const override { return _dragging || Panel::keepsTouch(); }

    const FlowRules& getFlowRules() const override { return _inner->getFlowRules(); }
    void setFlowRules(const FlowRules& rules) override { _inner->setFlowRules(rules); }

protected:
    ScrollView(const ScrollView& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    Size arrange(const Constraint& constraint) override;
    bool clicksAloud() const override { return false; }

    bool scrollsX() const { return _direction == ScrollDirection::Horizontal || _direction == ScrollDirection::Both; }
    bool scrollsY() const { return _direction == ScrollDirection::Vertical || _direction == ScrollDirection::Both; }
    // Not held within the content.
    void moveContent(Vec2 offset);
    // The content moved, or its size or the view's changed.
    virtual void onViewportChanged() {}
    // The finger left after a drag, at that speed in points a second.
    virtual void onDragEnded(Vec2 velocity);
    virtual void onAutoScrollEnded() {}

    void update(float seconds) override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void descendantTouched(Node& holder, const Touch& touch) override;
    bool wheelScrolled(Vec2 notches) override;

private:
    class Content;

    struct Glide {
        Vec2 from;
        Vec2 to;
        double seconds = 0;
        double passed = 0;
    };

    Vec2 clamped(Vec2 offset) const;
    void keepTopInPlace();
    bool startsDrag(const Touch& touch) const;
    void beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    void scrollContent(Vec2 offset);
    void stepGlide(float seconds);
    void stepCoast(float seconds);
    void finishAutoScroll();

    Panel* _inner;
    Callback<ScrollEvent> _listener;
    std::optional<Glide> _glide;
    // The offset at which the top end showed when the content was last laid out.
    float _topOffset = 0;
    Size _leastInnerSize;
    Vec2 _dragPoint;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;
    ScrollDirection _direction;
    bool _bounce = true;
    bool _inertia = true;
    bool _scrollEnabled = true;
    bool _dragging = false;
    bool _coasting = false;
};

}  // namespace cloudstep
