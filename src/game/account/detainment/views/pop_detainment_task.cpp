// The rewards that a leaving player would miss by going now.
#include "game/account/detainment/detainment_config.h"
#include "game/base/windows/detainment_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/jump_ctrl.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

constexpr int kGoodsPerRow = 4;

class PopDetainmentTask : public View<M_WanLiuYe::DetainData> {
    using Chore = M_WanLiuYe::Chore;

    void initWidget() override {
        std::vector<Chore> chores;
        for (const Chore& chore : args().list) {
            // A chore with no goods has nothing to miss. One whose id is not in the table is
            // dropped here, because fillRow reads its table row without checking that it exists.
            if (!chore.list.empty() && config<ChoreRow>().find(*chore.id)) chores.push_back(chore);
        }
        // The order is by id, and chores with the same id stay in the order in which they arrived.
        std::stable_sort(chores.begin(), chores.end(), [](const Chore& a, const Chore& b) { return *a.id < *b.id; });
        _chores.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 6},
                       [this](TableViewCell& row, const Chore& chore, int) { fillRow(row, chore); });
        _chores.set(std::move(chores));
    }

    void fillRow(TableViewCell& row, const Chore& chore) {
        const ChoreRow& about = config<ChoreRow>().at(*chore.id);
        row.text("txtTitle").setString(about.title);
        child<RichText>(row, "txtDesc").setString(about.desc);
        row.fillSlots("pnlGoods", kGoodsPerRow, 0, chore.list.size(), [&](Widget& slot, int index) {
            child<ItemCell>(slot, "cell").showGoods(chore.list[index].goodsId);
            text(slot, "txtCount").setString(fmt::format("x{}", *chore.list[index].count));
        });
        row.widget("txtFinished").setVisible(chore.complete);
        // The button needs both a jump target and an unfinished chore, so a finished chore shows
        // only the finished mark.
        row.widget("btnGo").setVisible(about.jump && !chore.complete);
        // The target is copied into the handler, so a later click depends on neither `chore` nor
        // `about`. The jump is made first and the popup closes after it.
        row.onClick("btnGo", [this, jump = about.jump] {
            ctrl<JumpCtrl>().jumpToFunction(jump);
            close();
        });
    }

    ListOf<Chore> _chores;
};

}  // namespace

VIEW_CLASS(pop_detainment_task, PopDetainmentTask, {.desc = "错过的奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
