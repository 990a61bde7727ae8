/*
 * Turns a row of the manor skill table into what the hall's windows draw: colours, image paths and
 * markup. The small helpers keep no state and the larger ones are built from them, so a change to
 * skillColor reaches the header, the effect line and the rich description alike. showManorSkill is
 * the one that touches widgets; the picker, the catalogue and the plan window hand it a row or
 * panel with the skill, or null where there is none.
 */
#include "game/homeland/juxian/views/manor_skill.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/homeland/juxian/juxian_const.h"
#include "game/homeland/juxian/juxian_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

std::string skillColor(const MercenarySkillRow& skill) {
    return std::string(getQuality16Color(skill.quality));
}

std::string skillIconPath(const MercenarySkillRow& skill) {
    return iconMgr::getDiscipleSkillIconPath(skill.icon);
}

// A speciality outside the valid range gives an empty path rather than an index past the end of
// SPECIALITYIMG.
std::string skillBadgePath(const MercenarySkillRow& skill) {
    return JuXianConst::isSpeciality(skill.speciality)
               ? std::string(JuXianConst::SPECIALITYIMG[static_cast<size_t>(skill.speciality)])
               : std::string();
}

std::string skillHeaderMarkup(const MercenarySkillRow& skill) {
    return fillTemplate(
        "<font color=%s outline=#211d29,2 size=22>%s:</font><font color=#fff177 outline=#211d29,2 "
        "size=22> LV%s</font> <img scale=1 path='%s'/>",
        skillColor(skill), skill.name, skill.level, skillIconPath(skill));
}

std::string skillEffectMarkup(const MercenarySkillRow& skill) {
    return fillTemplate("<font color=#fff177 size=24>效果:</font><font color=%s size=22>%s</font>", skillColor(skill),
                        skillBonusText(skill));
}

Color qualityOnLight(int quality) {
    return quality <= 1 ? Color::hex(0x4A3620) : QualityNoOutlineColor(quality);
}

void showManorSkill(Widget& panel, const MercenarySkillRow* skill, bool coloured, bool onLight) {
    const auto each = [&panel](std::string_view name, auto fill) {
        if (Widget* found = panel.find(name)) {
            found->setVisible(true);
            fill(*found);
        }
    };
    // Runs before the null check, so that a row filled again for an entry without a skill does not
    // keep the former one on show.
    for (std::string_view name : {"txtSkillName", "txtSkillLv", "txtSkillDesc", "imgSpeciality", "imgSkillIcon"}) {
        if (Widget* found = panel.find(name)) found->setVisible(skill != nullptr);
    }
    if (!skill) return;
    const Color plain = onLight ? Color::hex(0x8C7A5B) : Color::hex(0xF3EAD3);
    // `coloured` is tested first: when false, `onLight` only picks between the two plain colours.
    // A quality 1 skill, coloured on parchment, gets the dark brown of qualityOnLight.
    const Color colour = !coloured ? plain
                         : onLight ? qualityOnLight(skill->quality)
                                   : getColorByQuality(skill->quality);
    each("txtSkillName", [&](Widget& w) {
        auto& name = dynamic_cast<Text&>(w);
        name.setString(skill->name);
        name.setTextColor(colour);
    });
    each("txtSkillLv", [&](Widget& w) { dynamic_cast<Text&>(w).setString(fillText("Lv.$1", skill->level)); });
    each("txtSkillDesc", [&](Widget& w) {
        // Panels may build this widget as a rich label or as plain text. The rich label takes its
        // colour from the markup, the plain one from setTextColor; a widget that is neither makes
        // the reference cast throw std::bad_cast.
        if (auto* rich = dynamic_cast<HTMLLabel*>(&w)) {
            rich->setString(fillTemplate("<font color=%s>%s</font>", coloured ? skillColor(*skill) : "#F3EAD3",
                                         skillBonusText(*skill)));
        } else {
            auto& desc = dynamic_cast<Text&>(w);
            desc.setString(skillBonusText(*skill));
            desc.setTextColor(colour);
        }
    });
    each("imgSpeciality", [&](Widget& w) { dynamic_cast<Image&>(w).loadTexture(skillBadgePath(*skill)); });
    each("imgSkillIcon", [&](Widget& w) { dynamic_cast<Image&>(w).loadTexture(skillIconPath(*skill)); });
}

}  // namespace cloudstep
