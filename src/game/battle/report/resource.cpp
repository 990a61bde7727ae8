/*
 * Builds two lists of skeleton names when constructed, one of models and one of combined-skill
 * animations, and keeps them unchanged for the battle. The preload and the release work from the
 * same lists, so what is released matches what was requested.
 */
#include "game/battle/report/resource.h"

#include "game/battle/report/report_parser.h"
#include "game/battle/skill/battle_cfg.h"
#include "ui/resource_cache.h"

namespace cloudstep {
namespace {

// The halves of the combined-skill pre-show, the zhenqi pre-show and the victory.
constexpr std::array kFixedEffects{"5150", "5151", "5888", "5194"};

}  // namespace

Resource::Resource(const ReportParser& parser, const BattleCfg& shows) {
    for (const int model : parser.getAllModelId()) _models.push_back(std::to_string(model));
    for (const int showId : parser.getAllSkillShowIds()) {
        if (std::string heti = shows.findHeTiId(showId); !heti.empty()) _skills.push_back(std::move(heti));
    }
    // A report without combined skills adds no fixed effects either, so _skills stays empty and
    // both methods below skip their second call.
    if (!_skills.empty()) _skills.insert(_skills.end(), kFixedEffects.begin(), kFixedEffects.end());
}

void Resource::onBattleStart(const Callback<>& onResourceModelLoaded) const {
    resourceCache().preLoadRes(ResourceCache::Kind::Spine, _models, onResourceModelLoaded);
    if (!_skills.empty()) resourceCache().preLoadRes(ResourceCache::Kind::Spine, _skills);
}

void Resource::cleanBattleData() const {
    resourceCache().releaseRes(ResourceCache::Kind::Spine, _models);
    if (!_skills.empty()) resourceCache().releaseRes(ResourceCache::Kind::Spine, _skills);
}

}  // namespace cloudstep
