// Which thieves the steward is to fight: at least one quality stays chosen.
#include "engine/widgets/check_box.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets the player tick thief qualities and hands the ticked ones to the controller. _chosen holds
// the choice and the check boxes mirror it: initWidget ticks all, press() changes one and
// btn_confirm collects the result.
constexpr int kFirstQuality = 2;
constexpr int kQualities = 4;

class PopXuanJingChooseThief : public View<> {
    void initWidget() override {
        for (int slot = 1; slot <= kQualities; ++slot) {
            // Slots count from 1 and qualities from 2, so slot 1 is quality 2 and slot 4 is
            // quality 5.
            const int quality = kFirstQuality + slot - 1;
            Widget& panel = widget(fmt::format("img_t{}", slot));
            if (const auto icon = XuanJingModel::getThieIcon(quality)) {
                panel.get<Image>("img_icon").loadTexture(fmt::format("res/images/icon/head/{}.png", *icon));
            }
            _chosen[slot - 1] = true;
            auto& box = panel.get<CheckBox>("btn_sel");
            _boxes[static_cast<size_t>(slot - 1)] = box;
            box.setSelected(true);
            onClick(box, [this, slot] { press(slot); });
        }
    }

    void initEventFunc() override {
        onClick("btn_confirm", [this] {
            // Built in rising order from the zero-based array: with the first and third boxes
            // ticked it is {2, 4}. press() keeps it from being empty.
            std::vector<int> qualities;
            for (int slot = 0; slot < kQualities; ++slot) {
                if (_chosen[static_cast<size_t>(slot)]) qualities.push_back(kFirstQuality + slot);
            }
            ctrl<XuanJingCtrl>().oneKeyOperate(4, qualities);
            close();
        });
    }

    void press(int slot) {
        bool& chosen = _chosen[static_cast<size_t>(slot - 1)];
        if (chosen && std::ranges::count(_chosen, true) == 1) {
            viewMgr().showTip("至少选择一种品质");
        } else {
            chosen = !chosen;
        }
        // Written back after a refused press too, so the box always shows what _chosen holds.
        _boxes[static_cast<size_t>(slot - 1)]->setSelected(chosen);
    }

    std::array<bool, kQualities> _chosen{};
    std::array<Weak<CheckBox>, kQualities> _boxes;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_choose_thief, PopXuanJingChooseThief, {.desc = "选择山贼", .wtype = VC::POPUP})

}  // namespace cloudstep
