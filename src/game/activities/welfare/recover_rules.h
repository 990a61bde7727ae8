// The rules of buying back yesterday's and the day before's missed plays: the price of each recovery, the name a
// row shows and the place a purchase is counted under.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "pb/resource_recover.h"
#include "runtime/config.h"

namespace cloudstep {

// The kinds of recovery that are priced and named by another table.
namespace SpecialResTypeConst {
inline constexpr int LMDJ = 7;   // alliance donations
inline constexpr int SFXG = 10;  // elements-trial entries
inline constexpr int Mall = 11;  // mall purchases
}  // namespace SpecialResTypeConst

// The two days, whose number a recovery names as its rType.
enum class BtnType { yesterday = 1, yesterdayBefore = 2 };

struct ResourceRecoverRow {
    static constexpr auto table = "resource_recover";

    int id = 0;         // The recoverType.
    std::string title;  // May hold one "%s", for the mall's goods or the trial's name.
    int icon = 0;       // 0: no picture of its own.
    int quality = 1;

    void read(RowReader& r) {
        r("id", id);
        r("title", title);
        r.optional("icon", icon);
        r.optional("quality", quality);
    }
};

// Entry k is the yuanbao of the k-th recovery of the row: its own list, else the mall's prices of the purchases
// that the day left untaken, else the donations' costs and 5 more; else none.
std::vector<Amount> recoverPriceList(const M_ResourceRecover::RecoverRow& row, int vipLevel);
// The price of the next recovery: entry costTimes + 1, or the last one; 0 without a list.
Amount nextRecoverPrice(const std::vector<Amount>& prices, std::int64_t costTimes);
// The row's title, with the name of its mall goods or trial filled in.
std::string recoverTitle(const M_ResourceRecover::RecoverRow& row);
// "unit_find_back_reward_1105": the page, then the kind and the extra, each of at least two digits.
std::string recoverSource(const M_ResourceRecover::RecoverRow& row);

}  // namespace cloudstep
