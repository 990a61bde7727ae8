/*
 * Draws a unique skill from its config row alone, without asking which skill is in use, so callers
 * can show any skill by id.
 */
#include "game/roster/chengxian/views/road_figure.h"

#include "engine/widgets/image.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

void showRoadFigure(Node& holder, int skillId, bool small) {
    // Emptied before the lookup, so repeated calls don't stack figures and an unknown skill leaves
    // the holder bare.
    holder.removeAllChildren();
    const UniqueSkillRow* skill = ChengXianModel::getDwmcfg(skillId);
    if (!skill) return;
    auto& figure = holder.add<DiscipleFigure>(DiscipleFigure::Look::model, false);
    figure.setContentSize(holder.getContentSize());
    figure.setPosition(holder.getContentSize().center());
    figure.showModel(skill->model);
    if (small) figure.setScale(0.8F);
}

void showSkillWord(Image& image, int skillId) {
    const UniqueSkillRow* skill = ChengXianModel::getDwmcfg(skillId);
    // An unknown skill asks for icon 0 instead of keeping the previous image.
    image.loadTexture(iconMgr::getChengXianIcon(skill ? skill->skillWord : 0));
}

}  // namespace cloudstep
