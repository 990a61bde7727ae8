// The settings of the other tab: the alliance donation's count and the homeland wish's disciple.
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/views/aide_set_popup.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The constructor ties the popup to the Other tab and hands the base class the wish play's id
// together with a callback that opens the wish window; fill() supplies the contents of a row.
class PopAideOtherSet : public AideSetPopup {
public:
    PopAideOtherSet()
        : AideSetPopup(AideTab::Other, "listItems", aideId(AideType::XJQingyuan),
                       [] { viewMgr().showUI(pop_aide_wish, {.id = aideId(AideType::XJQingyuan)}); }) {}

private:
    void fill(Widget& row, const AideRow& play) override {
        const AideScheme record = model<AideModel>().getScheme(play.id);
        text(row, "lblItenTitle").setString(play.desc);
        Text& caption = text(row, "lblTaskText");
        Text& value = text(row, "lblTaskValue");
        // Any play but the wish takes the count path, so a further play added to this tab would be
        // captioned as a donation and show its times.
        if (play.id != aideId(AideType::XJQingyuan)) {
            caption.setString("捐献次数:");
            value.setVisible(true);
            value.setString(numberText(*record.times));
            return;
        }
        // An empty itemId skips the lookup, and an id that the bag does not hold gives null too,
        // so both cases show the play as unset.
        const Item* disciple = record.itemId ? model<BagModel>().getGoodsInfoByItemId(record.itemId) : nullptr;
        value.setVisible(disciple != nullptr);
        if (!disciple) {
            caption.setString("暂未设置");
            caption.setTextColor(Color::hex(0x4f616c));
            return;
        }
        caption.setString("许愿道友:");
        // Undoes the colour of the unset branch, should the same row be filled again after a
        // disciple was chosen.
        caption.setTextColor(_captionColor);
        value.setString(getGoodsName(disciple->goodsId));
        value.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(disciple->goodsId)));
    }

    Color _captionColor = Color::hex(0x4A3620);
};

}  // namespace

VIEW_CLASS(pop_aide_other_set, PopAideOtherSet, {.desc = "一键助手其他设置", .wtype = VC::POPUP})

}  // namespace cloudstep
