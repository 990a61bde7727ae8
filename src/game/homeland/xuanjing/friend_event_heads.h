// The heads of the friends who left one kind of event in the player's homeland, the five latest, in a row; a tap on
// one shows what that friend did. The fairy's and the god well's screens show them under their figures.
#pragma once

#include <string_view>

#include "game/homeland/xuanjing/xuanjing_const.h"

namespace cloudstep {

class Widget;

enum class HeadsAlign { left, centre };

// Fills `row` anew; each head is named `<name><eventId>`. An empty row for a visit to a friend's homeland.
void drawFriendEventHeads(Widget& row, XuanJingConst::RecordType type, std::string_view name, HeadsAlign align,
                          bool away);

}  // namespace cloudstep
