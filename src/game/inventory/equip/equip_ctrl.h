// The requests that raise a piece of equipment. Caps and costs are the server's to check; the bag takes the replies.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/inventory/equip/equip_model.h"
#include "pb/equip.h"

namespace cloudstep {

class EquipCtrl : public Ctrl<EquipModel> {
public:
    void init();

    void strengthen(const M_Equip::StrengthenRequest& order);
    void refine(const M_Equip::RefineRequest& feeding);
    void upStar(const M_Equip::UpStarRequest& order, Callback<> onAccepted = {});
};

}  // namespace cloudstep
