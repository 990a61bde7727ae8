/*
 * Sends the god grid requests and passes successful replies to GodGridModel, whose events then
 * tell the views. Replies for a single grid go through upGodGrid, whereas search results bypass
 * the model and go straight to the caller's callbacks. An exchange is applied locally from the
 * request itself.
 */
#include "game/roster/god_grid/god_grid_ctrl.h"

#include "net/session.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void GodGridCtrl::reqXianGeList() {
    request(M_XianGe::reqXianGeList,
            [this](const M_XianGe::XianGeList& reply) { getModel().setXianGeItemList(reply); });
}

void GodGridCtrl::reqLevelUp(const M_XianGe::LevelUpRequest& body) {
    requestQuietly(M_XianGe::levelUp, body, [this](const GodGridRecord& reply) { getModel().upGodGrid(reply); });
}

bool GodGridCtrl::levelUpsAnswered() {
    // Counts pending requests in the session, so the answer covers level-ups sent from anywhere.
    return session().pendingCount(M_XianGe::levelUp) == 0;
}

void GodGridCtrl::reqBreakUp(const M_XianGe::GridRequest& body, const GodGridBreakRow* breakConfig,
                             const GodGridBreakRow* nextBreakConfig) {
    // The rows are captured as pointers and must still exist when the reply comes. The record is
    // updated before EVENT_BREAK_UP fires, so listeners find the new step in the model.
    request(M_XianGe::breakUp, body, [this, breakConfig, nextBreakConfig](const GodGridRecord& reply) {
        getModel().upGodGrid(reply);
        getModel().EVENT_BREAK_UP.fire({breakConfig, nextBreakConfig});
    });
}

void GodGridCtrl::ShiYuan(const M_XianGe::ItemsRequest& body, Callback<> onDone) {
    request(M_XianGe::shiyuan, body, [this, onDone = std::move(onDone)](const GodGridRecord& reply) {
        getModel().upGodGrid(reply);
        // The callback is optional and runs after the model holds the new record.
        if (onDone) onDone();
    });
}

void GodGridCtrl::reqFuyuan(const M_XianGe::ItemsRequest& body) {
    request(M_XianGe::inlay, body, [this](const GodGridRecord& reply) {
        // Marking the source as inlay lets the update event carry the inlaid item's id.
        getModel().upGodGrid(reply, GodGridModel::Source::inlay);
        viewMgr().showTip("恭喜上仙，赋元成功");
    });
}

void GodGridCtrl::search(int count, Callback<M_XianGe::SearchReply> onFound, Callback<> onRefused) {
    request(
        M_XianGe::search, count, [onFound](const M_XianGe::SearchReply& reply) { onFound(reply); },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            onRefused();
        });
}

// A refusal is shown, and the rows are drawn again from what stands: a drag across several rows has moved them.
void GodGridCtrl::swapLineueDisc(const M_XianGe::SwapRequest& body) {
    // The reply carries nothing that is used here, so the request is copied into the callback to
    // say which grids to exchange.
    request(
        M_XianGe::swapLineueDisc, body, [this, body] { getModel().swapLineueDisc(body); },
        [this](ErrorCode code) {
            showErrorMsg(code);
            getModel().refuseSwap();
        });
}

}  // namespace cloudstep
