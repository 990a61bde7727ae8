// The tables of ghost catching: the day's times, the ghosts, the buffs of the day, the spectrum's rewards and rules.
#pragma once

#include <optional>
#include <string>

#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct CatchGhostRow {
    static constexpr auto table = "catchghost_conf";

    int id = 0;
    std::string showTime;  // Times of day, "hh:mm:ss": the preview runs from the first to the second.
    std::string openTime;
    std::int64_t bossEscapeTime = 0;  // Seconds of catching before the end time.
    NumberType timesID{};

    void read(RowReader& r) {
        r("id", id);
        r("showTime", showTime);
        r("openTime", openTime);
        r("bossEscapeTime", bossEscapeTime);
        r("timesID", timesID);
    }
};

struct CatchGhostMonsterRow {
    static constexpr auto table = "catchghost_monster_conf";

    int id = 0;  // The ghost's `idx`.
    std::string name;
    std::optional<int> showIcon;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("showIcon", showIcon);
    }
};

struct CatchGhostBuffRow {
    static constexpr auto table = "catchghost_buff";

    int id = 0;
    std::string name;
    std::optional<std::string> desc;  // With one %s for the name.
    int icon = 0;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("desc", desc);
        r("icon", icon);
    }
};

struct CatchGhostRewardRow {
    static constexpr auto table = "catchghost_reward";

    int id = 0;  // The spectrum id, 1 to 4.
    int drop = 0;

    void read(RowReader& r) {
        r("id", id);
        r("drop", drop);
    }
};

struct CatchGhostOpenRow {
    static constexpr auto table = "catchghost_open_conf";

    int id = 0;
    std::string textId;  // Markup of the table's own, shown as it stands.
    std::optional<int> contentType;

    void read(RowReader& r) {
        r("id", id);
        r("textId", textId);
        r("contentType", contentType);
    }
};

}  // namespace cloudstep
