// The daofa's floaters: enlightenment and refining.
#pragma once

#include "pb/goods.h"

namespace cloudstep {

void daofaStreTips(const DaofaData& oldData, const DaofaData& newData);
void daofaRfnTips(const DaofaData& oldData, const DaofaData& newData);

}  // namespace cloudstep
