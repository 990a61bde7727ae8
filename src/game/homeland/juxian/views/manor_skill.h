// A manor skill as every window of the hall shows it: its name in its quality's colour, its level, its bonus, the badge
// of the building it serves and its icon.
#pragma once

#include <string>

#include "engine/widgets/widget.h"
#include "game/homeland/juxian/juxian_config.h"

namespace cloudstep {

std::string skillColor(const MercenarySkillRow& skill);
std::string skillIconPath(const MercenarySkillRow& skill);
std::string skillBadgePath(const MercenarySkillRow& skill);
// "名称:  LV3 <icon>" and "效果:加成", in markup, for the hall's dark panels.
std::string skillHeaderMarkup(const MercenarySkillRow& skill);
std::string skillEffectMarkup(const MercenarySkillRow& skill);

// A quality's colour for plain text on parchment, where the white of the lowest quality would not read.
Color qualityOnLight(int quality);

// Fills the widgets of a skill panel that it has: txtSkillName, txtSkillLv, txtSkillDesc, imgSpeciality, imgSkillIcon.
// `coloured` false draws the name and the bonus in the plain colour, as for a disciple not owned; `onLight` colours
// them for parchment rather than for a dark panel.
void showManorSkill(Widget& panel, const MercenarySkillRow* skill, bool coloured = true, bool onLight = false);

}  // namespace cloudstep
