/*
 * Drives the scene through each frame and stands between the incoming input and the nodes. Touches
 * are handed on to the TouchRouter, while keys and text go to the focused node, which is held
 * weakly. Callbacks put off and nodes removed during a frame gather in two lists that endFrame()
 * empties, so a discarded node outlives the handler that removed it.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/scene/draw_pass.h"
#include "engine/scene/touch_router.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {

Stage& stage() {
    return service<Stage>();
}

Stage::Stage()
    : Node(std::make_shared<NodeScheduler>()), _current(_scheduler), _touches(std::make_unique<TouchRouter>(*this)) {
    _onStage = true;
}

Stage::~Stage() {
    retireTree();
    // The children go here, while _touches, _focus and the lists still exist. Left to the base
    // class's destructor, they would outlive these members.
    _children.clear();
}

void Stage::step(float seconds) {
    // A focused node that has been hidden loses the focus before the scheduler runs this step.
    if (_focus && !_focus->isShown()) setFocus(nullptr);
    _scheduler->update(seconds);
}

void Stage::render(Canvas& canvas) {
    DrawPass(canvas).drawScene(*this);
}

void Stage::endFrame() {
    // The list is swapped out first, so a callback that calls atFrameEnd() again is put off to the
    // next frame's end and does not disturb this loop. The removed nodes are freed afterwards, as
    // the callbacks may still refer to them.
    for (const Callback<>& callback : std::exchange(_atFrameEnd, {})) contain("frame end", callback);
    std::exchange(_removed, {}).clear();
}

void Stage::atFrameEnd(Callback<> callback) {
    _atFrameEnd.push_back(std::move(callback));
}

void Stage::discard(std::unique_ptr<Node> node) {
    if (!node) return;
    // The flag lets cleanUpTree() run only for a node that has not begun to end already.
    if (!std::exchange(node->_ending, true)) node->cleanUpTree();
    node->retireTree();
    _removed.push_back(std::move(node));
}

void Stage::beginTouch(Vec2 position) {
    _touches->begin(position);
}

void Stage::moveTouch(Vec2 position) {
    _touches->move(position);
}

void Stage::endTouch(Vec2 position) {
    _touches->finish(TouchPhase::Ended, position);
}

void Stage::cancelTouch() {
    _touches->cancel();
}

bool Stage::isTouching() const {
    return _touches->isTouching();
}

bool Stage::isDragging() const {
    return _touches->isDragging();
}

void Stage::stealTouch(Node& thief) {
    _touches->steal(thief);
}

bool Stage::holdsTouch(const Node& node) const {
    return _touches->holds(node);
}

void Stage::quietAfterLastTap(double seconds) {
    _touches->quietAfterLastTap(seconds);
}

bool Stage::isQuiet() const {
    return _touches->isQuiet();
}

void Stage::addTouchObserver(Callback<const Touch&> observer) {
    _touches->addObserver(std::move(observer));
}

std::vector<Node*> Stage::touchTargetsAt(Vec2 position) {
    std::vector<Node*> nodes = _touches->nodesAt(position);
    const auto swallower = std::ranges::find_if(nodes, &Node::isSwallowTouches);
    if (swallower != nodes.end()) nodes.erase(swallower + 1, nodes.end());
    return nodes;
}

std::vector<Node*> Stage::touchNodesAt(Vec2 position) {
    return _touches->nodesAt(position);
}

Node* Stage::touchTargetAt(Vec2 position) {
    const std::vector<Node*> nodes = _touches->nodesAt(position);
    return nodes.empty() ? nullptr : nodes.front();
}

void Stage::markShown() {
    _touches->takePlaces(_shownPlaces);
}

bool Stage::offersAsShown(Vec2 position) const {
    return _touches->offersAsIn(_shownPlaces, position);
}

void Stage::scrollWheel(Vec2 position, Vec2 notches) {
    contain("wheel", [&] { _touches->scrollWheel(position, notches); });
}

void Stage::setFocus(Node* node) {
    Node* before = _focus.get();
    if (before == node) return;
    // Set before either node is told, so that their handlers see the new focus. If the old node's
    // handler moves the focus elsewhere, or the new node dies in it, the check below keeps the new
    // node from being called.
    _focus = node;
    if (before) contain("focus", [&] { before->focusChanged(false); });
    if (node && _focus == node) contain("focus", [&] { node->focusChanged(true); });
}

void Stage::nodeLeft(Node& node) {
    if (_focus == &node) setFocus(nullptr);
}

void Stage::sendKey(const KeyInput& event) {
    bool taken = false;
    if (_focus) contain("key", [&] { taken = _focus->keyChanged(event); });
    if (taken) return;
    std::erase_if(_keyListeners, [](const auto& listener) { return !listener; });
    // Runs over a copy, since a listener may add another one while it is being called.
    for (const auto& listener : std::vector(_keyListeners)) contain("key", [&] { listener(event); });
}

void Stage::sendText(std::string_view text) {
    if (_focus) contain("text input", [&] { _focus->textEntered(text); });
}

void Stage::sendComposition(std::string_view unfinished) {
    if (_focus) contain("text input", [&] { _focus->textComposed(unfinished); });
}

void Stage::addKeyListener(Callback<const KeyInput&> listener) {
    _keyListeners.push_back(std::move(listener));
}

}  // namespace cloudstep
