// The leader's figure in a unique skill, and the image of the skill's name, as the road's windows show them.
#pragma once

namespace cloudstep {

class Image;
class Node;

// Empties the holder and puts the moving figure in it, small where `small` says so.
void showRoadFigure(Node& holder, int skillId, bool small);
void showSkillWord(Image& image, int skillId);

}  // namespace cloudstep
