// The lineup's traffic with the server: placing disciples, wearing gear, running xinfa and changing the battle order.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/lineup/worn_gear.h"

namespace cloudstep {

class LineupCtrl : public Ctrl<LineupModel> {
public:
    void init();

    void reqLineupGrids();
    void repDisciple(const M_Lineup::PlaceRequest& placing);
    void repFateDisciple(const M_Lineup::FateRequest& placing);

    // A piece that is worn elsewhere leaves its old slot by itself: equipment and daofa at once, coming back if the
    // server refuses; a rune with the reply.
    void replaceEquip(const M_Lineup::WearRequest& wearing);
    void replaceDaoFa(const M_Lineup::WearRequest& wearing);
    void replaceRune(const M_Lineup::WearRequest& wearing, Callback<> onWorn = {});

    // With a `name`, success toasts that it was taken off.
    void replaceXinFa(const M_Lineup::XinFaRequest& change, std::string name = {}, Callback<> onChanged = {});
    // `onRefused` runs after a refusal has been toasted, so that an editor can put back the order it showed.
    void swapOrder(const M_Lineup::MoveRequest& move, Callback<> onRefused = {});
    // Without `isSaveResponseData` the record keeps the order that the editor gave it.
    void swapXinFa(const M_Lineup::MoveRequest& exchange, bool isSaveResponseData = false, Callback<> onRefused = {});

private:
    void changeGear(Gear gear, const M_Lineup::WearRequest& change);
    void fit(Gear gear, const M_Lineup::WearRequest& wearing);
    void moveGear(Gear gear, const M_Lineup::WearRequest& wearing, Callback<> onWorn);
};

}  // namespace cloudstep
