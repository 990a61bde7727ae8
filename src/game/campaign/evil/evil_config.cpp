/*
 * Turns the spirits' table rows and type numbers into the texts and picture paths that windows
 * show. VictoryModeRow::text chooses the values for a description and fillPattern puts them in.
 * The EvilConst functions share one clamp, so a type out of range still leads to one of the three
 * looks.
 */
#include "game/campaign/evil/evil_config.h"

#include <fmt/format.h>
#include <algorithm>

namespace cloudstep {
namespace {

// A type of 0 becomes 1, and 5 becomes 3.
std::int64_t lookOfEvilConfig(std::int64_t type) {
    return std::clamp<std::int64_t>(type, 1, 3);
}

// The pattern comes from a table, so it is never handed to printf.
std::string fillPattern(std::string_view pattern, const std::vector<std::int64_t>& values) {
    std::string text;
    size_t used = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        // A '%' at the very end has no next character and is copied like any other.
        const char next = pattern[at] == '%' && at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // Markers take the values in order, so "%d of %s%%" with 3 and 50 gives "3 of 50%". Once
        // the values run out, further markers are copied unchanged.
        if ((next == 'd' || next == 's') && used < values.size()) {
            text += std::to_string(values[used++]);
            ++at;
        } else {
            text += pattern[at];
            if (next == '%') ++at;
        }
    }
    return text;
}

}  // namespace

std::string VictoryModeRow::text(const std::vector<std::int64_t>& extra) const {
    if (!param1 && !param2) return desc;
    std::vector<std::int64_t> values{param1.value_or(0), param2.value_or(0)};
    // In these modes the spirit's own values replace both parameters.
    if (mode == 2 || mode == 3 || mode == 6) values = extra;
    // The row decides how many values there are, whatever the length of extra: with param2 set, an
    // extra of {7} becomes 7 and 0, and a longer one is cut to two.
    values.resize(param2 ? 2 : 1);
    return fillPattern(desc, values);
}

std::string VictoryModeRow::badge() const {
    return fmt::format("res/images/fuben/m{:03}.png", mode);
}

void VictoryModeRow::read(RowReader& r) {
    r("id", id);
    r("mode", mode);
    r("desc", desc);
    r("param1", param1);
    r("param2", param2);
}

void EvilLineRow::read(RowReader& r) {
    r("id", id);
    r("text", text);
}

GoodsId getEvilGoodsId() {
    return commonConfig<GoodsId>("evilGoodId");
}

NumberType getEvilNumberId() {
    return commonConfig<NumberType>("evilNumberId");
}

std::string_view EvilConst::getTypeName(std::int64_t type) {
    constexpr std::string_view EvilTypedName[]{"普通", "精英", "轮回"};
    // Only 1 to 3 equal their own clamp, which also keeps the index inside the array.
    return type == lookOfEvilConfig(type) ? EvilTypedName[type - 1] : "";
}

std::string EvilConst::ImgTyped(std::int64_t type) {
    // Types 1, 2 and 3 give 1.png, 3.png and 5.png.
    return fmt::format("res/images/fuben/{}.png", 2 * lookOfEvilConfig(type) - 1);
}

std::string EvilConst::ImgTyped2(std::int64_t type) {
    return fmt::format("res/csbimages/fuben/{}.png", 1000 + lookOfEvilConfig(type));
}

std::string EvilConst::EvilType(std::int64_t type) {
    return fmt::format("res/csbimages/fuben/xlwj_{:04}.png", 18 + lookOfEvilConfig(type));
}

}  // namespace cloudstep
