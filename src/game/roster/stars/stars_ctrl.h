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
    // `floor` is given for a rush from floor 4, whose success reaches the top and runs `onTopReached`.
    void chongGuan(std::optional<int> floor = {}, Callback<> onTopReached = {});
    void shouGuan(Callback<> onCollected);
    void reqWxReward(int index, GoodsId goodsId, Amount count);
};

}  // namespace cloudstep
