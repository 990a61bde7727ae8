// Puts a blank popup in a window's place, to see how a controller opens it:
//
//     auto& popup = spyOn(pop_tips_goods);
//     ...
//     EXPECT_EQ(popup.opened.at(0).amount, 5);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/base/windows/reward_windows.h"
#include "ui/view.h"
#include "ui/view_conf.h"

namespace cloudstep {

template <class Args>
struct WindowSpy {
    // The arguments of each opening.
    std::vector<Args> opened;
};

template <class Args>
using WindowSpies = std::map<std::string, WindowSpy<Args>>;

template <class Args>
class SpyView : public View<Args> {
    void initWidget() override {
        service<WindowSpies<Args>>()[std::string(this->row()->name)].opened.push_back(this->args());
    }
};

// The spy lasts until the application reboots.
template <class Args>
WindowSpy<Args>& spyOn(const Window<Args>& window) {
    WindowRow row{.wtype = VC::POPUP, .mask = false, .name = window.name, .argsType = &typeid(Args)};
    row.make = []() -> ViewBase* { return new SpyView<Args>; };
    viewConf().remove(window.name);
    viewConf().add(row);
    return service<WindowSpies<Args>>()[std::string(window.name)];
}

// What a reward popup was given, for comparing.
inline GoodsAmounts amountsOf(const RewardList& rewards) {
    GoodsAmounts amounts;
    for (const RewardEntry& entry : rewards) amounts.push_back({entry.goodsId, entry.amount});
    return amounts;
}

}  // namespace cloudstep
