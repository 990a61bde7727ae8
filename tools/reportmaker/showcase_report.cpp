/*
 * Builds two of the stored reports: one action by action in write(), the other by handing two
 * line-ups to fight(). The helpers of write() share one Ledger, in which they enlist the fighters
 * and from which they then take strikes, damage and chi, so each helper goes on from the state
 * that the one before left. They must therefore run in the order in which their actions play.
 * Actions written as plain values bypass the ledger, and changes() enters their effects in it by
 * hand.
 */
#include "reportmaker/ledger.h"
#include "reportmaker/script_words.h"
#include "reportmaker/stored_reports.h"

namespace cloudstep::reportmaker {
namespace {

// The attacking side has the ids 1 to 7, the first wave those from 11 and the second those from
// 21. They must stay distinct, since the ledger and the actions tell fighters apart by them.
constexpr UnitId kLead{1};
constexpr UnitId kMage{2};
constexpr UnitId kDancer{3};
constexpr UnitId kHealer{4};
constexpr UnitId kAid{5};
constexpr UnitId kHelper{6};
constexpr UnitId kMessenger{7};
constexpr UnitId kImp{11};
constexpr UnitId kSecondImp{12};
constexpr UnitId kShowcaseDemonLord{21};
constexpr UnitId kShowcaseFlameGeneral{22};
constexpr UnitId kShowcaseGhostGeneral{23};

Fighter discipleShowcaseReport(int goodsId, int level, int row = 0) {
    Fighter fighter = monster(goodsId, level);
    fighter.type = UNIT_CONF_TYPE::DISCIPLE;
    fighter.row = row;
    return fighter;
}

class Showcase {
public:
    BattleReport write() {
        BattleReport report{.scenery = {.sceneId = 3002, .bgShowFile = "7110", .preShowFile = "7103"},
                            .preshowAttrAddTypes = {BATTLE_PRESHOW_ATTR_ADD_TYPE::XIU_LIAN_JIA_CHENG}};
        report.attacker = {heroes()};
        // Both waves are enlisted before any action is written, so the ghost general of the second
        // already has his ledger entry when changes() lets him strike during the first.
        report.defender = {_demons({{kImp, 100007, 2}, {kSecondImp, 100007, 4}}),
                           _demons({{kShowcaseDemonLord, 100004, 3},
                                    {kShowcaseFlameGeneral, 100005, 1},
                                    {kShowcaseGhostGeneral, 100006, 5}})};
        RoundData first{.prepare = {entrance()}};
        // A braced list is evaluated from left to right, so the ledger sees these three in playing
        // order. Calls made as arguments of a function would have no such order.
        first.rounds = {exchanges(), buffs(), changes()};
        // Written after changes(), whose ledger entries it builds on. The script added to the last
        // of the first wave's rounds calls this single entry by the number 1.
        report.dynamicRounds = {endOfFirstWave()};
        first.rounds.back().push_back(script({{ScriptCodeOutCall{"showcase"}}, {ScriptCodeDynamicRound{1}}}));
        RoundData second;
        second.rounds = {finale()};
        report.teamRound = {{.roundData = first}, {.whichTeam = WhichTeam{Side::Defender, 2}, .roundData = second}};
        report.battleEnd = _ledger.finalLayout(1);
        return report;
    }

private:
    struct Demon {
        UnitId uid;
        int confId;
        int row;
    };

    BattleTeam heroes() {
        BattleTeam team{.name = "云游子", .ultimateNum = 60, .ultimateNumMax = kFullQishi, .offensiveNum = 1280};
        for (const auto& [uid, goodsId] :
             {std::pair{kLead, 321001}, {kMage, 350026}, {kDancer, 350002}, {kHealer, 320001}}) {
            // The ids 1 to 4 become the rows 2 to 5: the lead's 1 gives row 2, the healer's 4
            // gives row 5. Renumbering these four would move them on the field.
            Fighter fighter = discipleShowcaseReport(goodsId, 40, static_cast<int>(uid.value()) + 1);
            if (uid == kLead) fighter.xinFa = 101;
            team.members.push_back(_ledger.enlist(fighter, Side::Attacker, uid, 2));
            team.members.back().preshowAttrAdd = {120};
        }
        team.subMembers = {_ledger.enlistAid(discipleShowcaseReport(340002, 40), Side::Attacker, kAid)};
        team.helpMembers = {_ledger.enlistAid(discipleShowcaseReport(310001, 40, 6), Side::Attacker, kHelper)};
        team.storyMembers = {_ledger.enlistAid(discipleShowcaseReport(330003, 40), Side::Attacker, kMessenger)};
        // A ledger of its own makes this entry, because it reuses the healer's id and `_ledger`
        // must keep the healer enlisted above.
        team.changeMembers = {Ledger().enlist(discipleShowcaseReport(350034, 40), Side::Attacker, kHealer)};
        return team;
    }

    BattleTeam _demons(std::initializer_list<Demon> demons) {
        BattleTeam team{.ultimateNumMax = kFullQishi, .offensiveNum = 960};
        for (const Demon& demon : demons) {
            Fighter fighter = monster(demon.confId, 40);
            fighter.row = demon.row;
            team.members.push_back(_ledger.enlist(fighter, Side::Defender, demon.uid, 2));
        }
        return team;
    }

    static ReportAction entrance() {
        const auto messenger = [](ScriptCodeRole role) {
            role.uid = kMessenger;
            return ScriptCommand{role};
        };
        const ScriptCodeRole bow{.action = "play",
                                 .id = "skill_1",
                                 .wait = true,
                                 .ends = RolePlayEnds{.hide = false, .restorepos = true, .idle = true}};
        // What the entrance alters it also puts back: the looping effect is deleted by its id, the
        // camera scales back, and the field speed of 1.5 returns to 1 once the awaited preShow
        // effect is over.
        return script(
            {messenger({.action = "setpos", .point = {120, 0}}),
             messenger({.action = "addeffect", .id = "7110", .loop = true}),
             messenger({.action = "moveby", .point = {120, 0}, .time = 0.3}),
             {ScriptCodeCamera{.action = "scaletounit", .uid = kMessenger, .value = 1.4F, .time = 0.3}},
             messenger(bow),
             messenger({.action = "deleffect", .id = "7110"}),
             {ScriptCodeCamera{.action = "scaleto", .time = 0.2}},
             {ScriptCodeScene{.who = "speed", .value = 1.5, .types = "field"}},
             {ScriptCodeScene{.who = "preShow", .name = "effect", .wait = true}},
             {ScriptCodeScene{.who = "speed", .value = 1, .types = "field"}}},
            {{ScriptCodeSpawn{{{ScriptCodeAnimation{"7106"}}, {ScriptCodeScene{.who = "sound", .value = 6032}}}}}});
    }

    ReportActions exchanges() {
        UseSkill opening = _ledger.strike(kLead, 101, {{kImp, 420, HURT_TYPE::BAO_JI}});
        opening.pre = {{_ledger.alterChi(kLead, 2)}, {QiShiChg{Side::Attacker, 40}}};
        opening.mid.targets.front().targetWordType = 1;
        // The rebound goes before whatever strike() has already put in `after`. Its hp is what the
        // ledger has left for the lead once the 80 are taken.
        opening.after.insert(opening.after.begin(), {FanTanHurt{kLead, _ledger.hurt(kLead, 80).hp}});
        UseSkill counter = _ledger.strike(kImp, 102, {{kLead, 0, HURT_TYPE::SAN_BI}});
        counter.userWordType = 2;
        // The strikes reach the ledger in the order listed. A negative amount heals, as the
        // healer's -200 and -100 on her own side do.
        return {{opening},
                {counter},
                {_ledger.strike(kSecondImp, 202,
                                {{kLead, 300}, {kMage, 150, HURT_TYPE::ZHAO_JIA}, {kDancer, 0, HURT_TYPE::WU_DI}})},
                {_ledger.strike(kHealer, 204, {{kLead, -200}, {kMage, -100}})},
                {_ledger.strike(kMage, 205, {{kImp, 380}, {kSecondImp, 360}})},
                {_ledger.strike(kLead, 501, {{kImp, 200}, {kSecondImp, 200}})}};
    }

    // The rows 1 to 7 of `buff` are one of each show type, and 8 is a shield.
    ReportActions buffs() {
        using enum BUFF_DATA_TYPE;
        // The eighth tick reports these 300 as a plain value, so the two numbers must change
        // together.
        _ledger[kMage].shield += 300;
        // The ledger is altered here, once, while the list is filled; the loops below just replay
        // the results. A theft needs two entries that balance: the second tick takes 70 from the
        // second imp and gives the lead 70, and the third moves one chi from the healer to the
        // dancer.
        const std::vector<BuffData> ticks{
            {1, 1, kImp, kMage, HP, _ledger.hurt(kImp, 90)},
            {2, 2, kSecondImp, kLead, TOU_HP, _ledger.hurt(kSecondImp, 70), _ledger.hurt(kLead, -70)},
            {3, 3, kDancer, kHealer, TOU_ZHENQI, BuffChange{.value = _ledger.alterChi(kDancer, 1).num},
             BuffChange{.value = _ledger.alterChi(kHealer, -1).num}},
            {4, 4, kImp, kDancer},
            {5, 5, kSecondImp, kDancer},
            {6, 6, kMage, kMage, ZHENQI, BuffChange{.value = _ledger.alterChi(kMage, 2).num}},
            {7, 7, kSecondImp, kMage},
            {8, 8, kMage, kMage, SHIELDS, BuffChange{.shield = 300}}};
        ReportActions actions;
        for (const BuffData& tick : ticks) {
            actions.push_back({AddBuff{{tick.repBuffUID, tick.buffConfId, tick.target, tick.user}}});
            actions.push_back({ExecBuff{tick}});
        }
        // A frozen and a petrified unit fall and rise, although their deaths cannot be played.
        for (const UnitId held : {kImp, kSecondImp}) {
            actions.push_back({RoleDead{held}});
            // The ledger is not told of the fall, so it still holds the hp that the ticks left,
            // and the unit rises with exactly that.
            actions.push_back({RoleReborn{held, _ledger[held].hp}});
        }
        // The buffs go last, so that both imps fall and rise while still under them.
        for (const BuffData& tick : ticks)
            actions.push_back({DelBuff{{tick.repBuffUID, tick.buffConfId, tick.target}}});
        return actions;
    }

    ReportActions changes() {
        ReportActions actions{{TiBuUp{Side::Defender, TiBuUp::kBetweenTeams, {{kShowcaseGhostGeneral, {5, 2}, 2, 1}}}},
                              {_ledger.strike(kShowcaseGhostGeneral, 201, {{kDancer, 9999}})},
                              {_ledger.bringOnAid(kAid, {1, 2})},
                              {RoleReborn{kDancer, 900}},
                              {RoleChage{kHealer, kHealer}},
                              {HpUpdate{.uid = kHealer, .hp = 1500, .hpMax = _ledger[kHealer].hpmax}},
                              {RoleHuaShen{kImp, {kImp, 500}}}};
        // The revival, the healer's update and the imp's new form above carry plain values, which
        // the ledger has not seen. These lines repeat them (900, 1500 and 500), or later strikes
        // and the final layout would start from old figures.
        _ledger[kDancer].hp = 900;
        _ledger[kHealer].hp = 1500;
        _ledger[kHealer].chi = 0;
        _ledger[kImp].hp = 500;
        return actions;
    }

    ReportActions endOfFirstWave() {
        // The ghost general is struck here along with the imps, although he is enlisted in the
        // second team, so the last blow of finale() aims at the other two alone.
        return {
            {_ledger.strike(kMage, 301, {{kImp, 9999}, {kSecondImp, 9999}, {kShowcaseGhostGeneral, 9999}}, {kDancer})}};
    }

    ReportActions finale() {
        return {{_ledger.strike(kShowcaseDemonLord, 302, {{kLead, 500}, {kMage, 500}, {kAid, 400}},
                                {kShowcaseFlameGeneral})},
                {_ledger.strike(kAid, 208, {{kShowcaseFlameGeneral, 700}})},
                {QiShiChg{Side::Attacker, -kFullQishi}},
                {_ledger.strike(kLead, 401, {{kShowcaseDemonLord, 9999}, {kShowcaseFlameGeneral, 9999}},
                                {kMage, kDancer, kHealer})}};
    }

    Ledger _ledger;
};

}  // namespace

BattleReport showcaseReport() {
    return Showcase().write();
}

BattleReport offlineReport() {
    // The inner braces make one empty team, without which `waves.front()` below would have nothing
    // to refer to. All rows stay 0 and all uids 0, so the repeated 100007 gives three separate
    // fighters.
    Matchup matchup{.attacker = {.name = "云游子"}, .waves = {{}}, .sceneId = 3001};
    for (const int goodsId : {321001, 350026, 350025, 350014, 340011, 340002}) {
        matchup.attacker.members.push_back(discipleShowcaseReport(goodsId, 40));
    }
    for (const int confId : {100007, 100005, 100004, 100006, 100007, 100007}) {
        matchup.waves.front().members.push_back(monster(confId, 34));
    }
    return fight(matchup).report;
}

}  // namespace cloudstep::reportmaker
