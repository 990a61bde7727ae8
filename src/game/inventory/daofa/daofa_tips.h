// The daofa's floaters: enlightenment and refining.
#pragma once

#include "pb/goods.h"

namespace cloudstep {

void daofaStreTips(const DaofaData& oldData, const DaofaData& newData);
void daofaRfnTips(const DaofaData& oldData, const DaofaData& newData);
// Shows the first as the daofa's model announces the change.
void watchDaofaTips();

}  // namespace cloudstep
