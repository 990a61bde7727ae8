// The first-move spinner: the pointer turns four times and stops in the half of the dial of the side that moves
// first; a tap then, or two seconds, closes it and lets the board draw the first round.
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "platform/random.h"
#include "ui/view_mgr.h"

namespace cloudstep {

class PopTicRandom : public View<> {
    void initWidget() override {
        _playerFirst = model<TictactoeModel>().getOccupyTheOffensive() == TictactoeConst::Camp::own;
        image("imgResult").setVisible(false);
        image("imgState")
            .loadTexture(_playerFirst ? "res/csbimages/tictactoe/syjz_0015.png"
                                      : "res/csbimages/tictactoe/syjz_0016.png");
        widget("Layer").setVisible(false);
    }

    void onEnter() override {
        const int angle = _playerFirst ? rng().between(100, 260) : rng().between(-80, 85);
        Image& pointer = image("imgRotate");
        pointer.setRotation(0);
        pointer.runAction(act::sequence(act::easeSineOut(act::rotateBy(2, static_cast<float>(1440 + angle))),
                                        act::call(guard([this] { reveal(); }))));
    }

    void reveal() {
        image("imgResult").setVisible(true);
        _shown = true;
        widget("Layer").setVisible(true);
        timerAfter(2, [this] { close(); });
    }

    // A tap before the result shows does nothing.
    void onMaskClick() override {
        if (_shown) close();
    }

    void destroy() override {
        if (_shown) viewMgr().updateData(sys_tictactoe.name, TicRoundRedraw{});
    }

    bool _playerFirst = true;
    bool _shown = false;
};

VIEW_CLASS(pop_tic_random, PopTicRandom, {.desc = "先手", .wtype = VC::POPUP})

}  // namespace cloudstep
