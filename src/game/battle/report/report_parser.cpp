/*
 * Checks a report once at construction, completes its units, and then answers lookups on it. The
 * check comes first because later steps take the first team of each side for granted. Resolving
 * gives units their name, quality, leader flag and model id from the config tables. Lookups by
 * index or by uid throw when nothing matches.
 */
#include "game/battle/report/report_parser.h"

#include "game/base/chengxian_config.h"
#include "game/base/unit_config.h"
#include "game/battle/battle_model.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr int kFallbackDisciple = 320036;
constexpr int kReportParserFallbackModel = 900101;

// A config id with its type takes precedence over the model id. A model id without a config row is
// logged and borrows the fallback disciple's, while a unit with neither source, or whose config id
// finds nothing, makes the report fail.
UnitConf confOfReportParser(const BattleMember& member) {
    std::optional<UnitConf> conf;
    if (member.confId && member.type) {
        conf = getModelConfInfo(*member.confId, *member.type);
    } else if (!member.modelId.empty()) {
        conf = findConfByModel(modelNumber(member.modelId));
        if (!conf) {
            log4battle.error("没找到配置数据模型id:{}", member.modelId);
            conf = getModelConfInfo(kFallbackDisciple, UNIT_CONF_TYPE::DISCIPLE);
        }
    }
    if (!conf) fail("战报玩家数据错误：{}", dumpText(member));
    return *conf;
}

// A leader who knows a unique skill has that skill's figure.
int modelOfSkills(const std::vector<int>& skills) {
    // The first skill in the list that some row teaches decides; 0 means no such skill.
    for (const int skill : skills) {
        const auto teaches = [skill](const UniqueSkillRow& row) {
            return std::find(row.skills.begin(), row.skills.end(), skill) != row.skills.end();
        };
        if (const UniqueSkillRow* row = config<UniqueSkillRow>().findIf(teaches)) return row->model;
    }
    return 0;
}

void resolve(BattleMember& member, const std::optional<std::string>& teamName) {
    const UnitConf conf = confOfReportParser(member);
    // A unit known only by its model id has no type here and so is never a leader.
    const bool isDisciple = member.type == UNIT_CONF_TYPE::DISCIPLE || member.type == UNIT_CONF_TYPE::ROBOT;
    member.isLead = isDisciple && RoleModel::isLeadDiscipleByGoodsId(conf.discipleId);
    // The config name comes first, then a stock name for leaders or for others. A leader's name is
    // then overridden by the team's name if there is one.
    member.name = !conf.name.empty() ? conf.name : member.isLead ? "大侠" : "小怪";
    if (member.isLead && teamName) member.name = *teamName;
    // Quality 0 counts as not given: the config's value is used, or 1 if that is 0 too.
    if (member.quality == 0) member.quality = conf.quality != 0 ? conf.quality : 1;
    member.isShowSingleSkill = conf.isShowSingleSkill;
    // A model id given by the report is kept; what follows only fills an empty one.
    if (!member.modelId.empty()) return;

    int model = member.isLead ? modelOfSkills(member.skills) : 0;
    // For a leader without a unique skill whose config model is 0, both earlier choices yield 0
    // and the id becomes "900101".
    if (model == 0) model = conf.model != 0 ? conf.model : kReportParserFallbackModel;
    member.modelId = std::to_string(model);
}

void resolve(BattleTeam& team) {
    for (auto* list : {&team.members, &team.subMembers, &team.changeMembers, &team.helpMembers, &team.storyMembers}) {
        for (BattleMember& member : *list) resolve(member, team.name);
    }
}

// An aid that is known only from the final layout is built from its entry there.
void resolveAid(SideEnd& side, const BattleTeam& firstTeam) {
    for (BattleMember& member : side.subMembers) {
        // Entries that carry only a uid and state are skipped, because confOfReportParser() would
        // fail on them.
        if ((member.confId && member.type) || !member.modelId.empty()) resolve(member, firstTeam.name);
    }
}

}  // namespace

ReportParser::ReportParser(BattleReport report) : _report(std::move(report)) {
    check();
    if (!_report.ignoreLastKill) markLastKill();
    for (BattleTeam& team : _report.attacker) resolve(team);
    for (BattleTeam& team : _report.defender) resolve(team);
    if (_report.battleEnd) {
        resolveAid(_report.battleEnd->attacker, _report.attacker.front());
        resolveAid(_report.battleEnd->defender, _report.defender.front());
    }
}

// An explicit lock in the report decides for both sides. Without it, only the defender of a PUPPET
// battle is locked.
bool ReportParser::isHpLocked(Side side) const {
    if (_report.hpLock) return (*_report.hpLock)[side == Side::Attacker ? 0 : 1];
    return side == Side::Defender && _report.battleType == BATTLE_TYPE::PUPPET;
}

const BattleTeam& ReportParser::getTeam(Side side, int index) const {
    const auto& teams = _report.teams(side);
    // Indexes count from 1: with two teams, 1 and 2 are valid and read elements 0 and 1, while 0
    // and 3 fail.
    if (index < 1 || index > std::ssize(teams)) fail("side {} has no team {}", static_cast<int>(side), index);
    return teams[static_cast<size_t>(index - 1)];
}

const ReportActions& ReportParser::getDynamicRound(int index) const {
    if (index < 1 || index > std::ssize(_report.dynamicRounds)) fail("获取动态战报出错，数据丢失：{}", index);
    return _report.dynamicRounds[static_cast<size_t>(index - 1)];
}

// Searches the change forms of every team on the side, not just the one now fighting; the first
// match wins.
const BattleMember& ReportParser::getRoleChangeInfo(UnitId uid, Side side) const {
    for (const BattleTeam& team : _report.teams(side)) {
        for (const BattleMember& member : team.changeMembers) {
            if (member.uid == uid) return member;
        }
    }
    fail("没找到变身后的uid数据:{}", uid);
}

// Models come from the config tables, so units without both config id and type are passed over.
// Repeated models stay in the list.
std::vector<int> ReportParser::getAllModelId() const {
    std::vector<int> models;
    for (const BattleMember* member : allFighters()) {
        if (!member->confId || !member->type) continue;
        if (const auto conf = getModelConfInfo(*member->confId, *member->type)) models.push_back(conf->model);
    }
    return models;
}

std::vector<int> ReportParser::getAllSkillShowIds() const {
    std::vector<int> shows;
    for (const BattleMember* member : allFighters()) {
        for (const int skill : member->skills) {
            // An unknown skill is skipped here instead of failing, as is one whose show id is 0.
            const SkillRow* row = config<SkillRow>().find(skill);
            if (row && row->skillShowId != 0) shows.push_back(row->skillShowId);
        }
    }
    return shows;
}

void ReportParser::check() const {
    if (_report.attacker.empty() || _report.defender.empty()) fail("the report lacks a side");
    if (_report.teamRound.empty()) fail("the report has no team round");
    // One set serves both sides and all their teams, so an attacker and a defender may not share a
    // uid. Only members and aid are covered, not change forms, helpers or story units.
    std::set<UnitId> uids;
    for (const BattleMember* member : allFighters()) {
        if (!uids.insert(member->uid).second) fail("the report has two units with the uid {}", member->uid);
    }
}

// Walks the rounds in playing order and keeps the latest skill use, so with uses A and B in the
// final round, B is marked. Preparation actions and those nested in a skill's `pre` and `after`
// are not looked at. The pointer stays valid because no list is resized meanwhile.
void ReportParser::markLastKill() {
    UseSkill* last = nullptr;
    for (TeamRound& teamRound : _report.teamRound) {
        for (ReportActions& round : teamRound.roundData.rounds) {
            for (ReportAction& action : round) {
                if (auto* use = std::get_if<UseSkill>(&action.data)) last = use;
            }
        }
    }
    if (last) last->lastKill = true;
}

// The pointers lead into `_report`, so they hold only while its team and member lists are not
// resized. Attackers come first, and within a team the members precede the aid.
std::vector<const BattleMember*> ReportParser::allFighters() const {
    std::vector<const BattleMember*> fighters;
    for (const Side side : {Side::Attacker, Side::Defender}) {
        for (const BattleTeam& team : _report.teams(side)) {
            for (const BattleMember& member : team.members) fighters.push_back(&member);
            for (const BattleMember& member : team.subMembers) fighters.push_back(&member);
        }
    }
    return fighters;
}

}  // namespace cloudstep
