// An unseen window that has the red dots recounted when the bag, the companions or their gear change.
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

std::optional<RedDotRules::GoodsIds> goodsOfReddot(const BagChange& change) {
    if (!change.data || !change.data->itemList.has()) return std::nullopt;
    RedDotRules::GoodsIds goods;
    for (const Item& item : change.data->itemList) goods.push_back(item.goodsId);
    return goods;
}

class PopRedDot : public View<> {
    void initEventFunc() override {
        // The patches of disciples, gear and daofa are changes of the bag too, without a list of items.
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED,
                      [](const BagChange& change) { ctrl<RedDotCtrl>().requestReset(goodsOfReddot(change)); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [] { ctrl<RedDotCtrl>().requestReset(); });
    }

    void onEnter() override { ctrl<RedDotCtrl>().startWatching(); }
};

}  // namespace

VIEW_CLASS(pop_reddot, PopRedDot,
           {.desc = "红点监听", .file = VC::NO_FILE, .wtype = VC::SYS_POPUP, .mask = false, .noreport = true})

}  // namespace cloudstep
