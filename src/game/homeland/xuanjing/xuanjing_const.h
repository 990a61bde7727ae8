// The homeland's constants: plot systems, friend deeds and the actions a friend's homeland offers, the steward's
// operations, the suggestion icons and the map's ambient effects.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/base/ids.h"
#include "game/base/number_const.h"

namespace cloudstep::XuanJingConst {

// Farms 1 to 8, then the god farm.
inline constexpr std::array<int, 9> LandSystemId{2720, 2721, 2722, 2723, 2724, 2725, 2726, 2727, 2728};

enum class EventType { CATCH_BUG = 1, WATERING = 2, FERTILIZE = 3 };

// What a friend's homeland still offers the player today.
enum class ActionType { ACTIONTYPE1 = 1, ACTIONTYPE2, ACTIONTYPE3, ACTIONTYPE4, ACTIONTYPE5, ACTIONTYPE6, ACTIONTYPE7 };

// What a friend did in the player's homeland.
enum class RecordType { BLESS = 1, VISIT, KILL_THIEF, GOD_FARM, HELP_FARM, PICK_RELIC, DIRECT };
inline constexpr std::array AllRecordTypes{RecordType::BLESS,    RecordType::VISIT,     RecordType::KILL_THIEF,
                                           RecordType::GOD_FARM, RecordType::HELP_FARM, RecordType::PICK_RELIC,
                                           RecordType::DIRECT};

struct ActionGate {
    std::string_view button;
    std::string_view window;
};
// The button whose system gates an action's icon; action 2 has none.
std::optional<ActionGate> ActionTypeOpen(int actionType);
// The play counter an action spends, where it spends one.
std::optional<NumberType> ActionTypeNums(int actionType);
// The icon of an action; action 2 has none.
std::string_view FriendType(int actionType);

// The steward's operation for a row of homeland_times.
std::optional<int> OneKeyType(int timesRow);

// "res/csbimages/main_icon/<name>.png".
std::string IconPath(std::string_view name);

inline constexpr std::array<std::string_view, 10> EventTipsIconName{
    "pnlIconGuanyin",  "pnlIconTansuo",  "pnlIconLingdan", "pnlIconDadian",  "pnlIconJiuxian",
    "pnlIconLingtian", "pnlIconHuaxian", "pnlIconShier",   "pnlIconZhaixin", "pnlIconDamen"};
// The window a suggestion icon opens.
std::string_view XuanJingIconMapSys(std::string_view icon);
// The play counter whose tries a suggestion icon shows.
std::optional<NumberType> XuanJingIconNums(std::string_view icon);

enum class XuanJingEventModel { TouchMove = 1, ClickIcon = 2 };

// The wish a friend made on blessing, by `blessId` 1 to 6.
std::string_view BlessWord(int blessId);

inline constexpr std::array<int, 19> effNumber{5518, 5520, 5521, 5522, 5523, 5524, 5525, 5526, 5527, 5528,
                                               5529, 5530, 5531, 5532, 5533, 5534, 5535, 5537, 5538};
// The trade run's fish, played only while a run is open.
inline constexpr int kFishEffect = 5537;

}  // namespace cloudstep::XuanJingConst
