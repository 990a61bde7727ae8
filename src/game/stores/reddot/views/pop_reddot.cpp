// An unseen window that has the red dots recounted when the bag, the companions or their gear change.
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

std::optional<RedDotRules::GoodsIds> goodsOf(const BagChange& change) {
    if (!change.data || !change.data->itemList.has()) return std::nullopt;
    RedDotRules::GoodsIds goods;
    for (const Item& item : change.data->itemList) goods.push_back(item.goodsId);
    return goods;
}

class PopRedDot : public View<> {
    void initEventFunc() override {
        BagModel& bag = model<BagModel>();
        const auto reset = [] { ctrl<RedDotCtrl>().requestReset(); };
        addModelEvent(bag.EVENT_BAG_INFO_CHANGED,
                      [](const BagChange& change) { ctrl<RedDotCtrl>().requestReset(goodsOf(change)); });
        addModelEvent(bag.EVENT_UPDATE_STRENGTH, reset);
        for (auto* event : {&bag.EVENT_UPDATE_REFINE, &bag.EVENT_UPDATE_DISCIPLE, &bag.EVENT_UPDATE_DISCIPLE_ATTR,
                            &bag.EVENT_DAOFA_STRENGTH, &bag.EVENT_DAOFA_REFINE, &bag.EVENT_TRAIN_DISCIPLE}) {
            addModelEvent(*event, reset);
        }
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, reset);
    }

    void onEnter() override { ctrl<RedDotCtrl>().startWatching(); }
};

}  // namespace

VIEW_CLASS(pop_reddot, PopRedDot,
           {.desc = "红点监听", .file = VC::NO_FILE, .wtype = VC::SYS_POPUP, .mask = false, .noreport = true})

}  // namespace cloudstep
