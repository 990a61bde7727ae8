// A meridian skill's next layer: both descriptions, and the goods that the next layer costs.
#include "game/base/goods/goods_icons.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/roster/meridian/meridian_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopMeridianSkillUp : public View<MeridianSkillArgs> {
    void initEventFunc() override {
        onClick("btnUpgrade", [this] { upgrade(); });
        refreshOn(model<MeridianModel>().EVENT_UPDATE_MERIDIAN);
    }

    // Reads the record anew at each call, so it gives the layer that the model holds at that
    // moment. Null when the position is not among the learned skills, or when the layer has no
    // row.
    const MeridianSkillRow* current() const {
        const MeridianRecord record = model<MeridianModel>().getMeridianInfoByDiscId(args().discItemId);
        const int position = args().level;
        if (position < 1 || position > std::ssize(record.skillList)) return nullptr;
        return MeridianModel::getSKillConf(static_cast<int>(record.skillList[position - 1].skillId));
    }
    // Null for a skill that is not learned as well as for one at its last layer; redraw() and
    // upgrade() treat the two alike.
    const MeridianSkillRow* next() const {
        const MeridianSkillRow* row = current();
        return row && row->nextId ? MeridianModel::getSKillConf(*row->nextId) : nullptr;
    }

    void redraw() override {
        const MeridianSkillRow* row = current();
        const MeridianSkillRow* coming = next();
        text("lblSkillName").setString(row ? fmt::format("{}·{}层", row->name, row->level) : "");
        child<HTMLLabel>("txtNow").setString(row ? row->desc : "");
        child<HTMLLabel>("txtNext").setString(coming ? coming->desc : "已达到最高等级");
        // Everything about the cost shows or hides together, since without a next layer there is
        // neither a price nor anything to press for.
        for (const char* name : {"lblConsumeNum", "imgConsumeIcon", "btnUpgrade", "pnlItem", "Text_25"}) {
            widget(name).setVisible(coming);
        }
        if (!coming) return;
        // The price stands in the row of the layer to be reached, not in that of the present one,
        // so `coming` has to be checked before this.
        const GoodsAmount& cost = coming->consume;
        image("imgConsumeIcon").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        // Held against needed, for example 3/10.
        text("lblConsumeNum")
            .setString(fmt::format("{}/{}", model<BagModel>().getGoodsCountById(cost.goodsId), cost.amount));
        child<ItemCell>("itemCell").updateData({.goodsId = cost.goodsId, .amount = cost.amount, .notEffect = true});
    }

    // Short of goods, the sources of what the next layer costs open.
    void upgrade() {
        // Looked up again at the press instead of being kept from the last drawing, so that the
        // price checked belongs to the layer that the record holds now.
        const MeridianSkillRow* coming = next();
        if (!coming) return;
        if (model<BagModel>().getGoodsCountById(coming->consume.goodsId) < coming->consume.amount) {
            viewMgr().showUI(pop_item_approach, {.goodsId = coming->consume.goodsId});
            return;
        }
        // Like the activation, this names the skill by its position; the layer is not part of the
        // request.
        ctrl<MeridianCtrl>().upgradeSkill({.discItemId = args().discItemId, .level = args().level});
    }
};

}  // namespace

VIEW_CLASS(pop_meridian_skill_up, PopMeridianSkillUp, {.desc = "领悟经脉技能", .wtype = VC::POPUP})

}  // namespace cloudstep
