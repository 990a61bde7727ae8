// The bag's traffic with the server: loading it, and composing, using and selling what is in it.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/windows/bag_windows.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {

class BagCtrl : public Ctrl<BagModel> {
public:
    void init();

    // Gives the number of requests sent.
    int getAllBagInfo();
    void reqGetBagInfo(BagType bag);

    // Composes a record of chips or souls. The effect and the popup show what `chip` makes; zero shows nothing.
    void compound(const M_Bag::CompoundRequest& chips, GoodsId chip);
    // Without `onUsed`, the gains are shown. Given the goods, a refusal names the level that it needs.
    void useItems(const M_Bag::UseRequest& use, Callback<M_Bag::UseReply> onUsed = {}, GoodsId goodsId = {});
    void sellItems(const M_Bag::UseRequest& sale, Callback<> onSold = {});
    void useUpLevelItem(const M_Bag::UpLevelRequest& use, FastUseType useType);
    // Opens the picker when the role holds any of the goods, and says whether it did.
    bool useBatchItems(GoodsId goodsId, UseType useType = UseType::Use, ItemId itemId = {});

private:
    void showCompounded(BagType bag, const GoodsRow& chip);
};

}  // namespace cloudstep
