// The layer of notification bubbles and the list that a tap on one of its icons opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/bubbles/bubbles.h"
#include "ui/window.h"

namespace cloudstep {

struct ReceiveInvitationArgs {
    // Shared with nobody once opened: the layer started a new list for the tag.
    std::shared_ptr<std::vector<BubbleEntry>> data;
    std::string typeName;
    std::string title;
};

inline constexpr Window<> pop_guild_red_pao{"pop_guild_red_pao"};
inline constexpr Window<ReceiveInvitationArgs> pop_receive_invitation{"pop_receive_invitation"};

}  // namespace cloudstep
