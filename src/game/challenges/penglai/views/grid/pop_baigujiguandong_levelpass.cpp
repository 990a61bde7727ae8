// A cleared grid or palace: its grade and what clearing it paid, handed over once.
#include "game/base/guide.h"
#include "game/base/windows/reward_windows.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kBaigujiguandongLevelpassCells = 3;
constexpr float kBaigujiguandongLevelpassNameSize = 24;
// Where a lone reward, or two, stand across the panel; three keep the layout's places.
constexpr float kOneAt = 0.43F;
constexpr std::array<float, 2> kTwoAt{0.3362F, 0.5243F};

}  // namespace

class PopBaigujiguandongLevelpass : public View<LevelPassArgs> {
    void initWidget() override {
        const GoodsAmounts& rewards = args().evaluatRewars;
        for (int slot = 1; slot <= kBaigujiguandongLevelpassCells; ++slot) {
            auto& cell = child<ItemCell>(fmt::format("nodeItem{}", slot));
            const bool shown = slot <= std::ssize(rewards);
            cell.setVisible(shown);
            if (!shown) continue;
            cell.show(rewards[static_cast<std::size_t>(slot - 1)]);
            cell.showGoodsName({.fontSize = kBaigujiguandongLevelpassNameSize});
        }
        const float width = widget("pnl_img").getContentSize().width;
        if (rewards.size() == 1) widget("nodeItem1").setPositionX(width * kOneAt);
        if (rewards.size() == 2) {
            widget("nodeItem1").setPositionX(width * kTwoAt[0]);
            widget("nodeItem2").setPositionX(width * kTwoAt[1]);
        }
        const std::string_view sentence =
            args().gameType == LevelPassArgs::palace ? "攻击$1次击败通天教主，通关评价:" : "获得$1个箱子，通关评价:";
        text("lblAppraise").setString(fillText(sentence, args().boxCount));
        image("imgAppraise").loadTexture(PenglaixianyuConst::passQualityOf(args().evaluat));
    }

    void initEventFunc() override {
        onClick("btnGet", [this] { close(); });
    }

    // However it goes, the rewards are shown once; the guide may go on when they close.
    void destroy() override {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = args().evaluatRewars,
                                               .cb = [] { guide().checkAppointUiGuide("sys_yongchuangbiyougong3"); }});
    }
};

VIEW_CLASS(
    pop_baigujiguandong_levelpass, PopBaigujiguandongLevelpass,
    {.desc = "百骨机关洞通关", .file = "penglai/pop_baigujiguandong_levelpass", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
