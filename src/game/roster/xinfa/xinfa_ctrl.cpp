/*
 * Sends the two xinfa requests and hands each reply to the model, which keeps the list that the
 * views read.
 */
#include "game/roster/xinfa/xinfa_ctrl.h"

namespace cloudstep {

void XinFaCtrl::reqXinFaList() {
    request(M_XinFa::reqXinFaList, [this](const M_XinFa::XinFaList& reply) { getModel().setXinFaList(reply); });
}

void XinFaCtrl::reqActiveXinFa(int typeId) {
    request(M_XinFa::reqActiveXinFa, typeId,
            [this](const M_XinFa::XinFa& reply) { getModel().setReqActiveXinFa(reply); });
}

}  // namespace cloudstep
