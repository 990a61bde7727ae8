// Ghost catching's traffic with the server: the day's state at entering the game and on each visit of the event
// screen, the fight against a homeland's ghost, the spectrum's activation, and the four pushes of the day.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/homeland/ghost/ghost_model.h"

namespace cloudstep {

class GhostCtrl : public Ctrl<GhostModel> {
public:
    void init();

    void getGhostData();
    // From the embattle editor of a ghost on the map; nothing while a battle is under way.
    void startBattle(const M_ZhuoGui::Fight& fight);
    void active(int spectrumId);
    // The countdown button stands while ghosts can be caught; asked by the pushes and each time the main screen shows.
    void setOpenGhost();
};

}  // namespace cloudstep
