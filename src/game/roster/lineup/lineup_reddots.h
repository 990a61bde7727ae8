// The lineup's dots. Those of gear, xinfa and breakthrough have a sub-node for each place (RedDot::isPositionLit).
#pragma once

namespace cloudstep {

void installLineupRedDots();

void lineupRd();

// The dot of a place on the lineup screen, or of the fate page at place 8.
constexpr int positionRedDot(int place) {
    return 2100 + place;
}

}  // namespace cloudstep
