/*
 * Two passes that read the config tables and the store and give their findings as text.
 * checkHitCounts gathers the expected count of each show, then compares and sorts the misfits into
 * two lists. checkSpeeds follows the stages of each show to the speed it ends with.
 */
#include "game/editor/battle_edit/battle_edit_check.h"

#include <map>

#include <fmt/ranges.h>
#include "game/base/unit_config.h"
#include "game/editor/battle_edit/battle_edit_config.h"

namespace cloudstep::battle_edit {

std::string checkHitCounts(const BattleCfg& store) {
    // The last row that names a show decides its count.
    std::map<int, int> expected;
    for (const SkillRow& row : config<SkillRow>()) {
        if (row.skillShowId != 0) expected[row.skillShowId] = row.damageSeg;
    }
    std::vector<std::string> hitErrors;
    std::vector<std::string> totalErrors;
    for (const auto& [id, count] : expected) {
        const HitCount hits = store.getSkillHitsCount(id);
        // This comparison also covers ids the store has no show for; the one below skips them.
        if (hits.hits != count)
            hitErrors.push_back(fmt::format("\t\t[{}] = 表次数:{}, 编辑次数:{}", id, count, hits.hits));
        // A known show with several hits needs exactly one total hit. Three hits with no total are
        // listed as missing it, three with two totals as having too many.
        if (!store.getSkillInfoById(id) || hits.hits <= 1 || hits.totalHits == 1) continue;
        totalErrors.push_back(hits.totalHits == 0
                                  ? fmt::format("\t\t[{}] = 缺少配置(飘血超过一次:{}，需要配置总伤害)", id, hits.hits)
                                  : fmt::format("\t\t[{}] = 总伤害编辑只能有1次，实际配置:{}", id, hits.totalHits));
    }
    const auto orNone = [](std::vector<std::string> lines) {
        return lines.empty() ? std::string("\t\t0条记录") : fmt::format("{}", fmt::join(lines, "\n"));
    };
    return fmt::format("飘血次数错误：\n{}\n\n\n总伤害飘血错误：\n{}", orNone(hitErrors), orNone(totalErrors));
}

std::string checkSpeeds(const BattleCfg& store) {
    std::vector<int> listed;
    for (const SkillShowIdRow& row : config<SkillShowIdRow>()) {
        const Json* show = store.getSkillInfoById(row.skillShowId);
        if (!show) continue;
        double last = 1;
        for (const Json& stage : (*show)["stages"]) {
            const Json speed = stage["speed"];
            // A stage with its speed switched off leaves the last one standing: 1.5 and then an
            // inactive stage is listed, 1.5 and then an active 1 is not.
            if (speed.isObject() && speed["active"].asBool(false)) last = speed["value"].asDouble(1);
        }
        if (last != 1) listed.push_back(row.skillShowId);
    }
    // With nothing found the text is empty.
    return fmt::format("{}", fmt::join(listed, "\n"));
}

}  // namespace cloudstep::battle_edit
