// The rules of a system, opened by its help button.
#include "engine/widgets/list_view.h"
#include "game/common/help/help_windows.h"
#include "game/stores/open/open_config.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kUnnumbered = 1;
// The list takes the height of its contents within these two bounds: 120 becomes 200, 500 stays,
// and 900 becomes 760 points.
constexpr float kGameTipsLeastHeight = 200;
constexpr float kGameTipsMostHeight = 760;

class PopGameTips : public View<GameTipsArgs> {
    void initWidget() override {
        auto& list = child<ListView>("listContents");
        text("txtTitle").setString("");
        // One row can give a title, an item or both. If several rows of the system have a title,
        // the last one stays.
        for (const GameTipsRow& row : config<GameTipsRow>()) {
            if (row.systemId != args().systemId) continue;
            if (!row.title.empty()) text("txtTitle").setString(row.title);
            if (!row.desc.empty()) addItem(list, row);
        }
        // Must follow the loop, since the height comes from the items added there.
        list.setHeight(std::clamp(list.getInnerContainerSize().height, kGameTipsLeastHeight, kGameTipsMostHeight));
    }

    void addItem(ListView& list, const GameTipsRow& row) {
        // Order 0 marks a row outside the numbered paragraphs, which uses the other template.
        const bool isParagraph = row.order != 0;
        Widget& item = list.pushBackClone(widget(isParagraph ? "pnlContent" : "pnlItem1"));
        item.setName("pnlRule");
        auto& label = item.get<RichText>(isParagraph ? "txtContent" : "txtContent2");
        label.setTextColor(args().txtColor);
        if (row.contentType.value_or(kUnnumbered) == kUnnumbered) label.setString(row.desc);
        // Only a paragraph without a contentType is numbered: order 3 shows "3.", while an
        // explicit kUnnumbered shows the text alone.
        if (isParagraph && !row.contentType) item.get<Text>("txtTest").setString(fmt::format("{}.", row.order));
    }
};

}  // namespace

VIEW_CLASS(pop_game_tips, PopGameTips,
           {.desc = "玩法说明", .file = "common/pop_game_tips", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
