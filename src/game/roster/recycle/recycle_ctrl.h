// Gives items up for resources. An order with `flag` only asks for the preview; sent again without it, it is performed.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/recycle/recycle_model.h"

namespace cloudstep {

class RecycleCtrl : public Ctrl<RecycleModel> {
public:
    // The window that asks for a preview hears it; when that window has gone, the preview opens nothing.
    using OnPreview = Callback<RecyclePreview>;

    // Destroys several items.
    void recycle(RecycleRequest asked, OnPreview onPreview = {});
    // Returns one item to its first state.
    void rebirth(RecycleRequest asked, OnPreview onPreview = {});
    // Performs what was previewed.
    void confirm(RecycleRequest previewed);
    void selling(const M_Recycle::Sale& sale);
};

}  // namespace cloudstep
