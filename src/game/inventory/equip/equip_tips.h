// The equipment's floaters: strengthening, with its critical banner, refining and going up a star.
#pragma once

#include "game/base/ids.h"
#include "pb/goods.h"

namespace cloudstep {

void equipStreTips(const EquipData& oldData, const EquipData& newData, bool critOnly = false);
// Called before the record takes the new data.
void equipRfnTips(ItemId itemId, const EquipData& newData);
void equipWakeTips(ItemId itemId, const EquipData& newData);

}  // namespace cloudstep
