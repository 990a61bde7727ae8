// The dialogs of one, two or three buttons that ask or tell the player something, and the reconnection prompt.
#include "game/base/windows/dialog_windows.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The colour and size of the body text for a dialog whose arguments name none.
struct DialogLook {
    Color fontColor;
    int fontSize;
};

// A list with a single entry serves every button.
template <class T>
const T* entryFor(const std::vector<T>& entries, size_t index) {
    // Past the end of a longer list the result is null, and the caller then leaves the button as
    // it is: with two captions, index 2 gets none. The pointer leads into the caller's vector and
    // lasts no longer than that.
    if (entries.size() == 1) return &entries.front();
    return index < entries.size() ? &entries[index] : nullptr;
}

// The common body of the dialogs. A derived class calls fill() from its initWidget() with its
// default look; buttons, captions and callbacks are then matched by position from left to right.
class Dialog : public View<DialogArgs> {
protected:
    void fill(DialogLook look) {
        if (args().size) {
            BoxRules rules = widget("popupFrame").getBoxRules();
            rules.width = Length::points(args().size->width);
            // The width is fixed but the height is only a minimum, so the frame's own height rule
            // still applies above it.
            rules.minSize.height = args().size->height;
            widget("popupFrame").setBoxRules(rules);
        }
        widget("btnClose").setVisible(args().isClose);
        text("txtDes2").setString(args().desc2);
        text("txtDes2").setVisible(!args().desc2.empty());
        showBody(look);
        showButtons();
        onUpdate<SetBtnImage>([this](const SetBtnImage& change) { setBtnImage(change); });
    }

private:
    // An explicit btnShowType wins over the window's name. pop_update_notice matches no name here,
    // so it has buttons only when its arguments ask for them.
    DialogButtons layout() const {
        if (args().btnShowType) return *args().btnShowType;
        const std::string_view name = getConfName();
        if (name == pop_one_btn.name || name == pop_reconnect.name) return DialogButtons::One;
        if (name == pop_two_btn.name || name == pop_exit_game.name) return DialogButtons::Two;
        return name == pop_three_btn.name ? DialogButtons::Three : DialogButtons::None;
    }

    // The order decides which callback a button gets: btnMiddle runs cb1 when it stands alone, but
    // cb2 among three.
    std::vector<std::string_view> buttonNames() const {
        switch (layout()) {
            case DialogButtons::One: return {"btnMiddle"};
            case DialogButtons::Two: return {"btnLeft", "btnRight"};
            case DialogButtons::Three: return {"btnLeft", "btnMiddle", "btnRight"};
            default: return {};
        }
    }

    void showBody(DialogLook look) {
        Widget& background = widget("imgBg");
        // Added without a width first, so that its natural width can be measured below.
        auto& body = background.add<HTMLLabel>(RichTextParams{
            .text = args().desc,
            .fontSize = static_cast<float>(args().fontSize.value_or(look.fontSize)),
            .color = args().fontColor.value_or(look.fontColor),
            .space = args().space,
        });
        body.setName("txtDesc");
        const float room = background.getContentSize().width - background.getFlowRules().padding.total().width;
        // textWidth can narrow the text but not push it past the padding: with room for 400, a
        // wish for 500 still wraps at 400.
        const float wrapWidth = std::min(args().textWidth.value_or(room), room);
        // A line break counts only in a label that has a width.
        const bool breaks = args().desc.find("<br") != std::string::npos;
        if (body.getContentSize().width > wrapWidth || breaks) body.setTextWidth(wrapWidth);
    }

    void showButtons() {
        const std::vector<std::string_view> names = buttonNames();
        const Callback<> callbacks[] = {args().cb1, args().cb2, args().cb3};
        // Done before the loop, so that a caption from btnStr replaces the default one on
        // btnMiddle. The two images use the defaults of SetBtnImage.
        if (layout() == DialogButtons::Three) {
            button("btnMiddle").setTitleText("跳  转");
            setBtnImage({.index = 1});
            setBtnImage({.index = 2});
        }
        for (size_t index = 0; index < names.size(); ++index) {
            Button& choice = button(names[index]);
            choice.setVisible(true);
            if (const auto* caption = entryFor(args().btnStr, index)) choice.setTitleText(*caption);
            if (const auto* size = entryFor(args().btnFontSize, index)) choice.setTitleFontSize(*size);
            // The callback is copied into the handler because the array ends with this method. The
            // dialog closes first, so a callback must not count on it being open.
            onClick(choice, [this, callback = callbacks[index]] {
                close();
                callback();
            });
        }
    }

    void setBtnImage(const SetBtnImage& change) {
        const std::vector<std::string_view> names = buttonNames();
        // The index counts from 1 among the buttons in use, so 2 means btnRight in a pair but
        // btnMiddle among three. Any index outside is ignored.
        if (change.index < 1 || change.index > std::ssize(names)) return;
        button(names[change.index - 1]).loadTextureNormal(change.path);
        button(names[change.index - 1]).setTitleColor(change.color);
    }
};

class CommonTips : public Dialog {
    void initWidget() override {
        fill({.fontColor = Color::hex(0x454545), .fontSize = 22});
        text("txtTips").setString(args().title);
        // Runs after fill(), so this texture replaces the one that a dialog of three buttons has
        // just given btnLeft.
        if (!args().btnTexture.empty()) button("btnLeft").loadTextureNormal(args().btnTexture);
    }

    // A tap beside the dialog closes it without running any of the callbacks.
    void onMaskClick() override {
        if (args().isMask) close();
    }
};

// Uses larger, red text, and sets neither a title nor a rule for taps on the mask.
class PopReconnect : public Dialog {
    void initWidget() override { fill({.fontColor = Color::hex(0xe13513), .fontSize = 28}); }
};

}  // namespace

VIEW_CLASS(pop_one_btn, CommonTips, {.desc = "提示", .file = "base/pop_tips", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_two_btn, CommonTips, {.desc = "提示", .file = "base/pop_tips", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_three_btn, CommonTips, {.desc = "提示", .file = "base/pop_tips", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_exit_game, CommonTips,
           {.desc = "退出游戏", .file = "base/pop_tips", .wtype = VC::SYS_POPUP, .close = true})
VIEW_CLASS(pop_update_notice, CommonTips,
           {.desc = "更新提示", .file = "base/pop_tips", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_reconnect, PopReconnect,
           {.desc = "断线重连", .file = "base/pop_tips", .wtype = VC::SYS_POPUP, .z = 60, .noreport = true})

}  // namespace cloudstep
