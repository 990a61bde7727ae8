/*
 * Checks the alliance's member order, the wait before joining again, level and experience, list
 * events, declaration text, technologies and event countdowns. The text and time functions get the
 * current time as an argument, which keeps their results fixed. The GuildModel tests are
 * sequences: details or lists are stored first, and getters, flags or event counts are read after,
 * so their steps cannot be reordered freely. Tests that reach the tables build a Services before
 * the model.
 */
#include <gtest/gtest.h>

#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_text.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

// Without an online value the member gets no player card at all, and a logout time passed alone is
// ignored. This lets a test tell a missing card from a card without a logout time.
GuildMember member(std::int64_t id, std::optional<bool> online = {}, std::optional<std::int64_t> logout = {}) {
    GuildMember record{.roleId = RoleId(id)};
    if (online) {
        PlayerData player{.roleId = RoleId(id), .online = *online};
        if (logout) player.lastLogoutTime = *logout;
        record.playerData = player;
    }
    return record;
}

std::vector<std::int64_t> idsOf(const std::vector<GuildMember>& members) {
    std::vector<std::int64_t> ids;
    for (const GuildMember& each : members) ids.push_back(each.roleId->value());
    return ids;
}

TEST(GuildMembers, SortByPostThenPresenceAndKeepTheServersOrderAmongEquals) {
    std::vector<GuildMember> members{member(1, false), member(2, false, 100), member(3, true),
                                     member(4),        member(5, false, 900), member(6, false)};
    members[0].captain = true;
    members.push_back(member(7, false));
    members.back().leader = true;
    members.push_back(member(8, true));
    members.back().chief = true;
    members.push_back(member(9, false));  // the player
    members.back().viceChief = true;
    // The player's own row comes first, even before the leader. Posts outrank presence: leader 7
    // is offline yet stands above chief 8, and captain 1 above 3, who is online. Among the rest,
    // online comes first and then the latest logout, 900 before 100.
    sortMembers(members, RoleId(9));
    // A missing logout time counts as 0; a member without a card stands among those who never logged out.
    EXPECT_EQ(idsOf(members), (std::vector<std::int64_t>{9, 7, 8, 1, 3, 5, 2, 4, 6}));
}

TEST(GuildMembers, OnlineTextCountsDaysAndHours) {
    const std::int64_t now = 100 * 86400;
    EXPECT_EQ(memberOnlineText(member(1, true), now), "在线");
    // Ten minutes away still reads as one hour, the least that is shown.
    EXPECT_EQ(memberOnlineText(member(1, false, now - 600), now), "离线1小时");
    EXPECT_EQ(memberOnlineText(member(1, false, now - 5 * 3600), now), "离线5小时");
    EXPECT_EQ(memberOnlineText(member(1, false, now - 3 * 86400), now), "离线3天");
    EXPECT_EQ(memberOnlineText(member(1, false, now - 9 * 86400), now), "离线7天以上");
}

TEST(GuildRejoin, CountsDownTheRowsWaitInWholeHours) {
    Services services;
    const std::int64_t now = 1'000'000;
    // The rows: 0 to 1 leaves wait nothing, 2 to 3 wait 12 hours, 4 and more a day.
    EXPECT_EQ(rejoinWait(1, now - 10, now), std::nullopt);
    // The arguments are the number of leaves, the time of the last one and now. Two leaves wait
    // 43200 s, so an hour later 39600 s remain. Once the wait has run out there is no value,
    // rather than a zero or negative one.
    EXPECT_EQ(rejoinWait(2, now - 3600, now), 43200 - 3600) << "the row's wait, not a day";
    EXPECT_EQ(rejoinWait(2, now - 43201, now), std::nullopt);
    EXPECT_EQ(rejoinWait(5, now - 78897, now), 86400 - 78897);
    EXPECT_EQ(rejoinWait(5, 0, now), std::nullopt) << "no last leave, no wait";
    // 7503 s is what is left in the case of five leaves above: two hours, five minutes and three
    // seconds. Days are folded into the hours, so two days read 48.
    EXPECT_EQ(countdownText(7503), "02:05:03");
    EXPECT_EQ(countdownText(2 * 86400 + 61), "48:01:01");
    EXPECT_EQ(countdownText(-5), "00:00:00");
}

TEST(GuildLevel, AZeroNeedReadsEmptyAndTheTopLevelFull) {
    EXPECT_EQ(expRatio(50, 0), 0);
    // A missing need means there is no further level, so the bar is full, whereas a need of 0
    // reads empty instead of dividing by it.
    EXPECT_EQ(expRatio(50, std::nullopt), 1);
    EXPECT_EQ(expRatio(250, 1000), 0.25);
    EXPECT_EQ(expRatio(5000, 1000), 1);
}

TEST(GuildLevel, ALevelUpShowsOnceAndNeverOnTheFirstDetails) {
    Services services;
    variables().setUserStoreKey("7_1");
    GuildModel guild;
    guild.updateGuildDetails({.guildId = 1, .level = 4});
    EXPECT_FALSE(guild.isUpgrade()) << "nothing remembered: the first details never show it";
    guild.updateGuildDetails({.guildId = 1, .level = 5});
    // The same level arriving again must not clear the flag the rise from 4 to 5 has set.
    // isUpgrade itself clears it, which is why the second read is false.
    guild.updateGuildDetails({.guildId = 1, .level = 5});
    EXPECT_TRUE(guild.isUpgrade());
    EXPECT_FALSE(guild.isUpgrade());
    guild.OnUpdateGuildData({.level = 6});
    EXPECT_FALSE(guild.isUpgrade()) << "a merge sets no flag";
    guild.setLeavelGuild();
    EXPECT_EQ(guild.getGuildLevel(), 0);
}

TEST(GuildLists, RemovingWhatIsNotThereFiresNothingAndHallsStartAbsent) {
    Services services;
    GuildModel guild;
    int fired = 0;
    // Declared after the model and the counter, the listener is destroyed before them, since
    // locals go in reverse order.
    Owner listener;
    guild.EVENT_UPDATE_APPLY.subscribe(listener.guard([&](ApplyList) { ++fired; }));
    guild.EVENT_UPDATE_GMEMBERS.subscribe(listener.guard([&](MembersChange) { ++fired; }));
    guild.updateTjGuilds({GuildEntry{.guildId = 3}});
    guild.removeOneTjGuilds(4);
    // Alliance 3 is in the list filled by updateTjGuilds but not in this one, so the lists are
    // separate and nothing fires.
    guild.removeOneSqGuilds(3);
    guild.removeOneAMembers(RoleId(9));
    EXPECT_EQ(fired, 1);
    guild.removeOneTjGuilds(3);
    EXPECT_EQ(fired, 2);
    // A hall can be present with no members or be absent altogether, and callers have to tell the
    // two apart.
    EXPECT_TRUE(guild.getPartMembers(5)->empty());
    EXPECT_FALSE(guild.getPartMembers(3).has_value());
    EXPECT_EQ(guild.getGuildFunds(), 0);
    guild.OnUpdateGuildData({});
    EXPECT_EQ(fired, 2);
}

TEST(GuildText, ADeclarationKeepsFontRunsAndEmotionsOnlyAndNoMoreThanItsField) {
    EXPECT_EQ(declarationMarkup("<img path='res/csbimages/guild/banner_1.png'/>"), "");
    EXPECT_EQ(declarationMarkup("<img path='../../etc/passwd'/>"), "");
    // The tag goes but the words inside it stay, so a link turns into plain text.
    const std::string linked = declarationMarkup("<a href='x'>点我</a>");
    EXPECT_EQ(linked.find("<a"), std::string::npos);
    EXPECT_NE(linked.find("点我"), std::string::npos);
    EXPECT_NE(declarationMarkup("<font color='#C4452F'>太虚</font>").find("<font"), std::string::npos);
    std::string huge;
    while (huge.size() < 1 << 20) huge += "<img path=res/a.png/>宣";
    const std::string shown = declarationMarkup(huge);
    EXPECT_EQ(shown.find("<img"), std::string::npos);
    size_t words = 0;
    // Stepping on by one byte is enough: in UTF-8 no match can start in the middle of a character,
    // so none is counted twice.
    for (size_t at = shown.find("宣"); at != std::string::npos; at = shown.find("宣", at + 1)) ++words;
    EXPECT_EQ(words, kGuildDeclarationCharacters);
    EXPECT_TRUE(shown.ends_with("…"));
}

TEST(GuildTechnology, TheFirstEntryOfAKindGivesItsLevelAndAMissingOneReadsOne) {
    Services services;
    GuildModel guild;
    EXPECT_EQ(guild.getTechnologrLv(GuildConst::DONGZHENGDROP), 1) << "no record yet";
    // Ten tenths is the full price, so without a record nothing is discounted.
    EXPECT_EQ(guild.getShopDiscount(), 10);
    M_Guild::TechnologyList record;
    record.list.push_back({.type = 103, .level = 3});
    record.list.push_back({.type = 203, .level = 3});
    // 603 and 601 are of the same kind at levels 3 and 1. The one listed first counts, not the
    // highest or the last, so their order here matters.
    record.list.push_back({.type = 603, .level = 3});
    record.list.push_back({.type = 601, .level = 1});
    guild.setTechnologrData(record);
    EXPECT_EQ(guild.getTechnologrLv(GuildConst::DONGZHENGDROP), 3) << "the first entry of the kind wins";
    EXPECT_EQ(guild.getTechnologrLv(GuildConst::PUPPET), 1) << "a kind not listed";
    EXPECT_EQ(guild.getShopDiscount(), 8) << "the second entry's row: 8 tenths";
}

TEST(GuildTechnology, TheNextLevelListsTheRowsItLetsRise) {
    Services services;
    variables().setUserStoreKey("7_1");
    GuildModel guild;
    guild.updateGuildDetails({.guildId = 1, .level = 2});
    const std::vector<GuildTechnologyRow> rows = guild.getUpgradeOpen();
    // At level 2 the rows returned are those that need exactly level 3. Rows already open or
    // needing a still higher level are not listed.
    ASSERT_EQ(rows.size(), 9u) << "one row of each kind needs level 3";
    for (const GuildTechnologyRow& row : rows) EXPECT_EQ(row.needGuildLV, 3);
    guild.updateGuildDetails({.guildId = 1, .level = 5});
    EXPECT_TRUE(guild.getUpgradeOpen().empty()) << "no technology rises past the last level";
}

TEST(GuildHub, AnEventIsCountedDownToItsStartThenToItsEndAndNotWhenOver) {
    const EventWindow window{.start = 10'000, .end = 20'000};
    // 7500 s before the start reads 02:05:00. The start second already counts as running, with
    // 10000 s or 02:46:40 to the end, while the end second itself is over and gives no countdown.
    const std::optional<EventCountdown> before = countdownOf(window, 10'000 - 7500);
    ASSERT_TRUE(before);
    EXPECT_EQ(countdownText(*before, 10'000 - 7500), "02:05:00后开启");
    const std::optional<EventCountdown> running = countdownOf(window, 10'000);
    ASSERT_TRUE(running);
    EXPECT_FALSE(running->beforeStart);
    EXPECT_EQ(countdownText(*running, 10'000), "02:46:40后结束");
    EXPECT_EQ(countdownOf(window, 20'000), std::nullopt);
    // A target already passed reads as zero instead of a negative time. The beforeStart flag alone
    // chooses the ending of the text, whatever the current time is.
    EXPECT_EQ(countdownText({.target = 0, .beforeStart = true}, 3 * 86400), "00:00:00后开启");
    EXPECT_EQ(countdownText({.target = 2 * 86400 + 3661}, 0), "49:01:01后结束") << "the hours count the days";
}

}  // namespace
}  // namespace cloudstep
