// The recycling screen: a tab for each kind of item given up, and below it that tab's page.
#include <array>
#include <set>

#include "game/common/bars/tab_bar.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

struct RecycleTabRow {
    const char* caption;
    int key;
    const Window<RecyclePageArgs>* page;
};

// Hidden weapons (5) and beasts (7) have a key and no page.
constexpr std::array<RecycleTabRow, 5> kRecycleTabs{{{"道友回收", 1, &unit_recycle_disciple},
                                                     {"装备回收", 2, &unit_recycle_equip},
                                                     {"道法回收", 3, &unit_recycle_kungfu},
                                                     {"专属炼化", 4, &unit_recycle_exclusive_upgrade},
                                                     {"符纹回收", 6, &unit_recycle_energy}}};

SystemId systemOfTabRecycle(int key) {
    return systemOf(fmt::format("imgBtn{}", key), "sys_recycle");
}

class SysRecycle : public View<RecycleArgs> {
    void initWidget() override {
        std::vector<std::string> captions;
        std::vector<int> keys;
        for (const RecycleTabRow& tab : kRecycleTabs) {
            captions.emplace_back(tab.caption);
            keys.push_back(tab.key);
        }
        bar().setBtnStr(captions, keys);
        bar().setBtnCB(guard([this](int key) { choose(key); }));
    }

    void initEventFunc() override { refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN); }

    void onEnter() override {
        int position = std::clamp(args().index, 1, static_cast<int>(kRecycleTabs.size()));
        setTabState();
        // A road to a tab that is not open yet says why and leads to the first.
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOfTabRecycle(kRecycleTabs[position - 1].key))) position = 1;
        bar().chooseBtn(position);
    }

    void redraw() override { setTabState(); }

    TabBar& bar() { return child<TabBar>("nodeTopBar_list"); }

    void choose(int key) {
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOfTabRecycle(key))) return;
        const auto tab =
            std::find_if(kRecycleTabs.begin(), kRecycleTabs.end(), [key](const auto& one) { return one.key == key; });
        if (tab == kRecycleTabs.end()) return;
        if (_page) removeUnitView(_page.get());
        const bool firstShow = _shown.insert(key).second;
        _page = &createUnitView(*tab->page, widget("pnlBottomBig"), {.firstShow = firstShow});
    }

    // A tab whose system may show is grey until it opens; one that may not show is hidden.
    void setTabState() {
        const OpenModel& open = model<OpenModel>();
        for (const RecycleTabRow& tab : kRecycleTabs) {
            const SystemId system = systemOfTabRecycle(tab.key);
            button(fmt::format("imgBtn{}", tab.key)).setVisible(open.isVisibleBtn(system));
            bar().setBtnGraysByTag(!open.systemIsOpen(system), tab.key);
        }
    }

    Weak<ViewBase> _page;
    std::set<int> _shown;
};

}  // namespace

VIEW_CLASS(sys_recycle, SysRecycle, {.desc = "回收", .wtype = VC::SYSTEM})

}  // namespace cloudstep
