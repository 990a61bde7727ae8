// The first clear of a tower stage: the goods that came with the fight.
#include "game/base/guide.h"
#include "game/base/windows/reward_windows.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {

class PopBloodyFirstFive : public View<FirstClearArgs> {
    void initWidget() override {
        child<RewardRow>("pnlGood1").setGoods(args().goodsList);
        const std::optional<int> saved = bloody::tower().getSaveLevelId();
        // Without a saved stage the line is blanked, so no chapter or stage is looked up.
        text("txtRankDes1")
            .setString(saved ? fillText("$1$2关", BloodyModel::getChapterName(*saved), BloodyModel::getStageIdx(*saved))
                             : std::string());
    }

    // However the popup is closed, the same goods are then listed in the tips window, and the
    // guide is checked against the role's present level, after that window has been asked for.
    void destroy() override {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = args().goodsList});
        guide().checkHasLevelGuide(model<RoleModel>().getLv());
    }
};

VIEW_CLASS(pop_bloody_first_five, PopBloodyFirstFive, {.desc = "首通奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
