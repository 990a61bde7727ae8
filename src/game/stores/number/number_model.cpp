#include "game/stores/number/number_model.h"

#include "game/base/res_type.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void NumberModel::init() {
    for (const NumberRow& row : config<NumberRow>()) _numbers[row.id].numberType = row.id;
}

void NumberModel::saveNumberData(const M_Number::NumberList& list) {
    for (const NumberInfo& info : list.numberInfo) {
        if (_numbers.contains(info.numberType)) _numbers[info.numberType] = info;
    }
}

void NumberModel::changeNumberData(const NumberInfo& info) {
    if (!_numbers.contains(info.numberType)) return;
    _numbers[info.numberType] = info;
    EVENT_CHANGE_NUMBER.fire(info);
}

const NumberInfo* NumberModel::getNumberInfoByType(NumberType type) const {
    const auto found = _numbers.find(type);
    return found == _numbers.end() ? nullptr : &found->second;
}

const NumberRow& NumberModel::getNumberCfgById(NumberType type) {
    const NumberRow* row = config<NumberRow>().find(type);
    if (!row) fail("number config error : {}", static_cast<int>(type));
    return *row;
}

Amount NumberModel::getCurCountByType(NumberType type) const {
    return infoOf(type).freeNumber + infoOf(type).buyNumber;
}

Amount NumberModel::getMaxBuyNumber(NumberType type) {
    const NumberRow* row = config<NumberRow>().find(type);
    if (!row) return 0;
    return row->maxBuyNumber + (row->buyNumPrivil ? getVipBuyNum(*row->buyNumPrivil) : 0);
}

Amount NumberModel::getBuyNumberConsum(NumberType type, Amount number) const {
    return getNumberCfgById(type).priceOf(getCanBuyNumber(type), number);
}

Amount NumberModel::getConsumCanBuyNumber(NumberType type) const {
    const Amount made = getCanBuyNumber(type);
    const Amount balance = model<RoleModel>().getResNum(ResType::YUANBAO);
    return getNumberCfgById(type).affordable(made, balance, getMaxBuyNumber(type) - made);
}

bool NumberModel::IsShowVipTip(NumberType type, std::string_view text, Callback<> onRecharge,
                               std::string_view fromUI) const {
    if (getCanBuyNumber(type) < getMaxBuyNumber(type)) return false;
    const std::optional<std::int64_t> column = getNumberCfgById(type).buyNumPrivil;
    const std::optional<VipRaise> raise = column ? getVipAddNumData(*column) : std::nullopt;
    if (!raise) {
        viewMgr().showTip("今日次数已用完");
        return true;
    }
    const auto recharge = [onRecharge, fromUI = std::string(fromUI)] {
        onRecharge();
        viewMgr().showUI(sys_recharge, {.fromUI = fromUI});
    };
    viewMgr().showUI(pop_two_btn,
                     {.desc = fillText(text, raise->level, raise->added), .cb2 = guard(recharge), .textWidth = 400});
    return true;
}

const NumberInfo& NumberModel::infoOf(NumberType type) const {
    static const NumberInfo blank;
    const NumberInfo* info = getNumberInfoByType(type);
    return info ? *info : blank;
}

}  // namespace cloudstep
