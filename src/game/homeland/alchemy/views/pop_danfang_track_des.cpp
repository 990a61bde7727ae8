// A recipe clue: its name and where it is composed, with the clue's own text.
#include "engine/widgets/list_view.h"
#include "game/homeland/alchemy/alchemy_model.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The window fills itself once on opening from the homeland goods row of the given id, and shows
// an empty title and text when there is no such row.
class PopDanfangTrackDes : public View<DanfangGoodsArgs> {
    void initWidget() override {
        const AlchemyGoodsRow* row = AlchemyModel::getGoodsCfgById(args().goodsId);
        text("txtTitle").setString(row ? row->name : std::string());
        text("txtWhere").setString("线索可以在丹方图谱处合成丹方");
        auto& list = child<ListView>("lvDesc");
        // The text goes in as a list item so that a long one can scroll, and it wraps 40 short of
        // the list's width to leave a margin.
        list.pushBackCustomItem(
            std::make_unique<HTMLLabel>(RichTextParams{.text = row ? row->DFdesc : std::string(),
                                                       .textWidth = list.getContentSize().width - 40,
                                                       .fontSize = 26,
                                                       .color = Color::hex(0x7d8187),
                                                       .space = 8}));
    }
};

}  // namespace

VIEW_CLASS(pop_danfang_track_des, PopDanfangTrackDes, {.desc = "丹方线索", .wtype = VC::POPUP})

}  // namespace cloudstep
