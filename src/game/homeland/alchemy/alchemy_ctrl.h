// The alchemy's traffic with the server: the plate, an alchemy, composing a pill recipe or a recipe atlas, the slag
// bowls read at login and the exchange of a full bowl.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/homeland/alchemy/alchemy_model.h"

namespace cloudstep {

class AlchemyCtrl : public Ctrl<AlchemyModel> {
public:
    void init();

    void getPlateInfo();
    // onFail runs before the refusal's toast: the window that asked releases its touch block with it.
    void reqAlchemy(const AlchemyAsk& ask, Callback<> onFail = {});
    // A pill recipe or a recipe atlas; `done` hears the goods gained.
    void seqCombineDrugs(GoodsId id, Callback<const std::vector<Goods>&> done = {});
    void reqGetSlogInfo();
    void reqGetSlogDrow(int bowl);
};

}  // namespace cloudstep
