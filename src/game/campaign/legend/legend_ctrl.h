// The disciples' legends and the server: chapters, levels, boxes and fights.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/campaign/legend/legend_model.h"

namespace cloudstep {

class LegendCtrl : public Ctrl<LegendModel> {
public:
    void init();

    void getChaptersInfo();
    // `index` is the asking page's and comes back in EVENT_GET_LEVELLIST.
    void getLevelByChapter(int chapterId, int index);
    // `cbk` runs before the chapter's box shows as claimed.
    void takeTreasure(int chapterId, Callback<> cbk = {});
    void startBattle(int index);

    // Offers a stamina item of the bag, or else the one the mall sells. True when the item's use popup opened.
    static bool offerStamina();

private:
    void afterBattle();
};

}  // namespace cloudstep
