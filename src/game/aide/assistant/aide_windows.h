// The windows of the one-key assistant. Its main window opens by name from the main screen's button.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

// A tab of the assistant.
struct AideTabArgs {
    int index = 0;
};
// One play.
struct AidePlayArgs {
    int id = 0;
};
// The wish settings learn the disciple chosen on the disciple page.
struct AideWishPerson {
    ItemId itemId;
};

inline constexpr Window<> sys_aide_main{"sys_aide_main"};
inline constexpr Window<> sys_aide_disciple{"sys_aide_disciple"};
inline constexpr Window<AideTabArgs> pop_aide_play_set{"pop_aide_play_set"};
inline constexpr Window<AideTabArgs> pop_aide_other_set{"pop_aide_other_set"};
inline constexpr Window<AidePlayArgs> pop_aide_sweep_set{"pop_aide_sweep_set"};
inline constexpr Window<AidePlayArgs> pop_aide_wish{"pop_aide_wish"};
inline constexpr Window<AideTabArgs> pop_aide_execute{"pop_aide_execute"};
inline constexpr Window<AideTabArgs> pop_aide_log{"pop_aide_log"};
// The travel feature's plan window, which the travel play's settings open.
inline constexpr std::string_view pop_one_key_xiu = "pop_one_key_xiu";

}  // namespace cloudstep
