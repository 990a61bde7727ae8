#include "game/common/number_texts.h"

#include <fmt/core.h>

#include <utility>

namespace cloudstep {

std::string countText(std::int64_t count) {
    if (count < 10'000) return std::to_string(count);
    if (count >= 1'000'000) return fmt::format("{}万", count / 10'000);
    std::string figures = fmt::format("{:.1f}", static_cast<double>(count) / 10'000);
    if (figures.ends_with(".0")) figures.resize(figures.size() - 2);
    return figures + "万";
}

std::string tenThousandsText(std::int64_t amount) {
    return amount > 100'000 ? fmt::format("{}万", amount / 10'000) : std::to_string(amount);
}

std::string chineseNumber(std::int64_t number) {
    static constexpr const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static constexpr std::pair<int, const char*> places[] = {{1000, "千"}, {100, "百"}, {10, "十"}, {1, ""}};
    if (number >= 10'000) return std::to_string(number);
    std::string text;
    bool skippedPlace = false;
    for (const auto& [value, word] : places) {
        const std::int64_t digit = number / value % 10;
        if (digit <= 0) {
            skippedPlace = !text.empty();
            continue;
        }
        if (std::exchange(skippedPlace, false)) text += digits[0];
        if (value != 10 || digit != 1 || !text.empty()) text += digits[digit];
        text += word;
    }
    return text;
}

}  // namespace cloudstep
