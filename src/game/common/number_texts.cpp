#include "game/common/number_texts.h"

#include <fmt/core.h>

#include <string_view>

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
    // The unit of a digit by the number of places to its right.
    static constexpr const char* units[] = {"", "十", "百", "千", "万", "十", "百", "千", "亿", "十"};
    const std::string figures = std::to_string(number);
    if (number < 0 || figures.size() > 10) return figures;
    if (number == 0) return digits[0];
    std::string text;
    int pendingZeros = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const int digit = figures[i] - '0';
        const std::size_t places = figures.size() - 1 - i;
        if (digit == 0 && places > 0) {
            ++pendingZeros;
        } else {
            if (pendingZeros > 0) text += digits[0];
            text += digits[digit];
            pendingZeros = 0;
        }
        // A run of four zeros swallows its 万, so that 一亿 does not read 一亿万.
        if (pendingZeros < 4 && (places % 4 == 0 || digit != 0)) text += units[places];
    }
    const std::string_view zero = digits[0];
    while (text.ends_with(zero)) text.resize(text.size() - zero.size());
    if (text.starts_with("一十")) text.erase(0, std::string_view{"一"}.size());
    return text;
}

}  // namespace cloudstep
