// The alliance's recent token loots: those its members took and those taken from it, with how long ago; a lost
// token leads to the looting screen.
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Asks for the records each time it opens, as the model keeps none, and fills the list when the
// reply comes.
class PopTokenRecords : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 8},
                     [this](TableViewCell& row, const LingfuRecord& record, int) { fillRow(row, record); });
        // Hidden until the reply is in, so that waiting does not look like having no records.
        widget("txtEmpty").setVisible(false);
        ctrl<TokenCtrl>().reqLingfuRecords(guard([this](std::vector<LingfuRecord> records) {
            // Must run before the rows are set: fillRow dereferences lingfuRow() without a check,
            // so a record of a token without a row may not reach it.
            std::erase_if(records, [](const LingfuRecord& record) { return !lingfuRow(record.lingfuId); });
            _rows.set(std::move(records));
            widget("txtEmpty").setVisible(_rows.empty());
        }));
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void fillRow(TableViewCell& row, const LingfuRecord& record) {
        // Any type other than 1 is shown as a loss.
        const bool took = record.recordType == 1;
        row.text("txtTitle").setString(took ? "令符争夺成功" : "令符争夺失败");
        const std::string token = lingfuRow(record.lingfuId)->name;
        // The names are other players' and only ever plain text here.
        row.text("txtDesc").setString(
            took ? fillText("$1成功夺取了$2的$3令符", *record.roleName, *record.guildName, token)
                 : fillText("本盟守卫的$3令符被$2的$1夺走了", *record.roleName, *record.guildName, token));
        Text& time = row.text("txtTime");
        time.setVisible(record.time.has());
        // A record without a time hides the label, so a reused row cannot show the time of another
        // record.
        if (record.time.has()) time.setString(lootAgo(model<RoleModel>().getServerTime() - *record.time));
        row.widget("btn_go").setVisible(!took);
        row.onClick("btn_go", [this] {
            viewMgr().showUI(sys_guild_token_rob);
            close();
        });
    }

    ListOf<LingfuRecord> _rows;
};

}  // namespace

VIEW_CLASS(pop_token_records, PopTokenRecords,
           {.desc = "争夺记录", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
