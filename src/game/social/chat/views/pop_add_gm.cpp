// The developer console: sixteen server commands, most with a count that steppers change.
#include "game/base/goods/goods_info.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/item/item_cell.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Sends developer commands to the server through ChatCtrl, as text that begins with "#@". Each row
// is built once from describe(), and from then on its count lives only in the row's txtCount: the
// steppers rewrite that text and send() reads it back. The row number ties the parts together, so
// a command that is added or moved has to change in describe(), buildRow() and send() alike, and
// in kAddGmRows.
constexpr int kAddGmRows = 16;
constexpr int kResources[]{100001, 100002, 100003, 100004, 100005, 100006};

// A row without a count keeps its steppers hidden, and its command goes out without one.
struct GmRow {
    std::string name;
    std::optional<std::int64_t> count;
    std::array<int, 4> steps{-10, -1, 1, 10};
};

class PopAddGm : public View<> {
    void initWidget() override {
        for (int row = 1; row <= kAddGmRows; ++row) buildRow(row);
        enableMask(true, 0);
    }

    Widget& rowWidget(int row) { return widget(fmt::format("pnlRow{}", row)); }

    GmRow describe(int row) const {
        const RoleModel& role = model<RoleModel>();
        if (row <= 6) {
            // Rows count from 1 and the table from 0, so row 6 reads kResources[5], which is
            // 100006. send() picks the goods the same way.
            return {fillText("增加$1数量", getGoodsName(GoodsId(kResources[row - 1]))), 0, {-100, -1, 1, 100}};
        }
        switch (row) {
            case 7: return {"增加道具命令", 1};
            // The level rows start from the role's present level: at level 30, one press of +1 and
            // then send gives "#@lvup 31".
            case 8: return {"升级指令", role.getLv()};
            case 9: return {"vip升级指令", role.getVipLv()};
            case 10: return {"增加道盟经验", 0, {-1000, -1, 1, 1000}};
            case 11: return {"重置次数"};
            case 12: return {"重置十绝阵数据"};
            case 13: return {"添加炼丹炉素材各20个"};
            case 14: return {"添加星阁提品道具各300个"};
            case 15: return {"====唤醒百万战斗力==="};
            default: return {"性能测试"};
        }
    }

    void buildRow(int row) {
        Widget& line = rowWidget(row);
        const GmRow gm = describe(row);
        text(line, "txtName").setString(gm.name);
        widget(line, "pnlIcon").setVisible(row <= 7);
        child<ItemCell>(line, "item").setVisible(row <= 6);
        child<ChatInputTextView>(line, "editItem").setVisible(row == 7);
        if (row <= 6) child<ItemCell>(line, "item").updateData({.goodsId = GoodsId(kResources[row - 1]), .amount = 0});
        // The last row has no count but still needs the panel, since its first and fourth steppers
        // serve as the on and off buttons.
        widget(line, "pnlSteps").setVisible(gm.count.has_value() || row == kAddGmRows);
        text(line, "txtCount").setString(fmt::format("{}", gm.count.value_or(0)));
        for (int button = 1; button <= 4; ++button) {
            Button& stepper = this->button(line, fmt::format("btnStep{}", button));
            const int step = gm.steps[static_cast<size_t>(button - 1)];
            stepper.setTitleText(row == kAddGmRows ? (button == 1   ? "开"
                                                      : button == 4 ? "关"
                                                                    : "")
                                                   : fmt::format("{:+}", step));
            stepper.setVisible(row != kAddGmRows || button == 1 || button == 4);
            // The step is copied into the handler because gm ends with this call.
            onClick(stepper, [this, row, step] {
                // The runtime here keeps no performance analysis to start or stop.
                if (row == kAddGmRows) return;
                Text& count = text(rowWidget(row), "txtCount");
                // Each press adds to the text as it stands, so +100 and then -1 turn 0 into 99. A
                // text that is no integer counts as 0.
                count.setString(fmt::format("{}", parseInteger(count.getString()).value_or(0) + step));
            });
        }
        widget(line, "btnSend").setVisible(row != kAddGmRows);
        onClick(this->button(line, "btnSend"), [this, row] { send(row); });
    }

    void send(int row) {
        ChatCtrl& chat = ctrl<ChatCtrl>();
        // The count goes into the command as the text shown, without being parsed again.
        const std::string count = text(rowWidget(row), "txtCount").getString();
        if (row <= 6) return chat.sendGmMessage(fillText("#@additem $1 $2", kResources[row - 1], count));
        switch (row) {
            case 7:
                return chat.sendGmMessage(
                    fillText("#@additem $1 $2", child<ChatInputTextView>(rowWidget(row), "editItem").getText(), count));
            case 8: return chat.sendGmMessage("#@lvup " + count);
            case 9: return chat.sendGmMessage("#@vipup " + count);
            case 10: return chat.sendGmMessage("#@addguildexp " + count);
            case 11: return chat.sendGmMessage("#@resetNumber");
            case 12: return chat.sendGmMessage("#@resetsjz");
            case 13:
                // One command for each item, 123101 to 123106.
                for (int n = 1; n <= 6; ++n) chat.sendGmMessage(fillText("#@additem $1 20", 123100 + n));
                return;
            case 14:
                // One command for each item, 112015 to 112022.
                for (int n = 1; n <= 8; ++n) chat.sendGmMessage(fillText("#@additem $1 300", 112014 + n));
                return;
            case 15: return chat.sendGmMessage("#@addtestattr 101 1000001");
            default: return;
        }
    }
};

}  // namespace

VIEW_CLASS(pop_add_gm, PopAddGm, {.desc = "GM命令", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
