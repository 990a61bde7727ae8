// Bases for framed popups with tabs: in a row above the content, or in a strip beside the frame.
#pragma once

#include "ui/components/popup_view.h"
#include "ui/components/radio_group.h"

namespace cloudstep {

class TabView : public PopupView {
public:
    TabView(PopupParams popup, RadioGroupParams tabs);

    void setTabPages(const std::map<int, Node*>& pages) { _tabGroup->setPages(pages); }
    void setSelectedIndex(int key) { _tabGroup->setSelectedIndex(key); }

protected:
    // Unless the tabs were given a handler. The first call, with `before` 0, comes while the popup is being built.
    virtual void onSelectIndexChanged(int /*key*/, int /*before*/) {}
    virtual void placeTabs();

    void initWidget() override;
    void destroy() override;

    Weak<RadioGroup> _tabGroup;

private:
    RadioGroupParams _tabs;
};

class CustomTabView : public TabView {
public:
    // `viewName` chooses where the strip stands: "myWorld", "tradeView" (hidden) or anything else.
    CustomTabView(PopupParams popup, RadioGroupParams tabs, std::string viewName = {});

    RadioGroup& getTabGroup() const { return *_tabGroup; }

protected:
    void placeTabs() override;

private:
    std::string _viewName;
};

}  // namespace cloudstep
