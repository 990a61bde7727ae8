// The windows with which developers measure the client and tidy its images.
#pragma once

#include "ui/window.h"

namespace cloudstep {

struct SystemStatusArgs {
    double interval = 1;
};

// A permanent view.
inline constexpr Window<SystemStatusArgs> pop_system_status{"pop_system_status"};
inline constexpr Window<> pop_system_performance{"pop_system_performance"};
inline constexpr Window<> sys_test_performance{"sys_test_performance"};
inline constexpr Window<> pop_res_path_check{"pop_res_path_check"};

}  // namespace cloudstep
