/*
 * Tests tables, settings, saved variables, log lines and text filling, most of them over a
 * `Services` made anew for each test. Table tests write JSON files, read them as typed rows
 * through `config` or as plain JSON through `dbMgr()`, and change the files between reads to see
 * what is noticed. The `Storage` fixture supplies a manual clock and gathers log output in
 * `console`, so times and lines can be compared exactly. The text tests at the end need no
 * fixture.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "runtime/config.h"
#include "runtime/logger.h"
#include "runtime/server_time.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "support/unit/descriptors.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using HerbId = StrongId<struct HerbTag>;

// A sample row type: `table` names the table to load and `read` ties each column to a field. The
// optional `price` lets a row leave that column out.
struct HerbRow {
    static constexpr auto table = "test_herb";
    HerbId id;
    std::string name;
    std::optional<int> price;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("price", price);
    }
};

// The constructor's body runs after the members are built, so `files()` and `logger()` already
// work on this test's own services.
struct Storage : testing::Test {
    Storage() {
        // Relative names are written into the data folder; searching it lets the tests read them
        // back by the same names.
        files().addSearchPath(files().dataDir());
        logger().setConsole([this](LogOutput, std::string_view line) { console.append(line).append("\n"); });
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    std::string console;
};

TEST_F(Storage, AFolderOfFilesIsOneTableInIdOrder) {
    files().write("res/config/test_herb/a.json", R"([{"id":30,"name":"参"},{"id":4,"name":"芝","price":9}])");
    files().write("res/config/test_herb/b.json", R"([{"id":10,"name":"莲"}])");
    std::string names;
    // Ids 30 and 4 from a.json and 10 from b.json come out as 4, 10, 30.
    for (const HerbRow& row : config<HerbRow>()) names += row.name;
    EXPECT_EQ(names, "芝莲参");
    EXPECT_EQ(config<HerbRow>().at(HerbId(4)).price, 9);
    // A missing id is an empty result from `find` but a Fault from `at`.
    EXPECT_FALSE(config<HerbRow>().find(HerbId(5)));
    EXPECT_THAT([] { config<HerbRow>().at(HerbId(5)); }, ThrowsMessage<Fault>("[test_herb] config not exist id:5"));
}

// A table is its file, its folder's files or both, from every search path, the later path's file winning; a table
// written after others were read is found.
TEST_F(Storage, ATablesFilesAreFoundInEverySearchPathAsTheyAreNow) {
    files().addSearchPath(files().dataDir() + "update");
    files().write("res/config/test_herb.json", R"([{"id":1,"name":"参"}])");
    files().write("res/config/test_herb/a.json", R"([{"id":2,"name":"芝"}])");
    // This file hides the other a.json whole instead of adding to it: id 2 drops out, and ids 1, 3
    // and 4 remain.
    files().write("update/res/config/test_herb/a.json", R"([{"id":3,"name":"莲"}])");
    files().write("update/res/config/test_herb/b.json", R"([{"id":4,"name":"芍"}])");
    files().write("res/config/test_herb/notes.txt", "not a table");
    const auto names = [](std::string_view table) {
        std::string names;
        for (const Json& row : dbMgr().readTable(table)) names += row["name"].asString();
        return names;
    };
    EXPECT_EQ(names("test_herb"), "参莲芍");
    EXPECT_FALSE(dbMgr().hasTable("test_moss"));
    EXPECT_FALSE(dbMgr().hasTable("../test_herb"));
    files().write("update/res/config/test_moss.json", R"([{"id":1,"name":"苔"}])");
    EXPECT_TRUE(dbMgr().hasTable("test_moss"));
    EXPECT_EQ(names("test_moss"), "苔");
    files().write("res/config/test_fern/a.json", R"([{"id":1,"name":"蕨"}])");
    EXPECT_EQ(names("test_fern"), "蕨");
    // With the update's folder gone, the a.json in the data folder shows again and id 2 is back.
    EXPECT_TRUE(files().remove("update/res/config/test_herb"));
    EXPECT_EQ(names("test_herb"), "参芝");
    // A table removed, or moved away from every search path, is gone.
    EXPECT_TRUE(files().remove("update/res/config/test_moss.json"));
    EXPECT_FALSE(dbMgr().hasTable("test_moss"));
    files().write("res/config/test_reed.json", R"([{"id":1,"name":"苇"}])");
    EXPECT_TRUE(dbMgr().hasTable("test_reed"));
    // Cuts the closing slash off the data folder's path to name a sibling folder, which no search
    // path covers. Lying outside the data folder, it is removed separately at the end.
    const std::string aside = files().dataDir().substr(0, files().dataDir().size() - 1) + "-aside/test_reed.json";
    EXPECT_TRUE(files().rename("res/config/test_reed.json", aside));
    EXPECT_FALSE(dbMgr().hasTable("test_reed"));
    files().remove(aside.substr(0, aside.rfind('/')));
}

// Tables looked for while descriptors have run out are found once they are back.
TEST_F(Storage, TablesNotFoundForWantOfDescriptorsAreFoundOnceTheyAreBack) {
    files().write("res/config/test_herb/a.json", R"([{"id":2,"name":"芝"}])");
    files().write("res/config/test_moss.json", R"([{"id":1,"name":"苔"}])");
    // Both start as true, so the check after the block also proves that the lookups ran.
    bool herbs = true;
    bool moss = true;
    whileDescriptorsRunOut([&] {
        ExpectedFaults faults;
        // While descriptors are out, a Fault counts the same as a table not found; what matters is
        // that neither answer sticks.
        try {
            herbs = dbMgr().hasTable("test_herb");
        } catch (const Fault&) {
            herbs = false;
        }
        moss = dbMgr().hasTable("test_moss");
    });
    EXPECT_FALSE(herbs || moss);
    EXPECT_EQ(config<HerbRow>().at(HerbId(2)).name, "芝");
    EXPECT_TRUE(dbMgr().hasTable("test_moss"));
}

// An application that reads a table from the package's files that another one read it from, as the next test of a
// program does, takes the rows made there; one that reads files changed since reads them anew, and so does each while a
// test replaces the table, or while a file of it lies outside the package, as an update's does, however like the last.
TEST_F(Storage, ATableReadAgainFromTheSameFilesIsTakenAsItWasMade) {
    services.provide<TableShelf>();
    const std::string package = files().dataDir();
    Files& machine = services.provide<Files>(package, package + "data");
    machine.write(package + "res/config/test_herb.json", R"([{"id":2,"name":"芝"},{"id":1,"name":"参"}])");
    std::vector<std::unique_ptr<Services>> applications;
    // Runs each application in a `Services` of its own on top of the test's and returns the
    // address of its first row, so equal pointers mean shared rows. `applications` keeps them all
    // alive: otherwise a returned row could dangle, or a new one could take a freed address and
    // pass for the old.
    const auto firstRow = [&applications](const std::function<void()>& before = {}) {
        const Services::Use inside(*applications.emplace_back(std::make_unique<Services>(&Services::current())));
        if (before) before();
        return &config<HerbRow>().front();
    };
    const HerbRow* first = firstRow();
    // Rows stand in id order, so id 1 comes first although it was written second.
    EXPECT_EQ(first->name, "参");
    EXPECT_EQ(firstRow(), first);
    machine.write(package + "res/config/test_herb.json", R"([{"id":2,"name":"芝"},{"id":1,"name":"莲"}])");
    const HerbRow* changed = firstRow();
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->name, "莲");
    EXPECT_EQ(firstRow(), changed);
    const auto replaced = [] { dbMgr().replaceTable("test_herb", R"([{"id":1,"name":"芍"}])"); };
    const HerbRow* own = firstRow(replaced);
    EXPECT_EQ(own->name, "芍");
    // The same replacement text gives separate rows in each application.
    EXPECT_NE(firstRow(replaced), own);
    // The replacements stayed within their own applications; one that replaces nothing still gets
    // the shared rows.
    EXPECT_EQ(firstRow(), changed);

    machine.addSearchPath(machine.updateDir());
    machine.write(machine.updateDir() + "res/config/test_herb.json", R"([{"id":2,"name":"芝"},{"id":1,"name":"莲"}])");
    const HerbRow* updated = firstRow();
    EXPECT_EQ(updated->name, "莲");
    EXPECT_NE(updated, changed);
    EXPECT_NE(firstRow(), updated);
}

TEST_F(Storage, ABadTableSaysWhereItIsBad) {
    // Loads again at each check, since a failed load does not stop the next attempt.
    const auto load = [] { config<HerbRow>(); };
    EXPECT_THAT(load, ThrowsMessage<Fault>("db not exist:test_herb"));
    files().write("res/config/test_herb.json", "[\n{\"id\":1,\"name\":\"参\",\"price\":\"dear\"}]");
    EXPECT_THAT(load, ThrowsMessage<Fault>(AllOf(HasSubstr("row 1"), HasSubstr("test_herb.json:2: \"price\""))));
    // A new row's id is any that no row has; a repeated one is refused with the next that is free.
    dbMgr().replaceTable("test_herb",
                         R"([{"id":1,"name":""},{"id":2,"name":""},{"id":1,"name":""},{"id":4,"name":""}])");
    EXPECT_THAT(load, ThrowsMessage<Fault>(HasSubstr("the id 1 is repeated")));
    EXPECT_THAT(load, ThrowsMessage<Fault>(HasSubstr("; 3 is free")));
}

TEST_F(Storage, SingleValuesAreTypedByTheirReader) {
    dbMgr().replaceTable("common_config", R"([{"id":"leadingIds","value":[1,2]},{"id":"roleMaxLevel"}])");
    EXPECT_EQ(commonConfig<std::vector<HerbId>>("leadingIds").back(), HerbId(2));
    // This row exists but has no value, so the given 100 is used; an absent id without a default
    // throws.
    EXPECT_EQ(commonConfig("roleMaxLevel", 100), 100);
    EXPECT_THROW(commonConfig<int>("absent"), Fault);
}

TEST_F(Storage, LocalFilesAreOnlyEverData) {
    EXPECT_TRUE(dbMgr().writeLocalJson("deep/er/report.json", Json::array({1})));
    EXPECT_EQ(dbMgr().readLocalTable("deep/er/report"), Json::array({1}));
    files().write("script", "return function() end");
    // With false, the failure leaves the console empty, whereas `readLocalJson` below logs that it
    // cannot decode the same file.
    EXPECT_FALSE(dbMgr().readLocalTable("script", false));
    EXPECT_EQ(console, "");
    EXPECT_FALSE(dbMgr().readLocalJson("script"));
    EXPECT_EQ(console, "decode json failed:script\n");
}

TEST_F(Storage, OverridesWinOverTheSettingsFile) {
    auto& overrides = service<SettingOverrides>();
    for (const char* pair :
         {"HOST_TYPE=OUTWEB2", "PID=59", "OFFLINE=true", R"(FIRST_PAY_PRODUCT_IDS=["org.sample.1"])"})
        overrides.assign(pair);
    // Refused are a value of the wrong type, an unknown name and a pair without an equals sign.
    // PID stays 59 afterwards, so a refused pair changes nothing.
    for (const char* pair : {"PID=many", "NO_SUCH=1", "PID"}) EXPECT_THROW(overrides.assign(pair), Fault);
    EXPECT_EQ(globalSettings().PID, 59);
    EXPECT_EQ(globalSettings().LANG, "cn");
    EXPECT_EQ(globalSettings().FIRST_PAY_PRODUCT_IDS, std::vector<std::string>{"org.sample.1"});
    EXPECT_TRUE(buildFlags().OFFLINE && buildFlags().RELEASE_PACK_TAG);
}

TEST_F(Storage, UserVariablesNeedARoleAndStayWithIt) {
    ExpectedFaults faults;
    variables().setUserVar("speed", 3);
    EXPECT_TRUE(faults.mention("not login cann't use uservar!"));
    variables().setSysVar("closeVoice", 1);
    variables().setUserStoreKey("7_1");
    variables().setUserVar(101, 2);

    // A second `Variable` has only the settings store to start from, so what it returns was really
    // saved.
    Variable restarted;
    EXPECT_EQ(restarted.getSysVar("closeVoice").asInt(), 1);
    restarted.setUserStoreKey("7_2");
    EXPECT_TRUE(restarted.getUserVar(101).isNull());
    restarted.setUserStoreKey("7_1");
    EXPECT_EQ(restarted.getUserVar(101).asInt(), 2);
    // The value set before a role was chosen was dropped, not held back for the next role.
    EXPECT_TRUE(restarted.getUserVar("speed").isNull());
}

TEST_F(Storage, VariablesThatCannotBeReadAreSetAsideBeforeTheNextWrite) {
    // The first text is cut short; the second is valid JSON but an array where named values are
    // needed.
    for (const char* text : {"{\"speed\": 3", "[1, 2]"}) {
        settingsStore().setString("7_1", text);
        // Setting the key reads the store again, even in the second round, where the key is the
        // same.
        variables().setUserStoreKey("7_1");
        EXPECT_TRUE(variables().getUserVar("speed").isNull());
        variables().setUserVar("speed", 4);
        EXPECT_EQ(settingsStore().getString("7_1.corrupt"), text);
        EXPECT_EQ(settingsStore().getString("7_1"), R"({"speed":4})");
    }
}

TEST_F(Storage, ADelegateHidesTheDeviceCopy) {
    struct Remote : DelegateBase {
        Json getVar(const VarKey& key) const override { return values[key.text]; }
        void setVar(const VarKey& key, const Json& value) override { values.set(key.text, value); }
        Json values;
    };
    variables().setUserStoreKey("7_1");
    variables().setUserVar("early", true);
    variables().setDelegate(std::make_unique<Remote>());
    variables().setUserVar("late", true);
    // `early` is still in the device's store, but reads now go to the delegate, which does not
    // have it. `late` in turn never reaches the store.
    EXPECT_TRUE(variables().getUserVar("early").isNull());
    EXPECT_TRUE(variables().getUserVar("late").asBool());
    EXPECT_EQ(settingsStore().getString("7_1"), R"({"early":true})");
}

TEST_F(Storage, LogLinesHaveTheirFormAndErrorsAreFaults) {
    // 249007 ms are 4 minutes, 9 seconds and 7 ms, written as 04:09.7 without padding the
    // milliseconds.
    serverTime().setSystemTime(249'007);
    log4net.info("unseen");
    log4guide.warn("unseen");
    // Of the three lines only this one is shown, and its percent sign comes out as a dollar sign.
    log4net.warn("{}%", 5);
    EXPECT_EQ(console, "[W-NET 04:09.7]# 5$\n");

    ExpectedFaults faults;
    console.clear();
    log4ui.error("lost");
    // The source by its path in the repository, whatever folder built it.
    EXPECT_THAT(console,
                AllOf(StartsWith("[tests/runtime/storage_test.cpp line:"), HasSubstr("[E-UI 04:09.7]# lost\nstack")));
    logger().setConsole({});
    // Without a console the error still counts as a fault.
    log4ui.error("silenced");
    EXPECT_THAT(faults.texts, testing::ElementsAre("lost", "silenced"));
}

TEST_F(Storage, EachBootAppendsALine) {
    const LogDebug first(files().externalDir());
    const LogDebug second(files().externalDir());
    const std::string line = "======BootUp Exe(2024.06.03 12:00:00)======\n";
    // The file is named after the day and the clock stands still, so two boots leave the same line
    // twice.
    EXPECT_EQ(files().read(files().externalDir() + "assets/exe_log_20240603.txt"), line + line);
}

TEST(TextFormat, FillsMarkersInOrderWithShortNumbers) {
    // As a double, 0.1 + 0.2 is 0.30000000000000004, and 0.1F widened is not exactly 0.1; both
    // must come out short.
    EXPECT_EQ(fillText("$1/$2 $3 $4", 3, 10.0, 0.1 + 0.2, 0.1F), "3/10 0.3 0.1");
    // Without a $2 in the text, $3 is not filled even though a third value is given.
    EXPECT_EQ(fillText("$1 $3", HerbId(7), "b", "c"), "7 $3");
    // A value put in is searched for the later markers: the $2 that came with the first value
    // takes the x.
    EXPECT_EQ(fillText("$1", "{}%s$2", "x"), "{}%sx");
    // Only one value is given, so $10 is read as $1 followed by a 0.
    EXPECT_EQ(fillText("$10倍", 5), "50倍");
    EXPECT_EQ(numberText(-0.0), "0");
}

TEST(TextFormat, TemplateSlotsTakeTheirValuesInOrderAndNothingElse) {
    struct Case {
        std::string_view text;
        std::vector<std::string> values;
        std::string_view filled;
    };
    // Only %s is a slot: %d and %n stay, and %% is no escape, so %%s keeps one percent sign before
    // the value. A slot without a value becomes empty, and values are not searched for slots,
    // unlike in `fillText`.
    const std::vector<Case> cases{
        {"灵田产量提升%s", {"12.5%"}, "灵田产量提升12.5%"},
        {"%s与%s", {"甲"}, "甲与"},
        {"100%d%n%%s", {"x"}, "100%d%n%x"},
        {"%s%s", {"%s", "$1"}, "%s$1"},
        {"末尾%", {}, "末尾%"},
    };
    for (const Case& one : cases) EXPECT_EQ(fillStringSlots(one.text, one.values), one.filled) << one.text;
    EXPECT_EQ(fillTemplate("第%s名，%s%", 3, 2.5), "第3名，2.5%");
    EXPECT_EQ(fillStringSlots("%s与%s", {"甲"}, UnfilledSlot::kept), "甲与%s")
        << "the chat keeps a marker it cannot fill";
}

}  // namespace
}  // namespace cloudstep
