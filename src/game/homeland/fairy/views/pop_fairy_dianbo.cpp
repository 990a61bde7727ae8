// Who guided the player's training disciples, and the guidance left to give today.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/homeland/fairy/fairy_config.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using FairyDianboRecord = M_Homeland::DirectRecord;

std::string recordText(const FairyDianboRecord& record) {
    const auto& words = config<DirectWordRow>();
    // The wording is drawn anew each time a row is filled, so one record may read differently
    // after a redraw.
    const DirectWordRow* row = words.find(rng().between(1, 3));
    if (!row) return {};
    // The usual gain is looked up by the player's level now, not the level at the time of the
    // guidance.
    const TrainExpRow* exp = config<TrainExpRow>().find(model<RoleModel>().getLv());
    const std::int64_t normal = exp ? exp->beDirectExp : 0;
    const GoodsId disciple = record.discGoodsId.orElse(GoodsId{});
    const int discQuality = config<GoodsRow>().find(disciple) ? config<GoodsRow>().at(disciple).quality : 1;
    const std::string discColour(QualityNoOutline16Color(discQuality));
    // The text ends up in a label that reads markup, so both the disciple's name and the guide's
    // are escaped.
    const std::string discName = escapeText(getGoodsName(disciple));
    std::string text =
        fillText(row->text, timeAgoText(serverTime().getTime() - record.time.orElse(0)),
                 QualityNoOutline16Color(record.directQuality.orElse(1)), escapeText(record.directName.orElse("")),
                 discColour, discName, discColour, discName, normal);
    // Only the part above the usual gain is named: 130 received where 100 is usual adds "额外经验30".
    if (record.exp.orElse(0) > normal) text += fillText("，额外经验$1", record.exp.orElse(0) - normal);
    return text;
}

// initWidget builds the list and asks for the records; their arrival raises the event that
// refreshes the page, and redraw then reads everything from the model. The view keeps no copy of
// the records outside its list.
class PopFairyDianBo : public View<> {
    void initWidget() override {
        _rows.create(
            *this, {.parent = &widget("pnlList"), .cell = &widget("pnlItem"), .interval = 6, .playAnim = false},
            [](TableViewCell& row, const FairyDianboRecord& record, int) {
                Widget& content = row.widget("pnlContent");
                // A cell can be filled more than once; without this, a new label would lie on top
                // of the old one.
                content.removeAllChildren();
                auto& label = content.add<HTMLLabel>(RichTextParams{.text = recordText(record),
                                                                    .textWidth = content.getContentSize().width,
                                                                    .fontSize = 26,
                                                                    .color = Color::hex(0x454545)});
                // Anchored by its top left corner at the top of the cell, so that longer texts
                // grow downwards.
                label.setAnchorPoint({0, 1});
                label.setPosition({0, content.getContentSize().height});
            });
        ctrl<XuanJingCtrl>().reqDirectRecord();
    }

    void initEventFunc() override { refreshOn(model<XuanJingModel>().EVENT_DIRECT_RECORD); }

    void redraw() override {
        // Shows 0 while the count is not known.
        text("txtNum").setString(numberText(model<XuanJingModel>().getFairyLeftTimes().value_or(0)));
        const auto& records = model<XuanJingModel>().getDirectRecord();
        // With no records yet the list is set empty, which also drops rows shown before.
        _rows.set(records ? *records->list : std::vector<FairyDianboRecord>{});
    }

    ListOf<FairyDianboRecord> _rows;
};

}  // namespace

VIEW_CLASS(pop_fairy_dianbo, PopFairyDianBo, {.desc = "点拨记录", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
