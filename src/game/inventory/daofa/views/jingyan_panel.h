// The upgrade screen's jingyan page. Its result opens when both the reply has come and the effect has ended.
#pragma once

#include <optional>

#include "game/base/windows/daofa_windows.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/gear/gear_pager.h"

namespace cloudstep {

class JingyanPanel : public Node {
public:
    // `onResult` hears the reply of a jingyan that this page asked for; the screen hands it to takeResult() while it
    // is in sight.
    static JingyanPanel& create(Widget& panel, GearPager& pager, Callback<DaofaJingyan> onResult);

    void refresh();
    void takeResult(const DaofaJingyan& jingyan);
    // For a screen that goes out of sight: lifts the lock at once, and shows no result.
    void abandon();

private:
    JingyanPanel(Widget& panel, GearPager& pager, Callback<DaofaJingyan> onResult);

    const Item& shownDaofa() const;
    void refine();
    void playEffect();
    void unlock();
    void showResultWhenReady();

    Weak<Widget> _panel;
    Weak<GearPager> _pager;
    Weak<Widget> _touchLayer;
    std::optional<JingyanResultArgs> _result;
    Callback<DaofaJingyan> _onResult;
};

}  // namespace cloudstep
