/*
 * Builds windows and their embedded parts, draws them while they are dirty and takes them down.
 * make() only constructs and names a view; for a part, addUnit() then puts it in the tree,
 * loadAsPart() loads its layout and setUp() looks up the found widgets and runs the hooks.
 * Showing, redrawing and closing pass from a view down to its parts through _units, whose weak
 * entries may outlast the parts. Hooks and handlers may close the view or change its lists, so
 * parts and update handlers are walked as copies and alive() is asked again between calls.
 */
#include "ui/view.h"

#include "engine/layout/layouts.h"
#include "engine/layout/timeline.h"
#include "engine/scene/stage.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/type_name.h"
#include "ui/badges.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// The order among the window's children: the mask lowest, then the background picture, then the
// layout, whichever of them is added first.
enum InnerOrder { kMaskOrder, kBackgroundOrder, kLayoutOrder };

constexpr Color kMaskColor{9, 2, 2};

void fillParent(Widget& widget) {
    BoxRules rules = widget.getBoxRules();
    rules.width = rules.height = Length::fill();
    widget.setBoxRules(rules);
}

}  // namespace

ViewBase::ViewBase() : _badges(std::make_unique<Badges>()) {
    setAnchorPoint(anchor::bottomLeft);
}

ViewBase::~ViewBase() = default;

std::unique_ptr<ViewBase> ViewBase::make(const WindowRow& row, std::string_view uiName, AnyRef args) {
    // takeArgs() casts an untyped pointer to the Args of the class, so a mismatch has to be caught
    // here. Without a value the view keeps its default Args.
    if (args.type && *args.type != *row.argsType) {
        fail("{} takes {}, not {}", row.name, typeName(*row.argsType), typeName(*args.type));
    }
    std::unique_ptr<ViewBase> view(row.make());
    view->_row = &row;
    view->_uiName = uiName;
    view->setName(std::string(row.name));
    if (args.value) view->takeArgs(args.value);
    return view;
}

Widget& ViewBase::getUiNode() const {
    return _uiNode ? *_uiNode : const_cast<ViewBase&>(*this);
}

Widget& ViewBase::loadUIFile(std::string_view file) {
    if (!layouts().exists(file)) {
        fail("ViewBase:_createUINode() - load ui node from file \"{}\" failed", Layouts::pathOf(file));
    }
    // The new layout is loaded before the old one goes, so a load that throws leaves the old one
    // in place. The timeline was made for the old root and is dropped with it.
    std::unique_ptr<Widget> layout = layouts().load(file);
    if (_uiNode) _uiNode->removeFromParent();
    _timeline.reset();
    _filePath = file;
    const bool isWindow = _row && _row->wtype != VC::UNIT;
    layout->setFloating(isWindow);
    _uiNode = &addChild(std::move(layout), kLayoutOrder);
    if (isWindow) fitToGameWindow();
    return *_uiNode;
}

// The width always follows the game window, the height only in the tall mode. There a notched
// screen gives the layout its full height, unless adaptiveTabBar() holds for this window.
void ViewBase::fitToGameWindow() {
    const Display& screen = display();
    _uiNode->setWidth(screen.gameWinWidth);
    if (_adaptive == Adaptive::tall) {
        const bool underNotch = screen.notched && !ViewMgr::adaptiveTabBar(_uiName);
        _uiNode->setHeight(underNotch ? screen.height : screen.gameWinHeight);
    }
    _uiNode->setAnchorPoint(anchor::center);
    _uiNode->setPosition(screen.gameWindow().center());
}

// Needs a row. The set-up comes last so that the hooks find the layout in place; with no file in
// the row they still run, and initWidget() may load one.
void ViewBase::loadAsPart(bool fill) {
    if (fill) fillParent(*this);
    BoxRules rules = getBoxRules();
    rules.centred = true;
    setBoxRules(rules);
    if (!_row->file.empty()) {
        Widget& layout = loadUIFile(_row->file);
        if (fill) fillParent(layout);
        layout.pinTo(anchor::center);
    }
    setUp();
}

// Any hook may close the window.
void ViewBase::setUp() {
    for (FoundBase* found : _found) found->find(*this);
    // alive() is asked before each hook: if initWidget() closes the window, the other four hooks,
    // onEnter() and the draw are all skipped.
    for (const auto hook : {&ViewBase::initWidget, &ViewBase::initCloseBtn, &ViewBase::initEventFunc,
                            &ViewBase::initAnimation, &ViewBase::initRedDot}) {
        if (alive()) (this->*hook)();
    }
    if (alive()) onEnter();
    // The first show draws as any later one does, so no window calls redraw() for itself.
    _dirty = true;
    // On a hidden window this draws nothing and leaves _dirty set, so the first draw waits for
    // setVisible(true).
    if (alive()) redrawIfShown();
}

// The frame's own close button, where the window has a button of its name, goes by another name and closes it too.
void ViewBase::initCloseBtn() {
    for (const std::string_view name : {"btnClose", "btnFrameClose"}) {
        auto* button = dynamic_cast<Widget*>(getUIChild(name));
        // A handler set earlier, as in initWidget(), is kept. A missing button casts to null, so a
        // layout needs neither of the two.
        if (button && !button->hasTouchHandler()) onClick(*button, [this] { close(); });
    }
}

void ViewBase::close() {
    // The close button of a part closes the window that holds it.
    viewMgr().closeUI(_row && _row->wtype == VC::UNIT ? viewMgr().getViewNameByChild(*this) : _uiName);
}

// Overrides of active() and updateRedDot() may close the window, hence the check after each. The
// draw follows Widget::setVisible() because redrawIfShown() skips a node that is not shown yet.
void ViewBase::setVisible(bool visible) {
    active(visible);
    if (_uiNode) visible ? _uiNode->resume() : _uiNode->pause();
    Widget::setVisible(visible);
    if (visible && alive()) updateRedDot();
    if (visible && alive()) redrawIfShown();
}

void ViewBase::active(bool show) {
    show ? resume() : pause();
    // A part's active() may add or remove parts here, which would break a loop over _units itself.
    for (const Unit& unit : std::vector(_units)) {
        if (unit.view) unit.view->active(show);
    }
}

void ViewBase::tearDown() {
    // Set before anything else runs, so a second tearDown() reached from destroy() or a close hook
    // returns at once.
    if (std::exchange(_tornDown, true)) return;
    contain("closing a window", [this] { destroy(); });
    for (const Unit& unit : std::exchange(_units, {})) {
        if (unit.view) unit.view->tearDown();
    }
    // The hooks are moved to a local and run after the node has left its parent, so calling them
    // no longer depends on this window's members.
    const std::vector<Callback<>> hooks = std::exchange(_closeHooks, {});
    removeFromParent();
    for (const Callback<>& hook : hooks) contain("close hook", hook);
}

void ViewBase::receive(AnyRef update) {
    // Every handler of the type runs, in the order of registration, and an update without one is
    // ignored. A handler added during the loop hears only later updates.
    for (const UpdateHandler& handler : std::vector(_updateHandlers)) {
        if (*handler.type == *update.type) handler.handle(update);
    }
}

void ViewBase::markDirty() {
    _dirty = true;
    // If three events fire in one frame, the first queues the redraw and the other two return
    // here.
    if (std::exchange(_redrawQueued, true)) return;
    stage().atFrameEnd(guard([this] {
        // Cleared before drawing, so that an event fired by redraw() can queue the next one.
        _redrawQueued = false;
        redrawIfShown();
    }));
}

void ViewBase::redrawIfShown() {
    if (!alive() || _tornDown || !isShown()) return;
    // _dirty is cleared before redraw(), so a mark made while drawing is not lost. The parts are
    // visited even when this view is clean, as each keeps its own flag.
    if (std::exchange(_dirty, false)) redraw();
    for (const Unit& unit : std::vector(_units)) {
        if (unit.view && alive()) unit.view->redrawIfShown();
    }
}

void ViewBase::addUpdateHandler(const std::type_info& type, Callback<AnyRef> handle) {
    _updateHandlers.push_back({&type, std::move(handle)});
}

void ViewBase::addBackdrop() {
    Widget& mask = createMask(_row->close);
    // A maskText of 0.1 on a screen 1280 high offsets the hint by 128. The hint keeps its own size
    // instead of filling the mask.
    if (_row->maskText > 0) {
        ViewBase& hint = createUnitView(unit_mask_text, mask, {}, {.isFllowParentSize = false});
        hint.pinTo(anchor::bottom, {0, display().height * _row->maskText});
    }
    if (_row->wtype == VC::SYSTEM) setBackGroundImage(_row->bg);
}

Widget& ViewBase::createMask(bool autoClose) {
    const Rect window = display().gameWindow();
    Panel& mask = addChild(std::make_unique<Panel>(window.size()), kMaskOrder);
    _mask = mask;
    mask.setName("mask");
    mask.setPosition(window.origin());
    mask.setBackGroundColor(kMaskColor.withAlpha(kMaskOpacity));
    mask.setTouchEnabled(true);
    mask.setSilence(true);
    if (autoClose) {
        onClick(mask, [this, made = service<Clock>().nowMs()] {
            // Early taps are ignored: on a mask made at 5000 ms a tap at 5399 does nothing, one at
            // 5400 calls onMaskClick().
            if (service<Clock>().nowMs() - made >= VC::MASK_DELAY_TIME) onMaskClick();
        });
    }
    return mask;
}

void ViewBase::enableMask(bool show, int opacity) {
    if (!_mask) return;
    _mask->setVisible(show);
    // The cast relies on createMask() having stored a Panel.
    static_cast<Panel&>(*_mask).setBackGroundColorOpacity(opacity);
    _mask->setSwallowTouches(true);
}

void ViewBase::setBackGroundImage(std::string_view path) {
    if (path.empty()) return;
    Image& background = addChild(std::make_unique<Image>(path), kBackgroundOrder);
    background.setFit(Image::Fit::Cover);
    background.setContentSize(display().size());
    background.pinTo(anchor::center);
}

void ViewBase::bgAdaptive(Node& background) {
    const Display& screen = display();
    if (screen.winRatio <= 2 && screen.autoscale == Display::Autoscale::FIXED_WIDTH) background.setScale(screen.yScale);
}

Node* ViewBase::getUIChild(std::string_view nameOrPath) {
    return lookUpOffering(getUiNode(), nameOrPath);
}

Node* ViewBase::lookUpOffering(Node& parent, std::string_view nameOrPath) {
    return lookUp(parent, nameOrPath, getUiNode(), [this](Node& found) { pushRedDot(found); });
}

Widget& ViewBase::widget(std::string_view name) {
    return child<Widget>(name);
}

Text& ViewBase::text(std::string_view name) {
    return child<Text>(name);
}

Image& ViewBase::image(std::string_view name) {
    return child<Image>(name);
}

Button& ViewBase::button(std::string_view name) {
    return child<Button>(name);
}

Panel& ViewBase::panel(std::string_view name) {
    return child<Panel>(name);
}

Widget& ViewBase::widget(Node& parent, std::string_view name) {
    return child<Widget>(parent, name);
}

Text& ViewBase::text(Node& parent, std::string_view name) {
    return child<Text>(parent, name);
}

Image& ViewBase::image(Node& parent, std::string_view name) {
    return child<Image>(parent, name);
}

Button& ViewBase::button(Node& parent, std::string_view name) {
    return child<Button>(parent, name);
}

Panel& ViewBase::panel(Node& parent, std::string_view name) {
    return child<Panel>(parent, name);
}

ViewBase& ViewBase::addUnit(std::string_view unitName, Node& parent, AnyRef args) {
    const WindowRow* unitRow = viewConf().find(unitName);
    if (!unitRow) fail("view_conf中缺少配置:{}", unitName);
    ViewBase& unit = parent.addChild(make(*unitRow, unitName, args));
    // Entries of parts that are gone are dropped here, so the list does not grow as parts come and
    // go.
    std::erase_if(_units, [](const Unit& known) { return !known.view; });
    _units.push_back({getUnitView(unitName) ? fmt::format("{}{}", unitName, _units.size()) : unit._uiName, unit});
    return unit;
}

ViewBase& ViewBase::createUnitView(std::string_view unitName, Node& parent, AnyRef args, UnitOptions options) {
    // The part joins the tree before it loads, since its set-up hooks count on being there.
    ViewBase& unit = addUnit(unitName, parent, args);
    unit.loadAsPart(options.isFllowParentSize);
    return unit;
}

ViewBase* ViewBase::getUnitView(std::string_view registryName) const {
    for (const Unit& unit : _units) {
        if (unit.view && unit.name == registryName) return unit.view.get();
    }
    return nullptr;
}

void ViewBase::removeUnitView(ViewBase* unit) {
    const auto isIt = [unit](const Unit& known) { return known.view == unit; };
    // The entry leaves _units before the part is torn down. A view that is not in this list is
    // left alone.
    if (unit && std::erase_if(_units, isIt) > 0) unit->tearDown();
}

void ViewBase::clearUnitView() {
    for (const Unit& unit : std::vector(_units)) removeUnitView(unit.view.get());
}

void ViewBase::initRedDot() {
    BadgeSource* source = badgeSource();
    if (!source || !_row) return;
    // The source is captured as a plain pointer, so it has to last as long as the window listens.
    addModelEvent(source->EVENT_UPDATE_REDDOT, [this, source] {
        if (source->isAutoUpWin(getConfName())) updateRedDot();
    });
    _badges->update();
}

void ViewBase::pushRedDot(Node& widget) {
    if (_row) _badges->push(_row->name, widget);
}

void ViewBase::addRedDot(Node& widget, const RedDotId& id) {
    _badges->add(widget, id);
    _badges->update();
}

void ViewBase::removeRedDots() {
    _badges->clear();
}

// Updates the badges directly, as addRedDot() does, so an override of updateRedDot() does not run.
void ViewBase::muteRedDots(bool muted) {
    _badges->setMuted(muted);
    _badges->update();
}

void ViewBase::updateRedDot() {
    _badges->update();
}

// Made on first use for the current layout. loadUIFile() destroys it, so a reference kept from
// here must not be used after another load.
Timeline& ViewBase::timeline() {
    if (!_timeline) _timeline = std::make_unique<Timeline>(_filePath, getUiNode());
    return *_timeline;
}

Timeline& ViewBase::playAnimation(std::string_view name, bool loop) {
    timeline().play(name, loop);
    return *_timeline;
}

}  // namespace cloudstep
