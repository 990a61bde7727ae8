// The base of every window, bar and embedded part. A window's file holds its class and ends with VIEW_CLASS:
//
//     class PopBagItemUse : public View<ItemUseArgs> {
//         void initWidget() override { text("txtName").setString(config<GoodsRow>().at(args().goodsId).name); }
//         void initEventFunc() override {
//             onClick("btnUse", [this] { confirm(); });
//             refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
//         }
//         void redraw() override { text("txtCount").setString(*model<BagModel>().getGoodsCountById(args().goodsId)); }
//     };
//     VIEW_CLASS(pop_bag_item_use, PopBagItemUse, {.desc = "使用道具", .wtype = VC::POPUP})
//
// A change reaches a window one way: the model fires an event and the window that shows the thing redraws. A window
// names the events with refreshOn() and draws in redraw(); however many fire, it redraws once, at the frame's end if it
// is shown, or else when it is shown again. The first show draws it as well, after the set-up hooks and onEnter(), so
// no window calls redraw() itself. An event whose payload the window needs goes to addModelEvent() instead.
//
// A widget that the window keeps is declared where its member is, with Found, and looked up before initWidget():
//
//     Found<Text> _txtName{this, "txtName"};
//
// close() takes effect at once: from then on the window's callbacks are silent, also those it guards afterwards.
// Its members and widgets stay readable until the frame's end, so a handler may close first and act afterwards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "runtime/timer.h"
#include "ui/lookup.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {

class Badges;
class Effect;
class FoundBase;
class RedDotId;
class Timeline;

struct EffectOptions {
    Node* parent = nullptr;  // The window's layout by default.
    bool loop = false;
    Callback<> onEnd;
    std::string animation = "effect";  // Empty leaves it to the caller to start.
    bool autoRemove = true;
    std::optional<Vec2> position;  // The middle of the parent by default.
    float speed = 1;               // How much faster than written the animation plays.
};

struct UnitOptions {
    bool isFllowParentSize = true;
};

class ViewBase : public Timed<Widget> {
public:
    enum class Adaptive { none, midd, tall };

    ViewBase();
    ~ViewBase() override;

    const WindowRow* row() const { return _row; }
    std::string_view getConfName() const { return _row ? _row->name : std::string_view(); }
    const std::string& getUiName() const { return _uiName; }
    // The root of the layout; the window's own node when it has none.
    Widget& getUiNode() const;

    virtual void close();
    // Asked before a close when the row has `closeCheck`; an override calls `proceed` to agree, now or later.
    virtual void willClose(const Callback<>& proceed) { proceed(); }
    // Runs once, when the window has been closed for good. It should belong to the opener, not to this window.
    void addCloseHook(Callback<> hook) { _closeHooks.push_back(std::move(hook)); }
    void setVisible(bool visible) override;
    // Hands a struct to the onUpdate() handler for its type.
    template <class Update>
    void updateData(const Update& update) {
        receive(AnyRef::to(update));
    }

    // Lookups in the layout. They throw when the widget is missing or of another kind, except getUIChild().
    Node* getUIChild(std::string_view nameOrPath);
    template <class T>
    T& child(std::string_view name) {
        return child<T>(getUiNode(), name);
    }
    // A widget found by its name alone is offered a red dot; one found by a path is not, though a step of the path
    // that strayed and was searched for by name is.
    template <class T>
    T& child(Node& parent, std::string_view name) {
        Node* found = lookUpOffering(parent, name);
        T* typed = dynamic_cast<T*>(found);
        if (!typed) failLookup(parent, name, found, typeid(T));
        return *typed;
    }
    Widget& widget(std::string_view name);
    Text& text(std::string_view name);
    Image& image(std::string_view name);
    Button& button(std::string_view name);
    Panel& panel(std::string_view name);
    Widget& widget(Node& parent, std::string_view name);
    Text& text(Node& parent, std::string_view name);
    Image& image(Node& parent, std::string_view name);
    Button& button(Node& parent, std::string_view name);
    Panel& panel(Node& parent, std::string_view name);

    // Embeds the part that the key names under `parent`. It is hidden, shown and closed with this window.
    template <class Args>
    ViewBase& createUnitView(const Window<Args>& unit, Node& parent, const ArgsOf<Args>& args = {},
                             UnitOptions options = {}) {
        return createUnitView(unit.name, parent, AnyRef::to(args), options);
    }
    ViewBase& createUnitView(std::string_view unitName, Node& parent, AnyRef args = {}, UnitOptions options = {});
    // The first part of a kind goes by its name, further ones by the name and a number.
    ViewBase* getUnitView(std::string_view registryName) const;
    void removeUnitView(ViewBase* unit);
    void clearUnitView();

    // lookUp() below `parent`, offering a red dot to what it finds by name. Null when there is nothing.
    Node* lookUpOffering(Node& parent, std::string_view nameOrPath);
    // Every widget that a lookup by name finds is offered a red dot; these register others.
    void pushRedDot(Node& widget);
    void addRedDot(Node& widget, const RedDotId& id);
    // The window's dots go off and stay off while it lives.
    void removeRedDots();
    // The window's dots go off until it is unmuted, when they show what they follow again.
    void muteRedDots(bool muted);
    virtual void updateRedDot();

    Widget* getMask() const { return _mask.get(); }
    void enableMask(bool show, int opacity = kMaskOpacity);

protected:
    static constexpr int kMaskOpacity = 178;

    // The set-up hooks, in the order they run. The window is on the stage and its layout has its final size.
    virtual void initWidget() {}
    virtual void initCloseBtn();
    virtual void initEventFunc() {}
    virtual void initAnimation() {}
    virtual void initRedDot();
    // Then comes onEnter(), and then redraw() when the window is first shown.

    // Each time the window is shown or hidden. Overrides call the base.
    virtual void active(bool show);
    // The window is being closed for good; it is still whole. Overrides need not call the base.
    virtual void destroy() {}
    virtual void onMaskClick() { close(); }

    template <class Function>
    void onClick(Widget& target, Function function) {
        target.setClickFunc(guard(std::move(function)));
    }
    template <class Function>
    void onClick(std::string_view name, Function function) {
        onClick(widget(name), std::move(function));
    }
    template <class Function>
    void onClick(Node& parent, std::string_view name, Function function) {
        onClick(widget(parent, name), std::move(function));
    }
    // The listener also hears the event while the window is hidden.
    template <class Function, class... Args>
    void addModelEvent(Event<Args...>& event, Function listener) {
        event.subscribe(guard(std::move(listener)));
    }
    // Each firing of any of the events marks the window dirty. A dirty window calls redraw() once: at the end of the
    // frame if it is shown, or else when it is shown again. A window closed meanwhile draws nothing.
    template <class... Events>
    void refreshOn(Events&... events) {
        (events.subscribe(guard([this] { markDirty(); })), ...);
    }
    // Draws the window at its first show and again after the events of refreshOn().
    virtual void redraw() {}
    // Handles what updateData() sends of this type.
    template <class Update, class Function>
    void onUpdate(Function handler) {
        addUpdateHandler(typeid(Update), guard([handle = Callback<Update>(guard(std::move(handler)))](AnyRef update) {
                             handle(*static_cast<const Update*>(update.value));
                         }));
    }

    // For a window whose row names no file because it chooses its layout itself.
    Widget& loadUIFile(std::string_view file);
    void setAdaptive(Adaptive mode) { _adaptive = mode; }
    Widget& createMask(bool autoClose);
    void setBackGroundImage(std::string_view path);
    // Scales a background picture of the layout to a tall screen.
    static void bgAdaptive(Node& background);

    Effect& playEffect(int effectId, const EffectOptions& options = {});
    // By id it stops the looping effects.
    void stopEffect(int effectId, bool remove = true);
    void preloadEffect(int effectId, Callback<> onLoaded);
    void preloadArmature(int modelId, Callback<> onLoaded);
    // Plays above all windows; with `dim` on a dark panel that takes the touches.
    Effect& playWinTopEffect(int effectId, bool dim, Callback<> onEnd = {}, int opacity = 155);

    // The layout's timeline, for frame events and the last-frame callback.
    Timeline& timeline();
    Timeline& playAnimation(std::string_view name, bool loop = false);

private:
    friend class ViewMgr;
    friend class FoundBase;
    template <class>
    friend class View;

    struct Unit {
        std::string name;
        Weak<ViewBase> view;
    };
    struct UpdateHandler {
        const std::type_info* type;
        Callback<AnyRef> handle;
    };
    struct LoopingEffect {
        int id;
        Weak<Effect> effect;
    };

    static std::unique_ptr<ViewBase> make(const WindowRow& row, std::string_view uiName, AnyRef args);
    virtual void takeArgs(const void* /*args*/) {}
    void addBackdrop();
    void fitToGameWindow();
    void loadAsPart(bool fill);
    void announceEnter() final {}
    void setUp();
    void tearDown();
    void receive(AnyRef update);
    void markDirty();
    // Redraws this window and its parts, those of them that are dirty and shown.
    void redrawIfShown();
    void addUpdateHandler(const std::type_info& type, Callback<AnyRef> handle);
    ViewBase& addUnit(std::string_view unitName, Node& parent, AnyRef args);

    const WindowRow* _row = nullptr;
    std::string _uiName;
    Widget* _uiNode = nullptr;  // A child: it lasts as long as this node.
    Weak<Widget> _mask;
    Adaptive _adaptive = Adaptive::none;
    std::vector<Unit> _units;
    std::vector<UpdateHandler> _updateHandlers;
    std::vector<LoopingEffect> _effPlaying;
    std::vector<Callback<>> _closeHooks;
    std::vector<FoundBase*> _found;
    std::unique_ptr<Badges> _badges;
    std::unique_ptr<Timeline> _timeline;
    std::string _filePath;
    bool _closing = false;
    bool _tornDown = false;
    bool _dirty = false;
    bool _redrawQueued = false;
};

// What every Found shares: it signs up with its window, which looks the widgets up in the order they are declared.
class FoundBase {
public:
    // A copy is a plain handle to the same widget, which its window does not look up.
    FoundBase(const FoundBase& other) : _parent(nullptr), _name(other._name) {}
    FoundBase& operator=(const FoundBase&) = delete;

protected:
    // The name is a literal, which lasts as long as the window.
    FoundBase(ViewBase* view, const FoundBase* parent, const char* name) : _parent(parent), _name(name) {
        view->_found.push_back(this);
    }
    ~FoundBase() = default;
    // Where the lookup starts: the found parent, else the window's layout.
    Node& parentIn(ViewBase& view) const { return _parent ? *_parent->node() : view.getUiNode(); }
    std::string_view name() const { return _name; }

private:
    friend class ViewBase;
    virtual void find(ViewBase& view) = 0;
    virtual Node* node() const = 0;

    const FoundBase* _parent;
    std::string_view _name;
};

// A member of a window that holds a widget of its layout, found by name or path as child() finds it, below the
// layout or below another Found declared before it. A window that loads its layout itself, in initWidget(), looks its
// widgets up there instead.
template <class T>
class Found : public FoundBase, public Weak<T> {
public:
    template <size_t N>
    Found(ViewBase* view, const char (&name)[N]) : FoundBase(view, nullptr, name) {}
    template <class Parent, size_t N>
    Found(ViewBase* view, const Found<Parent>& parent, const char (&name)[N]) : FoundBase(view, &parent, name) {}
    Found(const Found&) = default;

    using Weak<T>::operator->;
    using Weak<T>::operator*;

private:
    void find(ViewBase& view) override { Weak<T>::operator=(view.child<T>(parentIn(view), name())); }
    Node* node() const override { return Weak<T>::get(); }
};

template <class WindowArgs = NoArgs>
class View : public ViewBase {
public:
    using Args = WindowArgs;

protected:
    // The window's own copy of what it was opened with.
    Args& args() { return _args; }
    const Args& args() const { return _args; }

private:
    void takeArgs(const void* args) override { _args = *static_cast<const Args*>(args); }

    Args _args{};
};

// Names the class behind a window key and, given the window's row, declares the window (see view_conf.h). Write it
// in namespace cloudstep, outside the unnamed namespace. Without a row, whoever makes the window adds its row.
#define VIEW_CLASS(key, Class, ...)                                                                                   \
    template <>                                                                                                       \
    ViewBase* makeView<key>() {                                                                                       \
        static_assert(std::is_same_v<Class::Args, decltype(key)::Args>, "the arguments differ");                      \
        return new Class;                                                                                             \
    }                                                                                                                 \
    __VA_OPT__(static const DeclaredWindow declared_##key{[] { return rowOf<key>(WindowRow __VA_ARGS__); }, key.name, \
                                                          __FILE__};)

}  // namespace cloudstep
