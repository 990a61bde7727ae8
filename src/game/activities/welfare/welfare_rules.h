// The rules of the VIP gift packs, the VIP welfare and the card page: which rows show, in what order and at what
// price, apart from any window.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_model.h"

namespace cloudstep {

struct ActShopRow;

inline constexpr int kVipGiftAct = 10005;
inline constexpr int kCardAct = 10006;
inline constexpr int kVipWelfareAct = 10008;
inline constexpr int kWeekCard = 7;
inline constexpr int kMonthCard = 8;
// Weekly gifts have sub-ids above it, daily welfare below.
inline constexpr int kWeeklyGiftFrom = 1000;

using SubStates = std::map<std::int64_t, ActivitySubState>;

// The packs still to buy up to four VIP levels above the role's, lowest first, four at most.
std::vector<ActivityConfRow> vipGiftsShown(const ActConfView& conf, const SubStates& bought, int vipLevel);
struct VipGiftPrice {
    Amount full = 0;
    Amount now = 0;
};
VipGiftPrice vipGiftPrice(const ActivityConfRow& row);

// One row of the daily welfare list: a welfare row of a VIP level, offered, taken, or the next level's to come.
struct WelfareLine {
    int level = 0;
    enum class Kind { offered, taken, next } kind = Kind::offered;
};
std::vector<WelfareLine> dailyWelfareLines(const SubStates& offered, int vipLevel);

// One weekly gift: its sub-id, whether it was bought, and its shop row when there is one.
struct WeeklyGift {
    int subId = 0;
    bool bought = false;
};
std::vector<WeeklyGift> weeklyGifts(const ActConfView& conf, const SubStates& offered);
// The label of a shop row's discount: "8折", or "火热" without one.
std::string weeklyDiscountText(const ActShopRow& row);

inline constexpr int kServerWelfareAct = 10007;

// The role's place in the server-wide welfare: its pack's product, whether it is bought, and its tier of 1 to 6.
struct ServerWelfare {
    int chargeId = 0;
    bool bought = false;
    int tier = 0;
    // Price in yuan, multiplier and rebate in yuanbao, from the tier's row; 0 where the row lacks them.
    std::int64_t price = 0;
    std::int64_t multiplier = 0;
    std::int64_t rebate = 0;
};
ServerWelfare serverWelfare(const ActConfView& conf, const ActivityState* state);
// The rows of one `type` (2 the level rewards, 3 the buyer-count rewards), for level rewards only the tier's: rows
// with no state first, then the rest, each by sub-id.
std::vector<ActivityConfRow> serverWelfareRows(const ActConfView& conf, const SubStates& states, int type, int tier);

inline constexpr int kFirstFlushAct = 10001;
inline constexpr int kSecondFlushAct = 10015;
// The day count that makes every day reward claimable.
inline constexpr std::int64_t kAllDays = 999;

// A day reward of the first recharge: unclaimed before claimed, each part by sub-id.
struct FlushDay {
    int subId = 0;
    std::int64_t day = 0;
    bool claimed = false;
    bool claimable = false;
};
std::vector<FlushDay> flushDays(const ActConfView& conf, const ActivityState* state);
// 0 before the first purchase, 1 while a disciple waits to be chosen, 2 once chosen.
std::int64_t flushStage(const ActivityState* state);

inline constexpr int kSignInAct = 10002;
inline constexpr int kNewSignInAct = 10016;
inline constexpr int kSignInCycle = 30;

// Where a sign-in stands: its count over all cycles, today's place in the cycle, and whether today is still open.
struct SignInView {
    std::int64_t count = 0;
    int position = 0;  // count % 30
    bool signable = false;
    int day = 1;        // Today's day when signable, else the next one, 1 to 30.
    int rewardSet = 1;  // The column rewards1 to rewards3.
    // The days-signed figure of the page.
    int shownCount() const;
    // A page row that reads as done.
    bool finished(int rowDay) const;
};
SignInView signInView(const ActivityState* state, std::int64_t now);
// The day rows of a sign-in, by day.
std::vector<ActivityConfRow> signInRows(const ActConfView& conf);
GoodsAmounts signInRewards(const ActivityConfRow& row, int rewardSet);

inline constexpr int kBanquetAct = 10011;
// The yuanbao that a meal taken late asks for.
inline constexpr Amount kLateMealPrice = 20;

enum class EAT_STATE { NOT_CAN = 1, CAN_EAT = 2, CAN_BU = 3, EATED = 4 };
std::string_view eatText(EAT_STATE state);
struct Meals {
    EAT_STATE noon = EAT_STATE::NOT_CAN;
    EAT_STATE evening = EAT_STATE::NOT_CAN;
    bool canEat() const;  // Either may be taken now, in its hours or late.
    bool inHours() const;
    bool late() const;  // A press pays for a meal missed.
};
// By the hour of the day, 0 to 23, and the meals taken today.
Meals banquetMeals(int hour, bool noonTaken, bool eveningTaken);
Meals banquetMeals(const ActivityState* state, std::int64_t now);

inline constexpr int kLoginDaysAct = 10003;
// A cumulative-login row: 1 claimable, 2 still locked, 3 taken.
int loginRowKey(const ActivityConfRow& row, const SubStates& subs, std::int64_t days);
// The rows in the page's order: claimable, then locked, then taken, each part by the days it needs.
std::vector<ActivityConfRow> loginRows(const ActConfView& conf, const SubStates& subs, std::int64_t days);

inline constexpr std::array<int, 3> kMysteriousShops{20031, 20032, 20033};
// A shop good's discount, as "3 折": ten times the new price over the old, whole or to one decimal; nothing when
// the old price is 0 or either is missing.
std::optional<std::string> discountLabel(std::optional<Amount> oldPrice, std::optional<Amount> nowPrice);
// The goods of a mysterious shop in the order they show: newly unlocked first when any is marked, those with time
// before those expired, those still on sale, those unlocked, then the row's own order.
std::vector<ActivitySubState> mysteriousGoods(const ActConfView& conf, const SubStates& goods,
                                              const std::map<int, bool>* fresh, std::int64_t now);

// Clears the badge of the VIP welfare's weekly gifts.
void cleanWeekGiftRd();

// What the card page shows of one card.
struct CardView {
    bool renewal = false;      // The renewal's rewards rather than the first purchase's.
    bool active = false;       // Days left above 0.
    bool bought = false;       // It has a sub-state.
    bool rewardTaken = false;  // The purchase reward of the current purchase.
    bool takenToday = false;   // The daily reward, by the calendar of the device's zone.
};
CardView cardView(const ActivitySubState* sub, std::int64_t daysLeft, std::int64_t now);
// The next moment after `now` when the clock alone changes what the cards offer: the next local midnight, which
// brings a daily reward back, or the moment a running card has less than a whole day left, and so is over.
std::int64_t nextCardsChange(std::int64_t now);

}  // namespace cloudstep
