// The god grids' traffic: the list, and the level, step, devour, inlay, search and exchange requests.
#pragma once

#include <functional>

#include "game/base/ctrl_base.h"
#include "game/roster/god_grid/god_grid_model.h"

namespace cloudstep {

class GodGridCtrl : public Ctrl<GodGridModel> {
public:
    void reqXianGeList();
    // Sent without the wait layer: the level-up page sends them while a material is held.
    void reqLevelUp(const M_XianGe::LevelUpRequest& request);
    // Whether every level-up request sent has had its answer.
    static bool levelUpsAnswered();
    void reqBreakUp(const M_XianGe::GridRequest& request, const GodGridBreakRow* breakConfig,
                    const GodGridBreakRow* nextBreakConfig);
    void ShiYuan(const M_XianGe::ItemsRequest& request, Callback<> onDone = {});
    void reqFuyuan(const M_XianGe::ItemsRequest& request);
    // 1: one search, 2: ten. The finds, or the refusal, go to `onFound` / `onRefused`.
    void search(int count, Callback<M_XianGe::SearchReply> onFound, Callback<> onRefused);
    void swapLineueDisc(const M_XianGe::SwapRequest& request);
};

}  // namespace cloudstep
