/*
 * Sends the meridian requests and, once a reply arrives, changes the held records through the
 * model and opens the matching window or tip. A single step gets no position back, so the model
 * works out the next node itself; the two longer climbs take the node, meridian and level from the
 * reply.
 */
#include "game/roster/meridian/meridian_ctrl.h"

#include "game/roster/meridian/meridian_tips.h"
#include "game/roster/meridian/meridian_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void MeridianCtrl::init() {
    addEvent(M_Meridian::onMeridianAdd, [this](const MeridianRecord& record) { getModel().addMeridianInfo(record); });
}

void MeridianCtrl::getData() {
    request(M_Meridian::getData, [this](const M_Meridian::MeridianList& reply) { getModel().setMeridianInfo(reply); });
}

void MeridianCtrl::chongMai(ItemId disciple) {
    request(M_Meridian::chongMai, disciple, [this, disciple] {
        MeridianModel& meridians = getModel();
        // Must come before the record is read: the copy below then holds the node just gained,
        // whose attributes the tip shows.
        meridians.chongMaiSuc(disciple);
        const MeridianRecord record = meridians.getMeridianInfoByDiscId(disciple);
        if (const MeridianNodeRow* node = MeridianModel::getNodeById(static_cast<int>(record.node))) {
            meridianUpgradeTip(node->addAttrs);
        }
        // An index of kNodes marks the node that ends a meridian.
        if (MeridianConst::nodeIndex(static_cast<int>(record.node)) == MeridianConst::kNodes) showThrough(disciple);
    });
}

void MeridianCtrl::multipleUpMeridian(const M_Meridian::UpMeridianRequest& body) {
    // The disciple is copied because body is a reference that may no longer exist when the reply
    // comes.
    request(M_Meridian::multipleUpMeridian, body,
            [this, disciple = *body.discItemId](const M_Meridian::Reached& reply) { reached(disciple, reply); });
}

void MeridianCtrl::multipleUpLevel(const M_Meridian::UpLevelRequest& body) {
    request(M_Meridian::multipleUpLevel, body,
            [this, disciple = *body.discItemId](const M_Meridian::Reached& reply) { reached(disciple, reply); });
}

void MeridianCtrl::reached(ItemId disciple, const M_Meridian::Reached& reply) {
    showThrough(disciple);
    getModel().upMeridian(disciple, reply);
}

void MeridianCtrl::activateSkill(const M_Meridian::SkillRequest& body) {
    request(M_Meridian::activateSkill, body, [this, body] { getModel().activateSkill(body); });
}

void MeridianCtrl::upgradeSkill(const M_Meridian::SkillRequest& body) {
    request(M_Meridian::upgradeSkill, body, [this, body] {
        getModel().upgradeSkill(body);
        viewMgr().showTip("领悟成功");
    });
}

void MeridianCtrl::showThrough(ItemId disciple) {
    viewMgr().showUI(pop_meridian_through, {.discItemId = disciple});
}

// Needs the record already moved on, since openedSkill answers only for a disciple standing on the
// last node of its meridian.
void MeridianCtrl::showOpenSkill(ItemId disciple) const {
    const std::optional<int> skill = getModel().openedSkill(disciple);
    if (!skill) return;
    const int level = static_cast<int>(getModel().getMeridianInfoByDiscId(disciple).level);
    viewMgr().showUI(pop_meridian_level, {.level = level, .skillid = *skill});
}

}  // namespace cloudstep
