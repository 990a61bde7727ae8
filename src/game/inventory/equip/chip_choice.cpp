/*
 * Keeps one count for each held chip, at the same index, and a single focused chip whose count the
 * step buttons change. Ticking sets the focus and stepping writes to it, while choosing everything
 * overrides both until it is toggled off.
 */
#include "game/inventory/equip/chip_choice.h"

#include <algorithm>
#include <numeric>

namespace cloudstep {
namespace {

// Limits the buttons only: of 1500 held, steps reach 999 but toggleWhole takes all 1500.
constexpr Amount kMostByStepping = 999;

}  // namespace

ChipChoice::ChipChoice(GoodsAmounts held) : _held(std::move(held)), _counts(_held.size()) {}

Amount ChipChoice::total() const {
    return std::accumulate(_counts.begin(), _counts.end(), Amount{0});
}

GoodsAmounts ChipChoice::chosen() const {
    GoodsAmounts chips;
    for (size_t index = 0; index < _held.size(); ++index) {
        if (_counts[index] > 0) chips.push_back({_held[index].goodsId, _counts[index]});
    }
    return chips;
}

void ChipChoice::tick(size_t index, bool ticked) {
    _focus.reset();
    if (_isWhole || !ticked) return;
    _focus = index;
    _field = _counts.at(index) = std::max<Amount>(_counts.at(index), 1);
}

bool ChipChoice::step(int by) {
    if (_isWhole) return false;
    const Amount most = _focus ? std::min(_held[*_focus].amount, kMostByStepping) : 1;
    // A jump of ten from 1 lands on 10, not 11. With 25 held the field goes 1, 10, 20, then 25, as
    // 30 is clamped.
    _field = std::clamp<Amount>(by == 10 && _field == 1 ? 10 : _field + by, 0, most);
    if (_focus) _counts[*_focus] = _field;
    return true;
}

void ChipChoice::toggleWhole() {
    _isWhole = !_isWhole;
    // Toggling off sets every count to 0; earlier choices are not restored.
    for (size_t index = 0; index < _held.size(); ++index) _counts[index] = _isWhole ? _held[index].amount : 0;
    if (!_isWhole) _field = 1;
    if (_isWhole && _focus) _field = std::max<Amount>(_counts[*_focus], 1);
    _focus.reset();
}

}  // namespace cloudstep
