/*
 * Turns a disciple's levels into short captions, with no state of its own. Each level function
 * answers zero or less with a "not yet" wording and puts a higher level into words with its unit.
 */
#include "game/homeland/wish/transmigration_texts.h"

#include <algorithm>
#include <array>

#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {

std::string soulText(std::int64_t refineLv) {
    return refineLv <= 0 ? "未炼魂" : fillText("$1重", refineLv);
}

std::string quenchText(std::int64_t quenchLv) {
    return quenchLv <= 0 ? "未淬炼" : fillText("$1级", quenchLv);
}

std::string recastText(std::int64_t recastLv) {
    return recastLv <= 0 ? "未重铸" : fillText("$1级", recastLv);
}

std::string pillText(bool tookPills) {
    return tookPills ? "已服丹" : "未服丹";
}

std::string breakText(std::int64_t breakLv) {
    return breakLv <= 0 ? "未进阶" : fillText("$1级", breakLv);
}

std::string meridianText(std::int64_t level) {
    constexpr std::array<std::string_view, 7> names{"一重", "二重", "三重", "四重", "五重", "六重", "七重"};
    if (level <= 0) return "未冲穴";
    // Levels past the last name keep it: 9 is cut to 7 and reads index 6, "七重". The check above
    // keeps the index from falling below 0.
    return std::string(names.at(static_cast<size_t>(std::min<std::int64_t>(level, names.size()) - 1)));
}

std::string changeTimeText(std::int64_t remaining) {
    return countdownText(remaining, "剩余时间  %M:%S");
}

}  // namespace cloudstep
