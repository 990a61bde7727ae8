// The window manager: opens windows by their keys, stacks the full screens, numbers the popups, shows the bars, and
// puts toasts, the request spinner and full-screen effects above them all.
//
// A window has a configuration name, which is its row's, and an instance name. They differ only for POPUP rows,
// whose instances are numbered: "pop_two_btn1". Lookups, hiding and closing go by the instance name.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"
#include "runtime/event.h"
#include "ui/window.h"

namespace cloudstep {

class Node;
class RequestView;
class ViewBase;
struct WindowRow;

// A window's arguments or an update on its way through code that does not know the type.
struct AnyRef {
    const std::type_info* type = nullptr;
    const void* value = nullptr;

    template <class T>
    static AnyRef to(const T& value) {
        return {&typeid(T), &value};
    }
};

class ViewMgr : public Owner {
public:
    // A full screen, popup or bar has newly been shown after the game was entered; gives its configuration name.
    Event<std::string_view> EVENT_SWITCH_VIEW;
    // A window is about to close; gives its configuration name.
    Event<std::string_view> EVENT_WILL_CLOSE;
    // For the chat button: a window other than a bar was shown after the game was entered; it should slide back.
    Event<> EVENT_SHOW_CHAT_BTN;
    Event<> EVENT_RESET_CHAT_BTN;
    // Everything has been closed, permanent views too; overlays that features keep on the layers should hide.
    Event<> EVENT_CLOSED_ALL;

    void initKeepLayer(Node& layer);
    void initSceneLayer(Node& layer);
    void initUILayers(Node& viewLayer, Node& infoLayer);
    Node& getKeepLayer() const;
    Node& getMapLayer() const;
    Node& getViewLayer() const;
    Node& getInfoLayer() const;
    Node& getNotifyLayer() const;
    Node& getEffectLayer() const;

    // False, after a toast, when the name has no row. Ask before closing anything to make way for a window.
    bool canShow(std::string_view name);
    // The arguments reach the window only when it is made now. Null when canShow() says no.
    template <class Args>
    ViewBase* showUI(const Window<Args>& window, const ArgsOf<Args>& args) {
        return showUI(window.name, AnyRef::to(args));
    }
    ViewBase* showUI(std::string_view name, AnyRef args = {});
    void hideUI(std::string_view uiName);
    void closeUI(std::string_view uiName, bool force = false);
    // Without a keep list the permanent views go too.
    void closeAllUI(const std::optional<std::vector<std::string_view>>& keep = std::nullopt, bool force = false);
    void closePopView();
    // Lets a window whose row has `closeCheck` decide whether `proceed` runs.
    void willClose(std::string_view uiName, const Callback<>& proceed);
    void willCloseLast(const Callback<>& proceed);

    // Hands a struct to the handler that a shown window has for its type (ViewBase::onUpdate).
    template <class Update>
    void updateData(std::string_view name, const Update& update) {
        forward(name, AnyRef::to(update));
    }

    ViewBase* findUI(std::string_view uiName) const;
    ViewBase* findShowUI(std::string_view uiName) const;
    // By instance name, or the latest shown instance of a configuration name.
    ViewBase* findShowPopUI(std::string_view name) const;
    // The shown windows and the permanent views, from the lowest to the topmost.
    std::vector<ViewBase*> shownWindows() const;
    // The instance name of the full screen on top of the stack; empty when there is none.
    std::string topSystemName() const;
    // The instance name of the window that holds the node; empty outside every window.
    std::string getViewNameByChild(const Node& node) const;
    static bool adaptiveTabBar(std::string_view name) { return name != "win_guide"; }

    // Hears of every window shown (true) and closed (false).
    void setGuideListener(Callback<bool, const WindowRow&> listener) { _guideListener = std::move(listener); }
    void setEnterGameTag(bool entered) { _enterGameTag = entered; }
    bool getEnterGameTag() const { return _enterGameTag; }

    // Permanent views live outside the stack and the lookups above, and nobody is told of them.
    template <class Args>
    ViewBase* showPermanentView(const Window<Args>& window, const ArgsOf<Args>& args) {
        return showPermanentView(window.name, AnyRef::to(args));
    }
    ViewBase* showPermanentView(std::string_view confName, AnyRef args = {});
    void closePermanentView(std::string_view confName);
    ViewBase* findPermanentUI(std::string_view confName) const;

    // A window with its layout under `parent`, registered nowhere: for table cells. Null without a row.
    ViewBase* createSubUI(std::string_view confName, Node& parent, AnyRef args = {});

    // Takes every touch at once and shows the wheel after the delay.
    void showRequest(double delay = 1);
    void hideRequest();
    bool isRequestShown() const;

    // The text may hold rich-text markup.
    void showTip(std::string_view text);
    void showErrorMsg(int errorCode);
    // The error table lives with the protocol, which this layer does not know.
    void setErrorTexts(std::string (*errorText)(int)) { _errorText = errorText; }
    void showChatBtn() { EVENT_SHOW_CHAT_BTN.fire(); }
    void resetChatBtn() { EVENT_RESET_CHAT_BTN.fire(); }

    void showCompoundEffect(int id, Callback<> onEnd = {});
    void showXuanJingOpenEffect(Callback<> onEnd, Vec2 position);
    void showYuGaoOpenEffect(Callback<> onEnd, Vec2 position);

    // Whether the text may be used as a name; when not, a toast says why.
    bool checkStrValid(std::string_view text, std::string_view label = "内容", int maxLength = 5);

private:
    struct Entry {
        std::string uiName;
        Weak<ViewBase> view;
        bool shown = false;
    };

    const Entry* findEntry(std::string_view uiName) const;
    void setShown(std::string_view uiName, bool shown);
    const WindowRow* rowToShow(std::string_view confName) const;
    std::string freeName(const WindowRow& row) const;
    ViewBase& makeWindow(const WindowRow& row, const std::string& uiName, AnyRef args);
    void build(ViewBase& view);
    void bringForward(const std::string& uiName);
    void announce(ViewBase& view);
    void showBars(const WindowRow& row);
    void forward(std::string_view name, AnyRef update);

    Weak<Node> _keepLayer;
    Weak<Node> _mapLayer;
    Weak<Node> _viewLayer;
    Weak<Node> _infoLayer;
    Weak<Node> _notifyLayer;
    Weak<Node> _effectLayer;
    Weak<RequestView> _spinner;
    std::vector<Entry> _created;
    std::vector<Entry> _permanent;
    std::vector<std::string> _systemStack;
    Callback<bool, const WindowRow&> _guideListener;
    std::string (*_errorText)(int) = nullptr;
    bool _enterGameTag = false;
};

ViewMgr& viewMgr();

}  // namespace cloudstep
