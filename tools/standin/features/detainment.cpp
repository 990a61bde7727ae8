/*
 * Answers getData with three entries built afresh: the first follows the stamina held, so 30
 * points list 3000 SILBER and 150 YUELI and 0 points make it complete, while the other two list
 * fixed goods.
 */
#include "pb/wanliuye.h"
#include "standin/feature.h"
#include "standin/features/bag.h"

namespace cloudstep::standin {

STANDIN_FEATURE(detainment) {
    on(M_WanLiuYe::getData, [](Player& player) {
        const Amount stamina = countOf(player, ResType::PHYSIC);
        M_WanLiuYe::DetainData data;
        data.list.push_back({.id = 1,
                             .list = toGoods({{ResType::SILBER, stamina * 100}, {ResType::YUELI, stamina * 5}}),
                             .complete = stamina == 0});
        data.list.push_back(
            {.id = 2, .list = toGoods({{ResType::YUANBAO, 60}, {ResType::PHYSIC, 25}, {ResType::SILBER, 8000}})});
        data.list.push_back({.id = 3, .list = toGoods({{ResType::YUANBAO, 10}}), .complete = true});
        return data;
    });
}

}  // namespace cloudstep::standin
