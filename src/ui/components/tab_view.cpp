/*
 * Completes the tab parameters in the constructors, and builds the radio group in initWidget(),
 * after the popup's own widgets, since it needs the frame. The virtual placeTabs() then arranges
 * it: TabView takes the tabs' height from the content, while CustomTabView moves the group into a
 * strip of its own.
 */
#include "ui/components/tab_view.h"

namespace cloudstep {
namespace {

constexpr Vec2 kTabMargin{5, 7};
constexpr float kStripWidth = 69;

PopupParams withUsualSize(PopupParams popup) {
    if (popup.size.empty()) popup.size = {700, 370};
    return popup;
}

RadioGroupParams asStrip(RadioGroupParams tabs) {
    if (!tabs.direction) tabs.direction = RadioGroupParams::DIRECTION_VERTICAL;
    // Tabs with a button class of their own keep their pictures as given; the defaults below go
    // only to buttons that name neither picture.
    if (tabs.buttonClass) return tabs;
    tabs.buttonClass = [](const RadioButtonData& data) { return std::make_unique<CustomButton>(data); };
    for (RadioButtonData& data : tabs.buttons) {
        if (!data.normal.empty() || !data.pressed.empty()) continue;
        data.normal = "common/tab_btn1_normal.png";
        data.pressed = "common/tab_btn1_selected.png";
    }
    return tabs;
}

}  // namespace

TabView::TabView(PopupParams popup, RadioGroupParams tabs) : PopupView(std::move(popup)), _tabs(std::move(tabs)) {
    if (_tabs.buttonImage.empty()) _tabs.buttonImage = "common/btn_3_normal.png";
    if (!_tabs.handler) _tabs.handler = guard([this](int key, int before) { onSelectIndexChanged(key, before); });
}

void TabView::initWidget() {
    PopupView::initWidget();
    // The parameters are moved into the group, so `_tabs` cannot serve to build a second one.
    _tabGroup = image("imgFrame").add<RadioGroup>(std::move(_tabs));
    placeTabs();
}

void TabView::placeTabs() {
    Panel& content = getContentPanel();
    // Content 300 high with tabs 40 high shrinks to 260 and stays at the bottom, which frees the
    // top for the tabs.
    const float height = content.getContentSize().height - _tabGroup->getContentSize().height;
    content.setHeight(height);
    content.pinTo(anchor::bottom);
    _tabGroup->setPosition(kTabMargin + Vec2(0, height + getContentOffsetY()));
}

void TabView::destroy() {
    if (_tabGroup) _tabGroup->cleanRedPoint();
}

CustomTabView::CustomTabView(PopupParams popup, RadioGroupParams tabs, std::string viewName)
    : TabView(withUsualSize(std::move(popup)), asStrip(std::move(tabs))), _viewName(std::move(viewName)) {}

void CustomTabView::placeTabs() {
    Image& frame = image("imgFrame");
    const float frameHeight = frame.getContentSize().height;
    const bool inContent = _viewName == "myWorld";
    Widget& holder = inContent ? static_cast<Widget&>(getContentPanel()) : frame;
    Panel& strip = holder.addChild(std::make_unique<Panel>(Size(kStripWidth, frameHeight + 20)), -1);
    strip.setAnchorPoint(anchor::right);
    strip.setPosition(inContent ? -10 : 10, frameHeight / 2 + 39);
    // A hidden strip still holds the group, so setSelectedIndex() goes on working.
    strip.setVisible(_viewName != "tradeView");
    _tabGroup->reparent(strip);
    _tabGroup->setAnchorPoint(anchor::top);
    _tabGroup->setPosition(kStripWidth / 2 - 10, strip.getContentSize().height - 120);
}

}  // namespace cloudstep
