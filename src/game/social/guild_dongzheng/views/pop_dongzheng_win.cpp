// A stage of the boss campaign cleared by the player's fight: who beat whom, what the alliance gained and how far
// the chapter has come.
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/campaign/campaign_widgets.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopDongzhengWin : public View<DzzgRecordArgs> {
    void initWidget() override {
        _cellGoodsTemplate = widget("cellGoods");
        playThenLoop(widget("nodeEffect"), 5010);
        const std::optional<DzzgCleared>& cleared = model<DongzhengModel>().getDzzgRet();
        const DzzgMonsterRow* monster = cleared ? monsterRowOf(cleared->mid) : nullptr;
        Widget& goods = widget("vwList");
        goods.removeAllChildren();
        if (monster) {
            for (const std::vector<std::int64_t>* pair : {&monster->alliancefunds, &monster->allianceExp}) {
                if (pair->size() < 2) continue;
                auto& cell = static_cast<ItemCell&>(_cellGoodsTemplate->cloneInto(goods));
                cell.setVisible(true);
                cell.show({GoodsId((*pair)[0]), (*pair)[1]});
            }
        }
        const RoleModel& role = model<RoleModel>();
        Text& name = text("txtName");
        name.setString(role.getName());
        name.setTextColor(getColorByQuality(role.getRoleQuality()));
        Text& enemy = text("txtDi");
        enemy.setString(monster ? monster->monsterName : std::string());
        if (monster) enemy.setTextColor(getColorByQuality(monster->quality));
        text("txtPercen")
            .setString(
                fillText("第$1章$2%", chapterNumeral(args().record.chapterId), numberText(*args().record.progress)));
    }
    // Found before any copy is made: the copies bear its name.
    Weak<Widget> _cellGoodsTemplate;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_win, PopDongzhengWin, {.desc = "攻破关卡", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
