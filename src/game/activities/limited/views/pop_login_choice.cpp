// The choice of one of a login day's three rewards, claimed as soon as one is chosen and confirmed.
#include "engine/widgets/check_box.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLoginChoiceChoices = 3;

class PopLoginChoice : public View<LoginChoiceArgs> {
    void initWidget() override {
        const GoodsAmounts choices = args().data["disciples"].goods();
        for (int i = 1; i <= kLoginChoiceChoices; ++i) {
            const bool there = i <= std::ssize(choices);
            widget(fmt::format("pnlChoice{}", i)).setVisible(there);
            if (there) child<ItemCell>(fmt::format("itemNode{}", i)).show(choices[i - 1]);
        }
        showChoice();
    }

    void initEventFunc() override {
        for (int i = 1; i <= kLoginChoiceChoices; ++i) {
            child<CheckBox>(fmt::format("checkBox{}", i)).onEvent(guard([this, i](bool) {
                _choice = i;
                showChoice();
            }));
        }
        onClick("btnGet", [this] { claim(); });
        onClick("btnClose", [this] { close(); });
    }

    // The chosen box stays ticked and takes no touch, so a choice is changed but never cleared.
    void showChoice() {
        for (int i = 1; i <= kLoginChoiceChoices; ++i) {
            CheckBox& box = child<CheckBox>(fmt::format("checkBox{}", i));
            box.setSelected(i == _choice);
            box.setTouchEnabled(i != _choice);
        }
        get<Button>("btnGet").setGray(_choice == 0);
    }

    void claim() {
        if (_choice == 0) return;
        ctrl<ActivityCtrl>().reqOperate(
            {.actId = args().actId, .subId = args().data.id, .extraData = std::vector<std::int64_t>{_choice}});
        close();
    }

    int _choice = 0;
};

}  // namespace

VIEW_CLASS(pop_login_choice, PopLoginChoice, {.desc = "奖励三选一", .wtype = VC::POPUP})

}  // namespace cloudstep
