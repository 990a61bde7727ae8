// The arithmetic of the drinking screen, apart from its widgets: which of a liquor's three figures stands out, how far
// the list's arrows step, and the frames of the affinity bar as it runs from one level and experience to another.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/ids.h"

namespace cloudstep {

// The largest of the three, the first of equal largest ones.
size_t highlightOf(const std::array<std::int64_t, 3>& values);

// The percentage a list arrow moves: a whole view for every five liquors, to an end at once for fewer than five.
float listArrowStep(size_t liquors);
// Where the list stands, in percent of its range: the arrows' last percentage while it is at its start, else the
// whole view that holds the offset.
float listPercent(float offset, float viewWidth, float contentWidth, float lastReached);

// The affinity bar of a level, in percent, clamped; empty for a level without a need.
float affinityPercent(std::int64_t exp, std::int64_t need);

// One frame of the bar's run: the bar in percent, and the text under it against the need of the level it counts in.
struct BarFrame {
    float percent = 0;
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t need = 0;
    bool operator==(const BarFrame&) const = default;
};
// The frames, one each 0.01 s, from level `level` with `exp` to `level2` with `exp2`; the last one stands exactly at
// the end. None when the bar would not move forward, and only the last for a level that no row measures.
std::vector<BarFrame> barRun(int level, std::int64_t exp, int level2, std::int64_t exp2);

// The notice of a disciple dead drunk, in rich text: the disciple's name in its quality's colour, or for the player's
// own figure the role's name, which is the player's writing and is kept as text.
std::string deadDrunkNotice(GoodsId goodsId, int quality, std::string_view roleName);

}  // namespace cloudstep
