// The caishen treasure: its dig window, its store, its dig log and its ranking.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_caishenbaozang{"sys_caishenbaozang"};
inline constexpr Window<> pop_caishen_store{"pop_caishen_store"};
inline constexpr Window<> pop_caishen_log{"pop_caishen_log"};
inline constexpr Window<> pop_caishen_ranking{"pop_caishen_ranking"};

}  // namespace cloudstep
