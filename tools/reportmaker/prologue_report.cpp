/*
 * Scripts a fixed battle of three rounds, with two alternative rescues kept apart as dynamic
 * rounds. The teams are enlisted first, then each round's function builds its actions, and the
 * strikes among them lower the health in the ledger passed in. Braced lists are evaluated from
 * left to right, so the order of the entries is also the order of the blows. Moving a strike
 * changes who is alive afterwards and what the final layout shows.
 */
#include "reportmaker/ledger.h"
#include "reportmaker/script_words.h"
#include "reportmaker/stored_reports.h"

namespace cloudstep::reportmaker {
namespace {

constexpr UnitId kSage{1};
constexpr UnitId kGoddess{2};
constexpr UnitId kWarrior{3};
constexpr UnitId kFlameGeneral{11};
constexpr UnitId kDemonLord{12};
constexpr UnitId kGhostGeneral{13};
constexpr UnitId kMaleLead{200};
constexpr UnitId kFemaleLead{201};
// Row 4 is free, since the immortals hold rows 1 to 3.
constexpr PosId kLeadSlot{4, 2};

BattleMember immortal(Ledger& ledger, UnitId uid, const Fighter& fighter, int chi, std::vector<int> storedSkills) {
    BattleMember member = ledger.enlist(fighter, Side::Attacker, uid, chi);
    // Only the report's copy gets the stored skills and the longer attribute list. The ledger's
    // own member keeps what enlist gave it, while hp and chi agree in both.
    member.skills = std::move(storedSkills);
    member.attributes = {{101, fighter.attack}, {102, 0}, {103, fighter.hp}, {104, fighter.hp}, {105, 100}, {106, chi}};
    return member;
}

BattleMember lead(Ledger& ledger, UnitId uid, int confId, std::vector<int> storedSkills) {
    const Fighter fighter{
        .type = UNIT_CONF_TYPE::DISCIPLE, .confId = confId, .hp = 5000, .skills = std::move(storedSkills)};
    return ledger.enlistAid(fighter, Side::Attacker, uid, 1);
}

BattleTeam immortals(Ledger& ledger) {
    BattleTeam team{.ultimateNum = 4, .ultimateNumMax = 200, .offensiveNum = -1};
    team.members = {
        immortal(ledger, kSage, {.confId = 100001, .attack = 7221, .hp = 21625, .row = 1}, 1,
                 {122, 20190201, 20180301}),
        immortal(ledger, kGoddess, {.confId = 100002, .attack = 18830, .hp = 12000, .row = 2}, 5,
                 {107, 20040201, 20040301}),
        immortal(ledger, kWarrior, {.confId = 100003, .attack = 9400, .hp = 16000, .row = 3}, 2, {101, 203})};
    team.subMembers = {lead(ledger, kMaleLead, 321001, {1000, 11010101, 11011300}),
                       lead(ledger, kFemaleLead, 321101, {2000, 12010101, 12011300})};
    return team;
}

BattleTeam demons(Ledger& ledger) {
    BattleTeam team{.ultimateNumMax = 200, .offensiveNum = -1};
    team.members = {ledger.enlist({.confId = 100005, .hp = 18000, .row = 1}, Side::Defender, kFlameGeneral, 4),
                    ledger.enlist({.confId = 100004, .hp = 88000, .row = 3}, Side::Defender, kDemonLord, 4),
                    ledger.enlist({.confId = 100006, .hp = 18000, .row = 5}, Side::Defender, kGhostGeneral, 2)};
    return team;
}

// A speech bubble opens to the right, so a defender steps forward to speak: a short step, which leaves his name and
// bars clear of those of the hero who faces him.
ReportAction stepForward(UnitId defender) {
    // The step is scripted movement and leaves the ledger's posId alone, which is why firstClash
    // can send the speaker back there.
    return script({{ScriptCodeRole{.action = "play", .uid = defender, .id = "walk_forward", .loop = true}},
                   {ScriptCodeRole{.action = "moveby", .uid = defender, .point = {-80, 0}, .time = 0.4}},
                   {ScriptCodeRole{.action = "play", .uid = defender, .id = "stand", .loop = true}}});
}

// The Flame General falls from 18000 to 10779 by the first strike, acts, and dies by the third, as
// does the Ghost General. The Demon Lord is left with 88000 - 18830 = 69170.
ReportActions firstClash(Ledger& ledger) {
    return {
        stepForward(kDemonLord),
        say(kDemonLord, "交出封神宝禄，饶尔等不死！"),
        {MovePos{kDemonLord, ledger[kDemonLord].member.posId}},
        say(kSage, "魔头休得猖狂！"),
        {ledger.strike(kSage, 122, {{kFlameGeneral, 7221, HURT_TYPE::BAO_JI}})},
        {ledger.strike(kFlameGeneral, 202, {{kSage, 5200}, {kGoddess, 3100}, {kWarrior, 6400}})},
        {ledger.strike(kGoddess, 301, {{kDemonLord, 18830}, {kFlameGeneral, 18830}, {kGhostGeneral, 18830}}, {kSage})}};
}

ReportActions lastStand(Ledger& ledger) {
    // The Warrior has 9600 left and dies. The Sage keeps 16425 - 14000 = 2425 and the Goddess 8900
    // - 7600 = 1300, so both can still speak and assist in the rescue.
    return {{ledger.strike(kDemonLord, 205, {{kWarrior, 14000}, {kSage, 14000}, {kGoddess, 7600}})},
            say(kGoddess, "撑不住了……天命之人何在？"),
            script({{ScriptCodeOutCall{"evt_role_up"}}})};
}

// The lead's skills are the stored ones, which the transform turns into the configured ones.
ReportActions rescue(Ledger& ledger, UnitId hero, int spiritSkill, int masterSkill) {
    // The lead must come on first, because each strike ends with a walk back to the position the
    // ledger holds. The two blows take the Demon Lord from 69170 to 49171 and then to 1171, so he
    // survives to act in ruin.
    return {{ledger.bringOnAid(hero, kLeadSlot)},
            say(hero, "二位前辈，我来助阵！", 1.2),
            {ledger.strike(hero, spiritSkill, {{kDemonLord, 19999, HURT_TYPE::BAO_JI}})},
            say(kSage, "我等将毕生功力传于你！", 1.2),
            {ledger.strike(hero, masterSkill, {{kDemonLord, 48000, HURT_TYPE::BAO_JI}}, {kSage, kGoddess})}};
}

ReportActions ruin() {
    const ScriptCodeScene quake{.who = "shake", .shake = {.offX = 12, .offY = 12, .interval = 0.03, .time = 1}};
    return {stepForward(kDemonLord), say(kDemonLord, "本座得不到，谁也休想得到！"),
            script({{ScriptCodeRole{.action = "play", .uid = kDemonLord, .id = "skill_1"}},
                    pause(0.8),
                    {quake},
                    {ScriptCodeAnimation{"7103"}},
                    {ScriptCodeOutCall{"evt_role_chase"}}})};
}

}  // namespace

BattleReport prologueReport() {
    Ledger ledger;
    BattleReport report{.battleId = 2,
                        .scenery = {.sceneId = 0, .sceneEffectId = 9999},
                        .ignoreLastKill = true,
                        .ignoreZMSkillEffect = true};
    report.attacker = {immortals(ledger)};
    report.defender = {demons(ledger)};
    RoundData rounds;
    rounds.rounds = {firstClash(ledger), lastStand(ledger), ruin()};
    report.teamRound = {{.roundData = rounds}};

    // The copies are taken after the shared rounds, and each lead strikes in his or her own. With
    // one ledger, the second rescue would start from a Demon Lord already worn down by the first.
    Ledger withMale = ledger;
    Ledger withFemale = ledger;
    report.dynamicRounds = {rescue(withMale, kMaleLead, 11010101, 11011300),
                            rescue(withFemale, kFemaleLead, 12010101, 12011300)};
    // Neither lead is laid out, since a skip may come before the choice.
    ledger[kDemonLord].hp = withMale[kDemonLord].hp;
    // Both rescues deal the same damage, so the 1171 hp from the male lead's copy holds for either
    // choice. The 3 is the number of rounds listed above.
    report.battleEnd = ledger.finalLayout(3);
    return report;
}

}  // namespace cloudstep::reportmaker
