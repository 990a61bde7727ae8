/*
 * Clones the choice cell once per entry and moves the hidden clones between the cell's place and
 * their own places under it. The cell and the button call toggle; a tap on an entry calls choose,
 * which reports it, refills the cell and closes the list.
 */
#include "ui/components/comb_list.h"

#include <cmath>

namespace cloudstep {
namespace {

constexpr double kLongestMove = 0.1;

template <class Function>
void onRelease(Widget& widget, const Owner& owner, Function function) {
    widget.onTouch(owner.guard([function](const TouchEvent& event) {
        if (event.ended()) function();
    }));
}

}  // namespace

CombList::CombList(CombListParams params) : _params(std::move(params)) {
    Widget& cell = *_params.combCell;
    for (int number = 1; number <= _params.max; ++number) {
        std::unique_ptr<Widget> entry = cell.cloneWidget();
        entry->setFloating();
        entry->setVisible(false);
        _params.cellDataCB(*entry, number);
        onRelease(*entry, *this, [this, number] { choose(number); });
        // The cell's parent owns the entries, so the list holds them weakly.
        _entries.emplace_back(cell.getParent()->addChild(std::move(entry)));
    }
    _params.cellDataCB(cell, _params.defaultSelectIndex);
    for (Widget* opener : {_params.btnOpen, _params.combCell}) onRelease(*opener, *this, [this] { toggle(); });
}

void CombList::toggle() {
    _open = !_open;
    const Vec2 home = _params.combCell->getPosition();
    const float step = _params.combCell->getContentSize().height + _params.interval;
    for (int number = 1; number <= _params.max; ++number) {
        Widget& entry = *_entries[number - 1];
        // With a cell 40 high and an interval of 5, entry 3 belongs 135 under the cell.
        const Vec2 out = home - Vec2(0, step * static_cast<float>(number));
        // An entry still visible from an unfinished close carries on from where it is.
        if (!entry.isVisible()) entry.setPosition(home);
        const float covered = entry.getPosition().distance(_open ? home : out);
        const act::Action move =
            act::moveTo(covered > 0 ? kLongestMove * covered / home.distance(out) : 0, _open ? out : home);
        // Without this, the hide at the end of an interrupted close would still strike the
        // reopened entry.
        entry.stopAllActions();
        entry.setVisible(true);
        entry.runAction(_open ? move : act::sequence(move, act::hide()));
    }
}

void CombList::choose(int entry) {
    // Entries on their way back are still visible, and a tap on one must not reopen the list.
    if (!_open) return;
    // The callback may destroy this list or its widgets, so both are checked before going on.
    const Weak<CombList> self(*this);
    _params.clickCB(entry);
    if (!self || !_entries[entry - 1]) return;
    _params.cellDataCB(*_params.combCell, entry);
    toggle();
}

}  // namespace cloudstep
