// One god grid drawn as a tall card: its ground, name plate, level, the head of whom it serves and its star element.
// The home screen, the overview and the workshop each hold some, and decide which is lit, enlarged or floating.
#pragma once

#include <functional>

#include "engine/widgets/widget.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Effect;
class Sprite;

class UnitGodgridItem {
public:
    // `card` is a "god_grid/unit_godgrid_item" part of the caller's layout.
    explicit UnitGodgridItem(Widget& card);

    void updateItem(int grid);
    // Dimmed cards are grey; lit ones white.
    void setOffLight(bool dimmed);
    void setScale(float scale);
    void runFloatAction(float seconds = 2, float distance = 15);
    void stopAllActions();
    void setTouchEnabled(bool enabled);
    // Called with `grid` on a completed tap; the guide hears of it after.
    void setTouchHandler(Callback<int> handler, int grid);
    Widget& card() const { return _card; }

private:
    Widget& _card;
    Weak<Sprite> _head;
    Weak<Sprite> _icon;
    Weak<Effect> _effect;
};

}  // namespace cloudstep
