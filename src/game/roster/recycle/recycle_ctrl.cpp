/*
 * Sends recycle, rebirth and sale orders to the server and acts on the replies. A flagged order
 * ends in the preview callback, which carries the goods and the request; confirm() takes that
 * request, clears the flag and sends it through the same method again. An unflagged reply shows
 * the goods gained and then tells the windows to refresh.
 */
#include "game/roster/recycle/recycle_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kRecycledSound = 6024;

bool isPill(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row && row->goodsType == GoodsType::CONSUME && row->subType == ConsumeSubType::PILL;
}

}  // namespace

void RecycleCtrl::recycle(RecycleRequest asked, OnPreview onPreview) {
    asked.requestType = RecycleRequestType::recycle;
    // The request and the callback are captured by copy, because the reply may arrive after this
    // call has returned.
    request(M_Recycle::recycle, asked.order, [this, asked, onPreview](const M_Recycle::Refunds& reply) {
        std::vector<Goods> all;
        for (const M_Recycle::Refund& refund : reply.list)
            all.insert(all.end(), refund.goodsList.begin(), refund.goodsList.end());
        // Each refund in the reply brings its own goods, so the same goods can occur in several;
        // they are merged for the preview and the popup alike.
        const GoodsAmounts goods = mergeGoods(toAmounts(all));
        if (asked.order.flag) return onPreview({goods, asked});

        viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
        getModel().updataUI();
        audio().playSound(kRecycledSound);
    });
}

void RecycleCtrl::rebirth(RecycleRequest asked, OnPreview onPreview) {
    asked.requestType = RecycleRequestType::rebirth;
    request(M_Recycle::rebirth, asked.order, [this, asked, onPreview](const M_Recycle::Refund& reply) {
        const GoodsAmounts goods = toAmounts(reply.goodsList);
        if (asked.order.flag) return onPreview({goods, asked});

        viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
        // Only a disciple's rebirth gives back the pills it had taken; any other pills returned are new.
        const Item* reborn = model<BagModel>().getGoodsInfoByItemId(asked.order.itemId);
        const bool tookPills = asked.order.type == RecycleConst::disciple && reborn && reborn->discipleData.has();
        for (const GoodsAmount& entry : goods) {
            if (!tookPills || !isPill(entry.goodsId)) continue;
            // The negative amount takes the returned pills off the disciple's record. This comes
            // before updataUI(), so that windows refreshed by it read the new state.
            model<BagModel>().updateDiscipleDrugsDataForRecycle(asked.order.itemId, {entry.goodsId, -entry.amount});
        }
        getModel().updataUI();
        audio().playSound(kRecycledSound);
    });
}

void RecycleCtrl::confirm(RecycleRequest previewed) {
    // Left set, the flag would ask for another preview, and no callback is passed on here to
    // receive it.
    previewed.order.flag = false;
    if (previewed.requestType == RecycleRequestType::recycle) {
        recycle(previewed);
    } else {
        rebirth(previewed);
    }
}

void RecycleCtrl::selling(const M_Recycle::Sale& sale) {
    request(M_Recycle::selling, sale, [this](const M_Recycle::Refund& reply) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = mergeGoods(toAmounts(reply.goodsList))});
        getModel().updataUI();
    });
}

}  // namespace cloudstep
