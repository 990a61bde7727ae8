// What the lineup screen says about one disciple at a time: name and level, attributes, fates, and the side buttons.
#pragma once

#include <array>

#include "game/base/ids.h"
#include "ui/view.h"

namespace cloudstep {

struct Item;

class LineupStats : public Node {
public:
    LineupStats(ViewBase& screen, Callback<> onSwitchMode);

    // The place must hold a disciple.
    void fill(LineupPlace place);
    void showBadges();

private:
    void fillIdentity(const Item& disciple);
    void fillAttributes(const Item& disciple);
    void fillFates(const Item& disciple);
    void fillSideButtons();
    void writeValue(size_t index);
    std::int64_t valueAt(size_t index) const;
    void tapSide(int number);
    void openMaster();

    ViewBase& _screen;
    Callback<> _onSwitchMode;
    LineupPlace _place{1};
    // Whose values the texts show, so that only a change to the same disciple is animated.
    ItemId _shownDisciple;
    std::array<std::int64_t, 5> _shownValues{};
};

}  // namespace cloudstep
