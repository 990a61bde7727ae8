// The taps that take a test's role out of its alliance and into one of its own.
#pragma once

#include <string_view>

#include "ui/drive/driver.h"

namespace cloudstep {

class TwoClients;

// From the main screen, for an ordinary member who never left: the halls' quit button leaves at once.
void leaveAlliance(Driver& game);
// Leaves, then founds an alliance of that name, ending on its hub.
void foundAlliance(Driver& game, std::string_view name);
// On the management screen's members, hands the post of the own-position popup's `button` to the first member that its
// chooser lists.
void handOnOwnPost(Driver& game, std::string_view button);
// Starts the peer ("veteran2") and takes it out of its alliance. Check with ASSERT_NO_FATAL_FAILURE.
void peerOutsideAnyAlliance(TwoClients& game);
// The player ("veteran") outside any alliance, and a peer ("veteran2") who has just founded 云中阁 with that
// declaration. Check with ASSERT_NO_FATAL_FAILURE.
void founderBesideThePlayer(TwoClients& game, std::string_view declaration = "同修共进。");

}  // namespace cloudstep
