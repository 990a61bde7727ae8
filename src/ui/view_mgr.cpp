/*
 * Takes each window through its life. showUI finds or makes a window, enters it in _created,
 * builds it, marks it shown, puts a full screen on _systemStack and then tells the listeners and
 * the bars; closeUI undoes this and shows the full screen that is now on top. Hooks and listeners
 * may open or close windows at almost any step, so views are held weakly and tested again, and
 * loops that close windows run over copies. initUILayers must come before the first window or
 * toast, as the layers are used without a test.
 */
#include "ui/view_mgr.h"

#include "engine/scene/stage.h"
#include "engine/widgets/widget.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "runtime/log.h"
#include "ui/components/request_view.h"
#include "ui/display.h"
#include "ui/view.h"
#include "ui/view_action.h"

namespace cloudstep {
namespace {

Node& addLayer(Node& parent, Size size) {
    Node& layer = parent.add();
    layer.setContentSize(size);
    return layer;
}

// Where the centre of a window's layout belongs.
Vec2 restingPlace(const ViewBase& view) {
    const Display& screen = display();
    const Rect window = screen.gameWindow();
    const float halfHeight = view.getUiNode().getContentSize().height / 2;
    // The bars are placed by their centres: a top layout 100 high in a game window that ends at y
    // 1280 rests at 1230, its upper edge on the window's.
    if (view.getConfName() == win_top.name) return {screen.cx, window.maxY() - halfHeight};
    if (view.getConfName() == win_botton.name) return {screen.cx, window.minY() + halfHeight};
    const bool belowNotch = view.row()->wtype != VC::NEED && ViewMgr::adaptiveTabBar(view.getConfName());
    return belowNotch ? window.center() : screen.center();
}

}  // namespace

ViewMgr& viewMgr() {
    return service<ViewMgr>();
}

// What is put on this layer stays out of sight, since the layer itself is made invisible.
void ViewMgr::initKeepLayer(Node& layer) {
    _keepLayer = layer;
    layer.setVisible(false);
}

void ViewMgr::initSceneLayer(Node& layer) {
    _mapLayer = layer;
}

void ViewMgr::initUILayers(Node& viewLayer, Node& infoLayer) {
    _viewLayer = viewLayer;
    _infoLayer = infoLayer;
    _notifyLayer = addLayer(infoLayer, display().size());
    _effectLayer = addLayer(infoLayer, display().size());
    _spinner = infoLayer.addChild(std::make_unique<RequestView>(), 1);
}

Node& ViewMgr::getKeepLayer() const {
    return *_keepLayer;
}

Node& ViewMgr::getMapLayer() const {
    return *_mapLayer;
}

Node& ViewMgr::getViewLayer() const {
    return *_viewLayer;
}

Node& ViewMgr::getInfoLayer() const {
    return *_infoLayer;
}

Node& ViewMgr::getNotifyLayer() const {
    return *_notifyLayer;
}

Node& ViewMgr::getEffectLayer() const {
    return *_effectLayer;
}

// A server may open a system whose window this client lacks; a tap that did nothing would look like a fault.
bool ViewMgr::canShow(std::string_view name) {
    if (viewConf().find(name)) return true;
    // An empty name is no fault and gets no toast: closeUI passes one to showUI when the last full
    // screen has gone.
    if (name.empty()) return false;
    log4ui.warn("view_conf中缺少配置:{}", name);
    showTip("暂未开启,敬请期待");
    return false;
}

// May return null even after making the window, since its own hooks or a listener may have closed
// it meanwhile.
ViewBase* ViewMgr::showUI(std::string_view name, AnyRef args) {
    Weak<ViewBase> view = findUI(name);
    if (!view && !canShow(name)) return nullptr;
    // A numbered popup such as "pop_two_btn1" has no row of its own, so the row of an existing
    // window is looked up by its configuration name.
    const WindowRow* row = rowToShow(view ? view->getConfName() : name);
    if (!row) return nullptr;

    // For a window already on screen only the guide and the bars are told again; the stack, the
    // opening action and EVENT_SWITCH_VIEW are left alone.
    if (findShowUI(name)) {
        _guideListener(true, *row);
        showBars(*row);
        return view.get();
    }
    const std::string uiName = view ? view->getUiName() : freeName(*row);
    // The second tap of a double tap that opened the window is not for it, as the player has yet to see it.
    stage().quietAfterLastTap(Widget::MIN_TOUCH_DIFF_TIME);
    if (!view) {
        // Registered before its hooks run, so that they may close it or open another instance.
        view = makeWindow(*row, uiName, args);
        // The list holds its views weakly, so entries of windows that went without closeUI are
        // swept out whenever a new one is added.
        std::erase_if(_created, [](const Entry& entry) { return !entry.view; });
        _created.push_back({uiName, view});
        build(*view);
        if (!view) return nullptr;
    }
    setShown(uiName, true);
    // Tested before each step, as showing the window or hiding the previous full screen may run
    // code that closes this one.
    if (view && row->wtype == VC::SYSTEM) bringForward(uiName);
    if (view) announce(*view);
    return view.get();
}

const WindowRow* ViewMgr::rowToShow(std::string_view confName) const {
    if (confName.empty()) return nullptr;
    const WindowRow* row = viewConf().find(confName);
    if (row) {
        log4ui.info("打开视图[{}] {}", confName, row->desc);
    } else {
        log4ui.warn("view_conf中缺少配置:{}", confName);
    }
    return row;
}

// Takes the lowest free number: with "pop_two_btn1" and "pop_two_btn3" present, the next is
// "pop_two_btn2". Other types keep the row's name and so have one instance at a time.
std::string ViewMgr::freeName(const WindowRow& row) const {
    if (row.wtype != VC::POPUP) return std::string(row.name);
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}{}", row.name, number);
        if (!findUI(name)) return name;
    }
}

ViewBase& ViewMgr::makeWindow(const WindowRow& row, const std::string& uiName, AnyRef args) {
    ViewBase& view = _viewLayer->addChild(ViewBase::make(row, uiName, args), row.zOrder());
    view.setContentSize(display().size());
    return view;
}

// A window that fails half-built is taken away again, or its mask would block the game for good.
void ViewMgr::build(ViewBase& view) {
    const WindowRow& row = *view.row();
    // Hooks may remove the window before they throw, so the handler needs to know whether it is
    // still there.
    const Weak<ViewBase> alive = view;
    try {
        // UNIT and GUIDE windows get no backdrop, even when their row asks for a mask.
        if (row.mask && row.wtype != VC::UNIT && row.wtype != VC::GUIDE) view.addBackdrop();
        if (row.wtype != VC::UNIT && row.wtype != VC::NEED) view.setAdaptive(ViewBase::Adaptive::tall);
        if (!row.file.empty()) {
            view.loadUIFile(row.file);
            // Must follow loadUIFile, because restingPlace reads the height of the loaded layout.
            view.getUiNode().setPosition(restingPlace(view));
        }
        view.setUp();
    } catch (...) {
        if (alive) view.removeFromParent();
        throw;
    }
}

void ViewMgr::setShown(std::string_view uiName, bool shown) {
    for (Entry& entry : _created) {
        if (!entry.view || entry.uiName != uiName) continue;
        entry.shown = shown;
        // Returns at once, so the loop does not go on over _created after a call that may have
        // changed it.
        return entry.view->setVisible(shown);
    }
}

// The former top is hidden but keeps its place: with A, B, C on the stack, bringing A forward
// hides C and leaves B, C, A. On an empty stack the name to hide is empty and hideUI does nothing.
void ViewMgr::bringForward(const std::string& uiName) {
    if (topSystemName() == uiName) return;
    hideUI(topSystemName());
    std::erase(_systemStack, uiName);
    _systemStack.push_back(uiName);
}

void ViewMgr::announce(ViewBase& view) {
    const WindowRow& row = *view.row();
    const Weak<ViewBase> alive = view;
    if (row.open != VC::NONE && !row.file.empty()) doOpenAction(view.getUiNode(), row.open, restingPlace(view));
    if (view.getUiName() != row.name) log4ui.info("视图重命名[{}]", view.getUiName());
    _guideListener(true, row);
    if (_enterGameTag && (row.wtype == VC::SYSTEM || row.wtype == VC::POPUP || row.wtype == VC::NEED)) {
        EVENT_SWITCH_VIEW.fire(row.name);
    }
    // NEED windows, the type that restingPlace and the adaptive setting also treat apart, stop
    // here and bring up neither bars nor the chat button.
    if (!alive || row.wtype == VC::NEED) return;
    // A listener above may have hidden the window, and a hidden one must not bring up its bars.
    if (view.isVisible()) showBars(row);
    if (_enterGameTag) showChatBtn();
}

// A bar that exists already ignores new arguments, so the update is what tells it which window is
// now open. It is sent after showUI, as forward reaches shown windows only.
void ViewMgr::showBars(const WindowRow& row) {
    const HandelOpenUI opened{std::string(row.name)};
    if (row.wantsBar(VC::TOP)) {
        if (!findShowUI(win_top)) showUI(win_top);
        updateData(win_top, opened);
    }
    if (row.wantsBar(VC::BOTTON)) {
        if (!findShowUI(win_botton)) showUI(win_botton, opened);
        updateData(win_botton, opened);
    }
}

void ViewMgr::hideUI(std::string_view uiName) {
    const ViewBase* view = findUI(uiName);
    if (!view) return;
    const WindowRow& row = *view->row();
    // Read before setShown clears the flag that it depends on.
    const bool wasShown = findShowUI(uiName);
    setShown(uiName, false);
    // The bars on screen are not those of a window that was hidden already.
    if (!wasShown) return;
    // Both bars go even if the next window wants them; when showUI changes full screens, announce
    // runs after this and brings them back.
    if (row.wantsBar(VC::TOP) && findShowUI(win_top)) hideUI(win_top);
    if (row.wantsBar(VC::BOTTON) && findShowUI(win_botton)) hideUI(win_botton);
}

void ViewMgr::closeUI(std::string_view name, bool force) {
    const Weak<ViewBase> view = findUI(name);
    // _closing stops a listener that closes the same window from starting the whole sequence
    // again.
    if (!view || view->_closing) return;
    const WindowRow& row = *view->row();
    // A copy, since the caller's text may belong to something that goes away during the close.
    const std::string uiName(name);
    log4ui.info("销毁视图[{}]", uiName);

    // The second tap of a double tap that closed the window is not for what lies beneath it.
    stage().quietAfterLastTap(Widget::MIN_TOUCH_DIFF_TIME);
    view->_closing = true;
    contain("closing a window", [&] {
        EVENT_WILL_CLOSE.fire(row.name);
        _guideListener(false, row);
        hideUI(uiName);
    });
    if (!view) return;
    view->_closing = false;

    std::erase(_systemStack, uiName);
    // A window of type HIDE stays in _created, hidden, and the next showUI shows that same
    // instance again. With `force` it is torn down like the others.
    if (force || row.ctype != VC::HIDE) {
        // Its name is free by the time its close hooks run, which may open the same window again.
        std::erase_if(_created, [&](const Entry& entry) { return entry.view == view.get(); });
        view->tearDown();
    }
    // With A and B on the stack, closing B shows A. Closing A from beneath B finds B shown and
    // only refreshes the guide and the bars.
    if (row.wtype == VC::SYSTEM) showUI(topSystemName());
}

void ViewMgr::closeAllUI(const std::optional<std::vector<std::string_view>>& keep, bool force) {
    // Cleared first, or closing each full screen would bring up the one beneath it.
    _systemStack.clear();
    for (const Entry& entry : std::vector(_created)) {
        const bool kept = keep && std::find(keep->begin(), keep->end(), entry.uiName) != keep->end();
        if (entry.view && !kept) closeUI(entry.uiName, force);
    }
    if (keep) return;
    for (const Entry& entry : std::vector(_permanent)) closePermanentView(entry.uiName);
    EVENT_CLOSED_ALL.fire();
}

void ViewMgr::closePopView() {
    for (const Entry& entry : std::vector(_created)) {
        if (entry.view && entry.shown && entry.view->row()->wtype == VC::POPUP) closeUI(entry.uiName);
    }
}

// When the window does not exist or its row asks for no check, `proceed` runs at once.
void ViewMgr::willClose(std::string_view uiName, const Callback<>& proceed) {
    ViewBase* view = findUI(uiName);
    if (view && view->row()->closeCheck) {
        view->willClose(proceed);
    } else {
        proceed();
    }
}

void ViewMgr::willCloseLast(const Callback<>& proceed) {
    willClose(topSystemName(), proceed);
}

// The update is dropped when no such window is shown. AnyRef only points at the caller's struct,
// which need not outlive this call.
void ViewMgr::forward(std::string_view name, AnyRef update) {
    if (ViewBase* view = findShowPopUI(name)) view->receive(update);
}

const ViewMgr::Entry* ViewMgr::findEntry(std::string_view uiName) const {
    for (const Entry& entry : _created) {
        if (entry.view && entry.uiName == uiName) return &entry;
    }
    return nullptr;
}

ViewBase* ViewMgr::findUI(std::string_view uiName) const {
    const Entry* entry = findEntry(uiName);
    return entry ? entry->view.get() : nullptr;
}

ViewBase* ViewMgr::findShowUI(std::string_view uiName) const {
    const Entry* entry = findEntry(uiName);
    return entry && entry->shown ? entry->view.get() : nullptr;
}

ViewBase* ViewMgr::findShowPopUI(std::string_view name) const {
    if (ViewBase* view = findShowUI(name)) return view;
    // Goes backwards through the order of creation: with "pop_two_btn1" and then "pop_two_btn2"
    // shown, "pop_two_btn" gives the second.
    for (auto entry = _created.rbegin(); entry != _created.rend(); ++entry) {
        if (entry->view && entry->shown && entry->view->getConfName() == name) return entry->view.get();
    }
    return nullptr;
}

std::vector<ViewBase*> ViewMgr::shownWindows() const {
    std::vector<ViewBase*> windows;
    for (Node* child : _viewLayer->getChildren()) {
        auto* view = dynamic_cast<ViewBase*>(child);
        if (view && view->isVisible()) windows.push_back(view);
    }
    return windows;
}

std::string ViewMgr::topSystemName() const {
    return _systemStack.empty() ? std::string() : _systemStack.back();
}

std::string ViewMgr::getViewNameByChild(const Node& node) const {
    // The search starts at the node's parent, so a window passed in itself gives an empty name.
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (parent->getParent() != _viewLayer.get()) continue;
        if (const auto* view = dynamic_cast<const ViewBase*>(parent)) return view->getUiName();
    }
    return {};
}

ViewBase* ViewMgr::showPermanentView(std::string_view confName, AnyRef args) {
    const WindowRow* row = rowToShow(confName);
    if (!row) return nullptr;
    if (!findPermanentUI(confName)) {
        ViewBase& view = makeWindow(*row, freeName(*row), args);
        // Filed under the configuration name rather than the instance name, and before build, so
        // that its hooks can already find or close it. The lookup at the end covers a view that
        // closed itself.
        _permanent.push_back({std::string(confName), view, true});
        build(view);
    }
    return findPermanentUI(confName);
}

void ViewMgr::closePermanentView(std::string_view confName) {
    ViewBase* view = findPermanentUI(confName);
    // The entry goes before tearDown, so that the name is free while the view is being torn down.
    // Entries of dead views go with it.
    std::erase_if(_permanent, [view](const Entry& entry) { return !entry.view || entry.view == view; });
    if (view) view->tearDown();
}

ViewBase* ViewMgr::findPermanentUI(std::string_view confName) const {
    for (const Entry& entry : _permanent) {
        if (entry.view && entry.uiName == confName) return entry.view.get();
    }
    return nullptr;
}

ViewBase* ViewMgr::createSubUI(std::string_view confName, Node& parent, AnyRef args) {
    const WindowRow* row = viewConf().find(confName);
    if (!row || row->file.empty()) return nullptr;
    ViewBase& view = parent.addChild(ViewBase::make(*row, confName, args));
    // Neither makeWindow nor build is used here, so a part gets no backdrop, resting place or
    // entry in _created.
    view.loadAsPart(false);
    return &view;
}

}  // namespace cloudstep
