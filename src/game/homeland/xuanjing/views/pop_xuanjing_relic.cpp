// What was found at a relic, with the saying of one of four figures and the searches left today.
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Everything is filled in once, while the popup is built: an item cell for each goods found, a
// saying picked at random with its speaker's portrait, and the count of searches left. The goods
// come from the arguments, the saying from the config table and the count from the number store.
// Nothing here listens for changes, so the count stays as it was when the popup was built.
constexpr NumberType kRelicSearches{104};

class PopXuanJingRelic : public View<RelicFindArgs> {
    void initWidget() override {
        Widget& goods = widget("pnlGood");
        for (const GoodsAmount& found : args().goodsList) {
            auto& cell = goods.add<ItemCell>();
            cell.updateData({.goodsId = found.goodsId, .amount = found.amount});
            cell.showGoodsName({.fontSize = 20});
        }
        // The drawn id may have no row; the speech and portrait are then left alone and the count
        // is still written.
        const RefreshPosRow* saying = config<RefreshPosRow>().find(rng().between(1, 4));
        if (saying) {
            Widget& speech = widget("pnlLang");
            const auto length = static_cast<float>(utf8::length(saying->gaineDesc));
            // Counts characters, not bytes, as 20 wide each and spreads them over about three
            // lines, with 20 to spare: 31 characters give 206.67, rounded up to 207, so 227.
            const float width = std::ceil(length * 20 / 3) + 20;
            speech.setContentSize({width, speech.getContentSize().height});
            widget("imgLangBg").setContentSize({width + 43, widget("imgLangBg").getContentSize().height});
            auto& label = speech.add<HTMLLabel>(RichTextParams{.text = saying->gaineDesc,
                                                               .textWidth = width,
                                                               .fontSize = 20,
                                                               .color = Color::hex(0x4f616c),
                                                               .space = 5});
            // Anchored by its top left corner, the text hangs 6 below the panel's top and grows
            // downwards.
            label.setAnchorPoint({0, 1});
            label.setPosition({0, speech.getContentSize().height - 6});
            if (saying->gaine) image("imgPeson").loadTexture(iconMgr::getPortraitIconPath(saying->gaine));
        }
        text("txtNumber")
            .setString(fillText("今日可寻找遗物次数：$1", model<NumberModel>().getCurCountByType(kRelicSearches)));
    }
};

}  // namespace

VIEW_CLASS(pop_xuanjing_relic, PopXuanJingRelic, {.desc = "古迹遗物", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
