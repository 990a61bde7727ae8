// What the draw's windows have in common.
#pragma once

#include <string>
#include <string_view>

#include "game/base/goods.h"
#include "game/base/sougod_kind.h"

namespace cloudstep {

class Widget;

// One character a line.
std::string upright(std::string_view text);
// Fills the layout part sougod/portrait: the figure, the name, the epithet and the grade tag.
void showPortrait(Widget& root, GoodsId disciple);
// Fills that and sougod/dossier: the aptitude, the description and the exclusive equipment.
void showIntroduction(Widget& root, GoodsId disciple);
// Writes into "txtGift" what came with that many draws.
void showGiftLine(Widget& root, SOUGODID kind, Amount draws);
void showDrawHelp();

}  // namespace cloudstep
