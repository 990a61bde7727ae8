/*
 * Builds a popup from a shared frame layout and fills it with either the window's own layout or
 * what createContent() makes. Setup applies the parameters to the frame, and later calls swap its
 * title or background. The help, close and blank-area handlers are bound here, and the last two
 * end in the same dismissal.
 */
#include "ui/components/popup_view.h"

#include "ui/display.h"

namespace cloudstep {

void PopupView::initWidget() {
    if (!getMask()) createMask(false);
    enableMask(true);
    Widget& ownLayout = getUiNode();
    // The window's own layout is taken out before the frame is loaded as the UI in its place.
    // `content` owns it meanwhile, so `ownLayout` stays valid, also after the move into the
    // content panel.
    std::unique_ptr<Node> content = &ownLayout == this ? nullptr : ownLayout.detach();

    Widget& layout = loadUIFile("popup_view");
    layout.setScale(gameSize().GetSceneScale());
    image("imgFrame").setContentSize(_popup.size);
    setImgBg(_popup.imgBg);
    if (!_popup.titlePath.empty()) setTitle(_popup.titlePath);
    Button& help = button("imgFrame/btnHelp");
    help.setVisible(_popup.isShowHelp);
    onClick(help, [this] { _popup.helpCallback(); });
    if (_popup.isBlankClose) onClick(*getMask(), [this] { dismiss(); });

    if (!content) return createContent();
    getContentPanel().addChild(std::move(content));
    ownLayout.setContentSize(_popup.size);
    ownLayout.pinTo(anchor::center);
}

void PopupView::initCloseBtn() {
    getCloseButton().setVisible(!_popup.showClose);
    onClick(getCloseButton(), [this] { dismiss(); });
}

void PopupView::dismiss() {
    // The hook runs before close(), so a subclass can still act on the open popup.
    onClose();
    close();
}

void PopupView::setHidden() {
    getContentPanel().setVisible(false);
    getCloseButton().setVisible(false);
    button("imgFrame/btnHelp").setVisible(false);
}

void PopupView::replaceTitle(std::unique_ptr<Widget> title) {
    Panel& holder = panel("imgFrame/pnlTitle");
    // The tag marks the current title, whichever setter made it, so a new one replaces it instead
    // of lying over it.
    holder.removeChildByTag(kTitleTag);
    holder.setVisible(true);
    title->setTag(kTitleTag);
    holder.addChild(std::move(title)).pinTo(anchor::center);
}

void PopupView::setTitle(std::string_view image) {
    replaceTitle(std::make_unique<Image>(image));
}

void PopupView::setTextTitle(std::string title) {
    auto label = std::make_unique<Text>(std::move(title), 24, Color::hex(0xF2D27E));
    label->enableShadow();
    replaceTitle(std::move(label));
}

void PopupView::setImgBg(std::string_view path) {
    Panel& holder = panel("imgFrame/pnlBg");
    holder.removeAllChildren();
    holder.add<Image>(path).pinTo(anchor::center);
}

void PopupView::setImgBg2(std::string_view path, float width, float height) {
    // Empties the panel that setImgBg() filled during setup, or the default picture would stay
    // along with this one.
    panel("imgFrame/pnlBg").removeAllChildren();
    Image& background = image("imgFrame/imgBg");
    background.loadTexture(path);
    background.setContentSize({width, height});
    background.shiftFromPlace({28, -10});
    getContentPanel().setVisible(false);
    getCloseButton().shiftFromPlace({60, -5});
}

}  // namespace cloudstep
