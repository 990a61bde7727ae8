// The moral record of the alliance's members, highest first, as it stood when the popup opened.
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills its list a single time from the model's records while the popup is being built. It neither
// listens to events nor redraws, so records that arrive later are seen only when it is opened
// again. The order is the model's own; nothing is sorted here.
class PopXiQiLog : public View<> {
    void initWidget() override {
        Widget& parent = widget("pnlDown");
        const std::vector<GuardRecord>& records = model<XiQiModel>().getLogList();
        widget("txtEmpty").setVisible(records.empty());
        // With no records only the empty label is shown, and the list is not even created.
        if (records.empty()) return;
        _rows.create(*this, {.parent = &parent, .cell = &widget("pnlItem"), .interval = 3},
                     [](TableViewCell& row, const GuardRecord& record, int index) {
                         // The number is the row's position, so index 0 reads 1 and two members
                         // with equal values still get different numbers.
                         row.text("txtNum").setString(numberText(index + 1));
                         Text& name = row.text("txtName");
                         name.setString(record.nickname.orElse(""));
                         name.setTextColor(getColorByQuality(record.quality.orElse(1)));
                         row.text("txtMemer").setString(GuildConst::branchName(record.branch.orElse(0)));
                         row.text("txtNumber").setString(numberText(record.moralTime.orElse(0)));
                         row.text("txtValue").setString(numberText(record.moralVal.orElse(0)));
                     });
        _rows.set(records);
    }

    ListOf<GuardRecord> _rows;
};

}  // namespace

VIEW_CLASS(pop_xiqi_log, PopXiQiLog, {.desc = "道义记录", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
