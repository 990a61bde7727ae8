// Every fate of one lineup disciple beside its figure: whether it is lit, what it asks and what it tells.
#include "game/base/windows/yuanfen_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the fates of the disciple at args().index, lit ones first, beside its figure and up to
// three descriptions. initWidget does all of this in one pass: it pairs each fate with its lit
// state, reorders the pairs, clones a row for each and fills the description panels from the front
// of the same list. An empty place leaves the window unfilled.
constexpr int kLineupYuanfenDetailsFateItems = 3;
constexpr int kDescriptions = 3;

class PopLineupYuanFenDetails : public View<YuanFenArgs> {
    void initWidget() override {
        const Item* disciple = discipleAt(args().index);
        if (!disciple) return;
        const int quality = static_cast<int>(disciple->discipleData.quality);
        // The lit ones first.
        std::vector<std::pair<int, bool>> fates;
        for (const int fateId : getGoodfate(disciple->goodsId, quality)) {
            // The lit state is read once and kept with the id, so a fate's row and its description
            // panel cannot disagree.
            fates.emplace_back(fateId, model<LineupModel>().IsActivityYuanFen(disciple->itemId, fateId));
        }
        // A stable partition keeps the order of getGoodfate within each group: with 8 and 10 lit,
        // 7, 8, 9, 10 becomes 8, 10, 7, 9.
        std::stable_partition(fates.begin(), fates.end(), [](const auto& fate) { return fate.second; });

        Widget& list = widget("pnlList");
        for (const auto& [fateId, active] : fates) {
            Widget& row = widget("pnlRow").cloneInto(list);
            image(row, "imgState").loadTexture(active ? "theme/check_on.png" : "theme/check_off.png");
            text(row, "txtTitle").setString(YuanFenModel::getYuanFenName(fateId));
            child<RichText>(row, "txtCondition").setString(YuanFenModel::getFateAttr(fateId));
            const auto& items = YuanFenModel::getfateItem(fateId);
            for (int slot = 1; slot <= kLineupYuanfenDetailsFateItems; ++slot) {
                auto& cell = child<ItemCell>(row, fmt::format("item{}", slot));
                // Two items show item1 and item2 and hide item3; a fourth item would have no cell.
                cell.setVisible(slot <= std::ssize(items));
                if (slot <= std::ssize(items)) cell.showGoods(items[slot - 1]);
            }
        }
        child<DiscipleFigure>("figure").showItem(disciple->itemId);
        for (int panel = 1; panel <= kDescriptions; ++panel) {
            Widget& place = widget(fmt::format("pnlDesc{}", panel));
            // The panels are fixed, unlike the cloned rows: five fates give five rows but only the
            // first three are described, and two fates hide pnlDesc3.
            place.setVisible(panel <= std::ssize(fates));
            if (panel > std::ssize(fates)) continue;
            const auto& [fateId, active] = fates[panel - 1];
            child<RichText>(place, "txtDesc")
                .setString(active ? YuanFenModel::getGotDesc(fateId)
                                  : YuanFenModel::getNotGetDesc(fateId, disciple->goodsId));
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_lineup_yuanfen_details, PopLineupYuanFenDetails,
           {.desc = "缘分详情", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
