// A stone of the grid: what bursting it is worth.
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "ui/view.h"

namespace cloudstep {

class PopBaigujiguandongStone : public View<GridStoneArgs> {
    void initWidget() override { text("lblScore").setString(args().score); }

    void initEventFunc() override {
        onClick("btnGet", [this] { close(); });
    }
};

VIEW_CLASS(pop_baigujiguandong_stone, PopBaigujiguandongStone,
           {.desc = "百骨机关洞巨石", .file = "penglai/pop_baigujiguandong_stone", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
