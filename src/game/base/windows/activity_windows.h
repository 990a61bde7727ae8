// The daily and limited hubs, and the windows that the activity controller opens for pages built elsewhere.
#pragma once

#include <optional>

#include "ui/window.h"

namespace cloudstep {

struct ActivityHubArgs {
    std::optional<int> actId;  // The tab to open on; the first badged one when absent or unknown.
};
inline constexpr Window<ActivityHubArgs> sys_daily_main{"sys_daily_main"};
inline constexpr Window<ActivityHubArgs> sys_limit_main{"sys_limit_main"};

// An update of a hub: choose the tab of that activity, or the first when it has none.
struct ChooseActivity {
    int actId = 0;
};

// The all-server welfare popup, which the welfare page's feature builds.
inline constexpr Window<> pop_quanmingfuli{"pop_quanmingfuli"};

}  // namespace cloudstep
