// The fate screen's detail page: every member but the leader, with the fates among disciples that it has.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/yuanfen_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/lineup/fate_windows.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kYuanfenDetailFateItems = 2;

// The active ones in front, as they come, then the others in their order.
std::vector<std::pair<int, bool>> discipleFatesOf(const Item& member) {
    // Each active fate is put at the very front, so the active ones end with the last found first.
    // Fates 1, 2, 3 with 1 and 3 active come out as 3, 1, 2.
    std::vector<std::pair<int, bool>> fates;
    for (const int fateId : getGoodfate(member.goodsId, static_cast<int>(member.discipleData.quality))) {
        // A member's goods may also have fates of other kinds, which this page leaves out.
        if (!YuanFenModel::isFateDisciple(fateId)) continue;
        const bool active = model<LineupModel>().IsActivityYuanFen(member.itemId, fateId);
        if (active) {
            fates.insert(fates.begin(), {fateId, true});
        } else {
            fates.emplace_back(fateId, false);
        }
    }
    return fates;
}

class UnitYuanFenDetail : public View<FatePageArgs> {
    // The list is built once and listens to no model event. It follows changes because the fate
    // screen creates the page anew when it refreshes.
    void initWidget() override {
        Widget& list = widget("pnlMembers");
        const Grids members = model<LineupModel>().getDiscipleList();
        // Index 0 is the leader, who is skipped.
        for (size_t at = 1; at < members.size(); ++at) {
            const Item* member = model<BagModel>().getGoodsInfoByItemId(members[at]->discItemId);
            // A member whose item is not in the bag gets neither a title nor fates.
            if (!member) continue;
            Widget& title = widget("pnlTitle").cloneInto(list);
            Text& name = text(title, "txtMember");
            name.setString(getGoodsName(member->goodsId));
            name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(member->goodsId)));
            for (const auto& [fateId, active] : discipleFatesOf(*member)) addFate(list, fateId, active);
        }
        // This looks at the lineup's size, so the note shows when the leader stands alone and not
        // when members merely lack fates.
        widget("txtNone").setVisible(members.size() <= 1);
    }

    void initEventFunc() override {
        onClick("btnBack", [this] {
            // Set before the update is sent, as the fate screen picks the page by this value while
            // handling it. The index goes back unchanged, so the same member stays chosen.
            model<YuanFenModel>().setViewTyped(FatePage::list);
            viewMgr().updateData(sys_yuanfen, FateSelectView{args().index});
        });
    }

    void addFate(Widget& list, int fateId, bool active) {
        Widget& row = widget("pnlFate").cloneInto(list);
        const std::vector<GoodsId>& items = YuanFenModel::getfateItem(fateId);
        for (int slot = 1; slot <= kYuanfenDetailFateItems; ++slot) {
            auto& cell = child<ItemCell>(row, fmt::format("item{}", slot));
            // The template row has two cells. A fate with one item hides the second, and a third
            // item would not show.
            cell.setVisible(slot <= std::ssize(items));
            if (slot > std::ssize(items)) continue;
            cell.showGoods(items[slot - 1]);
            cell.setGray(!active);
        }
        auto& line = child<RichText>(row, "txtFate");
        line.setTextColor(Color::hex(active ? 0x20a539 : 0x454545));
        line.setString(fillText("[$1] $2", YuanFenModel::getYuanFenName(fateId), YuanFenModel::getFateAttr(fateId)));
    }
};

}  // namespace

VIEW_CLASS(unit_yuanfen_detail, UnitYuanFenDetail, {.desc = "缘分详情"})

}  // namespace cloudstep
