// How many of each chip the player gives up for up-star material, and the chip that the step buttons work on.
#pragma once

#include <optional>

#include "game/base/goods.h"

namespace cloudstep {

class ChipChoice {
public:
    explicit ChipChoice(GoodsAmounts held = {});

    const GoodsAmounts& held() const { return _held; }
    Amount countAt(size_t index) const { return _counts.at(index); }
    bool isFocused(size_t index) const { return _focus == index; }
    bool isWhole() const { return _isWhole; }
    // The number between the step buttons.
    Amount field() const { return _field; }
    Amount total() const;
    GoodsAmounts chosen() const;

    void tick(size_t index, bool ticked);
    // False while everything is chosen, when steps are refused.
    bool step(int by);
    void toggleWhole();

private:
    GoodsAmounts _held;
    std::vector<Amount> _counts;
    std::optional<size_t> _focus;
    Amount _field = 1;
    bool _isWhole = false;
};

}  // namespace cloudstep
