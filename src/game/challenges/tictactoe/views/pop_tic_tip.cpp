// The confirm before an attack on an opposing cell, which the player may silence until the next local midnight.
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/icon_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// The silence is kept as an end time in the user variable ticTipTime. This view only shows and
// changes it, and does not skip itself when it is set. Confirming hands the cell on to the picker
// in battle mode.
class PopTicTip : public View<TicTipArgs> {
    void initWidget() override {
        const int cell = args().index > 0 ? args().index : 1;
        // The label's own text is the template: it is read, filled with the cell number and
        // written back.
        text("txtDesc").setString(fillText(text("txtDesc").getString(), cell));
        Image& portrait = image("imgRole");
        portrait.loadTexture(iconMgr::getPortraitIconPath(200807));
        portrait.setFlippedX(true);
        const std::int64_t silence = variables().getUserVar("ticTipTime").asInt64(0);
        _imgSelect = widget("imgSelect");
        // Zero means no silence was ever stored. The comparison is strict, so a silence ending
        // exactly now already shows as unticked.
        _imgSelect->setVisible(silence != 0 && serverTime().getTime() < silence);
    }

    void initEventFunc() override {
        onClick("btnSelect", [this] {
            Widget& mark = *_imgSelect;
            // The tick's visibility is the state itself, so it is flipped first and then read to
            // choose the time. The choice is stored at once, and cancelling the popup does not
            // undo it.
            mark.setVisible(!mark.isVisible());
            // Ticked: until the next local midnight; unticked: the silence ends now.
            variables().setUserVar("ticTipTime",
                                   mark.isVisible() ? serverTime().getDayTime(24) : serverTime().getTime());
        });
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            viewMgr().showUI(sys_tic_select, {.index = args().index, .isBattle = true});
            close();
        });
        TictactoeModel& game = model<TictactoeModel>();
        // A new round or the end of the game makes the question stale, so the popup goes without
        // an answer.
        addModelEvent(game.EVENT_ROUND_BEGIN, [this] { close(); });
        addModelEvent(game.EVENT_OVER, [this](bool) { close(); });
    }

    Weak<Widget> _imgSelect;
};

VIEW_CLASS(pop_tic_tip, PopTicTip, {.desc = "抢夺确认", .wtype = VC::POPUP})

}  // namespace cloudstep
