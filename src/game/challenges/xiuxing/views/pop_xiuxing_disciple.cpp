// The choice of the disciple who travels: the role's disciples but those on the road and those already chosen,
// with their fragments held and whether they stand in the lineup, the fate lineup or the aid place.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/xiuxing/xiuxing_model.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the candidates that the travel model gives and hands the one picked to the window that
// needs it. The list carries item ids, and fillRow looks each one up in the bag when its row is
// drawn. A tap builds a XiuXingPerson, which pick sends either to the one-key plan already open or
// to the single travel window, opened for it. The candidates are read as the view is constructed,
// so initWidget can already tell whether to show the empty notice.
class SysXiuXingDisciple : public View<XiuXingDiscipleArgs> {
    void initWidget() override {
        widget("btnAll").setVisible(false);
        widget("imgBg").setScale(coverScale());
        widget("pnlNull").setVisible(_candidates.empty());
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const ItemId& itemId, int) { fillRow(row, itemId); });
        std::vector<ItemId> ids;
        for (const Item* item : _candidates) ids.push_back(*item->itemId);
        _list.set(std::move(ids));
    }

    void fillRow(TableViewCell& row, ItemId itemId) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        // An id the bag no longer knows, or goods that are not a disciple, leave the row as it
        // was.
        if (!item) return;
        const GoodsId goodsId = *item->goodsId;
        const GoodsRow* goods = config<GoodsRow>().find(goodsId);
        if (!goods || goods->goodsType != GoodsType::DISCIPLE) return;
        Widget& holder = row.widget("pnlIcon");
        // Without this, a row filled a second time would stack a new cell on the old one.
        holder.removeAllChildren();
        auto& cell = holder.add<ItemCell>();
        cell.show({goodsId, 1});
        cell.setCountVisible(false);
        cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        const DiscipleData& data = *item->discipleData;
        const std::int64_t breakLv = data.breakLv.orElse(0);
        Text& name = row.text("txtName1");
        // A disciple at break level 3 reads as its name with +3; at 0, or with no level given, the
        // plain name stands.
        name.setString(breakLv > 0 ? fillText("$1+$2", goods->name, breakLv) : goods->name);
        // The disciple's own quality comes before that of the goods table, which serves only when
        // it has none.
        name.setTextColor(QualityNoOutlineColor(data.quality.has() ? *data.quality : goods->quality));
        row.text("txtDJNum").setString(std::to_string(DiscipleModel::getDiscipleSoul(goodsId)));
        // Standing in the aid place hides the lineup mark, so a disciple for whom both hold shows
        // only the aid one. The fate mark is independent of the two.
        const bool aid = model<LineupModel>().getDiscipleIsYuanFormItemId(itemId);
        row.widget("imgState1").setVisible(DiscipleModel::getDiscipleIsBattle(itemId) && !aid);
        row.widget("imgState2").setVisible(static_cast<bool>(DiscipleModel::getDiscipleIsFate(itemId)));
        row.widget("imgState3").setVisible(aid);
        // The ids and the level are copied into the handler, so it does not depend on the item
        // pointer staying valid until the tap. An absent level counts as 1.
        row.onClick("btnAdd", [this, goodsId, itemId, level = data.level.orElse(1)] {
            pick({.goodsId = goodsId, .itemId = itemId, .level = level, .index = args().index});
        });
    }

    // The plan popup gets the pick as an update to its open instance. The travel window has to be
    // shown first, so that there is a window to receive the update.
    void pick(const XiuXingPerson& person) {
        if (args().isOneKey) {
            viewMgr().updateData(firstInstance(pop_one_key_xiu.name), person);
        } else {
            viewMgr().showUI(sys_xiuxing_info, {});
            viewMgr().updateData(sys_xiuxing_info.name, person);
        }
        close();
    }

    // Taken once: the list does not change while the popup is open.
    const std::vector<const Item*> _candidates = model<XiuXingModel>().getDiscipleList();
    ListOf<ItemId> _list;
};

}  // namespace

VIEW_CLASS(pop_xiuxing_disciple, SysXiuXingDisciple, {.desc = "选择修行道友", .wtype = VC::POPUP})

}  // namespace cloudstep
