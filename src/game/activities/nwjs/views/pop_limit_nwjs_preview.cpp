// The goods of a nwjs chest not yet opened.
#include "game/activities/nwjs/nwjs_windows.h"
#include "game/common/item/reward_cells.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLimitNwjsPreviewMostShown = 6;

class PopLimitNwjsPreview : public View<NwjsPreviewArgs> {
    void initWidget() override { showGoodsCells(*this, args().goodsList, kLimitNwjsPreviewMostShown); }
};

}  // namespace

VIEW_CLASS(pop_limit_nwjs_preview, PopLimitNwjsPreview, {.desc = "翻牌宝箱", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
