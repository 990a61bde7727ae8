// The upper half of both upgrade screens: a strip with a page for each disciple, a large picture of the present piece,
// and the master button. It pages over all that the lineup wears, or shows an unworn piece alone.
#pragma once

#include <vector>

#include "engine/widgets/widget.h"
#include "game/stores/lineup/worn_gear.h"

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

    void gather(ItemId first);
    Widget& addGroup(ItemId wearer);
    void addPiece(int index, Widget& cell);
    void bind();
    void onSwipe(Widget& area, void (GearPager::*turn)(int));
    void stepPiece(int step);
    void stepGroup(int step);
    void hintEdge();
    void turnTo(int index);
    void turnTo(int index, double seconds);
    int indexOf(ItemId itemId) const;

    Weak<Widget> _layout;
    Gear _gear;
    Callback<> _onTurned;
    std::vector<Piece> _pieces;
    int _current = 0;
};

}  // namespace cloudstep
