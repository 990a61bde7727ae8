/*
 * A box's event reselects the whole group by position, so a tap on the ticked box cannot leave the
 * group empty.
 */
#include "ui/components/chk_group.h"

namespace cloudstep {

ChkGroup::ChkGroup(const std::vector<CheckBox*>& boxes, Callback<int> onSelected, int selected)
    : _boxes(boxes.begin(), boxes.end()) {
    for (int position = 1; position <= std::ssize(boxes); ++position) {
        boxes[position - 1]->onEvent(guard([this, position, onSelected](bool ticked) {
            // Runs for an untick too: that puts the tick back, and onSelected is not called.
            selectChkIdx(position);
            if (ticked) onSelected(position);
        }));
    }
    selectChkIdx(selected);
}

void ChkGroup::selectChkIdx(int position) {
    for (int i = 0; i < std::ssize(_boxes); ++i) {
        if (_boxes[i]) _boxes[i]->setSelected(i + 1 == position);
    }
}

}  // namespace cloudstep
