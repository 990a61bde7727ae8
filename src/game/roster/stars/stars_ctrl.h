// The train hole's traffic. Only the record's reply changes data: every other request is followed by one.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/stars/stars_model.h"

namespace cloudstep {

class StarsCtrl : public Ctrl<StarsModel> {
public:
    enum class Mode { quiet, one };  // `one` has the screen draw the record.

    void getTrainHoleInfo(Mode mode = Mode::quiet);
    void biGuan();
    // `floor` is given for a rush from floor 4, whose success reaches the top.
    void chongGuan(std::optional<int> floor = {});
    void shouGuan();
    void reqWxReward(int index, GoodsId goodsId, Amount count);
    // The result popup of a start or rush has gone.
    void resultShown(bool ok) { getModel().EVENT_RUSH_RESULT.fire(ok); }
};

}  // namespace cloudstep
