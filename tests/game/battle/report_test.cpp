// The report's format and parser, the stored-report transform, the skill-show table and the report maker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/skeleton/skeleton_data.h"
#include "game/base/unit_config.h"
#include "game/battle/report/local_report.h"
#include "game/battle/report/report_parser.h"
#include "game/battle/skill/battle_cfg.h"
#include "game/battle/skill/heti_event.h"
#include "game/battle/skill/mul_seq_player.h"
#include "game/battle/unit/buff_config.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "reportmaker/report_maker.h"
#include "reportmaker/stored_reports.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using namespace reportmaker;
using testing::ElementsAre;

// A report as the server writes it, with `extra` members and the actions of one round.
BattleReport serverReport(const std::string& extra = {}, const std::string& actions = {}) {
    // The two strings are spliced into the JSON as they are: extra must be empty or end with a
    // comma, because the attacker member follows it, while actions fills one round's array and
    // must not end with one. The members differ in form: attributes come both as [] and as {}, the
    // second attacker has no confId, and the defender's modelId is a path.
    return decodeReport(Json::parse(R"({"battleType": 8, "battleResult": 2, )" + extra + R"(
        "attacker": [{"name": "小明", "ultimateNum": 0, "ultimateNumMax": 100, "offensiveNum": 5, "members": [
            {"uid": 1, "type": 1, "confId": 321001, "posId": [1, 2], "skills": [101, 777], "attributes": []},
            {"uid": 2, "modelId": 110101, "posId": [2, 2], "attributes": {}}]}],
        "defender": [{"ultimateNum": 0, "ultimateNumMax": 100, "offensiveNum": -1, "members": [
            {"uid": 7, "type": 2, "confId": 100007, "modelId": "../../x", "quality": 5, "posId": [1, 2], "attributes": []}]}],
        "teamRound": [{"roundData": {"rounds": [[)" +
                                    actions + "]]}}]}"));
}

// Returns a reference into the report, so the report has to outlive it. The subscripts are
// unchecked and need a team round with a round in it, which serverReport writes even when there
// are no actions.
const ReportActions& firstRound(const BattleReport& report) {
    return report.teamRound[0].roundData.rounds[0];
}

// GoogleTest builds a new fixture for each test, so Services is set up afresh before a test body
// and lives until that body has ended.
class BattleReports : public testing::Test {
    Services _services;
};

// Loose server values must come out typed: the key "7" turns into a UnitId, teamId 9 into
// Side::Defender, the number 1 under dead into true, segment type 3 into HURT_TYPE::SAN_BI, and an
// x and y pair into a Vec2.
TEST_F(BattleReports, TheServersFormsAreRead) {
    const BattleReport report = serverReport("", R"(
        {"action": 2, "data": {"uid": 1, "num": -3, "targets": {"7": 1}}},
        {"action": 3, "data": {"teamId": 9, "value": 10}},
        {"action": 1, "data": {"user": 1, "skillId": 101, "mid": {"targets": [{"uid": 7, "dead": 1, "segs": [{"type": 3}]}]}}},
        {"action": 14, "data": {"sync": [{"type": "role", "data": {"action": "setpos", "uid": 1, "value": {"x": 3, "y": 4}}}]}})");
    const ReportActions& actions = firstRound(report);
    EXPECT_EQ(std::get<ZhenQiChg>(actions[0].data).targets.at(UnitId(7)), 1);
    EXPECT_EQ(std::get<QiShiChg>(actions[1].data).teamId, Side::Defender);
    const TargetDamage& target = std::get<UseSkill>(actions[2].data).mid.targets.at(0);
    EXPECT_TRUE(target.dead);
    EXPECT_EQ(target.segs.at(0).type, HURT_TYPE::SAN_BI);
    EXPECT_EQ(std::get<ScriptCodeRole>(std::get<ScriptCode>(actions[3].data).sync.at(0).data).point, (Vec2{3, 4}));

    // What the decoder cannot place has to throw instead of being skipped, be it data without its
    // fields, no data at all, a bare number or a script type it does not take. The JSON around the
    // action is well formed, so the Fault comes from the action itself.
    for (const char* broken : {R"({"action": 16, "data": {}})", R"({"action": 5, "data": {}})", R"({"action": 5})", "7",
                               R"({"action": 14, "data": {"sync": [{"type": "dance", "data": {}}]}})"}) {
        EXPECT_THROW(serverReport("", broken), Fault) << broken;
    }
}

TEST_F(BattleReports, EveryRecordSurvivesTheRoundTrip) {
    for (const BattleReport& report : {showcaseReport(), prologueReport()}) {
        const Json json = encodeReport(report);
        // Texts are compared, so the records need no equality operators. The report goes to text
        // and back once, and the second encoding must match the first to the letter.
        EXPECT_EQ(encodeReport(decodeReport(Json::parse(json.dump()))).dump(), json.dump());
    }
}

// The stored files are written by make_reports; one that was not run again after a change of the maker shows here.
TEST_F(BattleReports, TheStoredReportsAreTheMakersOwn) {
    // Parsing and dumping again evens out the file's white space, so that only content is compared
    // with the maker's. The paths are relative, so the test must run in the folder that holds res.
    const auto stored = [](const std::string& path) {
        std::ifstream file(path);
        return Json::parse(std::string(std::istreambuf_iterator<char>(file), {}), path).dump();
    };
    EXPECT_EQ(stored("res/db/local_report/showcase_report.json"), encodeReport(showcaseReport()).dump());
    EXPECT_EQ(stored("res/db/battleReport_temp.json"), encodeReport(offlineReport()).dump());
    // The stored prologue carries one member more than encodeReport writes, the name of its
    // transform. It is set here because the two dumps would differ without it.
    EXPECT_EQ(stored("res/db/local_report/xuzhang_report.json"),
              encodeReport(prologueReport()).set("transform", "local_report_trans").dump());
}

// First the stored files are held against the maker, then some of them are loaded back and checked
// against fixed values. The second half notices a changed maker even when the files were written
// again with it.
TEST_F(BattleReports, TheChapterReportsFieldTheirLineUpsAndEndAsTheySay) {
    for (const auto& [name, report] : chapterReports()) {
        std::ifstream file("res/db/local_report/" + name + ".json");
        const std::string text(std::istreambuf_iterator<char>(file), {});
        EXPECT_EQ(Json::parse(text, name).dump(), encodeReport(report).dump()) << name;
    }
    // The ids keep the order of the members, so the expectations below pin the order of a line-up
    // as well as who is in it.
    const auto uids = [](const std::vector<BattleMember>& members) {
        std::vector<int> ids;
        for (const BattleMember& member : members) ids.push_back(static_cast<int>(member.uid.value()));
        return ids;
    };
    // Gives the first attribute of the type, or nothing if the member has none, so that a value of
    // 0 and an absent attribute stay apart.
    const auto attribute = [](const BattleMember& member, int type) -> std::optional<std::int64_t> {
        for (const MemberAttr& attr : member.attributes) {
            if (attr.attrType == type) return attr.value;
        }
        return std::nullopt;
    };

    const BattleReport first = loadStoredReport("chapter_1_1_report");
    // sceneId is optional and has two bare forms: here it must be absent, while in
    // chapter_2_1_report below it must be present and 0, since an empty optional does not equal 0.
    EXPECT_FALSE(first.scenery.sceneId);
    EXPECT_EQ(uids(first.defender.front().members), (std::vector<int>{2, 3, 4}));
    // ASSERT and not EXPECT, because front() on an empty vector in the next line would be
    // undefined behaviour.
    ASSERT_EQ(first.attacker.front().helpMembers.size(), 1U);
    EXPECT_EQ(first.attacker.front().helpMembers.front().confId, 100000);
    EXPECT_EQ(first.attacker.front().offensiveNum, -1);

    const BattleReport drawn = loadStoredReport("chapter_1_3_report");
    EXPECT_EQ(drawn.battleResult, BATTLE_RESULT::DRAW);
    EXPECT_EQ(drawn.battleId, 1);
    EXPECT_EQ(drawn.scenery.bgShowFile, "150608_bg_down");

    const BattleReport bare = loadStoredReport("chapter_2_1_report");
    EXPECT_EQ(bare.scenery.sceneId, 0);
    EXPECT_EQ(bare.scenery.bgShowFileAction, "stand");
    // The 0 keeps its place among the skills, so the entry after it stays in the fourth slot.
    EXPECT_EQ(bare.attacker.front().members.front().skills, (std::vector<int>{1000, 11010101, 0, 11011300}));

    EXPECT_EQ(uids(loadStoredReport("chapter_2_3_report").attacker.front().subMembers), (std::vector<int>{11, 12}));
    const BattleReport fifth = loadStoredReport("chapter_3_5_report");
    const BattleMember& leader = fifth.attacker.front().members.front();
    EXPECT_EQ(leader.xinFa, 1001);
    EXPECT_EQ(attribute(leader, 101), 441);
    const BattleReport last = loadStoredReport("chapter_7_6_report");
    EXPECT_EQ(last.scenery.sceneId, 3010);
    EXPECT_FALSE(attribute(last.attacker.front().members.front(), 101));
    EXPECT_EQ(attribute(last.attacker.front().members.at(1), 106), 4);
    EXPECT_EQ(uids(last.defender.front().members), (std::vector<int>{101, 102, 103, 104, 105}));
}

TEST_F(BattleReports, EveryStoredReportLoadsAndIsNamedBarely) {
    int stored = 0;
    for (const std::string& path : files().list("res/db/local_report", ".json")) {
        // Cuts off the folder and the ending; the 6 is the slash plus the five characters of
        // .json. In res/db/local_report/chapter_1_1_report.json the last slash is at 19 and the
        // size is 43, so 43 - 19 - 6 = 18 characters are taken from position 20, which gives
        // chapter_1_1_report.
        const std::string name = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6);
        // The transform lies in the same folder, under the name that the prologue's transform
        // member gives, and is not loaded as a report.
        if (name == "local_report_trans") continue;
        EXPECT_TRUE(isReportName(name)) << path;
        EXPECT_FALSE(loadStoredReport(name).teamRound.empty()) << path;
        ++stored;
    }
    // A listing that finds nothing would let the loop pass without a single check, so a least
    // number of reports is asked for.
    EXPECT_GE(stored, 2);
    // A name has to be bare: a step up, a subfolder, an empty name, a name with its ending and a
    // non-ASCII one must all end in an exception.
    for (const char* name : {"../battleConfig", "a/b", "", "x.json", "名"}) {
        const ExpectedFaults faults;
        EXPECT_THROW(loadStoredReport(name), std::exception) << name;
    }
}

TEST_F(BattleReports, NoIdLeadsOutOfItsFolder) {
    // Besides the ids given here, serverReport itself adds a defender with the modelId ../../x, so
    // that one is covered too. Inside the raw string, a\\b is the JSON spelling of a single
    // backslash.
    const BattleReport report = serverReport(R"("bgShowFile": "a/b", "preShowFile": "a\\b",)", R"(
        {"action": 14, "data": {"async": [
            {"type": "animation", "data": {"value": ".."}},
            {"type": "role", "data": {"action": "addeffect", "uid": 1, "value": "/etc/passwd"}},
            {"type": "scene", "data": {"who": "music", "value": "../1004"}},
            {"type": "scene", "data": {"who": "sound", "value": "6032"}}]}})");
    // The search runs over the whole encoded report and not over single fields, so a path left in
    // any encoded field shows. It also means that no other text of the test report may hold a
    // slash, a backslash or two dots.
    const std::string text = encodeReport(report).dump();
    for (const char* unsafe : {"/", "\\", ".."}) EXPECT_EQ(text.find(unsafe), std::string::npos) << text;
    const ScriptCommands& commands = std::get<ScriptCode>(firstRound(report)[0].data).async;
    // A scene value becomes a number: ../1004 is not cut down to 1004 but gives 0, while the
    // string 6032 is read as it stands.
    EXPECT_EQ(std::get<ScriptCodeScene>(commands[2].data).value, 0);
    EXPECT_EQ(std::get<ScriptCodeScene>(commands[3].data).value, 6032);
}

TEST_F(BattleReports, HpLocks) {
    // Without the field the defender is locked and the attacker is not. With it, the first entry
    // is the attacker's and the second the defender's, given as booleans or as the strings true
    // and false. The first row spells out std::tuple, which gives the braces after it their type.
    for (const auto& [field, attacker, defender] : {std::tuple{"", false, true},
                                                    {R"("hpLock": ["true", "false"],)", true, false},
                                                    {R"("hpLock": [false, false],)", false, false}}) {
        const ReportParser parser(serverReport(field));
        EXPECT_EQ(parser.isHpLocked(Side::Attacker), attacker) << field;
        EXPECT_EQ(parser.isHpLocked(Side::Defender), defender) << field;
    }
}

TEST_F(BattleReports, TheParserCompletesTheMembers) {
    // The row's spiritSkill3 777 is also among the first attacker's skills, and its model 555 is
    // what that member ends up with. The table is replaced before the parser is built, so that the
    // completion sees this row.
    dbMgr().replaceTable("dmwg_config", R"([{"id": 1, "roleType": 1, "order": 1, "model": 555, "spiritSkill3": 777}])");
    const ReportParser parser(serverReport());
    const auto summary = [](const BattleMember& member) {
        return fmt::format("{} {} {} {}", member.name, member.modelId, member.quality, member.isLead);
    };
    const BattleReport& report = parser.getReport();
    // What the report gives is kept, such as the name 小明, the modelId 110101 and the quality 5,
    // and what it leaves out is filled in. The defender's modelId ../../x is not kept but comes
    // out as the word missing.
    EXPECT_EQ(summary(report.attacker[0].members[0]), "小明 555 2 true");
    EXPECT_EQ(summary(report.attacker[0].members[1]), "云行者 110101 2 false");
    EXPECT_EQ(summary(report.defender[0].members[0]), "魔兵 missing 5 false");
}

TEST_F(BattleReports, OnlyTheLastSkillOfTheRoundsIsTheLastKill) {
    const std::string skill = R"({"action": 1, "data": {"user": 1, "skillId": 101, "mid": {}}},)";
    const auto marks = [&](const std::string& extra) {
        // An action of another kind follows the two skills, so the mark has to go to the last
        // UseSkill and not simply to the round's last action. The skill string ends with a comma
        // so that it can be repeated in front of it.
        const ReportParser parser(serverReport(extra, skill + skill + R"({"action": 5, "data": {"uid": 7}})"));
        const ReportActions& actions = firstRound(parser.getReport());
        // The flags are copied out because actions refers into the parser, which is gone when the
        // lambda returns.
        return std::pair(std::get<UseSkill>(actions[0].data).lastKill, std::get<UseSkill>(actions[1].data).lastKill);
    };
    EXPECT_EQ(marks(""), std::pair(false, true));
    EXPECT_EQ(marks(R"("ignoreLastKill": true,)"), std::pair(false, false));
}

TEST_F(BattleReports, DamageIsSplitWithTheRemainderLast) {
    // Every share but the last is its ratio of the total, rounded with halves going up: 1001 * 0.5
    // = 500.5 gives 501, and -5 * 0.5 = -2.5 gives -2. The last takes what is left, 500 and -3, so
    // the shares add up to the total.
    EXPECT_THAT(splitDamage(1001, {0.5, 0.5}), ElementsAre(501, 500));
    EXPECT_THAT(splitDamage(-5, {0.5, 0.5}), ElementsAre(-2, -3));
    // The last ratio is not used for its share: after 70 and 70 the rest is 100 - 140 = -40,
    // although 0.2 would give 20. The sign may therefore flip when the ratios exceed 1.
    EXPECT_THAT(splitDamage(100, {0.7, 0.7, 0.2}), ElementsAre(70, 70, -40));
    EXPECT_THAT(splitDamage(100, {}), ElementsAre());
}

TEST_F(BattleReports, TheTransformFollowsTheConfiguredSkills) {
    // Unit 7, the defender, uses the skill and deals a single BAO_JI segment of -1000, so a split
    // is visible in the number of segments and their sum.
    const auto use = [](int skillId) {
        const TargetDamage target{.uid = UnitId(1), .segs = {{HURT_TYPE::BAO_JI, -1000}}, .totalDamage = -1000};
        return ReportAction{UseSkill{.user = UnitId(7), .skillId = skillId, .mid = {.targets = {target}}}};
    };
    BattleReport report = serverReport();
    // Drops the attacker that has only a modelId; the two members left both have a confId.
    report.attacker[0].members.pop_back();
    report.defender[0].members[0].skills = {101, 9999, 203};  // It is configured with 101, 201 and none.
    report.teamRound[0].roundData.rounds = {{use(101), use(203), use(205)}};
    // The dynamic rounds lie outside teamRound, so this use shows that the transform reaches them
    // as well.
    report.dynamicRounds = {{use(9999)}};
    transformLocalReport(report);

    const auto summary = [](const ReportAction& action) {
        const UseSkill& skill = std::get<UseSkill>(action.data);
        std::string text = std::to_string(*skill.skillId);
        // The exclamation mark stands for BAO_JI, so the summary also shows whether each piece of
        // a split keeps the type of the segment it came from.
        for (const DamageSegment& segment : skill.mid.targets[0].segs) {
            text += fmt::format(" {}{}", segment.hp, segment.type == HURT_TYPE::BAO_JI ? "!" : "");
        }
        return text;
    };
    // The slots take the configured skills. A use of 9999, the old second slot, follows to 201,
    // and its damage is cut into -250, -250 and -500. The third slot becomes 0, yet the use of 203
    // keeps its id and its single segment, and 205, which was in no slot, keeps its id but is
    // split into -400 and -600.
    EXPECT_THAT(report.defender[0].members[0].skills, ElementsAre(101, 201, 0));
    EXPECT_EQ(summary(firstRound(report)[0]), "101 -1000!");
    EXPECT_EQ(summary(firstRound(report)[1]), "203 -1000!");
    EXPECT_EQ(summary(firstRound(report)[2]), "205 -400! -600!");
    EXPECT_EQ(summary(report.dynamicRounds[0][0]), "201 -250! -250! -500!");

    // This second run starts from the slots already rewritten to 101, 201 and 0. The use of 8888
    // has to end in a Fault instead of passing through.
    report.dynamicRounds = {{use(8888)}};
    EXPECT_THROW(transformLocalReport(report), Fault);
}

TEST_F(BattleReports, EverySkillHasAShowThatTakesItsSegments) {
    const BattleCfg shows;
    for (const SkillRow& skill : config<SkillRow>()) {
        // A skillShowId of 0 means that the skill has no show, so there is nothing to compare.
        if (skill.skillShowId == 0) continue;
        const SkillShow* show = shows.getSkillData(skill.skillShowId);
        ASSERT_TRUE(show) << "skill " << skill.id;
        // The show and the skill table are kept apart but must agree on the number of segments;
        // changing one of them means changing the other.
        EXPECT_EQ(show->segmentCount(), skill.damageSeg) << "skill " << skill.id;
    }
    EXPECT_EQ(shows.findHeTiId(31), "4001");
    EXPECT_EQ(shows.findHeTiId(10), "");
}

TEST_F(BattleReports, AShowsBlocksCanBeSwitchedOffAndItsNumbersBeTexts) {
    // The numbers are given as strings, and roleCtrl has no active member, which must count as
    // switched on. The effect list is filled although its block is off, so that empty() below
    // shows that the switch wins over the content.
    const auto stage = decode<SkillStage>(Json::parse(R"({
        "roleCtrl": {"main": {"action": "walk", "offX": "5", "speed": "1200"}},
        "effectCtrl": {"active": false, "list": [{"id": 1}]},
        "stageEnd": {"active": false, "type": 3}})"));
    EXPECT_TRUE(stage.roleCtrl.active);
    EXPECT_EQ(stage.roleCtrl.main.speed, 1200);
    EXPECT_EQ(stage.roleCtrl.main.offX, 5);
    // What no number is moves by nothing, at the usual speed.
    for (const char* speed : {R"("")", R"("fast")", "0", "-3", R"("0")"}) {
        // The doubled braces are fmt's escape for single ones. The speeds carry their own JSON
        // quotes, so both the number 0 and the string "0" are tried, and zero and negative speeds
        // fall back just like unreadable ones.
        const auto move = decode<RoleMove>(Json::parse(fmt::format(R"({{"offX": "x", "speed": {}}})", speed)));
        EXPECT_EQ(move.offX, 0);
        EXPECT_EQ(move.speed, kDefaultMoveSpeed) << speed;
    }
    EXPECT_TRUE(stage.effectCtrl.empty());
    EXPECT_FALSE(stage.stageEnd.active);
    // The editor stores a sound by its file's name, which is its number; any other name is no sound.
    EXPECT_EQ(decode<SoundBlock>(Json::parse(R"({"id": "6120"})")).id, 6120);
    EXPECT_EQ(decode<SoundBlock>(Json::parse(R"({"id": "../x"})")).id, 0);
    EXPECT_EQ(decode<SoundBlock>(Json::parse(R"({"id": 6101})")).id, 6101);
}

// The showcase is what the playback tests and the tour watch, so it must hold one of everything.
TEST_F(BattleReports, TheShowcaseHoldsEveryActionShowAndBuffAndASecondWave) {
    const BattleReport report = showcaseReport();
    const BattleCfg shows;
    std::set<CONDUCT_ACTION_TYPE> actions;
    std::set<SKILL_SHOW_TYPE> showTypes;
    std::set<SKILL_TRAGET_TYPE> targetTypes;
    std::set<HURT_TYPE> hurtTypes;
    std::set<BUFF_SHOW_TYPE> buffShows;
    std::set<BUFF_DATA_TYPE> buffData;
    // A std::function, because the walk calls itself for the actions nested before and after a
    // skill; without that, types that occur only there would not be counted.
    std::function<void(const ReportActions&)> walk = [&](const ReportActions& list) {
        for (const ReportAction& action : list) {
            actions.insert(action.getTypes());
            if (const auto* use = std::get_if<UseSkill>(&action.data)) {
                // A show named by the use itself wins over the one in the skill table. The
                // argument of value_or is evaluated either way, so each use in the showcase needs
                // a skillId that the table knows.
                const int showId = use->skillShowId.value_or(config<SkillRow>().at(use->skillId.value()).skillShowId);
                const SkillShow* show = shows.getSkillData(showId);
                // Inside the lambda ASSERT_TRUE leaves only this call of walk, not the test, and
                // it needs the void return type.
                ASSERT_TRUE(show) << showId;
                showTypes.insert(show->skillShowType);
                targetTypes.insert(show->skillTargetType);
                for (const TargetDamage& target : use->mid.targets) {
                    for (const DamageSegment& seg : target.segs) hurtTypes.insert(seg.type);
                }
                walk(use->pre);
                walk(use->after);
            }
            if (const auto* buff = std::get_if<AddBuff>(&action.data)) {
                const BuffRow& row = config<BuffRow>().at(buff->buffConfId);
                if (row.showId) buffShows.insert(config<BuffShowRow>().at(*row.showId).type);
            }
            if (const auto* tick = std::get_if<ExecBuff>(&action.data)) buffData.insert(tick->buffDataType);
        }
    };
    for (const TeamRound& teamRound : report.teamRound) {
        walk(teamRound.roundData.prepare);
        for (const ReportActions& round : teamRound.roundData.rounds) walk(round);
    }
    for (const ReportActions& round : report.dynamicRounds) walk(round);

    // The sets drop duplicates, so the sizes count distinct kinds. A new kind of action, target,
    // hurt or buff in the showcase means raising its number here.
    EXPECT_EQ(actions.size(), 15U);
    // The whole-camp move is played only through the fake action, never from a report.
    for (const auto type :
         {SKILL_SHOW_TYPE::NORMAL, SKILL_SHOW_TYPE::SKILL, SKILL_SHOW_TYPE::HETI, SKILL_SHOW_TYPE::ZHANGMEN}) {
        EXPECT_TRUE(showTypes.contains(type)) << static_cast<int>(type);
    }
    EXPECT_EQ(targetTypes.size(), 3U);
    EXPECT_EQ(hurtTypes.size(), 5U);
    EXPECT_EQ(buffShows.size(), 7U);
    EXPECT_EQ(buffData.size(), 6U);
    // The second wave is at position 1 but its whichTeam index is 2, and it has its own entry
    // among the defenders.
    ASSERT_EQ(report.teamRound.size(), 2U);
    EXPECT_EQ(report.teamRound[1].whichTeam.value().index, 2);
    EXPECT_EQ(report.defender.size(), 2U);
}

// The shows wait on these animations' bones and events, which their files must therefore hold.
TEST_F(BattleReports, TheCombinedAndPreShowAnimationsHoldTheirBonesAndEvents) {
    const BattleCfg shows;
    int combined = 0;
    for (const auto& [showId, show] : shows.getConfig()) {
        if (show.skillShowType != SKILL_SHOW_TYPE::HETI) continue;
        const std::string id = shows.findHeTiId(showId);
        SCOPED_TRACE(fmt::format("show {}, animation {}", showId, id));
        // The id names both folder and file, so 4001 is read from res/anim/heti/4001/4001.json.
        const auto data = readSkeleton(fmt::format("res/anim/heti/{0}/{0}.json", id));
        for (const auto& bone : HETI_BONES.attackers) EXPECT_GE(data->findBone(bone), 0) << bone;
        const SkeletonData::Animation* animation = data->findAnimation("skill_fit");
        ASSERT_TRUE(animation);
        // Only events that parse to Hp are counted, such as hp_d_1_2. Names that give no event are
        // passed over, but a name the parser throws on ends the test here.
        const auto hits = std::ranges::count_if(animation->events, [](const SkeletonData::KeyEvent& event) {
            const std::optional<HetiEvent> parsed = parseHetiEvent(event.name);
            return parsed && parsed->kind == HetiEvent::Kind::Hp;
        });
        // There must be one Hp event for each damage segment of the show.
        EXPECT_EQ(hits, show.segmentCount());
        ++combined;
    }
    EXPECT_GT(combined, 0);

    // 5150 is listed twice because both of its animations are played. IsSupersetOf lets a file
    // hold further events and does not look at their order.
    for (const auto& [effect, animation, bone, events] :
         {std::tuple{5888, "effect", "bone_model_right", std::array{"evt_model_right", "evt_model_r_alpha"}},
          {5150, "effect_1", "bone_model_right", std::array{"evt_model_right", "evt_model_r_alpha"}},
          {5150, "effect_2", "bone_model_right", std::array{"evt_model_right", "evt_model_r_alpha"}},
          {5151, "effect", "bone_model_left", std::array{"evt_model_left", "evt_model_l_alpha"}}}) {
        SCOPED_TRACE(fmt::format("effect {} {}", effect, animation));
        const auto data = readSkeleton(fmt::format("res/anim/effect/{0}/{0}.json", effect));
        EXPECT_GE(data->findBone(bone), 0);
        const SkeletonData::Animation* played = data->findAnimation(animation);
        ASSERT_TRUE(played);
        std::vector<std::string> names;
        for (const SkeletonData::KeyEvent& event : played->events) names.push_back(event.name);
        EXPECT_THAT(names, testing::IsSupersetOf(events));
    }
}

// A step is written as first stage, last stage and target. Targets count from 1, and 0 marks
// stages that lie in no range.
TEST(SkillSequence, ThePlanGivesEachTargetARange) {
    const auto plan = [](const std::vector<StageRange>& ranges, int stages, int targets) {
        std::string text;
        for (const SequenceStep& step : planSequence(ranges, stages, targets)) {
            text += fmt::format("{}-{}:{} ", step.stages.start, step.stages.ends, step.target);
        }
        return text;
    };
    // Stages 1 to 4 run once with the range going to target 1, then the range alone is repeated
    // for targets 2 and 3. With two ranges the third target goes back to the first range. Ranges
    // beyond the number of targets are left out, so stage 3 is not played for two targets, and
    // without ranges all stages form one step.
    EXPECT_EQ(plan({{2, 3}}, 4, 3), "1-1:0 2-3:1 4-4:0 2-3:2 2-3:3 ");
    EXPECT_EQ(plan({{2, 3}, {4, 5}}, 5, 3), "1-1:0 2-3:1 4-5:2 2-3:3 ");
    EXPECT_EQ(plan({{2, 3}, {2, 3}}, 3, 2), "1-1:0 2-3:1 2-3:2 ");
    EXPECT_EQ(plan({{1, 1}, {2, 2}, {3, 3}}, 3, 2), "1-1:1 2-2:2 ");
    EXPECT_EQ(plan({}, 3, 2), "1-3:0 ");
}

TEST(HetiEvents, NamesAreTakenApart) {
    using enum HetiEvent::Kind;
    // The letters after the kind say whom the event is for: in these names aa and a_1 set
    // attackers, while da and d_2 do not. A number follows only the single letter, and the name
    // takes the whole rest, so hurt_1 keeps its underscore and digit.
    const std::vector<std::pair<std::string, HetiEvent>> cases{
        {"action_da_hurt_1", {.kind = Action, .name = "hurt_1"}},
        {"action_d_2_death", {.kind = Action, .number = 2, .name = "death"}},
        {"alpha_set_aa_0", {.kind = AlphaSet, .attackers = true}},
        {"alpha_to_x_3_128_0.5", {.kind = AlphaTo, .number = 3, .amount = 128, .seconds = 0.5}},
        {"eff_bone_a_1_tx_hit", {.kind = BoneEffect, .attackers = true, .number = 1, .name = "tx_hit"}},
        {"eff_da_7121", {.kind = Effect, .name = "7121"}},
        {"hp_d_1_2", {.kind = Hp, .number = 1}},
        {"order_312", {.kind = Order, .name = "312"}},
        {"shake_4_0.8", {.kind = Shake, .amount = 4, .seconds = 0.8}},
        {"shine_black_1", {.kind = ShineBlack, .seconds = 1}},
    };
    const auto fields = [](const HetiEvent& event) {
        // std::tie holds references, so both events must live until the comparison is done; the
        // temporary from value() does, as it lasts to the end of the full expression.
        return std::tie(event.kind, event.attackers, event.number, event.name, event.amount, event.seconds);
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(fields(parseHetiEvent(name).value()), fields(expected)) << name;
    // Two kinds of refusal are kept apart: these names give no event, whereas an eff_ name with an
    // unreadable target throws.
    for (const char* name : {"hit", "action_a_1_stand", "shake_0_1", "hp_"}) EXPECT_FALSE(parseHetiEvent(name)) << name;
    EXPECT_THROW(parseHetiEvent("eff_everyone"), Fault);
}

TEST_F(BattleReports, TheMakerIsDeterministicAndTheStrongerSideWins) {
    const auto team = [](double strength) {
        return Team{
            .members = {monster(100005, 20, strength), monster(100006, 20, strength), monster(100007, 20, strength)}};
    };
    // The attackers are twice as strong as either wave and have to beat both, which gives two team
    // rounds. The fight is run anew for every call, so equal texts in the last check mean equal
    // fights.
    const Matchup easy{.attacker = team(2), .waves = {team(1), team(1)}};
    EXPECT_TRUE(fight(easy).won);
    EXPECT_EQ(fight(easy).report.teamRound.size(), 2U);
    EXPECT_EQ(fight(easy).text(), fight(easy).text());

    // The first wave is stronger here and beats all three attackers, so the weaker second wave is
    // never met and there is only one team round.
    const Outcome hard = fight({.attacker = team(1), .waves = {team(1.3), team(1)}});
    EXPECT_EQ(hard.report.battleResult, BATTLE_RESULT::LOSE);
    EXPECT_EQ(hard.attackersLost, 3);
    EXPECT_EQ(hard.report.teamRound.size(), 1U);
}

}  // namespace
}  // namespace cloudstep
