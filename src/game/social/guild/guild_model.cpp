/*
 * Holds the client's copy of the alliance: details, members, the four halls, applicants, join
 * lists, log and technology. Setters store what the controller hands over and fire an event, and
 * the windows then read back through the getters. Member lists are stored in the order received
 * and sorted when read, with the player first and the post holders next. The free functions work
 * out texts, waiting times and job lists from configuration rows and the time passed in.
 */
#include "game/social/guild/guild_model.h"

#include <algorithm>
#include <tuple>

#include "game/social/guild/guild_config.h"
#include "game/stores/open/open_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/peer_text.h"

namespace cloudstep {
namespace {

// The user variable that remembers the last alliance level the player was shown, so a level-up can
// be noticed across sessions.
constexpr auto kSeenLevel = "olbGuildLevel";

// Removes the first match only and reports whether there was one, so callers fire their event just
// when the list really changed.
template <class Entry>
bool removeFirst(std::vector<Entry>& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Lower sorts first. Members without a player card fall among the offline who never logged out.
auto memberKey(const GuildMember& member, RoleId self) {
    // Tuples compare from left to right and false sorts before true, so each negated flag puts its
    // holders first: self, leader, chief, vice chief, captains, then whoever is online. Among the
    // offline the negated logout time puts the latest first: -200 sorts before -100.
    const bool online = member.playerData.has() && member.playerData->online;
    const std::int64_t logout = member.playerData.has() ? *member.playerData->lastLogoutTime : 0;
    return std::make_tuple(*member.roleId != self, !member.leader, !member.chief, !member.viceChief, !member.captain,
                           !online, online ? 0 : -logout);
}

// The same order without the online part, for lists in which everyone is online.
auto postKey(const GuildMember& member, RoleId self) {
    return std::make_tuple(*member.roleId != self, !member.leader, !member.chief, !member.viceChief, !member.captain);
}

RoleId selfIdGuildModel() {
    return model<RoleModel>().getRoleId();
}

}  // namespace

void sortMembers(std::vector<GuildMember>& members, RoleId self) {
    // Stable, so members with equal keys keep the order they came in.
    std::ranges::stable_sort(members, {}, [self](const GuildMember& member) { return memberKey(member, self); });
}

std::string memberOnlineText(const GuildMember& member, std::int64_t now) {
    if (member.playerData.has() && member.playerData->online) return "在线";
    const std::int64_t logout = member.playerData.has() ? *member.playerData->lastLogoutTime : 0;
    // A logout time ahead of the given clock counts as zero seconds away instead of a negative
    // span.
    const DaySplit away = secToDay(std::max<std::int64_t>(0, now - logout));
    // Seven full days still read as 7 days, and from eight on the text stays at "over 7 days". A
    // member without a logout time has 0 here and lands in this case.
    if (away.day >= 8) return fillText("离线$1天以上", 7);
    if (away.day >= 1) return fillText("离线$1天", away.day);
    // Less than an hour is shown as one hour: 30 minutes away gives hour 0, raised to 1.
    return fillText("离线$1小时", std::max(1, away.hour));
}

std::optional<std::int64_t> rejoinWait(std::int64_t leaves, std::int64_t lastLeave, std::int64_t now) {
    for (const GuildJoinRow& row : config<GuildJoinRow>()) {
        // A row covers leave counts from its first value to its second, both included; with a
        // single value it has no upper end. The first row that fits decides.
        if (row.leaveCount.empty() || leaves < row.leaveCount[0]) continue;
        if (row.leaveCount.size() > 1 && leaves > row.leaveCount[1]) continue;
        const std::int64_t elapsed = now - lastLeave;
        // With a wait of 3600 and 600 seconds gone, 3000 remain. At exactly 3600 gone the answer
        // is still a value, 0; one second later it is nullopt.
        if (row.joinCD <= 0 || lastLeave <= 0 || elapsed > row.joinCD) return std::nullopt;
        return row.joinCD - elapsed;
    }
    return std::nullopt;
}

std::string recruitMarkup(const std::string& guildName, std::string_view colour, const std::string& chiefName,
                          const std::string& text, std::int64_t members, std::int64_t cap, const std::string& need) {
    // The names and the text are escaped because players write them, while the colour and the
    // closing requirement go in unchanged, so the caller must pass them as finished markup.
    return fillText(
        "<font color=#03BEED outline=#211d29 2 >$1</font>道盟的盟主<font color=$2 outline=#211d29 2 >$3</font>"
        "$4<font color=#20a539 >[加入道盟]($5/$6)</font>$7",
        escapeText(guildName), colour, escapeText(chiefName), escapeText(text), members, cap, need);
}

std::string dropAddressing(const std::string& text) {
    int depth = 0;
    bool opened = false;
    for (size_t at = 0; at < text.size(); ++at) {
        // Each slash opens a level and each colon closes one; the text after the colon that closes
        // the last level is returned. "/a/b:c:hi" goes to depth 2, then 1, then 0, and gives "hi".
        // Colons before the first slash are ignored, and a text whose levels never close comes
        // back whole.
        if (text[at] == '/') {
            ++depth;
            opened = true;
        } else if (text[at] == ':' && opened && --depth == 0) {
            return text.substr(at + 1);
        }
    }
    return text;
}

double expRatio(std::int64_t exp, std::optional<std::int64_t> needExp) {
    // No requirement means there is no further level to fill, so the bar is full. A requirement of
    // zero or less gives 0 and avoids the division; 50 of 200 gives 0.25.
    if (!needExp) return 1;
    if (*needExp <= 0) return 0;
    return std::clamp(static_cast<double>(exp) / static_cast<double>(*needExp), 0.0, 1.0);
}

std::optional<std::string> GuildModel::getGuildName() const {
    if (!_details.guildName.has()) return std::nullopt;
    return *_details.guildName;
}

bool GuildModel::getIsCheif() const {
    // Until the details name a chief the answer is false, whoever the player is.
    return _details.chief.has() && *_details.chief == selfIdGuildModel();
}

bool GuildModel::getIsviceChief() const {
    return _details.viceChief.has() && *_details.viceChief == selfIdGuildModel();
}

std::string GuildModel::getGuildIcon(std::int64_t iconId) {
    const GuildIconRow* row = config<GuildIconRow>().find(static_cast<int>(iconId));
    return row ? row->icon : std::string();
}

void GuildModel::updateGuildDetails(const GuildDetails& details) {
    std::int64_t seen = variables().getUserVar(kSeenLevel).asInt64(0);
    // With no remembered level the present one stands in, so the first details seen never count as
    // a level-up. A remembered 3 against a received 4 sets the flag, and it stays set on later
    // replies until isUpgrade records the new level.
    if (seen <= 0) seen = details.level;
    _levelUp = seen < details.level;
    _details = details;
    EVENT_UPDATE_GUILD.fire();
}

void GuildModel::OnUpdateGuildData(const GuildDetails& changes) {
    if (changes.blank()) return;
    // Merges into the held details instead of replacing them, and leaves the level-up flag alone;
    // only full details recompute it.
    _details.merge(changes);
    EVENT_UPDATE_GUILD.fire();
}

void GuildModel::setOnModProperties(const M_Guild::Properties& changes) {
    // Only the properties that were sent are copied, so the others keep their values.
    if (changes.notice.has()) _details.notice = changes.notice;
    if (changes.declaration.has()) _details.declaration = changes.declaration;
    if (changes.needFightPt.has()) _details.needFightPt = changes.needFightPt;
    if (changes.fastJoin.has()) _details.fastJoin = changes.fastJoin;
    EVENT_UPDATE_GUILD.fire();
    // The member windows listen to this event, and the kind tells them that the details changed
    // and not the list.
    EVENT_UPDATE_GMEMBERS.fire(MembersChange::details);
}

void GuildModel::updateGuildName(const std::string& name) {
    _details.guildName = name;
    EVENT_UPDATE_GUILD.fire();
    EVENT_UPDATE_GMEMBERS.fire(MembersChange::details);
}

void GuildModel::updateGuildIcon(std::int64_t iconId) {
    _details.icon = iconId;
    EVENT_UPDATE_GUILD.fire();
    EVENT_UPDATE_GMEMBERS.fire(MembersChange::details);
}

bool GuildModel::isUpgrade() {
    // Asking uses up the answer: the present level is recorded as seen and the flag cleared, so a
    // second call returns false until the alliance rises again.
    variables().setUserVar(kSeenLevel, *_details.level);
    return std::exchange(_levelUp, false);
}

void GuildModel::setLeavelGuild() {
    _details.level = 0;
    // Forgetting the seen level keeps the next alliance from being taken for a level-up of this
    // one.
    variables().setUserVar(kSeenLevel, 0);
}

void GuildModel::setLastSendInviteTime() {
    _details.lastSendInviteTime = model<RoleModel>().getServerTime();
}

GoodsAmount GuildModel::getGuildSendConsum() {
    return commonConfig<GoodsAmount>("guildSendConsum", GoodsAmount{});
}

std::int64_t GuildModel::guildInviteLinkCD() {
    return commonConfig<std::int64_t>("guildInviteLinkCD", 0);
}

void GuildModel::updateGMembers(const std::vector<GuildMember>& members) {
    _members = members;
    EVENT_UPDATE_GMEMBERS.fire(MembersChange::members);
}

const std::vector<GuildMember>& GuildModel::getGMembers() {
    // Sorts the stored list in place, which is why the method is not const. The reference returned
    // shows the new contents after the next updateGMembers.
    sortMembers(_members, selfIdGuildModel());
    return _members;
}

std::optional<GuildMember> GuildModel::getGuildSelfInfo() const {
    const auto found =
        std::ranges::find_if(_members, [](const GuildMember& m) { return *m.roleId == selfIdGuildModel(); });
    if (found == _members.end()) return std::nullopt;
    return *found;
}

std::vector<GuildMember> GuildModel::getTransList() {
    // Works on a copy, so taking the player out does not touch the stored members.
    std::vector<GuildMember> others = getGMembers();
    std::erase_if(others, [](const GuildMember& m) { return *m.roleId == selfIdGuildModel(); });
    return others;
}

std::vector<GuildMember> GuildModel::getOnlineMembers() const {
    std::vector<GuildMember> online;
    for (const GuildMember& member : _members) {
        if (member.playerData.has() && member.playerData->online) online.push_back(member);
    }
    std::ranges::stable_sort(online, {},
                             [self = selfIdGuildModel()](const GuildMember& m) { return postKey(m, self); });
    return online;
}

void GuildModel::setPartMembers(const std::vector<GuildMember>& members, int branch) {
    // The choice of all halls, 5, has no slot of its own and is ignored here; getPartMembers
    // builds it from the four.
    if (branch < GuildConst::QINGLONG || branch > GuildConst::XUANWU) return;
    _branches[static_cast<size_t>(branch - 1)] = members;
    EVENT_GUILD_PART_MEMER.fire();
}

std::optional<std::vector<GuildMember>> GuildModel::getPartMembers(int branch) {
    if (branch >= GuildConst::QINGLONG && branch <= GuildConst::XUANWU) {
        auto& hall = _branches[static_cast<size_t>(branch - 1)];
        if (hall) sortMembers(*hall, selfIdGuildModel());
        // nullopt means that this hall has not been loaded yet, while an empty list means that it
        // was loaded and has nobody.
        return hall;
    }
    // Any other number gives the loaded halls joined and sorted as one list. Halls not loaded are
    // skipped, so the result may be partial but is never nullopt.
    std::vector<GuildMember> all;
    for (const auto& hall : _branches) {
        if (hall) all.insert(all.end(), hall->begin(), hall->end());
    }
    sortMembers(all, selfIdGuildModel());
    return all;
}

void GuildModel::setGuildNoExists() {
    // Empty lists, not nullopt, so that the windows see loaded halls without members and not halls
    // still to come.
    for (auto& hall : _branches) hall = std::vector<GuildMember>();
    _details.memberCount = 0;
    EVENT_GUILD_PART_MEMER.fire();
}

bool GuildModel::isHaveBrachCaptain(int branch) const {
    return std::ranges::any_of(_members, [branch](const GuildMember& m) { return m.captain && m.branch == branch; });
}

bool GuildModel::isHavevIceChief() const {
    return std::ranges::any_of(_members, [](const GuildMember& m) { return *m.viceChief; });
}

std::optional<GuildMember> GuildModel::getGuildMbrInfoByPos(const GuildJobRow& job, const GuildMember& member) const {
    for (const GuildMember& each : _members) {
        if (job.pos == 2 && each.chief) return each;
        if (job.pos == 3 && each.viceChief) return each;
        // A captain's post is matched only within the member's own hall: the captaincy of hall 2
        // looked up for a member of hall 3 finds no holder.
        if (job.isCaptainPost() && each.captain && job.branch == each.branch && job.branch == member.branch)
            return each;
    }
    return std::nullopt;
}

namespace {

std::vector<GuildJobRow> jobsOf(const std::vector<int>& ids) {
    std::vector<GuildJobRow> rows;
    for (const int id : ids) {
        // Ids without a configuration row are left out.
        if (const GuildJobRow* row = config<GuildJobRow>().find(id)) rows.push_back(*row);
    }
    // Ordered by position; posts of equal position, such as the four captaincies, keep the order
    // of the configured ids.
    std::ranges::stable_sort(rows, {}, &GuildJobRow::pos);
    return rows;
}

}  // namespace

std::vector<GuildJobRow> getJobOwnGroup(int position) {
    const GuildAuthRow* auth = config<GuildAuthRow>().find(position);
    return auth ? jobsOf(auth->jobOwn) : std::vector<GuildJobRow>();
}

std::vector<GuildJobRow> getJobOtherGroup(int position, std::int64_t branch) {
    const GuildAuthRow* auth = config<GuildAuthRow>().find(position);
    if (!auth) return {};
    std::vector<GuildJobRow> rows = jobsOf(auth->jobOther);
    const auto own =
        std::ranges::find_if(rows, [branch](const GuildJobRow& r) { return r.isCaptainPost() && r.branch == branch; });
    if (own == rows.end()) return rows;
    // Copied before the erase, which invalidates the iterator.
    const GuildJobRow captain = *own;
    rows.erase(own);
    // The captaincy of the member's own hall moves forward: to second place for a chief, to first
    // for anyone else. Rows of vice chief, hall 1, hall 2, hall 3 with a chief and hall 3 become
    // vice chief, hall 3, hall 1, hall 2. The min keeps the place valid when no other row is left.
    const size_t place = position == GuildConst::CHIEF ? 1 : 0;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(place, rows.size())), captain);
    return rows;
}

void GuildModel::updateAMembers(const std::vector<GuildApplicant>& applicants) {
    _applicants = applicants;
    EVENT_UPDATE_GMEMBERS.fire(MembersChange::applicants);
}

void GuildModel::removeOneAMembers(RoleId roleId) {
    // Fires only if the applicant was still listed, so answering somebody already removed causes
    // no redraw.
    if (removeFirst(_applicants, [roleId](const GuildApplicant& a) { return *a.roleId == roleId; })) {
        EVENT_UPDATE_GMEMBERS.fire(MembersChange::applicants);
    }
}

void GuildModel::updateTjGuilds(const std::vector<GuildEntry>& list) {
    _recommended = list;
    EVENT_UPDATE_APPLY.fire(ApplyList::recommended);
}

void GuildModel::removeOneTjGuilds(std::int64_t guildId) {
    if (removeFirst(_recommended, [guildId](const GuildEntry& e) { return *e.guildId == guildId; })) {
        EVENT_UPDATE_APPLY.fire(ApplyList::recommended);
    }
}

void GuildModel::updateSqGuilds(const std::vector<GuildEntry>& list) {
    _applied = list;
    EVENT_UPDATE_APPLY.fire(ApplyList::applied);
}

void GuildModel::removeOneSqGuilds(std::int64_t guildId) {
    if (removeFirst(_applied, [guildId](const GuildEntry& e) { return *e.guildId == guildId; })) {
        EVENT_UPDATE_APPLY.fire(ApplyList::applied);
    }
}

void GuildModel::updateSearchGuild(std::optional<std::vector<GuildEntry>> list) {
    // nullopt is kept apart from an empty list, so the screen can tell a missing result from one
    // without entries.
    _search = std::move(list);
    EVENT_UPDATE_APPLY.fire(ApplyList::search);
}

void GuildModel::onExitGuildView() {
    EVENT_EXIT_VIEW.fire();
}

void GuildModel::setDtsData(std::vector<std::string> lines) {
    _dts = std::move(lines);
    EVENT_DTS_CHANGED.fire();
}

void GuildModel::setTechnologrData(const M_Guild::TechnologyList& record) {
    _technology = record;
    EVENT_DINGWEN.fire();
}

std::int64_t GuildModel::getTechnologrLv(int kind) const {
    if (_technology) {
        for (const M_Guild::Technology& entry : *_technology->list) {
            // The entry's type is the id of a configuration row, and it is that row's own type
            // which is compared with the kind asked for.
            const GuildTechnologyRow* row = config<GuildTechnologyRow>().find(static_cast<int>(entry.type));
            if (row && row->type == kind) return entry.level;
        }
    }
    log4misc.debug("警告，没有找到对应联盟科技等级... {}", kind);
    // Before the data arrives, or for a kind it lacks, the level counts as 1.
    return 1;
}

std::int64_t GuildModel::getShopDiscount() const {
    // The second entry is read by its place in the list, so this depends on the server's order.
    // With fewer than two entries, an unknown row or no param1, the answer is 10.
    if (!_technology || _technology->list->size() < 2) return 10;
    const GuildTechnologyRow* row = config<GuildTechnologyRow>().find(static_cast<int>((*_technology->list)[1].type));
    return row && row->param1 ? *row->param1 : 10;
}

std::vector<GuildTechnologyRow> GuildModel::getUpgradeOpen() const {
    std::vector<GuildTechnologyRow> rows;
    for (const GuildTechnologyRow& row : config<GuildTechnologyRow>()) {
        // Looks one level ahead: at alliance level 4 it lists the technologies that need level 5.
        if (row.level > 0 && row.needGuildLV == getGuildLevel() + 1) rows.push_back(row);
    }
    return rows;
}

std::vector<GuildModel::UpgradeEntry> GuildModel::getUpgradeInfo() const {
    std::vector<UpgradeEntry> entries;
    const std::int64_t level = getGuildLevel();
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        // Lists what the present level itself unlocks, systems first and technologies after them;
        // only the systems are marked open.
        if (row.guildLv != level) continue;
        entries.push_back({.name = row.name,
                           .desc = row.showDesc,
                           .picture = fillText("res/csbimages/main_icon/$1.png", row.showIcon),
                           .open = true});
    }
    for (const GuildTechnologyRow& row : config<GuildTechnologyRow>()) {
        if (row.needGuildLV != level) continue;
        entries.push_back(
            {.name = row.name, .desc = row.desc, .picture = fillText("res/csbimages/guild/$1.png", row.icon)});
    }
    return entries;
}

std::optional<EventCountdown> countdownOf(const EventWindow& window, std::int64_t now) {
    // The end is exclusive and the start inclusive: at the start second the countdown already runs
    // to the end, and at the end second there is none.
    if (window.end <= now) return std::nullopt;
    if (now < window.start) return EventCountdown{.target = window.start, .beforeStart = true};
    return EventCountdown{.target = window.end};
}

std::string countdownText(const EventCountdown& countdown, std::int64_t now) {
    // Calls the overload that takes seconds and a format; the wording depends on whether the
    // target is the start or the end.
    return countdownText(countdown.target - now, countdown.beforeStart ? "%H:%M:%S后开启" : "%H:%M:%S后结束");
}

std::int64_t serverDay(std::int64_t now, std::int64_t openedAt) {
    const std::int64_t passed = now - openedAt;
    // Rounds up to whole days: one second after opening is day 1, exactly one day after is still
    // day 1, and one second more is day 2. Times at or before the opening also give day 1.
    const std::int64_t day = passed <= 0 ? 0 : (passed + kSecondsPerDay - 1) / kSecondsPerDay;
    return std::max<std::int64_t>(day, 1);
}

}  // namespace cloudstep
