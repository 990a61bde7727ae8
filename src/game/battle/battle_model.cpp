#include "game/battle/battle_model.h"

#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// The columns of the goods table that make a disciple a fighter.
struct FighterGoodsRow {
    static constexpr auto table = "goods";

    GoodsId id;
    bool isShowSingleSkill = false;

    void read(RowReader& r) {
        r("goodsId", id);
        r.optional("isShowSingleSkill", isShowSingleSkill);
    }
};

UnitConf confOfBattleModel(const GoodsRow& row) {
    return {row.name, row.quality, row.model, config<FighterGoodsRow>().at(row.id).isShowSingleSkill, row.id};
}

UnitConf confOfBattleModel(const MonsterRow& row) {
    return {row.name, row.quality, row.model, row.isShowSingleSkill, row.discipleId};
}

bool isDiscipleRow(const GoodsRow& row) {
    return row.goodsType == GoodsType::DISCIPLE;
}

std::optional<UnitConf> discipleConf(GoodsId id) {
    const GoodsRow* row = config<GoodsRow>().find(id);
    if (!row || !isDiscipleRow(*row)) return std::nullopt;
    return confOfBattleModel(*row);
}

std::optional<UnitConf> robotConf(int id) {
    const RobotDiscipleRow* robot = config<RobotDiscipleRow>().find(id);
    if (!robot) return std::nullopt;
    std::optional<UnitConf> conf = discipleConf(robot->discipleId);
    if (conf && robot->quality != 0) conf->quality = robot->quality;
    return conf;
}

}  // namespace

std::optional<UnitConf> getModelConfInfo(int confId, UNIT_CONF_TYPE type) {
    if (type == UNIT_CONF_TYPE::DISCIPLE) return discipleConf(GoodsId(confId));
    if (type == UNIT_CONF_TYPE::ROBOT) return robotConf(confId);
    const MonsterRow* monster = type == UNIT_CONF_TYPE::MONSTER ? config<MonsterRow>().find(confId) : nullptr;
    return monster ? std::optional(confOfBattleModel(*monster)) : std::nullopt;
}

std::optional<UnitConf> findConfByModel(int modelId) {
    if (modelId == 0) return std::nullopt;
    const auto isItsDisciple = [modelId](const GoodsRow& row) { return isDiscipleRow(row) && row.model == modelId; };
    if (const GoodsRow* disciple = config<GoodsRow>().findIf(isItsDisciple)) return confOfBattleModel(*disciple);
    const auto isItsMonster = [modelId](const MonsterRow& row) { return row.model == modelId; };
    if (const MonsterRow* monster = config<MonsterRow>().findIf(isItsMonster)) return confOfBattleModel(*monster);
    return std::nullopt;
}

std::optional<UnitConf> BattleModel::getArmatureIdByConfId(int confId) {
    for (const auto type : {UNIT_CONF_TYPE::DISCIPLE, UNIT_CONF_TYPE::MONSTER, UNIT_CONF_TYPE::ROBOT}) {
        if (auto conf = getModelConfInfo(confId, type)) return conf;
    }
    log4battle.error("获取模型id失败:{}", confId);
    return std::nullopt;
}

}  // namespace cloudstep
