// The big packs: three gift tiers of a limited event tied to recharges. A single-recharge pack sells each tier's own
// product; a cumulative one gives a tier once the yuan recharged since the event began reach its amount.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

enum class BigPackKind { single, cumulative };
inline constexpr int kBigPackTiers = 3;

enum class BigPackTier { claimed, claimable, expired, onSale, belowAmount };
// `total` and `amount` count only for a cumulative pack, `complete` only for a single one.
BigPackTier bigPackTier(BigPackKind kind, bool complete, bool finish, std::int64_t total, std::int64_t amount,
                        bool ended);
// "活动截止时间: 03天 04:05:06", and the end texts once nothing is left.
std::string bigPackCountdown(std::optional<std::int64_t> eTime, std::int64_t now);
// The ground of the headline reward, by its quality.
std::string bigPackQualityGround(int quality);

struct BigPack {
    int actId;
    BigPackKind kind;
    std::string_view button;  // On the main screen.
};
inline constexpr std::array<BigPack, 4> kBigPacks{{{20029, BigPackKind::single, "btnDaoFaLB"},
                                                   {20030, BigPackKind::single, "btnFuWenLB"},
                                                   {20026, BigPackKind::cumulative, "btnDiscipleLB"},
                                                   {20027, BigPackKind::cumulative, "btnEquipLB"}}};
const BigPack* bigPackOf(int actId);

// The tiers, 1 to 3, that the last run of the pack's red-dot rule found to claim.
using BigPackTiers = std::array<bool, kBigPackTiers + 1>;
const BigPackTiers& subMap(int actId);
// The rule of a pack's main-screen button: lit as new the first time it runs in a run, then while a tier can be
// claimed. A window run, when the pack's window is shown, ends the first look.
void bigPackRd(int actId, bool windowRun);
// The same for the single-recharge packs and for the cumulative ones: an id of the other kind changes nothing.
void acLimitOneRechargeRd(int actId, bool windowRun = false);
void acLimitCumulativeRd(int actId, bool windowRun = false);

}  // namespace cloudstep
