// Makes check boxes a group of which exactly one is selected. Positions count from 1. Keep it as long as the boxes.
#pragma once

#include "engine/widgets/check_box.h"

namespace cloudstep {

class ChkGroup : public Owner {
public:
    // The callback hears only the player's choices.
    ChkGroup(const std::vector<CheckBox*>& boxes, Callback<int> onSelected, int selected = 1);

    // A position outside the group clears them all.
    void selectChkIdx(int position);

private:
    std::vector<Weak<CheckBox>> _boxes;
};

}  // namespace cloudstep
