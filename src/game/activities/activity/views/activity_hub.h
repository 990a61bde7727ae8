// The daily hub and, derived from it, the limited hub: a strip of tabs, one an activity, over a paged view that
// holds each activity's page. Pages are built near the chosen one only, one a step, while touches wait.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "game/activities/activity/activity_model.h"
#include "game/base/windows/activity_windows.h"
#include "ui/view.h"

namespace cloudstep {

class ActivityHub : public View<ActivityHubArgs> {
public:
    // For a test: whether the page of that tab, counted from 1, has been built.
    bool isPageBuilt(int index) const;
    int selectedIndex() const { return _selected; }
    std::vector<int> activities() const { return _acts; }

protected:
    explicit ActivityHub(ActKind kind);

    void initWidget() override;
    void initEventFunc() override;

private:
    struct Slot {
        int actId = 0;
        Weak<Widget> page;
        Weak<ViewBase> unit;
        bool built = false;
        bool movedTo = false;
    };

    std::vector<int> listActivities() const;
    const ActivityConst::ActRes* resOf(int actId) const;
    void buildTabs();
    void chooseFirst();
    void choose(int index, bool fromPageView = false);
    void buildAround(int index);
    void buildStep(std::vector<int> wanted, int chain);
    void buildPage(int index);
    void showSelection(int index);
    void onPageSettled(int page);
    void onSwipe(const TouchEvent& touch);
    void onHidden(int actId);
    int tabCount() const { return static_cast<int>(_acts.size()); }

    const ActKind _kind;
    const double _stepSeconds;
    std::vector<int> _acts;
    std::vector<Weak<Widget>> _tabs;
    std::vector<Slot> _slots;
    int _selected = 0;
    int _swipes = 0;
    int _chains = 0;
    Weak<ListView> _strip;
    Weak<PageView> _pages;
};

}  // namespace cloudstep
