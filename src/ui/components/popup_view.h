// A base for windows whose frame is sized in code. A layout that the window's row names becomes the content;
// without one, createContent() makes it.
#pragma once

#include "ui/view.h"

namespace cloudstep {

struct PopupParams {
    // Of the content.
    Size size;
    // The close button is shown only when this is not given at all.
    std::optional<bool> showClose = {};
    std::string titlePath = {};
    bool isBlankClose = false;
    bool hideOther = false;
    std::string imgBg = "common/popview_only_bg.png";
    bool isShowHelp = false;
    Callback<> helpCallback = {};
};

class PopupView : public View<> {
public:
    static constexpr int kTitleTag = -10;

    explicit PopupView(PopupParams params) : _popup(std::move(params)) {}

    Panel& getContentPanel() { return panel("pnlPopupBox"); }
    Button& getCloseButton() { return button("imgFrame/btnClose"); }
    // Hides the content and both buttons.
    void setHidden();
    // Each replaces the title. Frames of atlases and files are both images.
    void setTitle(std::string_view image);
    void setTitleNotInFrame(std::string_view image) { setTitle(image); }
    void setTextTitle(std::string title);
    void setImgBg(std::string_view image);
    // A background of its own size, in place of the content.
    void setImgBg2(std::string_view image, float width, float height);
    bool isHideOther() const { return _popup.hideOther; }

protected:
    virtual float getContentOffsetY() const { return 0; }
    virtual void createContent() {}
    // The player is closing the popup.
    virtual void onClose() {}

    void initWidget() override;
    void initCloseBtn() override;

private:
    void replaceTitle(std::unique_ptr<Widget> title);
    void dismiss();

    PopupParams _popup;
};

}  // namespace cloudstep
