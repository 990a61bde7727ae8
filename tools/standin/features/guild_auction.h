// The auction house's show flag, for journeys that turn an auction on or off.
#pragma once

#include <cstdint>

namespace cloudstep::standin {

// 0 for none, else the kind of the auction on show; every player hears of it.
void showAuction(std::int64_t flag);

}  // namespace cloudstep::standin
