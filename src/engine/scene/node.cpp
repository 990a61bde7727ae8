/*
 * Owns the tree of nodes, tells them when they enter and leave the stage, and steps their actions.
 * Children come in through adopt() and go out through release(). A final removal runs exit,
 * cleanup, retire and release in that order, while detach() only exits and releases, so that the
 * node can be added elsewhere. Parts are children that a node keeps for itself: the child getters
 * and clone() pass over them. Stopped actions are only marked, and leave the list when no step is
 * walking it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/draw_pass.h"
#include "engine/scene/motion.h"
#include "engine/scene/node_motion.h"
#include "engine/scene/stage.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// What the node's running actions do to it, noted as they start, step and stop. A clone, which runs none, has none.
struct KeptMotion {
    KeptMotion() = default;
    // Without a copy constructor Holder::copy() gives null, which is what keeps this out of a
    // clone's attachments.
    KeptMotion(const KeptMotion&) = delete;
    NodeMotion motion;
};

template <class Actions>
void keepMotion(Node& node, const Actions& actions) {
    NodeMotion motion;
    for (const auto& running : actions) {
        if (running->run.stopped || !running->action.motion().moves) continue;
        (std::isfinite(running->action.duration()) ? motion.once : motion.forever) = true;
    }
    // The attachment is made only once there is motion to note; after that it is reset, not
    // erased.
    if (motion.once || motion.forever) {
        node.attachment<KeptMotion>().motion = motion;
    } else if (auto* kept = node.findAttachment<KeptMotion>()) {
        kept->motion = motion;
    }
}

}  // namespace

NodeMotion runningMotion(const Node& node) {
    const auto* kept = node.findAttachment<KeptMotion>();
    return kept && node.alive() ? kept->motion : NodeMotion{};
}

// One action on one node, from runAction() until it ends or is stopped.
struct Node::RunningAction {
    act::Action action;
    act::Run run;
    int tag;
    std::uint64_t startedInStep;
    // May refer to the action's motion, so it is declared after the action and destroyed before
    // it.
    std::unique_ptr<act::Playing> playing = nullptr;
    double elapsed = 0;

    void advance(float seconds) {
        const act::Motion& motion = action.motion();
        // Started at the first step, not in runAction(), so the motion meets the node as it is by
        // then.
        if (!playing) playing = motion.start(run.node);
        elapsed += seconds;
        const bool ended = motion.endedBy(elapsed);
        // Ends on the exact duration: a motion of 1 s with 0.999995 s elapsed counts as over and
        // is brought to 1.
        playing->seek(run, ended ? motion.duration : elapsed);
        // Adds to the flag, since a callback inside seek() may already have set it.
        run.stopped |= ended;
    }
};

Node::Node() : Node(stage()._current) {}

Node::Node(std::shared_ptr<NodeScheduler> scheduler) : _scheduler(std::move(scheduler)) {}

// Takes neither parent, children nor actions, and joins the current scheduler, not that of the
// source.
Node::Node(const Node& other)
    : Owner(),
      _props(other._props),
      _scheduler(stage()._current),
      _name(other._name),
      _attachments(other._attachments) {}

Node::~Node() {
    retire();
    // The shared pointer keeps the scheduler there for this call, however late the node goes.
    _scheduler->forget(*this);
}

// The tree

Node& Node::adopt(std::unique_ptr<Node> child) {
    if (!child) fail("an empty child was added to \"{}\"", _name);
    Node& added = *child;
    added._parent = this;
    // Orders siblings of equal z order by when they came.
    added._arrival = _nextArrival++;
    // A newcomer unsorts the list only if the last child has a higher z order; at an equal one its
    // later arrival already puts it in place.
    if (!_children.empty() && _children.back()->_props.zOrder > added._props.zOrder) _childrenSorted = false;
    _children.push_back(std::move(child));
    // A node that is no longer alive still takes the child, but the child is retired with it and
    // never enters.
    if (!alive()) {
        added.retireTree();
        return added;
    }
    if (!added._isPart) announceChildrenChanged();
    // The announcement may have moved the child or taken this node off the stage, so both are
    // checked again.
    if (_onStage && added._parent == this) added.enterTree();
    return added;
}

Node& Node::adoptPart(std::unique_ptr<Node> part) {
    // Must be set first, since adopt() reads it to decide whether to announce a change.
    part->_isPart = true;
    return adopt(std::move(part));
}

std::unique_ptr<Node> Node::release(Node& child) {
    // From the back, where clearing a node takes them from.
    const auto slot = std::find_if(_children.rbegin(), _children.rend(),
                                   [&](const auto& candidate) { return candidate.get() == &child; });
    // The child must be one of this node's own; callers make sure by going through its _parent.
    std::unique_ptr<Node> released = std::move(*slot);
    // base() of a reverse iterator points one element further on, so the next one's base() is the
    // slot itself.
    _children.erase(std::next(slot).base());
    child._parent = nullptr;
    if (_childHost == &child) _childHost = nullptr;
    // Clears the mark, so that a former part can become an ordinary child elsewhere.
    if (!std::exchange(child._isPart, false) && !_ending) announceChildrenChanged();
    return released;
}

void Node::announceChildrenChanged() {
    onChildrenChanged();
    // If this node hosts the children of a node above it, that node's children have changed too.
    // The comparison is with this, not part, so a host nested several parts deep is found.
    for (Node* part = this; part->_isPart && part->_parent; part = part->_parent) {
        if (part->_parent->_childHost == this) part->_parent->onChildrenChanged();
    }
}

void Node::removeFromParent() {
    // The hooks below may call this again; _ending lets only the first call through.
    if (!_parent || _ending) return;
    _ending = true;
    exitTree();
    cleanUpTree();
    retireTree();
    // A hook may have detached the node already. The stage takes it over instead of it being
    // destroyed here, as the caller may be one of its own actions or hooks.
    if (_parent) stage()._removed.push_back(_parent->release(*this));
}

void Node::removeAllChildren() {
    // Works on a copy, because each removal changes the list.
    const std::vector<Node*> children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = getChildByName(name)) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

std::unique_ptr<Node> Node::detach() {
    exitTree();
    // Checked only after exitTree(), whose hooks may have taken the node from its parent.
    if (!_parent) fail("node \"{}\" has no parent to leave", _name);
    return _parent->release(*this);
}

void Node::reparent(Node& parent) {
    // isWithin() counts a node as within itself, so this refuses the node as its own parent too.
    if (parent.isWithin(*this)) fail("node \"{}\" cannot become its own descendant", _name);
    if (!_ending) parent.addChild(detach());
}

std::unique_ptr<Node> Node::cloneSelf() const {
    return std::unique_ptr<Node>(new Node(*this));
}

std::unique_ptr<Node> Node::clone() const {
    std::unique_ptr<Node> copy = cloneSelf();
    // Parts are left to the copy constructors of the classes that own them, as in MaskNode.
    for (const Node* child : getChildren()) copy->addChild(child->clone());
    copy->onCloned(*this);
    return copy;
}

const std::vector<std::unique_ptr<Node>>& Node::ownedNodes() const {
    if (!_childrenSorted) {
        // std::sort does not keep the order of equals; the arrival number settles it.
        std::sort(_children.begin(), _children.end(), [](const auto& a, const auto& b) {
            return std::pair(a->_props.zOrder, a->_arrival) < std::pair(b->_props.zOrder, b->_arrival);
        });
        _childrenSorted = true;
    }
    return _children;
}

std::vector<Node*> Node::snapshot() const {
    std::vector<Node*> nodes;
    nodes.reserve(_children.size());
    for (const auto& child : ownedNodes()) nodes.push_back(child.get());
    return nodes;
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> children = childHost().snapshot();
    std::erase_if(children, [](const Node* child) { return child->_isPart; });
    return children;
}

int Node::getChildrenCount() const {
    // A count needs no order, so the sorting is skipped.
    const auto& children = childHost()._children;
    return static_cast<int>(std::ranges::count_if(children, [](const auto& child) { return !child->_isPart; }));
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : childHost().ownedNodes()) {
        if (!child->_isPart && child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : childHost().ownedNodes()) {
        if (!child->_isPart && child->_props.tag == tag) return child.get();
    }
    return nullptr;
}

// Goes depth first in drawing order, so a match deep under an earlier child wins over a later
// child. It enters nameless parts, though a part itself is never the answer.
Node* Node::findByName(std::string_view name) const {
    for (const auto& child : ownedNodes()) {
        // A part with a name is a layout of its own, whose names must not answer for those around it.
        if (child->_isPart && !child->_name.empty()) continue;
        if (!child->_isPart && child->_name == name) return child.get();
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::findAllByName(std::string_view name) const {
    std::vector<Node*> found;
    collectByName(name, found);
    return found;
}

void Node::collectByName(std::string_view name, std::vector<Node*>& found) const {
    for (const auto& child : ownedNodes()) {
        if (child->_isPart && !child->_name.empty()) continue;
        if (!child->_isPart && child->_name == name) found.push_back(child.get());
        // Goes on below a match too, so matches nested in one another are all collected.
        child->collectByName(name, found);
    }
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void Node::setLocalZOrder(int zOrder) {
    _props.zOrder = zOrder;
    if (!_parent) return;
    // Counts as a new arrival even if the z order stays the same: of A and B, both at 0, setting A
    // to 0 again puts it after B.
    _arrival = _parent->_nextArrival++;
    _parent->_childrenSorted = false;
    if (!_isPart) _parent->announceChildrenChanged();
}

// Any of the hooks may add, move and remove nodes, so these walks go over snapshots and check again.

void Node::enterTree() {
    if (_onStage || _ending) return;
    // Set before the hook, so that children added in it enter through adopt(); the walk below then
    // finds them on the stage and returns.
    _onStage = true;
    contain("enter", [this] { announceEnter(); });
    for (Node* child : snapshot()) {
        if (_onStage && child->_parent == this) child->enterTree();
    }
}

void Node::exitTree() {
    if (!_onStage) return;
    // Cleared before the hooks, so that a node added in one of them does not enter. Children exit
    // before their parent hears of it.
    _onStage = false;
    stage().nodeLeft(*this);
    for (Node* child : snapshot()) {
        if (child->_parent == this) child->exitTree();
    }
    contain("exit", [this] { onExit(); });
}

void Node::cleanUpTree() {
    for (Node* child : snapshot()) {
        // Marking the child first keeps its own hooks from starting a second removal.
        if (child->_parent == this && !std::exchange(child->_ending, true)) child->cleanUpTree();
    }
    contain("cleanup", [this] { onCleanup(); });
}

// An action that removed its own node still finishes its step, so that a call after removeSelf() comes.
void Node::retireTree() {
    _ending = true;
    _onStage = false;
    _wantsUpdate = false;
    retire();
    // Calls no hooks of the nodes, so the list can be walked directly.
    for (const auto& child : _children) child->retireTree();
}

// Placement and look

void Node::setContentSize(Size size) {
    if (size == _props.size) return;
    _props.size = size;
    onContentSizeChanged();
}

Affine Node::toParent() const {
    Vec2 scale = _props.scale;
    // Fakes a turn about the upright axis by narrowing: 60 degrees halves the width, and past 90
    // the image is mirrored.
    if (_props.rotationY != 0) scale.x *= std::cos(toRadians(_props.rotationY));
    Affine transform = Affine::placement(_props.position, _props.rotation, scale);
    // Moves the origin so that the anchor lands on the position: 100 by 50, centred at (200, 100)
    // with scale 2, has its corner at (100, 50).
    const Vec2 corner = transform.apply(-_props.size.at(_props.anchor));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::toWorld() const {
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

void Node::setVisible(bool visible) {
    // The new value is in place before the hook runs, and setting the same value again calls
    // nothing.
    if (std::exchange(_props.visible, visible) != visible) onVisibilityChanged();
}

bool Node::isShown() const {
    return _onStage && _props.visible && (!_parent || _parent->isShown());
}

void Node::drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) {
    pass.drawAmongChildren(*this, context, forChildren, getAlphaMask());
}

Node* Node::getAlphaMask() const {
    Node* mask = _alphaMask.get();
    // A mask that has moved to another parent no longer counts, since its transform is relative to
    // that parent.
    return mask && mask->_parent == this ? mask : nullptr;
}

bool Node::hitTest(Vec2 world) const {
    const Affine transform = toWorld();
    // The point is brought into the node's own space, which a node scaled to 0 does not have; such
    // a node is never hit.
    return transform.invertible() && !_props.size.empty() && getLocalBox().contains(transform.inverse().apply(world));
}

bool Node::isUnclippedAt(Vec2 world) const {
    // Stops at a node with a positive global order, because it is drawn outside the clips of its
    // ancestors.
    for (const Node* node = this; node->_parent && node->_props.globalOrder <= 0; node = node->_parent) {
        // Names Node::hitTest() to bypass overrides: the clip is the plain box, whatever area a
        // subclass answers touches in.
        if (node->_parent->_props.clipping && !node->_parent->Node::hitTest(world)) return false;
    }
    return true;
}

// Time

void Node::runAction(const act::Action& action, int tag) {
    if (!alive()) return;
    // While the scheduler steps, one of the stopped actions may be the caller.
    if (!_scheduler->_stepping) std::erase_if(_actions, [](const auto& running) { return running->run.stopped; });
    // Each run has its own heap object, so one being stepped stays put while the list grows. The
    // step number keeps it from running in the step that started it.
    _actions.emplace_back(new RunningAction{action, {*this}, tag, _scheduler->_step});
    _scheduler->enlist(*this);
    keepMotion(*this, _actions);
}

void Node::stopAllActions() {
    // Only marks them, as the call may come from an action while stepActions() walks this list.
    for (const auto& running : _actions) running->run.stopped = true;
    keepMotion(*this, _actions);
}

void Node::stopActionByTag(int tag) {
    for (const auto& running : _actions) running->run.stopped |= running->tag == tag;
    keepMotion(*this, _actions);
}

bool Node::hasAction(int tag) const {
    return alive() && std::ranges::any_of(
                          _actions, [=](const auto& running) { return !running->run.stopped && running->tag == tag; });
}

int Node::getNumberOfRunningActions() const {
    if (!alive()) return 0;
    return static_cast<int>(std::ranges::count_if(_actions, [](const auto& running) { return !running->run.stopped; }));
}

double Node::timeLeftMoving() const {
    double left = 0;
    if (!alive()) return left;
    for (const auto& running : _actions) {
        const double duration = running->action.duration();
        // An action of 2 s that has run for 0.5 leaves 1.5; the longest counts and endless ones do
        // not.
        if (!running->run.stopped && std::isfinite(duration)) left = std::max(left, duration - running->elapsed);
    }
    return left;
}

void Node::scheduleUpdate() {
    _wantsUpdate = alive();
    _scheduler->enlist(*this);
}

void Node::stepActions(float seconds, std::uint64_t step) {
    // Goes by index and checks again each time, since an action may start others or end the node's
    // ticking.
    for (size_t i = 0; i < _actions.size() && isTicking(); ++i) {
        RunningAction& running = *_actions[i];
        if (running.run.stopped || running.startedInStep == step) continue;
        // An action that fails is stopped alone; the others still get their step.
        if (!contain("action", [&] { running.advance(seconds); })) running.run.stopped = true;
    }
    // Erasing waits until the loop is over, so its indexes stay valid, and the noted motion is
    // then brought up to date.
    if (std::erase_if(_actions, [](const auto& running) { return running->run.stopped; }) > 0) {
        keepMotion(*this, _actions);
    }
}

}  // namespace cloudstep
