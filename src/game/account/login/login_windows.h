// The windows on the way into the game.
#pragma once

#include <string_view>

#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_login{"sys_login"};
// Lists the servers of the login model's auth info.
inline constexpr Window<> pop_server{"pop_server"};

struct LoadDataArgs {
    int total = 0;
    Callback<> onComplete;
};
inline constexpr Window<LoadDataArgs> pop_load_data{"pop_load_data"};

// An older server list, in districts of 999 server ids, with the last server on a button of its own.
inline constexpr Window<> pop_server_old{"pop_server_old"};
// A full-screen loading view, told how far it has come as a fraction from 0 to 1.
struct LoadFraction {
    double fraction = 0;
};
inline constexpr Window<> sys_load{"sys_load"};
// A window without contents.
inline constexpr Window<> sys_announcement{"sys_announcement"};

}  // namespace cloudstep
