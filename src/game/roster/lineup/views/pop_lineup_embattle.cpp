// The placing of the lineup's companions on the field.
#include "game/base/windows/lineup_windows.h"
#include "game/roster/lineup/order_editor.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// Hosts an OrderEditor that captions each companion with its level, such as "Lv.12". The editor
// reloads on EVENT_ORDER_EDITED, but only while the window is shown. The btnQD button merely
// closes the window and submits nothing itself.
class PopLineupEmbattle : public View<> {
    void initWidget() override {
        const auto level = [](const LineupGrid&, const Item& disciple) {
            return fillText("Lv.$1", disciple.discipleData.level);
        };
        auto& editor = add<OrderEditor>(*this, OrderEditor::Options{.caption = level});
        editor.start();
        addModelEvent(model<LineupModel>().EVENT_ORDER_EDITED, [this, &editor] {
            if (isShown()) editor.reload();
        });
    }

    void initEventFunc() override {
        onClick("btnQD", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_lineup_embattle, PopLineupEmbattle, {.desc = "布阵", .wtype = VC::POPUP})

}  // namespace cloudstep
