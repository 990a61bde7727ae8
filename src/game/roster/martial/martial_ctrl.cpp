/*
 * Requests the realized nodes or the realizing of one, and passes successful replies to the model,
 * whose event tells the windows.
 */
#include "game/roster/martial/martial_ctrl.h"

#include "pb/fsbl.h"

namespace cloudstep {

void MartialCtrl::getFSBLInfo() {
    request(M_FSBL::reqFSBLInfo, [this](const M_FSBL::FSBLInfo& reply) {
        std::vector<int> nodes;
        for (const std::int64_t node : *reply.nodeList) nodes.push_back(static_cast<int>(node));
        getModel().setFSBLInfo(std::move(nodes));
    });
}

void MartialCtrl::realize(int node, Callback<> onDone, Callback<> onRefused) {
    request(
        M_FSBL::realize, node,
        [this, node, onDone = std::move(onDone)] {
            // The model is updated first, so listeners have been told and the node counts as
            // realized when onDone runs.
            getModel().upDataFSBLInfo(node);
            if (onDone) onDone();
        },
        [onRefused = std::move(onRefused)](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
        });
}

}  // namespace cloudstep
