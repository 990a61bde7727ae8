// The taps that take a test from the main screen to the homeland, a friend's homeland or one of the buildings.
#pragma once

#include <string_view>

#include "ui/drive/driver.h"

namespace cloudstep {

// Through the bottom bar's homeland button, ending on the player's own map.
void enterHomeland(Driver& game);
// From the main screen to that friend's homeland, through the friends' sidebar.
void visitFriendsHomeland(Driver& game, std::string_view friendName);
// The same from the homeland's screen, the player's own or a friend's.
void visitFromSidebar(Driver& game, std::string_view friendName);
// Through the bottom bar, ending on the player's map moved until the pill pavilion's button can be tapped.
void showPillPavilion(Driver& game);
// Through the homeland, ending on the brewery's screen.
void openBrewery(Driver& game);

}  // namespace cloudstep
