/*
 * A fetched record replaces what the model holds, while a pushed one is merged into it.
 */
#include "game/role/handbook/sanjiepu_ctrl.h"

namespace cloudstep {

void SanjiepuCtrl::init() {
    addEvent(M_HandBook::synData, [this](const M_HandBook::Record& additions) { getModel().setOnSynData(additions); });
}

void SanjiepuCtrl::reqSanjiepuData() {
    request(M_HandBook::getData, [this](const M_HandBook::Record& record) { getModel().setSanjiepuData(record); });
}

}  // namespace cloudstep
