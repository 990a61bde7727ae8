// The windows about the role itself: its name, head, titles and services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

namespace cloudstep {

struct TitleDetailArgs {
    int titleId = 0;
    int level = 0;          // 0 for a title not yet earned.
    std::int64_t time = 0;  // When it was gained; with `islook`, how long it lasts.
    bool islook = false;
    std::string name;
};

struct WearArgs {
    std::vector<int> info;  // The titles that can be worn.
};

inline constexpr Window<> pop_establish_name{"pop_establish_name"};
inline constexpr Window<> pop_name_change{"pop_name_change"};
inline constexpr Window<> pop_tx_change{"pop_tx_change"};
inline constexpr Window<> pop_gift_convert{"pop_gift_convert"};
inline constexpr Window<> pop_question_feedback{"pop_question_feedback"};
inline constexpr Window<> sys_title{"sys_title"};
inline constexpr Window<WearArgs> sys_wear{"sys_wear"};
inline constexpr Window<TitleDetailArgs> pop_detailed_display{"pop_detailed_display"};
inline constexpr Window<TitleDetailArgs> pop_detailed_nodisplay{"pop_detailed_nodisplay"};

}  // namespace cloudstep
