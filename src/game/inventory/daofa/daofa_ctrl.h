// The requests that raise a daofa. The bag takes the replies.
#pragma once

#include <optional>
#include <vector>

#include "game/base/ctrl_base.h"
#include "game/base/windows/daofa_windows.h"
#include "game/inventory/daofa/daofa_model.h"

namespace cloudstep {

// Materials were eaten, and the record has not taken `newData` yet.
struct DaofaDunwu {
    ItemId itemId;
    DaofaData newData;
};

// A daofa was refined; the record takes `newData` right after the asking screen has heard of it.
struct DaofaJingyan {
    ItemId itemId;
    DaofaData newData;
};

class DaofaCtrl : public Ctrl<DaofaModel> {
public:
    void init();

    void getStreInfo(const M_DaoFa::OneKeyRequest& asked);
    void reqOneKeyStre(ItemId itemId, int times);
    // The record takes the reply exactly once: right after `onResult` has heard of it, unless that holds it back for
    // the screen's animation. Then it is taken at finishDunwu(), when the upgrade screen is closed or hidden, or when
    // the next change of a daofa arrives, whichever is first.
    void reqItemsStre(ItemId itemId, const std::vector<ItemId>& deductList, Callback<DaofaDunwu> onResult = {});
    // `onRefined` hears of the reply before the record takes it.
    void daoFaRefine(ItemId itemId, Callback<DaofaJingyan> onRefined = {});
    // Called from the `onResult` of reqItemsStre by a screen that plays the materials' flight first.
    void holdDunwu() { _isDunwuHeld = true; }
    void finishDunwu();

private:
    std::optional<DaofaDunwu> _dunwu;
    bool _isDunwuHeld = false;
};

}  // namespace cloudstep
