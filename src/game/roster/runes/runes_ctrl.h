// The requests for drawing and raising runes.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/runes/runes_model.h"

namespace cloudstep {

class RunesCtrl : public Ctrl<RunesModel> {
public:
    // These two patch the record before they call back, so it is right also when the window that asked has gone.
    void reqQualityUp(ItemId itemId, Callback<M_Rune::QualityUpReply> onRaised = {});
    void reqLevelUp(const M_Rune::LevelUpRequest& feeding, Callback<RuneData> onFed = {});
    void reqGetDrawLevel(Callback<M_Rune::DrawLevel> onKnown);
    void reqDrawRune(RuneDraw kind, Callback<M_Rune::DrawReply> onDrawn);
};

}  // namespace cloudstep
