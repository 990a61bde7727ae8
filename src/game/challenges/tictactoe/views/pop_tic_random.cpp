// The first-move spinner: the pointer turns four times and stops in the half of the dial of the side that moves
// first; a tap then, or two seconds, closes it and lets the board draw the first round.
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "platform/random.h"
#include "ui/view_mgr.h"

namespace cloudstep {

class PopTicRandom : public View<> {
    void initWidget() override {
        _imgResult = image("imgResult");
        _imgRotate = image("imgRotate");
        _layer = widget("Layer");
        _playerFirst = model<TictactoeModel>().getOccupyTheOffensive() == TictactoeConst::Camp::own;
        _imgResult->setVisible(false);
        image("imgState")
            .loadTexture(_playerFirst ? "res/csbimages/tictactoe/syjz_0015.png"
                                      : "res/csbimages/tictactoe/syjz_0016.png");
        _layer->setVisible(false);
    }

    void onEnter() override {
        const int angle = _playerFirst ? rng().between(100, 260) : rng().between(-80, 85);
        Image& pointer = *_imgRotate;
        pointer.setRotation(0);
        pointer.runAction(act::sequence(act::easeSineOut(act::rotateBy(2, static_cast<float>(1440 + angle))),
                                        act::call(guard([this] { reveal(); }))));
    }

    void reveal() {
        _imgResult->setVisible(true);
        _shown = true;
        _layer->setVisible(true);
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
    Weak<Image> _imgResult;
    Weak<Image> _imgRotate;
    Weak<Widget> _layer;
};

VIEW_CLASS(pop_tic_random, PopTicRandom, {.desc = "先手", .wtype = VC::POPUP})

}  // namespace cloudstep
