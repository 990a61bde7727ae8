// The steward back from a one-key run: a moment of its bustle, then what it brought, each goods once.
#include "game/base/windows/reward_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kStewardPortrait = 999907;
constexpr double kBustleSeconds = 3;

class PopXuanjingSteward : public View<StewardArgs> {
    void initWidget() override { image("Image_1").loadTexture(iconMgr::getPortraitIconPath(kStewardPortrait)); }

    void onEnter() override {
        View::onEnter();
        playAnimation("animation0", true);
        timerAfter(kBustleSeconds, [this] {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = mergedGoods(args().goods)});
            close();
        });
    }

    // Each goods once, at its first place, with all its amounts summed.
    static GoodsAmounts mergedGoods(const GoodsAmounts& goods) {
        GoodsAmounts merged;
        for (const GoodsAmount& entry : goods) {
            const auto held = std::ranges::find(merged, entry.goodsId, &GoodsAmount::goodsId);
            if (held != merged.end()) {
                held->amount += entry.amount;
            } else {
                merged.push_back(entry);
            }
        }
        return merged;
    }
};

}  // namespace

VIEW_CLASS(pop_xuanjing_steward, PopXuanjingSteward, {.desc = "小管家", .wtype = VC::POPUP})

}  // namespace cloudstep
