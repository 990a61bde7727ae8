/*
 * Picks the layout row for a window and writes a slot's amount as text, with the role's level
 * giving the maximum for two of the resources.
 */
#include "game/common/bars/win_top_const.h"

#include <algorithm>

#include "game/common/number_texts.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep::WinTopConst {

const TopLayoutRow& topConfig(std::string_view window) {
    for (const TopLayoutRow& layout : config<TopLayoutRow>()) {
        if (std::ranges::find(layout.windows, window) != layout.windows.end()) return layout;
    }
    return config<TopLayoutRow>().at("enum1");
}

std::string formatStr(const TopSlotRow& slot, Amount amount) {
    if (slot.tenThousands) return tenThousandsText(amount);
    if (slot.goodsId != ResType::PHYSIC && slot.goodsId != ResType::JINGLI) return std::to_string(amount);
    const RoleModel& role = model<RoleModel>();
    // The level is capped first, so a role at 105 with a maximum of 100 reads row 100. Without a
    // row the amount stands alone.
    const ExpRow* level = config<ExpRow>().find(std::min(role.getLv(), role.getMaxLv()));
    if (!level) return std::to_string(amount);
    return fillText("$1/$2", amount, slot.goodsId == ResType::PHYSIC ? level->maxVitality : level->maxEnergy);
}

}  // namespace cloudstep::WinTopConst
