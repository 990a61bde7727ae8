// A companion's details for a companion that is not in the lineup.
#include "engine/widgets/page_view.h"
#include "game/base/windows/lineup_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/lineup/views/detail_sheet.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

// Shows a companion by item or by goods id, on the layout of the lineup details window and as a
// single page that cannot be scrolled. If the bag holds args().itemId, that item decides the goods
// id; otherwise args().goodsId does. Attributes need an owned item, while the kind section is
// added in both cases.
class PopLineupTips : public View<LineupTipsArgs> {
    void initWidget() override {
        const BagModel& bag = model<BagModel>();
        const Item* owned = bag.getGoodsInfoByItemId(args().itemId);
        const GoodsId goodsId = owned ? *owned->goodsId : args().goodsId;
        // A confQuality of 0 counts as not given, and the bag model's quality for the goods is
        // used.
        const int quality = args().confQuality ? args().confQuality : bag.getGoodsQuality(goodsId);

        auto& sheet = add<DetailSheet>(*this);
        sheet.addPage(goodsId, quality);
        child<PageView>("vwPage").setScrollEnabled(false);
        widget("pnlBottom").setVisible(false);
        sheet.showName(args().confName.empty() ? DiscipleModel::getDiscipleName(goodsId) : args().confName, quality);
        if (owned) sheet.addAttributes(*owned);
        sheet.addKind(goodsId);
        playAnimation("tips");
    }
};

}  // namespace

VIEW_CLASS(pop_lineup_tips, PopLineupTips,
           {.desc = "道友详情", .file = "lineup/pop_lineup_details", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
