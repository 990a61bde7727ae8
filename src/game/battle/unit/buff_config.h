// The tables that say how a buff is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/unit/buff_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct BuffRow {
    static constexpr auto table = "buff";

    int id = 0;
    std::optional<int> showId;

    void read(RowReader& r) {
        r("id", id);
        r("showId", showId);
    }
};

struct BuffEffect {
    int effectId = 0;
    BUFF_EFF_TYPE kind = BUFF_EFF_TYPE::ONCE;
    double delay = 0;

    void read(RowReader& r) {
        r("effectId", effectId);
        r("kind", kind);
        r.optional("delay", delay);
    }
};

struct BuffShowRow {
    static constexpr auto table = "buff_show";

    int id = 0;
    BUFF_SHOW_TYPE type = BUFF_SHOW_TYPE::TARGET;
    std::optional<int> icon;
    std::optional<int> buffType;  // How the images are displayed.
    // Shown when the buff is added.
    std::vector<BuffEffect> effectId;
    std::string image;
    int addTime = 0;  // Milliseconds that the report waits.
    // Shown at each tick.
    std::vector<BuffEffect> accountsEffectId;
    std::string accountsImage;
    int accountsTime = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("type", type);
        r("icon", icon);
        r("buffType", buffType);
        r("effectId", effectId);
        r.optional("image", image);
        r.optional("addTime", addTime);
        r("accountsEffectId", accountsEffectId);
        r.optional("accountsImage", accountsImage);
        r.optional("accountsTime", accountsTime);
    }
};

}  // namespace cloudstep
