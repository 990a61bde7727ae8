// The requests that raise a disciple or its exclusive equipment, and the pushes that patch its record.
#pragma once

#include <optional>

#include "game/base/ctrl_base.h"
#include "game/base/windows/disciple_windows.h"
#include "game/roster/disciple/disciple_model.h"

namespace cloudstep {

class DiscipleCtrl : public Ctrl<DiscipleModel> {
public:
    void init();

    void levelUp(const M_Disciple::LevelUpRequest& feeding);
    void trainning(const M_Disciple::TrainRequest& training);
    void replyTrain(const M_Disciple::TrainRequest& answer);
    // One round. The first opens the running popup, which sends the others.
    // The first round opens the running popup; each later one goes to `onRound`.
    void fastTrainning(const AutoTraining& run, Callback<AutoTrainingRound> onRound = {});
    void breakThrough(ItemId itemId);
    // `onNewLevel` runs when the refine level has risen, before the record is patched.
    void refineSoul(ItemId itemId, Callback<> onNewLevel = {});
    void activeRealm(ItemId itemId);
    void taskDrug(const M_Disciple::DrugRequest& taking);

    // `levels`: what the stones will gain, for the floater.
    void exclusiveQuench(const M_Disciple::QuenchRequest& feeding, int levels);
    void oneKeyQuench(ItemId itemId, int times);
    // Opens the one-key popup unless it is shown, and gives it the preview.
    void getOneKeyQuenchInfo(const M_Disciple::OneKeyQuenchRequest& asked,
                             Callback<M_Disciple::OneKeyQuenchReply> onPreview);
    // Prices one level, then opens the popup that quenches several.
    void openOneKeyQuench(ItemId itemId);
    // The levels only choose the text of a refusal.
    void exclusiveRecast(ItemId itemId, int quenchLv, std::optional<int> neededQuenchLv);
};

}  // namespace cloudstep
