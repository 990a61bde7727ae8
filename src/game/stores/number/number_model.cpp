/*
 * Keeps one entry for each config row and answers counts, limits and prices from entries and rows
 * together. init must run first, since loads and pushes for a type without an entry are dropped.
 * From startLoad on, each accepted push marks its type, and saveNumberData then fills in the
 * unmarked ones.
 */
#include "game/stores/number/number_model.h"

#include "game/base/res_type.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"

namespace cloudstep {

void NumberModel::init() {
    for (const NumberRow& row : config<NumberRow>()) _numbers[row.id].numberType = row.id;
}

void NumberModel::startLoad() {
    // Resets the values but keeps the keys, which decide what later messages may write.
    for (auto& [type, info] : _numbers) info = {.numberType = type};
    _pushedSinceLoad.clear();
}

void NumberModel::saveNumberData(const M_Number::NumberList& list) {
    for (const NumberInfo& info : list.numberInfo) {
        if (_numbers.contains(info.numberType) && !_pushedSinceLoad.contains(info.numberType)) {
            _numbers[info.numberType] = info;
        }
    }
}

void NumberModel::changeNumberData(const NumberInfo& info) {
    if (!_numbers.contains(info.numberType)) return;
    _numbers[info.numberType] = info;
    _pushedSinceLoad.insert(info.numberType);
    // Fired after the entry is stored, so a listener that queries the model reads the new counts.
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
    // Prices go on from the purchases already made: with costs 10, 20, 50 and one made, two more
    // cost 20 + 50 = 70.
    return getNumberCfgById(type).priceOf(getCanBuyNumber(type), number);
}

Amount NumberModel::getConsumCanBuyNumber(NumberType type) const {
    const Amount made = getCanBuyNumber(type);
    const Amount balance = model<RoleModel>().getResNum(ResType::YUANBAO);
    // With 5 allowed and 3 made, the answer is at most 2, however large the balance.
    return getNumberCfgById(type).affordable(made, balance, getMaxBuyNumber(type) - made);
}

bool NumberModel::isBuyingUsedUp(NumberType type) const {
    return getCanBuyNumber(type) >= getMaxBuyNumber(type);
}

const NumberInfo& NumberModel::infoOf(NumberType type) const {
    // Static, so that the returned reference outlives the call.
    static const NumberInfo blank;
    const NumberInfo* info = getNumberInfoByType(type);
    return info ? *info : blank;
}

}  // namespace cloudstep
