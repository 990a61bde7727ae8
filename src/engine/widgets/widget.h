// The base of everything in a window: a node that reports taps and takes part in layout.
//
// Layout is immediate. Whenever a widget's content, size or visibility changes, the rows, columns and panels around
// it settle before the call returns, so sizes and positions can be read at once. A coordinate that code has changed
// is left alone from then on, and so is one that code sets after changing the anchor, even on the layout's own spot.
// Only children that are widgets are laid out.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/widgets/layout_rules.h"

namespace cloudstep {

class Widget;

// NotMove stands for Moved while a guide points at the widget.
enum class TouchName { Began, Moved, Ended, Cancelled, NotMove };

struct TouchEvent {
    TouchName name = TouchName::Began;
    Widget* target = nullptr;
    // On the stage.
    Vec2 position;
    Vec2 start;

    bool began() const { return name == TouchName::Began; }
    bool moved() const { return name == TouchName::Moved; }
    bool ended() const { return name == TouchName::Ended; }
    bool cancelled() const { return name == TouchName::Cancelled; }
    bool released() const { return ended() || cancelled(); }
    Vec2 travel() const { return position - start; }
};

class Widget : public Node {
public:
    static constexpr double MIN_TOUCH_DIFF_TIME = 0.2;
    static constexpr float kDragLimit = 25;

    Widget();

    // A widget has one touch handler; setting it also switches touches on. With `checkDrag` a touch that travelled
    // ends as Cancelled; with `guardDoubleTap` one that follows a tap too closely is dropped.
    Widget& onTouch(Callback<const TouchEvent&> handler, bool checkDrag = false, bool guardDoubleTap = true);
    Widget& setClickFunc(Callback<> onClick);
    bool hasTouchHandler() const { return static_cast<bool>(_touch.handler); }
    // Makes the children "p1", "p2"... an invisible hit area of any shape.
    void setAnomalyFunc(Callback<> onClick, bool pressAction = false);
    void enableClickSound(bool enabled) { _clickSound = enabled; }
    // Runs once, before the handler, when the next tap ends. Ignored while another is pending.
    void setGuideCB(Callback<> callback);
    void doGuideCB();
    bool hasGuideCB() const { return static_cast<bool>(_touch.guide); }
    void setTouchEnabled(bool enabled) override;
    void setSwallowTouches(bool swallow) override;
    bool hitTest(Vec2 world) const override;
    TouchShape touchShape() const override;
    // Whether a scroll view around it must leave the touch that it holds alone.
    virtual bool keepsTouch() const { return hasGuideCB(); }

    // A disabled widget is not bright, and neither it nor its children take touches.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    // The pressed look; on while a finger is on the widget.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // Changes the look only: a grey widget still takes touches.
    void setGray(bool gray, bool withChildren = false);
    bool isGray() const { return _gray; }

    // The descendant of that name (or path of names, "pnlTop/txtName"); throws when there is none of that kind.
    template <class T = Widget>
    T& get(std::string_view name) const {
        T* found = find<T>(name);
        if (!found) failMissing(name, typeid(T));
        return *found;
    }
    template <class T = Widget>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findByPath(name));
    }
    // Where in the layout files the widget was written. Those that one element made share it, as the copies of a
    // repeat or of a template do; 0 is a widget that code made.
    void setLayoutPlace(std::uint64_t place) { _layoutPlace = place; }
    std::uint64_t getLayoutPlace() const { return _layoutPlace; }
    // A visible copy of this widget, usually a template, as the last child of `parent`.
    Widget& cloneInto(Node& parent) const;
    [[nodiscard]] std::unique_ptr<Widget> cloneWidget() const;

    // Fixes the size, whatever the rules said.
    void setContentSize(Size size) override;
    void setWidth(float width);
    void setHeight(float height);
    // Scales the widget and has its row or column make room for just that much.
    void setLayoutScale(float scale);
    // For a badge or other overlay that code adds to a row or column and places itself.
    void setFloating(bool floating = true);
    // Pins the widget to a point of its parent, such as `anchor::topRight`, through changes of either's size.
    void pinTo(Vec2 at, Vec2 offset = {});
    // Hands the position back to the layout after code has changed it.
    void resetPosition();
    // Moves the widget so that it goes on following its place in the layout, at that distance.
    void shiftFromPlace(Vec2 by);
    const BoxRules& getBoxRules() const { return _box; }
    void setBoxRules(const BoxRules& rules);
    virtual const FlowRules& getFlowRules() const { return _flow; }
    virtual void setFlowRules(const FlowRules& rules);
    // The children that are widgets, in layout order: that of their arrival, whatever their z-order.
    std::vector<Widget*> getWidgets() const;
    // Moves the widget to that index among its parent's widgets.
    void setLayoutIndex(int index);
    // Lays the widget out again. Subclasses call it when what measure() would answer has changed.
    void doLayout();

    // Puts off the widget's layout while many changes are made to its children.
    class LayoutBatch {
    public:
        explicit LayoutBatch(Widget& widget);
        ~LayoutBatch();
        LayoutBatch(const LayoutBatch&) = delete;
        LayoutBatch& operator=(const LayoutBatch&) = delete;

    private:
        Widget& _widget;
    };

protected:
    Widget(const Widget& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;

    // The size of the widget's own content (a picture, a text) under the constraint; padding is added to it.
    virtual Size measure(const Constraint& /*constraint*/) { return {}; }
    // Lays out the children and answers the widget's size.
    virtual Size arrange(const Constraint& constraint);
    // Whether children pinned in it make a widget of automatic size larger.
    virtual bool fitsPinnedChildren() const { return true; }
    // A container of automatic width takes the width that a column or panel offers.
    virtual bool isContainer() const { return false; }
    // For an arrange() of its own: asks for all the room there is along these axes, where its size is automatic.
    void wantRoom(bool horizontally, bool vertically) { _placement.wantsRoom = {horizontally, vertically}; }
    // For a part that the widget lays out itself.
    static void constrain(Widget& part, const Constraint& constraint);
    // The box less the padding.
    Rect getInnerBox() const;

    // Brightness or highlight changed.
    virtual void onStateChanged() {}
    virtual void applyGray(bool gray);
    virtual bool clicksAloud() const { return false; }

    void onVisibilityChanged() override;
    void onChildrenChanged() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    friend class BoxLayout;

    struct TouchState {
        Callback<const TouchEvent&> handler;
        Callback<> guide;
        std::optional<double> lastTap;
        std::vector<Weak<Widget>> hitPanels;
        bool checkDrag = false;
        bool guardDoubleTap = true;
        bool beganAccepted = false;
    };

    struct Placement {
        Constraint given;
        // Where the layout last put it, with the anchor and the count of moves that it left.
        Vec2 position;
        Vec2 anchor;
        Moves moves;
        bool placed = false;
        // Coordinates that code set after changing the anchor: its own, even where they match the layout's.
        std::pair<bool, bool> held;
        Vec2 shift;
        int order = 0;
        const Node* orderedIn = nullptr;
        std::pair<bool, bool> wantsRoom;
        // The parent sized itself by this widget's content before stretching it.
        bool sizesParent = false;
        bool stale = true;
    };

    Node* findByPath(std::string_view path) const;
    [[noreturn]] void failMissing(std::string_view name, const std::type_info& type) const;
    bool followsTapTooClosely() const;
    void announceTap(Vec2 position);
    void report(TouchName name, const Touch& touch);

    Widget* parentWidget() const;
    void layOutParent();
    void settle();
    void place(Vec2 position);

    TouchState _touch;
    BoxRules _box;
    FlowRules _flow;
    Placement _placement;
    std::uint64_t _layoutPlace = 0;
    int _nextOrder = 0;
    int _layoutHolds = 0;
    bool _arranging = false;
    bool _cloning = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _gray = false;
    bool _clickSound = true;
};

}  // namespace cloudstep
