// What a disciple goods is at a quality: its attribute row and its fates. By default the quality is the goods' own,
// or the role's for the leader.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

struct DiscipleAttrRow;

// A leader has the look of its active unique skill: the role's own, or the one given for an enemy. 0 for an unknown id.
int getModelIdByGoodsId(GoodsId goodsId, bool isEnemy = false, int enemyWgid = 0);
std::string getDisciplePainting(GoodsId goodsId);

const DiscipleAttrRow* getDiscipleAttrConf(GoodsId goodsId, int quality = 0);
std::vector<int> getGoodfate(GoodsId goodsId, int quality = 2);

}  // namespace cloudstep
