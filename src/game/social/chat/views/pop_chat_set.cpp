// The chat's settings: six rows of on and off, whose choice lasts while the popup is open.
#include "game/base/windows/chat_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kChatSetRows = 6;

class PopChatSet : public View<> {
    void initWidget() override {
        for (int row = 1; row <= kChatSetRows; ++row) {
            for (int side = 1; side <= 2; ++side) widget(iconOf(row, side)).setVisible(false);
        }
    }

    void initEventFunc() override {
        for (int row = 1; row <= kChatSetRows; ++row) {
            for (int side = 1; side <= 2; ++side)
                onClick(buttonOf(row, side), [this, row, side] { choose(row, side); });
        }
        // Confirming keeps nothing: the choices last only while the popup is open.
        onClick("btnSure", [] {});
    }

    static std::string buttonOf(int row, int side) { return fmt::format("btnItem{}_{}", row, side); }
    static std::string iconOf(int row, int side) { return fmt::format("imgIcon{}_{}", row, side); }

    // The chosen side dims and shows its tick; the other brightens without one.
    void choose(int row, int side) {
        const int other = 3 - side;
        button(buttonOf(row, side)).setGray(true);
        widget(iconOf(row, side)).setVisible(true);
        button(buttonOf(row, other)).setGray(false);
        widget(iconOf(row, other)).setVisible(false);
    }
};

}  // namespace

VIEW_CLASS(pop_chat_set, PopChatSet, {.desc = "聊天设置", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
