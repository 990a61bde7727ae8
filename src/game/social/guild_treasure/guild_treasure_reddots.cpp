#include "game/base/number_const.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The hub's god-treasure button is new in each run, and goes dark once the player has entered the treasure or has
// no free try left. Its "temp" mark: 1 once the start lit it, 2 once the treasure was entered.
constexpr std::string_view kGuildTreasureReddotsTemp = "temp";

int treasureButtonDot() {
    return redDots().idOf(sys_guild_info, "btn_sys8");
}

// Without a counter record of the treasure the badge stays as it is.
std::optional<std::int64_t> freeTries() {
    const NumberInfo* info = model<NumberModel>().getNumberInfoByType(NumberType::XWMB);
    if (!info) return std::nullopt;
    return info->freeNumber.has() ? *info->freeNumber : 0;
}

void guildMibaoExtRd() {
    if (!guildBadgesShown()) return;
    RedDotModel& dots = redDots();
    const int button = treasureButtonDot();
    std::map<std::string, int, std::less<>>& marks = dots.node(button).marks;
    if (!marks.contains(kGuildTreasureReddotsTemp)) {
        marks.emplace(kGuildTreasureReddotsTemp, 1);
        dots.retainRedDotId(button);
    } else if (freeTries() == 0) {
        dots.cleanRedDotId(button);
    }
}

void guildMibaoTimesRd() {
    if (guildBadgesShown() && freeTries() == 0) redDots().cleanRedDotId(treasureButtonDot());
}

void clearGuildMibaoExtRd() {
    RedDotModel& dots = redDots();
    const int button = treasureButtonDot();
    std::map<std::string, int, std::less<>>& marks = dots.node(button).marks;
    if (const auto temp = marks.find(kGuildTreasureReddotsTemp); temp != marks.end() && temp->second == 1) {
        temp->second = 2;
        dots.cleanRedDotId(button);
    }
    dots.sendUpEvent();
}

}  // namespace

void addGuildTreasureRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "guildMibaoExtRd", .rank = 140}, [] { guildMibaoExtRd(); });
    rules.afterTrackPoints([] { guildMibaoTimesRd(); });
    rules.onSwitch(pop_mibao_main.name, [] { clearGuildMibaoExtRd(); });
    rules.watch([] {
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            if (info.numberType.has() && *info.numberType == NumberType::XWMB) guildMibaoTimesRd();
        });
    });
}

}  // namespace cloudstep
