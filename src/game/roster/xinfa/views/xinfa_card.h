// Fills the widgets that every xinfa row and popup has.
#pragma once

#include "engine/widgets/widget.h"
#include "game/base/xinfa_config.h"

namespace cloudstep {

// Below `card`: imgSkill takes the icon, imgIcon2 the level's seal, txtName the name and txtDes, if any, the effect.
void fillXinFaCard(Widget& card, const XinFaRow& level);
// For the two choices: imgIcon3 and txtGoDes say who runs it, and a tap on pnlSkill describes it.
void fillXinFaChoice(Widget& row, const XinFaRow& level);

}  // namespace cloudstep
