/*
 * Turns a stored skill show into a fight and hands that fight to the report maker. The show's own
 * model leads the attackers; its target type decides the defenders, and its show type may then add
 * or repeat attackers.
 */
#include "game/editor/battle_edit/battle_edit_mgr.h"

#include "platform/files.h"

namespace cloudstep::battle_edit {
namespace {

// The defenders of a fight against all at once, read anew for every report so that a change shows at the next play.
std::vector<int> testDefenders(const std::string& dbFolder) {
    // Six places, where 0 means no model; a missing or unreadable file leaves them all 0.
    std::vector<int> models(6, 0);
    const auto text = files().read(dbFolder + "/skill_edit_config.json");
    const auto table = text ? Json::tryParse(*text, "skill_edit_config") : std::nullopt;
    if (!table || !table->isObject()) return models;
    std::size_t k = 0;
    for (const Json& model : (*table)["DEFENDER_MODELS"]) {
        if (k < models.size() && model.isNumber()) models[k] = model.asInt();
        // Counts entries that are not numbers too, so each model keeps its place: ["x", 7] fills
        // the second place.
        ++k;
    }
    return models;
}

}  // namespace

// Copies the folder before moving it, which holds because _dbFolder is declared ahead of
// _battleCfg.
BattleEditorMgr::BattleEditorMgr(std::string dbFolder) : _dbFolder(dbFolder), _battleCfg(std::move(dbFolder)) {}

std::string BattleEditorMgr::defaultDbFolder() {
    return files().resolve("res/db").value_or(files().dataDir() + "res/db");
}

FightInfo BattleEditorMgr::fightOf(int skillId) const {
    const Json* show = _battleCfg.getSkillInfoById(skillId);
    if (!show) throw std::out_of_range(fmt::format("no skill show {}", skillId));
    if (!(*show)["model"].isNumber()) throw std::invalid_argument(fmt::format("skill show {} has no model", skillId));
    const int model = (*show)["model"].asInt();
    FightInfo info{.skillShowId = skillId,
                   .skillShowType = static_cast<SKILL_SHOW_TYPE>((*show)["skillShowType"].asInt(1)),
                   .skillTargetType = static_cast<SKILL_TRAGET_TYPE>((*show)["skillTargetType"].asInt(1)),
                   .attackerModels = {model}};
    switch (info.skillTargetType) {
        case SKILL_TRAGET_TYPE::MULTI_ONCE: {
            const std::vector<int> listed = testDefenders(_dbFolder);
            for (std::size_t k = 0; k < listed.size(); ++k) {
                info.defenderModels.push_back(k == 2 ? model : listed[k] != 0 ? listed[k] : kStandInModel);
            }
            break;
        }
        case SKILL_TRAGET_TYPE::MULTI_SEQUENCE: info.defenderModels = {kStandInModel, model, kStandInModel}; break;
        default: info.defenderModels = {model};
    }
    if (info.skillShowType == SKILL_SHOW_TYPE::HETI && (*show)["modelSub"].isNumber()) {
        info.attackerModels.push_back((*show)["modelSub"].asInt());
    }
    // Grows the list behind the caster: six copies of its model here, or four leader-side models
    // after it for ZHANGMEN.
    if (info.skillShowType == SKILL_SHOW_TYPE::FAKE_ACTION) info.attackerModels.resize(6, model);
    if (info.skillShowType == SKILL_SHOW_TYPE::ZHANGMEN) info.attackerModels.resize(5, kLeaderSideModel);
    return info;
}

SkillReport BattleEditorMgr::makeReport(int skillId, bool chgSide) {
    return _maker.makeReport(fightOf(skillId), chgSide);
}

}  // namespace cloudstep::battle_edit
