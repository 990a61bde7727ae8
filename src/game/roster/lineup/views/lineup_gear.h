// The slots of the lineup screen: equipment, daofa, runes, xinfa and exclusive equipment, for one place at a time.
#pragma once

#include "game/base/ids.h"
#include "ui/view.h"

namespace cloudstep {

struct Item;
struct LineupGrid;

class LineupGear : public Node {
public:
    explicit LineupGear(ViewBase& screen);

    // The place must hold a disciple.
    void fill(LineupPlace place);
    void showXinFa(LineupPlace place);
    void showRuneLights(bool shown);
    // The dots of the place last filled. The mode switch points at work waiting in the other panel.
    void showBadges(bool runeMode);

private:
    const LineupGrid& grid() const;
    void fillSlot(const std::string& slotName, std::string_view cellName, ItemId itemId);
    void fillRune(int slot, ItemId itemId);
    void fillExclusive(const Item& disciple);
    void tapEquip(int slot);
    void tapDaofa(int slot);
    void tapRune(int slot);
    void tapXinFa();

    ViewBase& _screen;
    LineupPlace _place{1};
};

}  // namespace cloudstep
