/*
 * Works out what the drinking screen shows, from plain numbers and without a widget in hand.
 * barRun uses affinityPercent for both ends of the bar's run and steps between them, with each
 * level's need read from BrewliquorModel. The functions keep no state between calls, so they can
 * be called in whatever order suits the caller.
 */
#include "game/homeland/brewery/drink_rules.h"

#include <algorithm>
#include <cmath>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {

size_t highlightOf(const std::array<std::int64_t, 3>& values) {
    size_t best = 0;
    for (size_t index = 1; index < values.size(); ++index) {
        // The strict comparison keeps the earlier of two equal figures: {3, 7, 7} gives index 1.
        if (values[index] > values[best]) best = index;
    }
    return best;
}

float listArrowStep(size_t liquors) {
    const size_t views = liquors / 5;
    // Whole views only: 12 liquors make 2 views and a step of 50.
    return views == 0 ? 100.0F : 100.0F / static_cast<float>(views);
}

float listPercent(float offset, float viewWidth, float contentWidth, float lastReached) {
    if (offset <= 0) return lastReached;
    if (viewWidth <= 0) return 0;
    const float views = contentWidth / viewWidth;
    // Views count from 1. With a view of 100 and a content of 400, offset 150 lies in the second
    // view and gives 2 / 4, or 50 percent.
    for (int view = 1; static_cast<float>(view) <= views; ++view) {
        if (offset > viewWidth * static_cast<float>(view - 1) && offset < viewWidth * static_cast<float>(view))
            return static_cast<float>(view) / views * 100;
    }
    return 0;
}

float affinityPercent(std::int64_t exp, std::int64_t need) {
    if (need <= 0) return 0;
    return std::clamp(static_cast<float>(exp) * 100 / static_cast<float>(need), 0.0F, 100.0F);
}

std::vector<BarFrame> barRun(int level, std::int64_t exp, int level2, std::int64_t exp2) {
    const auto needOf = [](int at) { return BrewliquorModel::affinityBarNeed(at); };
    const float from = affinityPercent(exp, needOf(level));
    const float to = affinityPercent(exp2, needOf(level2));
    // Each frame moves two percentage points. From 50% of level 1 to 20% of level 2 the way is 100
    // + 20 - 50 = 70 points, so 35 frames.
    const auto steps = static_cast<int>(std::ceil((static_cast<float>(level2 - level) * 100 + to - from) / 2));
    std::vector<BarFrame> frames;
    if (steps <= 0) return frames;
    // A level that no row measures is shown at once, however far off it claims to be.
    if (needOf(level2) <= 0 || needOf(level) <= 0)
        return {{.percent = to, .level = level2, .exp = exp2, .need = needOf(level2)}};
    float bar = from;
    int shownLevel = level;
    for (int step = 1; step < steps; ++step) {
        bar += 2;
        // A full bar starts again from empty in the next level, which never passes level2.
        if (bar >= 100) {
            bar = 0;
            shownLevel = std::min(shownLevel + 1, level2);
        }
        const std::int64_t need = needOf(shownLevel);
        frames.push_back({.percent = bar,
                          .level = shownLevel,
                          .exp = static_cast<std::int64_t>(std::floor(static_cast<float>(need) * bar / 100)),
                          .need = need});
    }
    frames.push_back({.percent = to, .level = level2, .exp = exp2, .need = needOf(level2)});
    return frames;
}

std::string deadDrunkNotice(GoodsId goodsId, int quality, std::string_view roleName) {
    constexpr GoodsId kOwnFigure{321001};
    const std::string name = goodsId == kOwnFigure ? std::string(roleName) : getGoodsName(goodsId);
    return fillText("道友<font color=$1>$2</font>已经酩酊大醉", getQuality16Color(quality), escapeText(name));
}

}  // namespace cloudstep
