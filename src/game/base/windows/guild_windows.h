// The alliance's windows that other areas open.
#pragma once

#include <optional>
#include <string>

#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

// Without arguments, the day's donations. With them, a count picker of donations to buy back: it hands the count
// to cbkYesBtn and closes.
struct GuildDonateArgs {
    std::optional<std::string> strTitle;
    std::int64_t contributedTimes = 0;
    std::string getTypeDes;
    Callback<std::int64_t> cbkYesBtn;
};
inline constexpr Window<GuildDonateArgs> pop_guild_donate{"pop_guild_donate"};

}  // namespace cloudstep
