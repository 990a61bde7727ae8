// The upgrade screen's dunwu page: five material slots, what eating them would do, and their flight into the daofa.
#pragma once

#include "game/base/windows/daofa_windows.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/gear/gear_pager.h"

namespace cloudstep {

class ItemCell;

class DunwuPanel : public Node {
public:
    // `lock` is shown to take all touches from a reply until the screen has played its effect. `onResult` hears the
    // reply of a dunwu that this page asked for; the screen hands it to playResult() while it is in sight.
    static DunwuPanel& create(Widget& panel, GearPager& pager, Widget& lock, Callback<DaofaDunwu> onResult);

    void refresh();
    void gate();
    void playResult(const DaofaDunwu& dunwu);
    // Puts flying cells back.
    void stopFlight();

private:
    DunwuPanel(Widget& panel, GearPager& pager, Widget& lock, Callback<DaofaDunwu> onResult);

    void bind();
    const Item& shownDaofa() const;
    Widget& slot(size_t index) const;
    ItemCell& cellAt(size_t index) const;
    void showSlot(size_t index, const Item* material);
    void showPreview(bool hasMaterials);
    bool canTakeMaterials() const;
    void pick() const;
    void requestDunwu() const;
    void oneKey() const;

    Weak<Widget> _panel;
    Weak<GearPager> _pager;
    Weak<Widget> _lock;
    Callback<DaofaDunwu> _onResult;
};

}  // namespace cloudstep
