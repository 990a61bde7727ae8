// The refining of an owned disciple's manor skill: its present skill beside the one a refining offered, what a
// refining costs, and the way to adopt the offer.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRefineEffect = 5351;

// Both skills are read from the model at each redraw and kept in _current and _offer for the
// buttons. args().manorSkill is not used, since it would be out of date after the first exchange.
class PopJuXianSkill : public View<JuXianSkillArgs> {
    void initEventFunc() override {
        addModelEvent(model<JuXianModel>().EVENT_UPDATA_JUXIAN_SKILL, [this](const JuXianSkillChange& change) {
            // Runs for every skill change, an adopted offer included; the effect is kept for a
            // refining.
            redraw();
            if (change.isSuccinct) playEffect(kRefineEffect, {.parent = &widget("pnlMain")});
        });
        onClick("btnRefine", [this] { refine(); });
        onClick("btnReplace", [this] {
            // _offer is 0 while no refining has offered a skill, and there is then nothing to
            // exchange.
            if (!_offer) {
                viewMgr().showTip("请先洗练技能");
                return;
            }
            viewMgr().showUI(pop_juxian_replace,
                             {.manorSkill = _offer, .discItemId = args().discItemId, .discipleId = args().discipleId});
        });
    }

    void redraw() override {
        const JuXianModel& hall = model<JuXianModel>();
        _current = hall.getDiscipleMonrSkill(args().discItemId, args().discipleId);
        _offer = hall.getSkillId(args().discItemId).value_or(0);
        drawPanel(widget("pnlSkill1"), JuXianModel::getSkillConf(_current));
        const MercenarySkillRow* offered = _offer > 0 ? JuXianModel::getSkillConf(_offer) : nullptr;
        // An offer without a row in the table is treated like no offer: its panel and the arrow
        // are both hidden.
        widget("pnlSkill2").setVisible(offered != nullptr);
        widget("imgArrow").setVisible(offered != nullptr);
        if (offered) drawPanel(widget("pnlSkill2"), offered);
        const GoodsAmount cost = JuXianModel::getSkillConsum();
        image("imgCost").loadTexture(iconMgr::getGoodsIconPath(cost.goodsId));
        text("txtCost").setString(fillText("x$1", cost.amount));
    }

    // Fills a panel whose text widgets are named txtName and txtDesc, which showManorSkill would
    // not find. The colours are those for parchment.
    static void drawPanel(Widget& panel, const MercenarySkillRow* skill) {
        panel.setVisible(skill != nullptr);
        if (!skill) return;
        auto& name = panel.get<Text>("txtName");
        name.setString(fillText("$1  Lv.$2", skill->name, skill->level));
        name.setTextColor(qualityOnLight(skill->quality));
        auto& desc = panel.get<Text>("txtDesc");
        desc.setString(skillBonusText(*skill));
        desc.setTextColor(qualityOnLight(skill->quality));
        panel.get<Image>("imgSpeciality").loadTexture(skillBadgePath(*skill));
    }

    // Checks the price first, then whether a better offer would be lost, and only then asks for
    // the refining. A player short of the goods is led to where they can be had, and no request
    // goes out.
    void refine() {
        if (!_refineLock.take()) return;
        const GoodsAmount cost = JuXianModel::getSkillConsum();
        if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) {
            viewMgr().showUI(pop_item_approach, {.goodsId = cost.goodsId});
            return;
        }
        const MercenarySkillRow* current = JuXianModel::getSkillConf(_current);
        const MercenarySkillRow* offered = _offer ? JuXianModel::getSkillConf(_offer) : nullptr;
        const ItemId copy = args().discItemId;
        // Only levels are compared. With a present skill of level 3 and an offer of level 5 the
        // player is asked first; with 5 against 5, or with no offer, the refining starts at once.
        if (current && offered && current->level < offered->level) {
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，新技能高于当前技能等级，确定要放弃吗",
                                           .title = "温馨提示",
                                           .btnStr = {"再想想", "确定"},
                                           .cb2 = guard([copy] { ctrl<JuXiaCtrl>().succinct(copy); }),
                                           .textWidth = 400.0F});
            return;
        }
        ctrl<JuXiaCtrl>().succinct(copy);
    }

    // Skill ids as of the last redraw, with 0 for none; refine and the replace button act on
    // these, so they must be renewed whenever the model's skills change.
    std::int64_t _current = 0;
    std::int64_t _offer = 0;
    PressLock _refineLock{*this, "refineLock", 0};
};

}  // namespace

VIEW_CLASS(pop_juxian_skill, PopJuXianSkill, {.desc = "技能洗练", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
