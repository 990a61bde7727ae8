/*
 * Sends the rune requests to the server and passes the replies on. Raising a quality or a level
 * first writes the reply into the bag's record through RunesModel, then calls back, while the two
 * drawing requests hand their replies straight to the caller.
 */
#include "game/roster/runes/runes_ctrl.h"

#include "game/base/res_type.h"
#include "game/common/approach/approach_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void RunesCtrl::reqQualityUp(ItemId itemId, Callback<M_Rune::QualityUpReply> onRaised) {
    request(M_Rune::qualityUp, {.itemId = itemId}, [itemId, onRaised](const M_Rune::QualityUpReply& reply) {
        RunesModel::updateQualityUp(itemId, reply);
        // Fired after the patch, so that listeners read the raised rune.
        model<RunesModel>().EVENT_QUALITY_RAISED.fire(itemId);
        onRaised(reply);
    });
}

void RunesCtrl::reqLevelUp(const M_Rune::LevelUpRequest& feeding, Callback<RuneData> onFed) {
    // The id is copied because feeding is only a reference; it must be set, as it is dereferenced
    // here.
    request(M_Rune::levelUp, feeding, [itemId = *feeding.itemId, onFed](const RuneData& reply) {
        RunesModel::updateRuneData(itemId, reply);
        onFed(reply);
    });
}

void RunesCtrl::reqGetDrawLevel(Callback<M_Rune::DrawLevel> onKnown) {
    request(M_Rune::getDrawLevel, onKnown);
}

void RunesCtrl::reqDrawRune(RuneDraw kind, Callback<M_Rune::DrawReply> onDrawn) {
    request(M_Rune::drawRune, static_cast<int>(kind), onDrawn, [](ErrorCode code) {
        viewMgr().showUI(pop_item_approach, {.goodsId = ResType::GONGXIAN});
        showErrorMsg(code);
    });
}

}  // namespace cloudstep
