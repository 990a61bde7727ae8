/*
 * Shortens amounts to counts of 万, ten thousand, each function from its own threshold.
 */
#include "game/common/number_texts.h"

#include <fmt/core.h>

namespace cloudstep {

std::string countText(std::int64_t count) {
    if (count < 10'000) return std::to_string(count);
    if (count >= 1'000'000) return fmt::format("{}万", count / 10'000);
    // The decimal is rounded and a closing .0 dropped: 12345 gives 1.2万, 999999 gives 100万.
    std::string figures = fmt::format("{:.1f}", static_cast<double>(count) / 10'000);
    if (figures.ends_with(".0")) figures.resize(figures.size() - 2);
    return figures + "万";
}

std::string tenThousandsText(std::int64_t amount) {
    return amount > 100'000 ? fmt::format("{}万", amount / 10'000) : std::to_string(amount);
}

}  // namespace cloudstep
