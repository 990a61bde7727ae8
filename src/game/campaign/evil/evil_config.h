// The tables and pictures of the evil spirits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct VictoryModeRow {
    static constexpr auto table = "devil_victory_type";

    int id = 0;
    int mode = 0;
    std::string desc;  // With up to two markers such as "%d".
    std::optional<std::int64_t> param1;
    std::optional<std::int64_t> param2;

    // Some modes take their values from the spirit's `extra`.
    std::string text(const std::vector<std::int64_t>& extra) const;
    std::string badge() const;
    void read(RowReader& r);
};

struct EvilLineRow {
    static constexpr auto table = "devil_random_text";

    int id = 0;
    std::string text;

    void read(RowReader& r);
};

// The item that stands in for a try, and the counter of tries.
GoodsId getEvilGoodsId();
NumberType getEvilNumberId();

// By the spirit's type, 1 to 3. A higher type looks like the third and has no name.
namespace EvilConst {
std::string_view getTypeName(std::int64_t type);
std::string ImgTyped(std::int64_t type);
std::string ImgTyped2(std::int64_t type);
// Its marker on the stage map.
std::string EvilType(std::int64_t type);
}  // namespace EvilConst

}  // namespace cloudstep
