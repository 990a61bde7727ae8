// The card flip after a won challenge: the picked card shows the drop won, the two others what might have been.
#include "game/base/goods/bag_config.h"
#include "game/campaign/result/card_flip.h"
#include "game/challenges/arena/argue_model.h"
#include "game/challenges/arena/argue_windows.h"
#include "platform/random.h"

namespace cloudstep {
namespace {

constexpr std::string_view kArgueAwardWonFace = "res/csbimages/argue/lunjian-0052.png";
constexpr std::string_view kShownFace = "res/csbimages/argue/lunjian-0051.png";

// Nothing when the group has no goods.
std::optional<GoodsAmount> drawFrom(int dropId) {
    const GoodsAmounts goods = getDropGoods(dropId);
    if (goods.empty()) return std::nullopt;
    return goods.size() == 1 ? goods.front() : rng().pick(goods);
}

class PopArgueAward : public CardFlip {
    void showAwards(int card) override {
        const GoodsAmounts& won = model<ArgueModel>().getArgueResultAward();
        if (!won.empty()) turn(card, won.front(), kArgueAwardWonFace);
        timerAfter(0.4, "showOtherAwards", [this] { showOtherAwards(); });
    }

    void showOtherAwards() {
        const auto [first, second] = model<ArgueModel>().getAwardsGroup();
        const std::optional<GoodsAmount> shown[]{drawFrom(first), drawFrom(second)};
        int next = 0;
        for (int card = 1; card <= kCards; ++card) {
            if (card == picked()) continue;
            if (const std::optional<GoodsAmount>& goods = shown[next++]) turn(card, *goods, kShownFace, true);
        }
    }
};

}  // namespace

VIEW_CLASS(pop_argue_award, PopArgueAward, {.desc = "斗法翻牌", .file = "result/pop_card_flip", .wtype = VC::POPUP})

}  // namespace cloudstep
