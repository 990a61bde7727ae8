// The language of the key events in a combined skill's animation, such as "hp_da" or "alpha_to_d_2_128_0.5".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

struct HetiEvent {
    enum class Kind { Action, AlphaSet, AlphaTo, BoneEffect, Effect, Hp, Order, Shake, ShineBlack, ShineWhite };

    Kind kind = Kind::Hp;
    // Whom it concerns: the attackers or the targets, and which of them (from 1), or all.
    bool attackers = false;
    std::optional<int> number;
    std::string name;  // An animation, an effect, or the three digits of an order.
    int amount = 0;    // An opacity, or a count of swings.
    double seconds = 0;
};

// Nothing for a name that means nothing here. Throws for an "eff_" that fits no form.
std::optional<HetiEvent> parseHetiEvent(std::string_view name);

}  // namespace cloudstep
