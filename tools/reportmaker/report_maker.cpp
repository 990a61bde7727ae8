/*
 * Plays out a matchup by fixed rules and records it as a report. No random number is drawn, so the
 * same matchup and configuration give the same battle. All teams are mustered into the ledger
 * first; then each wave is fought in rounds, where a turn picks a skill, strikes, settles buffs
 * and calls in aid. Turns append to one action list, which is moved into the report at the end of
 * each round. Health, chi and shields live in the ledger, while the camps hold the order of turns
 * and the shared qishi.
 */
#include "reportmaker/report_maker.h"

#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"
#include "reportmaker/ledger.h"

namespace cloudstep::reportmaker {
namespace {

constexpr int kRows = 6;
constexpr size_t kFrontRowSize = 3;
constexpr int kChiPerAttack = 2;
constexpr int kQishiPerTurn = 8;
constexpr int kMasterSkill = 401;

// Rows of buff_desc_conf, which skills name, and the rows of `buff` that show them.
enum class Affliction { Sunder = 1, Burn, Shield, Mend, Stun };
// Indexed by the kind less one, so the order must follow the enum: Sunder shows row 10, Stun row
// 4. afflict skips a kind that has no entry here.
constexpr std::array kBuffRows{10, 1, 8, 11, 4};

using Units = std::vector<UnitId>;

// The turns are the holder's own. A shield does not count them down and lasts until it is used up
// or its holder falls.
struct Buff {
    Affliction kind;
    BuffData data;
    std::int64_t amount = 0;
    int turns = 0;
};

struct ReportMakerCamp {
    Units standing;  // The fallen stay listed until an aid takes their place.
    Units aid;
    int qishi = 0;
};

bool isLeader(const Combatant& unit) {
    return unit.member.type == UNIT_CONF_TYPE::DISCIPLE &&
           RoleModel::isLeadDiscipleByGoodsId(GoodsId(*unit.member.confId));
}

// A disciple's partners come from the row of its highest quality, whatever its own quality is.
// Other types combine with anyone.
bool combinesWith(const Combatant& unit, const Combatant& partner) {
    if (unit.member.type != UNIT_CONF_TYPE::DISCIPLE) return true;
    const GoodsRow& goods = config<GoodsRow>().at(GoodsId(*unit.member.confId));
    const auto& partners = config<DiscipleAttrRow>().at(goods.attrIds.back()).combineDisciple;
    return std::count(partners.begin(), partners.end(), GoodsId(*partner.member.confId)) > 0;
}

// Good for one run, which moves the outcome out. It keeps a reference to the matchup, which must
// outlive it.
class Fight {
public:
    explicit Fight(const Matchup& matchup) : _matchup(matchup) {}

    Outcome run() {
        BattleReport& report = _outcome.report;
        report.battleType = _matchup.battleType;
        report.scenery.sceneId = _matchup.sceneId;
        _camps[Side::Attacker] = muster(_matchup.attacker, Side::Attacker, report.attacker);
        std::vector<ReportMakerCamp> waves;
        // Every wave is enlisted before the first blow, so uids run on across waves, and defenders
        // who were not reached appear in the final layout at full health.
        for (const Team& wave : _matchup.waves) waves.push_back(muster(wave, Side::Defender, report.defender));

        for (const ReportMakerCamp& wave : waves) {
            _camps[Side::Defender] = wave;
            fightWave();
            // The attackers enter the next wave with the health, chi, qishi and buffs they have
            // left.
            if (!_outcome.won) break;
        }
        report.battleResult = _outcome.won ? BATTLE_RESULT::WIN : BATTLE_RESULT::LOSE;
        // This counts the rounds of the last wave fought, whereas _outcome.rounds runs over all
        // waves.
        report.battleEnd = _ledger.finalLayout(static_cast<int>(report.teamRound.back().roundData.rounds.size()));
        for (const Combatant& unit : _ledger.combatants()) {
            if (unit.side == Side::Attacker && !unit.isAlive()) ++_outcome.attackersLost;
            // This is net health lost: healing lowers it, and what a shield absorbed is not in it.
            if (unit.side == Side::Defender) _outcome.damageDealt += unit.hpmax - unit.hp;
        }
        return std::move(_outcome);
    }

private:
    ReportMakerCamp muster(const Team& team, Side side, std::vector<BattleTeam>& teams) {
        const int size = static_cast<int>(team.members.size());
        if (size < 1 || size > kRows) fail("a team of {} cannot fight", size);
        ReportMakerCamp camp;
        BattleTeam listed{.ultimateNumMax = kFullQishi};
        if (!team.name.empty()) listed.name = team.name;
        // Centres the team: four members take rows 2 to 5, a single one row 3. A row set on the
        // fighter wins over this count.
        int row = (kRows - size) / 2;
        for (Fighter fighter : team.members) {
            ++row;
            if (fighter.row == 0) fighter.row = row;
            // Staggered, so that the spirit skills do not all come in one round.
            const int chi = camp.standing.size() % 2 == 0 ? kChiPerAttack : 0;
            listed.members.push_back(
                _ledger.enlist(fighter, side, nextUid(fighter), fighter.chi < 0 ? chi : fighter.chi));
            listed.offensiveNum += fighter.attack + fighter.defence;
            // nextUid has just set _lastUid for this fighter, so the push must come before the
            // next enlistment.
            camp.standing.push_back(UnitId(_lastUid));
        }
        for (const Fighter& fighter : team.aid) {
            listed.subMembers.push_back(
                _ledger.enlistAid(fighter, side, nextUid(fighter), fighter.chi < 0 ? kFullChi : fighter.chi));
            camp.aid.push_back(UnitId(_lastUid));
        }
        for (Fighter fighter : team.helpers) {
            if (fighter.row == 0) fighter.row = 1;
            // Helpers are listed but not added to camp.aid, so replaceFallen does not bring them
            // on and they stay out of the final layout.
            listed.helpMembers.push_back(_ledger.enlistAid(fighter, side, nextUid(fighter), std::max(fighter.chi, 0)));
        }
        teams.push_back(std::move(listed));
        return camp;
    }

    UnitId nextUid(const Fighter& fighter) {
        // A fixed uid also moves the count: after 200, the next fighter without one gets 201.
        _lastUid = fighter.uid != 0 ? fighter.uid : _lastUid + 1;
        return UnitId(_lastUid);
    }

    void fightWave() {
        std::vector<TeamRound>& teamRounds = _outcome.report.teamRound;
        TeamRound teamRound;
        if (!teamRounds.empty()) teamRound.whichTeam = {Side::Defender, static_cast<int>(teamRounds.size()) + 1};
        // The round limit is shared by all waves, but each wave reached gets at least one round:
        // with a limit of 6 used up by the first, the second ends after round 7.
        do {
            ++_outcome.rounds;
            for (size_t place = 0; place < kRows; ++place) {
                for (const Side side : {Side::Attacker, Side::Defender}) {
                    // The two sides alternate place by place, attacker first. The check before
                    // each turn keeps anyone from acting after the last enemy has fallen.
                    if (!isOver() && place < _camps[side].standing.size()) takeTurn(_camps[side].standing[place]);
                }
            }
            teamRound.roundData.rounds.push_back(std::exchange(_actions, {}));
        } while (!isOver() && _outcome.rounds < _matchup.maxRounds);
        teamRounds.push_back(std::move(teamRound));
        // Running out of rounds with a defender alive counts as a loss.
        _outcome.won = living(Side::Defender).empty();
    }

    bool isOver() { return living(Side::Attacker).empty() || living(Side::Defender).empty(); }

    Units living(Side side) {
        Units units = _camps[side].standing;
        std::erase_if(units, [this](UnitId uid) { return !_ledger[uid].isAlive(); });
        return units;
    }

    void takeTurn(UnitId uid) {
        const Combatant& unit = _ledger[uid];
        if (!unit.isAlive()) return;
        // Stun lasts one turn and tickBuffs removes it, so it must be read first or the fighter
        // would act after all.
        const bool stunned = has(uid, Affliction::Stun);
        tickBuffs(uid);
        if (stunned) return;

        Units allies = living(unit.side);
        std::erase_if(allies, [&](UnitId ally) { return ally == uid || has(ally, Affliction::Stun); });
        const std::vector<int>& skills = unit.member.skills;
        const auto partner = std::find_if(allies.begin(), allies.end(), [&](UnitId ally) {
            return skills[2] != 0 && combinesWith(unit, _ledger[ally]);
        });
        // A leader's full gauge comes first, then the combined skill, the spirit skill and the
        // normal attack. From 0 chi, two normal attacks give 4 and the third turn can spend it.
        // The gauge fills with the side's thirteenth such action, as 12 times 8 is 96 and the rest
        // is cut to 100.
        if (isLeader(unit) && _camps[unit.side].qishi == kFullQishi) {
            useSkill(unit, kMasterSkill, allies, 0, -kFullQishi);
        } else if (unit.chi == kFullChi && partner != allies.end()) {
            useSkill(unit, skills[2], {*partner}, -kFullChi, kQishiPerTurn);
        } else if (unit.chi == kFullChi && skills[1] != 0) {
            useSkill(unit, skills[1], {}, -kFullChi, kQishiPerTurn);
        } else {
            useSkill(unit, skills[0], {}, kChiPerAttack, kQishiPerTurn);
        }
        // Only the other side can have lost anyone, since burns do not kill. Aid must come on
        // before the next isOver, or a side with reserves would count as beaten.
        replaceFallen(opposite(unit.side));
    }

    void useSkill(const Combatant& unit, int skillId, const Units& assistants, int chi, int qishi) {
        const SkillRow& skill = config<SkillRow>().at(skillId);
        std::vector<Blow> blows;
        // All blows are rolled before any lands, so none of them sees the effect of another.
        for (const UnitId target : targetsOf(unit, skill)) blows.push_back(rollBlow(unit, skill, _ledger[target]));
        UseSkill use = _ledger.strike(unit.uid(), skillId, blows, assistants);

        int& gauge = _camps[unit.side].qishi;
        const int before = std::exchange(gauge, std::clamp(gauge + qishi, 0, kFullQishi));
        // A gain is shown after the strike, ahead of deaths and the walk back; spending is shown
        // before it. Qishi is inserted last and so comes before chi.
        ReportActions& gauges = chi > 0 ? use.after : use.pre;
        if (chi != 0) gauges.insert(gauges.begin(), {_ledger.alterChi(unit.uid(), chi)});
        if (gauge != before) gauges.insert(gauges.begin(), {QiShiChg{unit.side, gauge - before}});
        _actions.push_back({std::move(use)});

        for (const Blow& blow : blows) dropSpentBuffs(blow.target);
        // Buffs from the skill go by the first target alone. There is one, because a turn is taken
        // only while both sides have someone alive.
        for (const int described : skill.buffDescId) afflict(unit, blows.front().target, Affliction(described));
    }

    Units targetsOf(const Combatant& unit, const SkillRow& skill) {
        if (skill.rangeDesc == "我方全体") return living(unit.side);
        Units enemies = living(opposite(unit.side));
        const auto distance = [&](UnitId uid) {
            return std::abs(_ledger[uid].member.posId.row - unit.member.posId.row);
        };
        // The sort is stable, so equal distances keep the order of places: from row 3, enemies in
        // rows 2 and 4 tie and the earlier one leads. The first becomes the main target.
        std::stable_sort(enemies.begin(), enemies.end(), [&](UnitId a, UnitId b) { return distance(a) < distance(b); });
        if (skill.rangeDesc != "敌方全体")
            enemies.resize(std::min(enemies.size(), skill.rangeDesc == "敌方前排" ? kFrontRowSize : 1));
        return enemies;
    }

    // Luck comes round by a count of the blows.
    Blow rollBlow(const Combatant& unit, const SkillRow& skill, const Combatant& target) {
        // Power is a percentage: attack 120 at power 150 gives a force of 180. Against defence 24
        // that is 180 * 120 / 144 = 150 damage, and 163 if Sunder halves the defence. On an ally
        // the force itself is the heal.
        const std::int64_t force = unit.attack * std::max(skill.power, 1) / 100;
        if (target.side == unit.side) return {target.uid(), -force};
        const std::int64_t defence = has(target.uid(), Affliction::Sunder) ? target.defence / 2 : target.defence;
        const std::int64_t damage =
            std::max<std::int64_t>(force * unit.attack / std::max<std::int64_t>(unit.attack + defence, 1), 1);
        ++_blows;
        // The order settles overlaps: blow 33 fits this test and the next and is a BAO_JI. Heals
        // are not counted.
        if (_blows % 5 == 3) return {target.uid(), damage * 3 / 2, HURT_TYPE::BAO_JI};
        if (_blows % 11 == 0) return {target.uid(), (damage + 1) / 2, HURT_TYPE::ZHAO_JIA};
        if (_blows % 17 == 0) return {target.uid(), 0, HURT_TYPE::SAN_BI};
        return {target.uid(), damage};
    }

    void afflict(const Combatant& user, UnitId target, Affliction kind) {
        const UnitId holder = kind == Affliction::Shield ? user.uid() : target;
        const auto index = static_cast<size_t>(kind) - 1;
        // A kind of 0 wraps round to a huge index and is skipped like other unknown ones. A buff
        // already held is neither stacked nor renewed.
        if (index >= kBuffRows.size() || !_ledger[holder].isAlive() || has(holder, kind)) return;
        const BuffData data{
            .repBuffUID = ++_lastBuff, .buffConfId = kBuffRows[index], .target = holder, .user = user.uid()};
        _buffs.push_back({kind, data, user.attack / 4 + 1, kind == Affliction::Stun ? 1 : 2});
        _actions.push_back({AddBuff{data}});
        if (kind == Affliction::Stun) _actions.push_back({ExecBuff{data}});
        if (kind == Affliction::Shield) {
            _ledger[holder].shield += user.attack;
            tick(data, BUFF_DATA_TYPE::SHIELDS, {.shield = user.attack});
        }
    }

    void tick(BuffData data, BUFF_DATA_TYPE type, BuffChange change) {
        // The change goes into a copy, so the stored buff keeps its plain data for DelBuff.
        data.buffDataType = type;
        data.data = change;
        _actions.push_back({ExecBuff{data}});
    }

    // A burn never kills, so every battle ends with a blow.
    void tickBuffs(UnitId uid) {
        for (Buff& buff : _buffs) {
            if (buff.data.target != uid || buff.kind == Affliction::Shield) continue;
            --buff.turns;
            if (buff.kind == Affliction::Mend) tick(buff.data, BUFF_DATA_TYPE::HP, _ledger.hurt(uid, -buff.amount));
            if (buff.kind == Affliction::Burn) {
                // At 20 hp a burn of 31 is cut to 19, and at 1 hp it does nothing.
                tick(buff.data, BUFF_DATA_TYPE::HP, _ledger.hurt(uid, std::min(buff.amount, _ledger[uid].hp - 1)));
            }
        }
        dropSpentBuffs(uid);
    }

    void dropSpentBuffs(UnitId uid) {
        const Combatant& unit = _ledger[uid];
        const auto isSpent = [&](const Buff& buff) {
            const bool broken = buff.kind == Affliction::Shield && unit.shield == 0;
            return buff.data.target == uid && (buff.turns == 0 || broken || !unit.isAlive());
        };
        for (const Buff& buff : _buffs) {
            if (isSpent(buff)) _actions.push_back({DelBuff{buff.data}});
        }
        // Erased after the actions are written, with the same test, so each buff dropped has its
        // DelBuff.
        std::erase_if(_buffs, isSpent);
    }

    bool has(UnitId uid, Affliction kind) const {
        const auto matches = [&](const Buff& buff) { return buff.data.target == uid && buff.kind == kind; };
        return std::any_of(_buffs.begin(), _buffs.end(), matches);
    }

    void replaceFallen(Side side) {
        ReportMakerCamp& camp = _camps[side];
        for (UnitId& uid : camp.standing) {
            if (_ledger[uid].isAlive() || camp.aid.empty()) continue;
            // The aid takes both the position and the place in the turn order. Without aid the
            // fallen stays listed, and living filters it out.
            _actions.push_back({_ledger.bringOnAid(camp.aid.front(), _ledger[uid].member.posId)});
            uid = camp.aid.front();
            camp.aid.erase(camp.aid.begin());
        }
    }

    const Matchup& _matchup;
    Ledger _ledger;
    Outcome _outcome;
    std::map<Side, ReportMakerCamp> _camps;
    std::vector<Buff> _buffs;
    ReportActions _actions;  // Of the round being fought.
    int _lastUid = 0;
    int _lastBuff = 0;
    int _blows = 0;
};

}  // namespace

Fighter monster(int confId, int level, double strength) {
    // Growth starts from level 1: at level 36 and strength 1, attack is 120 + 9 * 35 = 435 and hp
    // 600 + 36 * 35 = 1860.
    const auto atLevel = [=](int first, int perLevel) {
        return std::llround((first + perLevel * (level - 1)) * strength);
    };
    return {
        .confId = confId, .level = level, .attack = atLevel(120, 9), .defence = atLevel(24, 3), .hp = atLevel(600, 36)};
}

Outcome fight(const Matchup& matchup) {
    // run reads the last wave's rounds, so there must be at least one wave.
    if (matchup.waves.empty()) fail("there is nobody to fight");
    return Fight(matchup).run();
}

}  // namespace cloudstep::reportmaker
