/*
 * Leads from a goods id to a model id, and from there to a picture path or a figure on a node. The
 * model's row holds the number of each picture, and the kind asked for picks the column and the
 * path builder. A model with a skeleton is shown as an armature, which can be loaded beforehand;
 * one without is shown as a painting.
 */
#include "game/base/disciple/disciple_pictures.h"

#include "engine/scene/sprite.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "platform/services.h"
#include "runtime/log.h"
#include "ui/components/armature.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr int kDisciplePicturesFallbackModel = 110101;

// Owns the calls back of skeletons still loading, which go quiet with the game.
struct PictureLoads : Owner {};

std::string idTextDisciplePictures(std::int64_t id, const char* whenNone) {
    return id ? std::to_string(id) : whenNone;
}

// Gives 0 for an unknown model as well as for one without a skeleton, so both end up as a
// painting.
int skeletonOf(int modelId) {
    const ModelRow* row = config<ModelRow>().find(modelId);
    return row ? row->body : 0;
}

}  // namespace

std::string getIconByModelId(int modelId, MODEL_ICON_TYPE kind) {
    const ModelRow* row = config<ModelRow>().find(modelId);
    if (!row) {
        printErr("获取角色美术资源失败 modelId:{}", idTextDisciplePictures(modelId, "不存在的modelId"));
        // The row is used unchecked below, so the table must keep this model.
        row = &config<ModelRow>().at(kDisciplePicturesFallbackModel);
    }
    switch (kind) {
        case MODEL_ICON_TYPE::HALFBODY: return iconMgr::getPortraitIconPath(row->halfBody);
        case MODEL_ICON_TYPE::ICON: return iconMgr::getHeadIconPath(row->icon);
        case MODEL_ICON_TYPE::PAINTING: return iconMgr::getPaintingIconPath(row->painting);
        case MODEL_ICON_TYPE::BTNHEAD: return iconMgr::getLineupIconPath(row->btnHead);
        case MODEL_ICON_TYPE::BODY: return iconMgr::getPaintingIconPath(row->body);
        case MODEL_ICON_TYPE::MODEL: return std::to_string(row->model);
        case MODEL_ICON_TYPE::SEARCH_GOD_BODY: return iconMgr::getSearchGodBodyPath(row->searchgodBody);
        case MODEL_ICON_TYPE::BODY_HETI: return iconMgr::getSearchGodBodyPath(row->body_heti);
    }
    return {};
}

std::string getIconById(GoodsId goodsId, MODEL_ICON_TYPE kind) {
    const int modelId = configuredModel(goodsId);
    // Stops at 0, which would otherwise be looked up as a model and could end in the fallback's
    // picture.
    return modelId ? getIconByModelId(modelId, kind) : "";
}

int configuredModel(GoodsId goodsId) {
    const GoodsRow* goods = config<GoodsRow>().find(goodsId);
    // Goods of another type go on to the monster and robot tables under the same number; where
    // both have it, the monster wins.
    if (goods && goods->goodsType == GoodsType::DISCIPLE) return goods->model;
    if (const MonsterRow* monster = config<MonsterRow>().find(goodsId.value())) return monster->model;
    if (const RobotDiscipleRow* robot = config<RobotDiscipleRow>().find(goodsId.value())) return robot->model;
    printErr("获取角色配置表失败:{}", idTextDisciplePictures(goodsId.value(), "不存在的goodsId"));
    return 0;
}

Figure getDiscipleRes(int modelId, Node& parent) {
    // Taken once, so the parent needs its size beforehand: 200 by 300 gives (100, 150).
    const Vec2 centre{parent.getContentSize().width / 2, parent.getContentSize().height / 2};
    if (const int body = skeletonOf(modelId)) {
        auto& skeleton = parent.add<Armature>(body);
        skeleton.play("stand", true);
        skeleton.setPosition(centre);
        return {skeleton, &skeleton};
    }
    auto& painting = parent.add<Sprite>(getIconByModelId(modelId, MODEL_ICON_TYPE::PAINTING));
    painting.setPosition(centre);
    return {painting, nullptr};
}

void getDiscipleResSync(int modelId, Callback<int> onReady) {
    const int body = skeletonOf(modelId);
    // Here the callback runs before this function returns, so the caller's state must be ready
    // before the call.
    if (!body) return onReady(modelId);
    Armature::preload(body, service<PictureLoads>().guard([modelId, onReady] { onReady(modelId); }));
}

}  // namespace cloudstep
