/*
 * Resolves a disciple goods to its attribute row, fates, model and painting, combining the config
 * tables with the role's present state when the goods is the leader's. The lookups fall back step
 * by step and end in null, an empty list or an icon by goods id.
 */
#include "game/stores/bag/disciple_goods.h"

#include "game/base/disciple/disciple_config.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {

const DiscipleAttrRow* getDiscipleAttrConf(GoodsId goodsId, int quality) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    if (quality == 0) quality = model<BagModel>().getGoodsQuality(goodsId);
    // The range is checked before indexing, as qualities start at 1 and `attrIds` at 0: quality 3
    // reads attrIds[2].
    if (!row || quality < 1 || quality > kMaxQuality) return nullptr;
    return config<DiscipleAttrRow>().find(row->attrIds[static_cast<size_t>(quality - 1)]);
}

std::vector<int> getGoodfate(GoodsId goodsId, int quality) {
    const DiscipleAttrRow* attrs = getDiscipleAttrConf(goodsId, quality);
    if (attrs && !attrs->fate.empty()) return attrs->fate;
    printDebug("这个道具没填缘分:{}", goodsId);
    return {};
}

int getModelIdByGoodsId(GoodsId goodsId, bool isEnemy, int enemyWgid) {
    // An enemy's skill id is used as given, without asking whether the goods is a leader's. A zero
    // id, or one without an ascended model, ends in the configured model.
    int wgid = isEnemy ? enemyWgid : 0;
    if (!isEnemy && RoleModel::isLeadDiscipleByGoodsId(goodsId)) wgid = model<RoleModel>().getActiveWgid();
    const int ascended = wgid ? RoleModel::getChengxianModelId(0, wgid) : 0;
    return ascended ? ascended : configuredModel(goodsId);
}

std::string getDisciplePainting(GoodsId goodsId) {
    const int modelId = config<GoodsRow>().has(goodsId) ? model<BagModel>().getGoodsModel(goodsId) : 0;
    return modelId ? getIconByModelId(modelId, MODEL_ICON_TYPE::PAINTING)
                   : getIconById(goodsId, MODEL_ICON_TYPE::PAINTING);
}

}  // namespace cloudstep
