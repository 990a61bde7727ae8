// The plays of the one-key assistant: their ids and their rows in `yjzs_config`.
#pragma once

#include <optional>
#include <string>

#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

// A play that the assistant runs; its number is the play's row id and travels as the record's `id`.
enum class AideType : int {
    Zhengtu = 1,      // campaign sweep
    Doufa = 3,        // arena sweep
    RSShezhi = 4,     // travel
    Xinggong = 5,     // elements-trial sweep
    Liezhuan = 6,     // legend sweep
    DMRenwu = 10,     // alliance task reward
    Shouhu = 11,      // city-defence moral reward
    Tanbao = 12,      // treasure hunt
    Zengsong = 13,    // lingqi claim
    RSJiangli = 14,   // travel reward
    XJFudai = 15,     // lucky bag
    DMJuanxian = 20,  // alliance donation
    XJQingyuan = 22,  // homeland wish
    XJTansuo = 23,    // homeland exploration
    DMHuiwen = 24,    // alliance rune drawing
    LQzengsong = 26,  // lingqi gift
    XGShengji = 28,   // star-grid upgrade, never offered
    ZBJinglian = 29,  // the daily-task plays, 29 to 33
    ZBCuilian = 30,
    ZBQianghua = 31,
    Dunwu = 32,
    Peiyang = 33,
};

constexpr int aideId(AideType type) {
    return static_cast<int>(type);
}

// The tabs of the assistant, each a group of plays.
struct AideTab {
    enum : int { Claim = 1, Play = 2, Other = 3, Shop = 4 };
};

struct AideRow {
    static constexpr auto table = "yjzs_config";

    int id = 0;
    int type = 0;  // the tab
    SystemId systemType;
    std::string desc;
    std::string icon;  // under res/csbimages/main_icon/, without ".png"
    std::optional<FunctionId> jumpId;
    std::optional<int> isOpen;  // the play has an on/off switch
    std::optional<int> isSet;   // the play has a settings button

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("systemType", systemType);
        r("desc", desc);
        r("icon", icon);
        r.optional("jumpId", jumpId);
        r.optional("isOpen", isOpen);
        r.optional("isSet", isSet);
    }
};

}  // namespace cloudstep
