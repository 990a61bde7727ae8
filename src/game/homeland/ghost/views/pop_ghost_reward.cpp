// What activating one quality of the ghost spectrum gives, five goods to a row.
#include <fmt/format.h>

#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/ghost/ghost_model.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Also the number of imgGoods cells the row template must have, named from 1.
constexpr size_t kGhostRewardPerRow = 5;

// Builds its list once, in initWidget, from the spectrum id in the arguments. The rewards come
// already sorted by quality, so cells are filled in the order given.
class PopGhostReward : public View<GhostRewardArgs> {
    void initWidget() override {
        auto& list = child<ListView>("vwContent");
        list.removeAllItems();
        const Widget& rowTemplate = widget("pnlTiao");
        const std::vector<SpectrumReward> rewards = GhostModel::getActivityReward(args().id);
        Widget* row = nullptr;
        for (size_t at = 0; at < rewards.size(); ++at) {
            // Index 0 passes this test, so `row` is set before its first use. With 7 rewards,
            // indexes 0 and 5 start rows, and index 6 lands in imgGoods2 of the second row.
            if (at % kGhostRewardPerRow == 0) row = &list.pushBackClone(rowTemplate);
            // Row and cell are shown explicitly; cells beyond the last reward are not touched.
            row->setVisible(true);
            Widget& cell = row->get(fmt::format("imgGoods{}", at % kGhostRewardPerRow + 1));
            cell.setVisible(true);
            Widget& box = cell.get("pnlCell");
            box.add<ItemCell>(ItemCellData{.goodsId = rewards[at].goodsId, .amount = rewards[at].count})
                .setPosition(box.getContentSize().at({0.5F, 0.5F}));
            Text& name = cell.get<Text>("txtName");
            name.setString(getGoodsName(rewards[at].goodsId));
            name.setTextColor(QualityNoOutlineColor(rewards[at].quality));
        }
        // A single row spreads its goods evenly across it, its empty cells hidden, and nothing scrolls.
        if (rewards.size() <= kGhostRewardPerRow) {
            // Reached with five rewards or fewer, including none for an unknown spectrum id.
            list.setBounceEnabled(false);
            list.setTouchEnabled(false);
        }
    }
};

}  // namespace

VIEW_CLASS(pop_ghost_reward, PopGhostReward, {.desc = "灵谱奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
