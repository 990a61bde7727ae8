// The tower's functions: each with what it does, and whether it is open, next to open or further off.
#include "game/challenges/bloody/views/bloody_screen.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/lookup.h"

namespace cloudstep {

class PopBloodyBrave : public View<> {
    void initWidget() override {
        // The list keeps pointers into the function table, and fillRow is static because a row
        // needs only its function and the shared tower model.
        _rows.create(*this, {.parent = &widget("listView"), .cell = &widget("pnlItem"), .interval = 8},
                     [](TableViewCell& row, const SjzFunctionRow* function, int) { fillRow(row, *function); });
        _rows.set(BloodyModel::getFunctionConf());
    }

    static void fillRow(TableViewCell& row, const SjzFunctionRow& function) {
        const BloodyModel& tower = bloody::tower();
        // Icon 0 means the row has no picture of its own; icon 5 would load function_5.png.
        if (function.icon != 0)
            row.image("pnlIcon").loadTexture(fillText("res/csbimages/bloody/function_$1.png", function.icon));
        row.text("txtDes1").setString(function.name);
        cloudstep::child<RichText>(row, "txtDes").setString(function.desc);
        const bool open = tower.isOpenFunction(function.id);
        // Asked only of a closed function, so open, next and further off exclude each other: open
        // shows imgState1, further off shows imgState2, and next shows the unlock text instead.
        const bool next = !open && tower.getNextOpenFuncId(function.id);
        row.widget("imgState1").setVisible(open);
        row.widget("imgState2").setVisible(!open && !next);
        Text& when = row.text("txtDes2");
        when.setVisible(next);
        // An openLv of 10 reads "通过10关后开启".
        if (next) when.setString(fillText("通过$1关后开启", function.openLv));
    }

    ListOf<const SjzFunctionRow*> _rows;
};

VIEW_CLASS(pop_bloody_brave, PopBloodyBrave, {.desc = "阵法功能", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
