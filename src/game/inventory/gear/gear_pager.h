// The upper half of both upgrade screens: a strip with a page for each disciple, a large picture of the present piece,
// and the master button. It pages over all that the lineup wears, or shows an unworn piece alone.
#pragma once

#include <vector>

#include "engine/widgets/widget.h"
#include "game/roster/lineup/worn_gear.h"

namespace cloudstep {

class Image;

class GearPager : public Node {
public:
    // Fills the panel. `onTurned` hears of every piece that the player turns to.
    static GearPager& create(Widget& panel, Gear gear, ItemId first, Callback<> onTurned);

    bool isSingle() const { return !wearer(); }
    ItemId current() const { return _pieces[_current].itemId; }
    // None for a piece that is not worn.
    ItemId wearer() const { return _pieces[_current].wearer; }
    Image& picture() const;
    Widget& masterButton() const { return _layout->get("btn_suit"); }
    bool has(ItemId itemId) const;
    // False once a piece has left the bag.
    bool isWhole() const;

    // Without scrolling, and without calling back.
    void jumpTo(ItemId itemId);
    void refreshCell(ItemId itemId) const;

private:
    struct Piece {
        ItemId itemId;
        ItemId wearer;
        int group = 0;
        Weak<Widget> cell = {};
        Weak<Widget> page = {};
    };

    GearPager(Widget& layout, Gear gear, Callback<> onTurned);

    void _gather(ItemId first);
    Widget& _addGroup(ItemId wearer);
    void _addPiece(int index, Widget& cell);
    void _bind();
    void _onSwipe(Widget& area, void (GearPager::*turn)(int));
    void _stepPiece(int step);
    void _stepGroup(int step);
    void _hintEdge();
    void _turnTo(int index);
    void _show(int index, double seconds);
    int _indexOf(ItemId itemId) const;

    Weak<Widget> _layout;
    Gear _gear;
    Callback<> _onTurned;
    std::vector<Piece> _pieces;
    int _current = 0;
};

}  // namespace cloudstep
