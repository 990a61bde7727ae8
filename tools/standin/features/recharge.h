// Purchases with real money. The stand-in takes none: every order counts as paid.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pb/charge.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Credits a product as if it had just been paid for; refuses an id that is not on sale. The order's extension, when
// it has one, names what an activity sold with it.
void deliverCharge(Player& player, std::int64_t productId, const std::string& extension = {});
// Hears the extension of every paid order that carries one, after the product is credited.
void onChargeExtension(std::function<void(Player&, const std::string&)> hook);
// The role's record of a product, or nothing when it was never bought.
const M_Charge::ChargeRecord* chargeRecordOf(Player& player, std::int64_t productId);
// What a delivered purchase changes besides the record and the yuanbao: the activities that count purchases.
void onCharged(const std::string& feature,
               std::function<void(Player&, std::int64_t productId, const M_Charge::ChargeRecord&)> hook);
// Tells the client which VIP rewards it may claim.
void pushVipData(Player& player);

}  // namespace cloudstep::standin
