// The requests that raise a daofa. The bag takes the replies.
#pragma once

#include <optional>
#include <vector>

#include "game/base/ctrl_base.h"
#include "game/base/windows/daofa_windows.h"
#include "game/inventory/daofa/daofa_model.h"

namespace cloudstep {

class DaofaCtrl : public Ctrl<DaofaModel> {
public:
    void init();

    void getStreInfo(const M_DaoFa::OneKeyRequest& asked);
    void reqOneKeyStre(ItemId itemId, int times);
    void reqItemsStre(ItemId itemId, const std::vector<ItemId>& deductList);
    void daoFaRefine(ItemId itemId);

    // The record takes the reply of reqItemsStre exactly once: right after the upgrade screen has heard of it, unless
    // the screen holds it back for its animation. Then it is taken at finishDunwu(), when the screen is closed or
    // hidden, or when the next change of a daofa arrives, whichever is first.
    void holdDunwu() { _isDunwuHeld = true; }
    void finishDunwu();

private:
    std::optional<DaofaDunwu> _dunwu;
    bool _isDunwuHeld = false;
};

}  // namespace cloudstep
