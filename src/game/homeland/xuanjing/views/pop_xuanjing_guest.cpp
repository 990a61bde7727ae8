// Who came to the player's homeland, what each did there and what they gained.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/visitor_text.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the visitor records and asks the server for them each time the popup is set up. The answer
// arrives as EVENT_VISITOR_RECORD, which leads to redraw; redraw hands the stored list to
// _records, and fillRow draws each row.
class PopXuanJingGuest : public View<> {
    void initWidget() override {
        _records.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 8},
                        [this](TableViewCell& row, const M_Homeland::Visitor& record, int) { fillRow(row, record); });
        // Sent once the list exists, since the redraw that the answer brings fills it.
        ctrl<XuanJingCtrl>().reqVisitorRecord();
    }

    void initEventFunc() override { refreshOn(model<XuanJingModel>().EVENT_VISITOR_RECORD); }

    void redraw() override {
        const auto& record = model<XuanJingModel>().getVisitorRecord();
        // With no record stored, an empty list is set, so txtEmpty shows until there are visitors
        // to list.
        _records.set(record ? *record->list : std::vector<M_Homeland::Visitor>{}, true);
        widget("txtEmpty").setVisible(_records.empty());
    }

    void fillRow(TableViewCell& row, const M_Homeland::Visitor& record) {
        const M_Homeland::RoleInfo& info = *record.roleInfo;
        Widget& holder = row.widget("pnlHead");
        // A row can be filled more than once. Its head is found again by name and updated; adding
        // one at each fill would stack them.
        auto* head = dynamic_cast<HeadCell*>(holder.getChildByName("head"));
        if (!head) {
            head = &holder.add<HeadCell>();
            head->setName("head");
            head->setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        head->updateData({.iconId = *info.icon, .frameId = *info.border, .quality = info.quality.orElse(1)});
        // The time text is worked out against the server's time, not the device's clock.
        row.text("txtTime").setString(visitorTime(record, model<RoleModel>().getServerTime()));
        Widget& box = row.widget("pnlDesc");
        // Unlike the head, the description is built anew at each fill, so the previous label has
        // to go first.
        box.removeAllChildren();
        auto& desc = box.add<HTMLLabel>(RichTextParams{.text = visitorText(record),
                                                       .textWidth = box.getContentSize().width,
                                                       .fontSize = 22,
                                                       .color = Color::hex(0x4f616c),
                                                       .space = 5});
        // Anchored by its top left corner to the top of the box, so a text of several lines grows
        // downwards.
        desc.setAnchorPoint({0, 1});
        desc.setPosition({0, box.getContentSize().height});
    }

    ListOf<M_Homeland::Visitor> _records;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_guest, PopXuanJingGuest, {.desc = "访客记录", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
