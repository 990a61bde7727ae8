// One building's dispatch: the disciple stationed there with its manor skill, and the ways to change it, call it back
// or go to the hall; or, for an empty building, the way to station one.
#include "game/common/item/item_cell.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopJuXianDispatch : public View<JuXianDispatchArgs> {
    void initWidget() override {
        JuXianModel& hall = model<JuXianModel>();
        const JuXianBuilding* building = hall.getDispatchData(args().speciality);
        _copy = building ? building->discItemId.orElse(ItemId{}) : ItemId{};
        widget("pnlHave").setVisible(static_cast<bool>(_copy));
        widget("pnlEmpty").setVisible(!_copy);
        widget("btnRemove").setVisible(static_cast<bool>(_copy));
        button("btnChange").setTitleText(_copy ? "更换道友" : "派遣道友");
        text("txtBuilding").setString(std::string(JuXianConst::SPECIALITYNAME[speciality()]));
        if (!_copy) return;
        const GoodsId disciple = model<BagModel>().getDiscipleGoodsIdByItemId(_copy);
        child<ItemCell>("cellDisciple").showGoods(disciple);
        if (const MercenarySkillRow* skill = JuXianModel::getSkillConf(hall.getDiscipleMonrSkill(_copy, disciple))) {
            image("imgSpeciality").loadTexture(skillBadgePath(*skill));
            child<HTMLLabel>("txtHeader").setString(skillHeaderMarkup(*skill));
            child<HTMLLabel>("txtEffect").setString(skillEffectMarkup(*skill));
        }
        // The picker that a change opens leaves out the copy that stands here.
        hall.setClearGood();
        hall.setSaveGood(_copy);
    }

    void initEventFunc() override {
        onClick("btnDispatch", [this] {
            close();
            if (!viewMgr().findUI(sys_juxian_main.name)) viewMgr().showUI(sys_juxian_main);
        });
        onClick("btnChange", [this] {
            close();
            viewMgr().showUI(pop_juxian_disciple, {.speciality = args().speciality});
        });
        onClick("btnRemove", [this] {
            close();
            ctrl<JuXiaCtrl>().changeDisc(ItemId{}, args().speciality);
        });
    }

    size_t speciality() const {
        return JuXianConst::isSpeciality(args().speciality) ? static_cast<size_t>(args().speciality) : 0;
    }

    ItemId _copy;
};

}  // namespace

VIEW_CLASS(pop_juxian_dispatch, PopJuXianDispatch, {.desc = "聚仙阁派遣", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
