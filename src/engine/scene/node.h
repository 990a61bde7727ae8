// An element of the scene: a box with a transform that owns its children, runs actions and may take touches.
//
// Its own space has the origin at the box's bottom-left corner; the anchor is the point of the box that sits at
// the position and about which it scales and rotates. Children below z-order 0 are drawn before it, the others
// after; equal z-orders keep the order of arrival. Actions and updates run while the node is on the stage and
// not paused, whether or not it is visible.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/attachments.h"
#include "engine/scene/geometry.h"
#include "engine/scene/touch.h"
#include "platform/lifetime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

class Canvas;
class DrawPass;
class NodeScheduler;
struct KeyInput;
struct SpriteFrame;

// What a node inherits for drawing, its own settings included.
struct DrawContext {
    Affine world;  // From the node's own space to the stage.
    Color color;   // Tint, with the opacity as alpha.
};

// A node that shows a percentage, and so can run the progress actions.
class HasPercent {
public:
    virtual void setPercent(float percent) = 0;
    virtual float getPercent() const = 0;

protected:
    ~HasPercent() = default;
};

class Node : public Owner {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _props.tag = tag; }
    int getTag() const { return _props.tag; }

    // The tree.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        return static_cast<T&>(childHost().adopt(std::move(child)));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int zOrder) {
        child->setLocalZOrder(zOrder);
        return addChild(std::move(child));
    }
    // Ends the subtree now (onExit, onCleanup, callbacks go quiet, weak handles empty); frees it at the frame's end.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    // Takes the node out of the tree alive; its actions wait until it is on the stage again.
    [[nodiscard]] std::unique_ptr<Node> detach();
    // Keeps the position's value, not the place on the screen.
    void reparent(Node& parent);
    // A deep copy without parent, actions or callbacks.
    [[nodiscard]] std::unique_ptr<Node> clone() const;

    Node* getParent() const { return _parent; }
    // A snapshot in drawing order, so the loop over it may add and remove.
    std::vector<Node*> getChildren() const;
    int getChildrenCount() const;
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // The first descendant of that name, depth first.
    Node* findByName(std::string_view name) const;
    // Every descendant of that name, in the order in which findByName() looks.
    std::vector<Node*> findAllByName(std::string_view name) const;
    // True for the ancestor itself too.
    bool isWithin(const Node& ancestor) const;
    bool isOnStage() const { return _onStage; }
    // Every child, parts included, in drawing order: for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ownedNodes() const;

    // Setting it, even to the same value, moves the node above its equals.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return _props.zOrder; }
    // Above 0, the subtree is drawn after the rest of the scene, in rising order and outside any clipping.
    void setGlobalZOrder(int order) { _props.globalOrder = order; }
    int getGlobalZOrder() const { return _props.globalOrder; }

    // Placement.
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }
    void setPosition(float x, float y) {
        setPositionX(x);
        setPositionY(y);
    }
    void setPositionX(float x) {
        _props.position.x = x;
        ++_props.moves.x;
    }
    void setPositionY(float y) {
        _props.position.y = y;
        ++_props.moves.y;
    }
    // How often each coordinate has been set, so that a layout can tell whether someone else has set it since.
    struct Moves {
        unsigned x = 0;
        unsigned y = 0;
    };
    Moves getMoves() const { return _props.moves; }
    Vec2 getPosition() const { return _props.position; }
    float getPositionX() const { return _props.position.x; }
    float getPositionY() const { return _props.position.y; }
    void setAnchorPoint(Vec2 point) { _props.anchor = point; }
    Vec2 getAnchorPoint() const { return _props.anchor; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return _props.size; }
    void setScale(float scale) { _props.scale = {scale, scale}; }
    void setScale(float x, float y) { _props.scale = {x, y}; }
    void setScaleX(float x) { _props.scale.x = x; }
    void setScaleY(float y) { _props.scale.y = y; }
    float getScale() const { return _props.scale.x; }
    float getScaleX() const { return _props.scale.x; }
    float getScaleY() const { return _props.scale.y; }
    void setRotation(float degrees) { _props.rotation = degrees; }
    float getRotation() const { return _props.rotation; }
    // The turn about the upright axis, as of a card: 90 is edge-on.
    void setRotationY(float degrees) { _props.rotationY = degrees; }

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    Rect getLocalBox() const { return {Vec2{}, _props.size}; }
    Rect getBoundingBox() const { return toParent().apply(getLocalBox()); }
    Rect getWorldBox() const { return toWorld().apply(getLocalBox()); }
    // Where the anchor is on the stage.
    Vec2 getWorldPosition() const { return convertToWorldSpace(_props.size.at(_props.anchor)); }

    // Look.
    virtual void setVisible(bool visible);
    bool isVisible() const { return _props.visible; }
    // On the stage and visible, with all its ancestors.
    bool isShown() const;
    void setOpacity(int opacity) { _props.color = _props.color.withAlpha(opacity); }
    int getOpacity() const { return _props.color.a; }
    // The tint; the colour's alpha is not used.
    void setColor(Color color) { _props.color = color.withAlpha(_props.color.a); }
    Color getColor() const { return _props.color.withAlpha(255); }
    // Whether children fade with the node (they do unless told) and take its tint (they don't unless told).
    void setCascadeOpacityEnabled(bool enabled) { _props.cascadeOpacity = enabled; }
    void setCascadeColorEnabled(bool enabled) { _props.cascadeColor = enabled; }
    // Over the whole subtree, from 0 (in colour) to 1.
    void setGrayAmount(float amount) { _props.gray = amount; }
    float getGrayAmount() const { return _props.gray; }
    // How far a band of light has crossed the subtree; at 0 and 1 there is none.
    void setShineAmount(float amount) { _props.shine = amount; }
    float getShineAmount() const { return _props.shine; }
    // Recolours the subtree towards the colour, keeping light and shade; its alpha is the strength.
    void setDye(Color color) { _props.dye = color; }
    // Shows the subtree only through the alpha of `mask`, a child of this node, which is not drawn itself. Nothing
    // ends the mask; a mask that has left the node does nothing.
    void setAlphaMask(Node* mask) { _alphaMask = mask; }
    Node* getAlphaMask() const;
    // The picture that a mask made of this node cuts by; nothing for a node without one.
    virtual const SpriteFrame* getMaskPicture() const { return nullptr; }
    // Cuts the children to the box, for drawing and for touches.
    void setClippingEnabled(bool enabled) { _props.clipping = enabled; }
    bool isClippingEnabled() const { return _props.clipping; }

    // Time.
    void runAction(const act::Action& action, int tag = kNoTag);
    void stopAllActions();
    // Stops every action with that tag.
    void stopActionByTag(int tag);
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;
    // How long until what moves the node has ended, leaving out what repeats for ever: its actions here, and in a
    // skeleton the animations that play once.
    virtual double timeLeftMoving() const;
    // A delay on the node's own clock. It is an action, so stopping the actions cancels it.
    template <class Function>
    void callAfter(double seconds, Function function, int tag = kNoTag) {
        runAction(act::sequence(act::delay(seconds), act::call(guard(std::move(function)))), tag);
    }
    // Has update() called at every step of the node's scheduler.
    void scheduleUpdate();
    // Has the function called instead, with the step's seconds.
    template <class Function>
    void scheduleUpdate(Function function) {
        _onUpdate = guard(std::move(function));
        scheduleUpdate();
    }
    void unscheduleUpdate() { _wantsUpdate = false; }
    // Holds this node's actions and updates, not its children's.
    virtual void pause() { _paused = true; }
    virtual void resume() { _paused = false; }
    const std::shared_ptr<NodeScheduler>& getScheduler() const { return _scheduler; }

    // Touch. Opacity and grey make no difference to it.
    virtual void setTouchEnabled(bool enabled) { _props.touchEnabled = enabled; }
    bool isTouchEnabled() const { return _props.touchEnabled; }
    // On unless told. It is read after touchBegan(), which may therefore decide it.
    virtual void setSwallowTouches(bool swallow) { _props.swallow = swallow; }
    bool isSwallowTouches() const { return _props.swallow; }
    virtual bool hitTest(Vec2 world) const;
    // False where a clipping ancestor cuts the point away.
    bool isUnclippedAt(Vec2 world) const;
    // Where, in its own space, hitTest() may answer true, and a number for whatever else decides where within that it
    // does (a hole it leaves, whether it is enabled), which changes whenever that does: so that a touch can tell
    // whether the node takes it as it would have at another moment.
    struct TouchShape {
        static constexpr Rect kEverywhere{-1e9F, -1e9F, 2e9F, 2e9F};
        Rect reach;
        std::uint64_t state = 0;
    };
    virtual TouchShape touchShape() const { return {getLocalBox()}; }

    // One value of each type, made on first use; clones get copies.
    template <class T>
    T& attachment() {
        return _attachments.get<T>();
    }
    template <class T>
    T* findAttachment() const {
        return _attachments.find<T>();
    }

protected:
    // Copies the properties only: for cloneSelf().
    Node(const Node& other);
    // A class that can be cloned returns a copy of itself without children; it remakes its own parts.
    virtual std::unique_ptr<Node> cloneSelf() const;
    // Called on the copy once its children are there.
    virtual void onCloned(const Node& /*source*/) {}

    // A part is a child that is the node's own business (a button's title): it is drawn and touched like any
    // other, but not listed, found by name, cloned or removed with the children.
    template <class T = Node, class... Args>
    T& addPart(Args&&... args) {
        return static_cast<T&>(adoptPart(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Node& adoptPart(std::unique_ptr<Node> part);
    // From now on the node's children live in this part (a scroll view's moving content).
    void setChildHost(Node& part) { _childHost = &part; }

    // A parent enters before its children and exits after them. Cleanup follows the exit of a removed node.
    virtual void onEnter() {}
    virtual void onExit() {}
    // A node that must be set up before its onEnter() overrides this and calls that itself.
    virtual void announceEnter() { onEnter(); }
    virtual void onCleanup() {}
    virtual void onContentSizeChanged() {}
    virtual void onVisibilityChanged() {}
    // After a child was added, removed or given a z-order; also called on the node that the child host serves.
    virtual void onChildrenChanged() {}
    virtual void update(float seconds) { _onUpdate(seconds); }

    // Draws the node itself. Neither this nor drawTree() may change the tree.
    virtual void draw(Canvas& /*canvas*/, const DrawContext& /*context*/) {}
    // Draws the node among its children; override it to wrap them in a canvas effect.
    virtual void drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren);

    // Return false to have nothing to do with this touch. Otherwise the node holds it until it ends, whatever
    // opens above; it is cancelled if the node leaves the stage alive.
    virtual bool touchBegan(const Touch& /*touch*/) { return true; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}
    // Every phase of a touch that a descendant holds, nearest ancestor first and before the holder gets it (after
    // it, for Began). See Stage::stealTouch().
    virtual void descendantTouched(Node& /*holder*/, const Touch& /*touch*/) {}
    // Offered to the node under the pointer and then to its ancestors, until one returns true.
    virtual bool wheelScrolled(Vec2 /*notches*/) { return false; }

    // For the node that has the stage's focus. A key that it does not take goes to the stage's key listeners.
    virtual void focusChanged(bool /*focused*/) {}
    virtual bool keyChanged(const KeyInput& /*event*/) { return false; }
    virtual void textEntered(std::string_view /*text*/) {}
    virtual void textComposed(std::string_view /*unfinished*/) {}

private:
    friend class DrawPass;
    friend class NodeScheduler;
    friend class Stage;
    friend class TouchRouter;

    struct RunningAction;

    struct Properties {
        Vec2 position;
        Moves moves;
        Vec2 anchor;
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        float rotationY = 0;
        float gray = 0;
        float shine = 0;
        Color color;
        Color dye = Color::clear;
        int tag = kNoTag;
        int zOrder = 0;
        int globalOrder = 0;
        bool visible = true;
        bool cascadeOpacity = true;
        bool cascadeColor = false;
        bool clipping = false;
        bool touchEnabled = false;
        bool swallow = true;
    };

    explicit Node(std::shared_ptr<NodeScheduler> scheduler);

    Node& childHost() const { return _childHost ? *_childHost : const_cast<Node&>(*this); }
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);
    std::vector<Node*> snapshot() const;
    void collectByName(std::string_view name, std::vector<Node*>& found) const;
    void announceChildrenChanged();
    void enterTree();
    void exitTree();
    void cleanUpTree();
    void retireTree();
    void stepActions(float seconds, std::uint64_t step);
    bool isTicking() const { return _onStage && !_paused; }

    Properties _props;
    Node* _parent = nullptr;
    Node* _childHost = nullptr;
    Weak<Node> _alphaMask;
    mutable std::vector<std::unique_ptr<Node>> _children;  // Sorted when next read.
    std::vector<std::unique_ptr<RunningAction>> _actions;
    std::shared_ptr<NodeScheduler> _scheduler;
    std::string _name;
    Callback<float> _onUpdate;
    Attachments _attachments;
    std::uint64_t _arrival = 0;
    std::uint64_t _nextArrival = 0;
    int _schedulerSlot = -1;
    mutable bool _childrenSorted = true;
    bool _isPart = false;
    bool _onStage = false;
    bool _paused = false;
    bool _wantsUpdate = false;
    bool _ending = false;
};

}  // namespace cloudstep
