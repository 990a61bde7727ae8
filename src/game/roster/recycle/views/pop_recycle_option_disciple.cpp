// What a disciple's rebirth takes along. Rebirth into souls takes everything, so it excludes the other options.
#include <algorithm>

#include "engine/widgets/check_box.h"
#include "game/roster/recycle/recycle_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Options count from 0 and boxes from 1, so this one is chk1.
constexpr size_t kIntoSouls = 0;

class PopRecycleOptionDisciple : public View<DiscipleOptionArgs> {
    void initWidget() override {
        for (size_t option = 0; option < args().flagArr.size(); ++option) {
            box(option).onEvent(guard([this, option](bool ticked) { tick(option, ticked); }));
        }
        showOptions();
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            // Ticks gather in the popup's own arguments and reach the model only here.
            model<RecycleModel>().setDiscipleOption(args().flagArr);
            close();
        });
    }

    CheckBox& box(size_t option) { return child<CheckBox>("chk" + std::to_string(option + 1)); }

    void tick(size_t option, bool ticked) {
        DiscipleOptions& options = args().flagArr;
        // Clearing everything, this flag included, lets the test below fall through to the branch
        // that sets it. From {false, true, ...}, ticking option 0 leaves only option 0 on.
        if (ticked && option == kIntoSouls) options.fill(false);
        if (ticked && options[kIntoSouls]) {
            viewMgr().showTip("已选择重生为魂魄");
        } else {
            options[option] = ticked;
        }
        // Redrawing from the flags also unticks a box that was just refused: with option 0 on,
        // ticking option 1 changes no flag, so its box goes back.
        showOptions();
    }

    void showOptions() {
        for (size_t option = 0; option < args().flagArr.size(); ++option) {
            box(option).setSelected(args().flagArr[option]);
        }
    }
};

}  // namespace

VIEW_CLASS(pop_recycle_option_disciple, PopRecycleOptionDisciple,
           {.desc = "道友重生选项", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
