// The strip of seven heads on the lineup screen, one for each place.
#pragma once

#include "game/base/ids.h"
#include "ui/view.h"

namespace cloudstep {

class LineupHeads : public Node {
public:
    LineupHeads(ViewBase& screen, Callback<LineupPlace> onTapped);

    void refresh();
    void select(LineupPlace place);
    // Marks the disciples who could break through.
    void showProgress();

private:
    Widget& headAt(LineupPlace place) const;
    void fill(LineupPlace place, int openCount);
    void paint(LineupPlace place);

    ViewBase& _screen;
    LineupPlace _selected{1};
};

}  // namespace cloudstep
