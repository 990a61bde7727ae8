// The floating chat button at the screen's edge: a tap opens the chat, a drag moves it, and it docks again. Above it
// the system ticker plays the system notices.
#include "engine/scene/action.h"
#include "game/base/guide.h"
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/views/sys_msg.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr double kChatBtnLayerSlide = 0.3;
// A drag keeps the button's x at least this far from the left and right edges.
constexpr float kHalfWidth = 60;
// The lowest y a drag may reach; kBelow is taken off the height for the highest. On a screen 1000
// high that leaves 165 to 795.
constexpr float kAbove = 95 + 70;
constexpr float kBelow = 135 + 70;

bool windowShown(std::string_view window) {
    return viewMgr().findShowUI(window) != nullptr;
}

class ChatBtnLayer : public View<> {
    void initWidget() override {
        Widget& button = widget("pnlChat");
        button.onTouch(guard([this](const TouchEvent& touch) { touched(touch); }));
        addCreateChat();
        _ticker = std::make_unique<SysMsg>(*this, [this](std::string_view name) -> Node& { return widget(name); });
    }

    void initEventFunc() override {
        addModelEvent(viewMgr().EVENT_SHOW_CHAT_BTN, [this] { addCreateChat(); });
        addModelEvent(viewMgr().EVENT_SWITCH_VIEW, [this] { addCreateChat(); });
        addModelEvent(viewMgr().EVENT_RESET_CHAT_BTN, [this] { tuckIn(); });
    }

    float height() const { return display().size().height; }

    // The button's rest on the left edge, for the screens now shown.
    void addCreateChat() {
        Widget& button = widget("pnlChat");
        _onMain = windowShown("sys_main");
        const bool hall = windowShown("sys_guild_info");
        // Off the main screen and the hall the rest position is negative, so the button stands
        // partly past the left edge, and tuckIn() takes it 10 further. On those two screens both
        // positions are the same.
        _restX = _onMain ? kChatRestXOnMain : hall ? 52.f : -10.f;
        _closedX = _onMain ? kChatRestXOnMain : hall ? 52.f : -20.f;
        const bool away = windowShown("sys_login") || windowShown("sys_update") || windowShown("sys_unpack") ||
                          guide().getIsInGuide() || (windowShown("sys_fuben") && model<RoleModel>().getLv() < 3);
        button.setVisible(!away);
        // In battle this replaces the result above, so the open model alone decides there.
        if (windowShown("sys_battle")) {
            button.setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnChat", "sys_battle")));
        }
        // A slide still running would carry the button away from the position set below.
        button.stopAllActions();
        // The first call places the button at its starting height and the main screen's x,
        // whatever window is shown; later calls use the rest position.
        if (!std::exchange(_placed, true))
            return button.setPosition(kChatRestXOnMain, kChatFirstHeightShare * height());
        button.setPosition(_restX, hall ? height() - 315 : kChatRestHeightShare * height());
    }

    void touched(const TouchEvent& touch) {
        Widget& button = widget("pnlChat");
        const Vec2 travel = touch.travel();
        if (touch.moved()) {
            // Small travel on both axes still counts as a tap. The first move past the limit only
            // marks the drag, and the button follows from the next one.
            if (std::abs(travel.x) <= Widget::kDragLimit && std::abs(travel.y) <= Widget::kDragLimit) return;
            if (!std::exchange(_dragging, true)) return;
            const float width = display().size().width;
            button.setPosition(std::clamp(touch.position.x, kHalfWidth, width - kHalfWidth),
                               std::clamp(touch.position.y, kAbove, height() - kBelow));
            return;
        }
        if (!touch.released()) return;
        const bool tapped = touch.ended() && !std::exchange(_dragging, false);
        // A touch released without ending skips the exchange above, so the flag is cleared here
        // too; otherwise the next tap would pass for a drag.
        _dragging = false;
        if (tapped) {
            // Tells a button resting past the edge from one that stands clear of it; only the
            // former comes out by 60, from -10 to 50.
            const bool docked = !_onMain && button.getPositionX() <= 0;
            viewMgr().showUI(pop_chat, {});
            if (docked) return slideTo(_restX + 60);
        }
        slideTo(_restX);
    }

    void tuckIn() { slideTo(_closedX); }

    // Moves only x, so a dragged button docks at the height where it was let go, until
    // addCreateChat() sets the rest height again.
    void slideTo(float x) {
        Widget& button = widget("pnlChat");
        button.stopAllActions();
        button.runAction(act::moveTo(kChatBtnLayerSlide, {x, button.getPositionY()}));
    }

    std::unique_ptr<SysMsg> _ticker;
    bool _onMain = false;
    bool _dragging = false;
    bool _placed = false;
    float _restX = -10;
    float _closedX = -20;
};

}  // namespace

// Above full screens and bars, below popups.
VIEW_CLASS(chat_btn_layer, ChatBtnLayer, {.desc = "聊天按钮", .wtype = VC::SYS_POPUP, .mask = false, .z = 21})

}  // namespace cloudstep
