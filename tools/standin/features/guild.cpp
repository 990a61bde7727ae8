// Alliances of each server: three of made-up players, and those that roles found. A role applies, is accepted by a
// chief who is another role, joins at once where the alliance allows it, and leaves; posts and halls change hands.
#include <algorithm>
#include <deque>
#include <map>
#include <ranges>
#include <set>

#include "game/base/guild_config.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/vip_config.h"
#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_text.h"
#include "game/stores/role/role_config.h"
#include "pb/errors/chat.h"
#include "pb/errors/godtreasure.h"
#include "pb/errors/guild.h"
#include "pb/errors/number.h"
#include "pb/errors/relation.h"
#include "pb/guild.h"
#include "platform/utf8.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/features/lineup.h"
#include "standin/features/mail.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"

namespace cloudstep::standin {
namespace {

constexpr size_t kApplicationCap = 5;
constexpr std::int64_t kFirstGuild = 7001;
constexpr double kStrangersApply = 60;
// How long an alliance's invitation waits for the role before the alliance may send another: the pace at which the
// client offers to invite a member to a treasure again.
constexpr std::int64_t kInvitationWaits = 60;

struct GuildSeat {
    std::int64_t roleId = 0;
    int branch = 1;
    bool leader = false;
    bool captain = false;
    std::int64_t contribution = 0;
    std::int64_t weekActive = 0;
    std::int64_t joined = 0;
};

struct GuildAlliance {
    std::int64_t serverId = 0;
    M_Guild::GuildDetails details;
    std::vector<GuildSeat> seats;
    std::vector<std::int64_t> applicants;
    std::vector<std::string> log;
    std::map<int, std::int64_t> technology;  // by kind; a kind not there stands at level 1
};

struct Donations {
    std::int64_t day = 0;
    std::int64_t made = 0;
};

// The recruit links posted, by token: those that a world channel still shows, the lines that a channel keeps.
struct Links {
    std::map<std::string, std::int64_t> guildOf;
    std::deque<std::string> newest;
    std::int64_t next = 1;
};

// The alliances whose invitations the role was sent since it logged in, as its client shows them, with when each last
// sent one. A row that the role refuses is dropped by its client alone, so one may come again once the last has waited.
// The roles that sent them are kept too, so that one who founds alliance after alliance waits as long as one alliance.
struct Invitations {
    std::map<std::int64_t, std::int64_t> to;
    std::map<std::int64_t, std::int64_t> from;
};

// The role's own recruit link: its pace follows the role into every alliance it leads, also one it founds anew.
struct LinkPace {
    std::int64_t lastSent = 0;
};

// Those of every server, by their ids, which no two servers share.
struct Alliances {
    std::map<std::int64_t, GuildAlliance> all;
    std::int64_t nextId = kFirstGuild;
    std::set<std::int64_t> seededServers;
};

GuildAlliance& add(Alliances& alliancesGuild, std::int64_t serverId, const std::string& name, int icon,
                   std::int64_t level, bool fastJoin, const std::string& declaration) {
    const std::int64_t id = alliancesGuild.nextId++;
    GuildAlliance& alliance = alliancesGuild.all[id];
    alliance.serverId = serverId;
    alliance.details = {.guildId = id,
                        .guildName = name,
                        .level = level,
                        .exp = level * 420,
                        .icon = icon,
                        .notice = "每晚八点镇魔，准时上线！",
                        .declaration = declaration,
                        .funds = 8000 * level,
                        .needFightPt = 0,
                        .fastJoin = fastJoin,
                        .createTime = now(),
                        .serialNo = id};
    return alliance;
}

// The alliance's log keeps its newest lines, as many as a channel shows, the oldest going first: what its members
// do every day, and what a chief pays to do as often as he likes, never grows it without end.
void note(GuildAlliance& alliance, std::string line) {
    alliance.log.push_back(std::move(line));
    if (alliance.log.size() > ChatConst::MAX_MSG_NUM) alliance.log.erase(alliance.log.begin());
}

bool holdsGuild(const Field<RoleId>& post, std::int64_t roleId) {
    return post.has() && post->value() == roleId;
}

Alliances& alliancesGuild() {
    return service<Alliances>();
}

// The made-up players sit in alliances of the same names on every server.
void seedServer(Alliances& alliancesGuild, std::int64_t serverId) {
    const std::vector<std::tuple<std::string, int, std::int64_t, bool, std::string>> seeds{
        {"太虚观", 1, 3, false, "<font color='#C4452F'>太虚</font>门下，同修大道。"},
        {"听雪楼", 2, 2, true, "听雪煮茶，共论长生。"},
        {"青云盟", 3, 1, true, "青云直上，不问来路。"}};
    for (const auto& [name, icon, level, fastJoin, declaration] : seeds) {
        GuildAlliance& alliance = add(alliancesGuild, serverId, name, icon, level, fastJoin, declaration);
        alliance.details.createTime = now() - 86400 * 30;
        int branch = 0;
        for (const Stranger& stranger : strangers()) {
            if (!stranger.player.guildName.has() || *stranger.player.guildName != name) continue;
            alliance.seats.push_back({.roleId = stranger.player.roleId->value(),
                                      .branch = 1 + branch++ % GuildConst::kBranches,
                                      .contribution = 1200 - 100 * branch,
                                      .weekActive = 300 - 20 * branch,
                                      .joined = now() - 86400 * 20});
        }
        GuildSeat& head = alliance.seats.front();
        head.leader = true;
        alliance.details.chief = RoleId(head.roleId);
        alliance.details.chiefName = *anyoneById(head.roleId)->nickname;
        alliance.details.leaderName = alliance.details.chiefName;
        alliance.log = {*alliance.details.chiefName + "创建了道盟", "道盟升到了" + std::to_string(level) + "级"};
        for (size_t n = 1; n < alliance.seats.size(); ++n) {
            const std::string who = *anyoneById(alliance.seats[n].roleId)->nickname;
            note(alliance, who + "加入了道盟");
            note(alliance, who + "为道盟捐献了" + std::to_string(n + 1) + "次");
        }
        if (alliance.seats.size() > 1) alliance.seats[1].captain = true;
    }
}

std::vector<GuildAlliance*> alliancesOn(std::int64_t serverId) {
    Alliances& all = alliancesGuild();
    if (all.seededServers.insert(serverId).second) seedServer(all, serverId);
    std::vector<GuildAlliance*> found;
    for (GuildAlliance& alliance : all.all | std::views::values) {
        if (alliance.serverId == serverId) found.push_back(&alliance);
    }
    return found;
}

// What one hall holds at most: its own limit, else the alliance level's.
std::int64_t hallCap(const GuildAlliance& alliance, std::int64_t branch) {
    for (const GuildJobRow& row : config<GuildJobRow>()) {
        if (row.isHall() && row.branch == branch && row.limit) return *row.limit;
    }
    const GuildLevelRow* level = config<GuildLevelRow>().find(static_cast<int>(alliance.details.level));
    return level ? level->memberMax : 0;
}

// A member moves only into a hall that holds fewer than its cap.
void requireRoomIn(const GuildAlliance& alliance, std::int64_t branch) {
    require(std::ranges::count(alliance.seats, branch, &GuildSeat::branch) < hallCap(alliance, branch),
            GuildError::branchMemberFull);
}

std::int64_t memberCap(const GuildAlliance& alliance) {
    const GuildLevelRow* row = config<GuildLevelRow>().find(static_cast<int>(alliance.details.level));
    return row ? row->memberMax * GuildConst::kBranches : 0;
}

GuildAlliance* findAlliance(std::int64_t id) {
    auto& all = alliancesGuild().all;
    const auto found = all.find(id);
    return found == all.end() ? nullptr : &found->second;
}

// The alliance of that id that a request of the player names, which must be one of the player's server.
GuildAlliance* allianceFor(Player& player, std::int64_t id) {
    alliancesOn(player.serverId());
    GuildAlliance* alliance = findAlliance(id);
    return alliance && alliance->serverId == player.serverId() ? alliance : nullptr;
}

GuildAlliance& ownAllianceGuild(Player& player) {
    GuildAlliance* alliance = findAlliance(roleOf(player).guildId);
    require(alliance != nullptr, GuildError::notJoinedGuild);
    return *alliance;
}

GuildSeat* seatOf(GuildAlliance& alliance, std::int64_t roleId) {
    const auto found = std::ranges::find(alliance.seats, roleId, &GuildSeat::roleId);
    return found == alliance.seats.end() ? nullptr : &*found;
}

std::vector<std::function<void(Player&, M_Guild::GuildDetails&)>>& detailFillers() {
    return service<std::vector<std::function<void(Player&, M_Guild::GuildDetails&)>>>();
}

// What the members make of the details at the moment: their number in all and by hall, activity and power.
void addCounts(const GuildAlliance& alliance, M_Guild::GuildDetails& details) {
    details.memberCount = static_cast<std::int64_t>(alliance.seats.size());
    details.weekActive = 0;
    details.fightPoint = 0;
    for (const GuildSeat& seat : alliance.seats) {
        details.weekActive = details.weekActive + seat.weekActive;
        if (const auto who = anyoneById(seat.roleId)) details.fightPoint = details.fightPoint + who->fightPoint;
    }
    details.branches.edit();
    for (int branch = 1; branch <= GuildConst::kBranches; ++branch) {
        const auto count = std::ranges::count(alliance.seats, branch, &GuildSeat::branch);
        details.branches.push_back({.branch = branch, .memberCount = count});
    }
}

// The details as this role sees them: the counts of the moment and the role's own donations of the day.
M_Guild::GuildDetails detailsOf(GuildAlliance& alliance, Player* viewer = nullptr) {
    M_Guild::GuildDetails details = alliance.details;
    if (viewer) {
        const Donations& done = viewer->state<Donations>();
        details.contriTimes = done.day == today() ? done.made : 0;
        for (const auto& fill : detailFillers()) fill(*viewer, details);
    }
    addCounts(alliance, details);
    return details;
}

M_Guild::Entry entryOfGuild(GuildAlliance& alliance) {
    const M_Guild::GuildDetails& details = alliance.details;
    return {.guildId = details.guildId,
            .guildName = details.guildName,
            .level = details.level,
            .declaration = details.declaration,
            .chiefName = details.chiefName,
            .needFightPt = details.needFightPt,
            .memberCount = static_cast<std::int64_t>(alliance.seats.size()),
            .totalCount = memberCap(alliance),
            .icon = details.icon,
            .fastJoin = details.fastJoin};
}

// A player as member and applicant lists show one: with presence.
PlayerData cardOfGuild(std::int64_t roleId) {
    PlayerData player = anyoneById(roleId).value_or(PlayerData{.roleId = RoleId(roleId)});
    player.online = isOnline(roleId);
    if (!player.online) player.lastLogoutTime = lastLogoutOf(roleId);
    return player;
}

M_Guild::Member memberOf(GuildAlliance& alliance, const GuildSeat& seat) {
    const PlayerData player = cardOfGuild(seat.roleId);
    return {.roleId = RoleId(seat.roleId),
            .leader = seat.leader,
            .chief = holdsGuild(alliance.details.chief, seat.roleId),
            .viceChief = holdsGuild(alliance.details.viceChief, seat.roleId),
            .captain = seat.captain,
            .branch = seat.branch,
            .weekActive = seat.weekActive,
            .contribution = seat.contribution,
            .playerData = player};
}

// The members online, but the one whom the change concerns and who hears of it in his own reply, are told a change of
// the alliance's details. Each change gives the whole of its fields, which a later change of them makes old: a member
// away is left only the newest waiting, however often they change.
void tellMembers(const GuildAlliance& alliance, std::int64_t except, const M_Guild::GuildDetails& changes,
                 std::string_view fields) {
    const std::string about = fmt::format("alliance {} {}", *alliance.details.guildId, fields);
    for (const GuildSeat& each : alliance.seats) {
        Player* member = each.roleId == except ? nullptr : findPlayer(each.roleId);
        if (member) member->pushLatest(M_Guild::onSynGuildData, about, changes);
    }
}

// Who holds the posts of the alliance, for its members to be told. A vacant vice chief's post is given as no one's,
// as a merge of the details keeps the holder it had of a field left out.
void tellPosts(const GuildAlliance& alliance, std::int64_t actor) {
    const M_Guild::GuildDetails& details = alliance.details;
    tellMembers(alliance, actor,
                {.chief = details.chief,
                 .viceChief = details.viceChief.has() ? *details.viceChief : RoleId(0),
                 .chiefName = details.chiefName,
                 .leaderName = details.leaderName},
                "posts");
}

std::vector<std::int64_t>& appliedBy(Player& player) {
    return player.state<std::vector<std::int64_t>>();
}

void seat(GuildAlliance& alliance, std::int64_t roleId) {
    // The emptiest hall takes the newcomer.
    int emptiest = 1;
    for (int branch = 2; branch <= GuildConst::kBranches; ++branch) {
        if (std::ranges::count(alliance.seats, branch, &GuildSeat::branch) <
            std::ranges::count(alliance.seats, emptiest, &GuildSeat::branch)) {
            emptiest = branch;
        }
    }
    alliance.seats.push_back({.roleId = roleId, .branch = emptiest, .joined = now()});
    for (GuildAlliance* each : alliancesOn(alliance.serverId)) std::erase(each->applicants, roleId);
    // The members already in are told the new counts.
    M_Guild::GuildDetails counts;
    addCounts(alliance, counts);
    tellMembers(alliance, roleId, counts, "counts");
    const std::optional<PlayerData> who = anyoneById(roleId);
    note(alliance, (who ? *who->nickname : std::string("新成员")) + "加入了道盟");
}

// The wait after a leave, by the number of leaves, holds for joining an alliance and for founding one alike.
void requireNoRejoinWait(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    const std::optional<std::int64_t> wait = [&]() -> std::optional<std::int64_t> {
        for (const GuildJoinRow& row : config<GuildJoinRow>()) {
            if (row.leaveCount.empty() || role.leaveGuildCount < row.leaveCount[0]) continue;
            if (row.leaveCount.size() > 1 && role.leaveGuildCount > row.leaveCount[1]) continue;
            if (row.joinCD > 0 && role.lastLeaveGuildTime > 0 && now() - role.lastLeaveGuildTime <= row.joinCD) {
                return row.joinCD;
            }
            return std::nullopt;
        }
        return std::nullopt;
    }();
    require(!wait, GuildError::inJoinGuildCD);
}

void requireMayJoin(Player& player, GuildAlliance& alliance) {
    require(roleOf(player).guildId == 0, GuildError::hasJoinedGuild);
    requireNoRejoinWait(player);
    require(static_cast<std::int64_t>(alliance.seats.size()) < memberCap(alliance), GuildError::fullSelectOther);
    require(roleOf(player).fightPoint >= alliance.details.needFightPt, GuildError::fptCondNotEnough);
}

void enterGuild(Player& player, GuildAlliance& alliance) {
    seat(alliance, player.roleId());
    appliedBy(player).clear();
    changeRole(player, {.guildId = *alliance.details.guildId, .guildName = alliance.details.guildName});
    // What the alliance holds counts in the lineup.
    refreshLineup(player);
}

void enterById(std::int64_t roleId, GuildAlliance& alliance) {
    if (Player* other = findPlayer(roleId)) return enterGuild(*other, alliance);
    seat(alliance, roleId);
}

void requireNameFree(std::int64_t serverId, const std::string& name) {
    require(utf8::isValid(name), GuildError::invalidGuildName);
    require(utf8::length(name) >= 2, GuildError::guildNameTooShort);
    require(utf8::length(name) <= kGuildNameCharacters, GuildError::invalidGuildName);
    require(name.find_first_of("<>&'\"") == std::string::npos, GuildError::invalidGuildName);
    for (const GuildAlliance* each : alliancesOn(serverId)) {
        require(*each->details.guildName != name, GuildError::duplicateName);
    }
}

// A notice or a declaration, as the alliance's editors let it through.
void requireAllianceText(std::string_view text, size_t most) {
    require(utf8::isValid(text), SystemError::invalidName);
    requireText(text, 2, most, SystemError::argument);
}

M_Guild::GuildDetails create(Player& player, const M_Guild::Creation& creation) {
    require(roleOf(player).guildId == 0, GuildError::hasJoinedGuild);
    requireNoRejoinWait(player);
    const std::string& name = creation.guildName;
    requireNameFree(player.serverId(), name);
    requireAllianceText(creation.declaration, kGuildDeclarationCharacters);
    const GuildCreateRow& rule = *config<GuildCreateRow>().begin();
    require(levelOf(player) >= rule.needLv || vipLevelOf(player) >= rule.needVipLv, GameError::vipLevelNotEnough);
    spend(player, rule.needConsume);
    GuildAlliance& alliance = add(alliancesGuild(), player.serverId(), name, static_cast<int>(creation.icon), 1,
                                  creation.fastJoin, creation.declaration);
    alliance.details.needFightPt = creation.needFightPt;
    alliance.details.notice.unset();
    alliance.details.funds = 0;
    alliance.details.exp = 0;
    alliance.details.freeNameCount = 1;
    // The founder's last link still counts, and the recruit popup counts down what is left of it.
    const std::int64_t lastLink = player.state<LinkPace>().lastSent;
    if (!cooldownHasRun(lastLink, GuildModel::guildInviteLinkCD())) alliance.details.lastSendInviteTime = lastLink;
    alliance.details.chief = RoleId(player.roleId());
    alliance.details.chiefName = shownNameOf(player);
    alliance.details.leaderName = shownNameOf(player);
    alliance.log = {shownNameOf(player) + "创建了道盟"};
    enterGuild(player, alliance);
    seatOf(alliance, player.roleId())->leader = true;
    // A minute later the made-up players who belong nowhere ask to join.
    player.after(kStrangersApply, [guildId = *alliance.details.guildId](Player&) {
        GuildAlliance* founded = findAlliance(guildId);
        if (!founded) return;
        for (const Stranger& stranger : strangers()) {
            const std::int64_t id = stranger.player.roleId->value();
            const bool seated = std::ranges::any_of(alliancesOn(founded->serverId),
                                                    [id](GuildAlliance* a) { return seatOf(*a, id) != nullptr; });
            if (!stranger.player.guildName.has() && !seated && std::ranges::count(founded->applicants, id) == 0) {
                founded->applicants.push_back(id);
            }
        }
    });
    return detailsOf(alliance);
}

// A post other than the leadership, which may come with one of them.
bool holdsPost(GuildAlliance& alliance, const GuildSeat& seat) {
    return seat.captain || holdsGuild(alliance.details.chief, seat.roleId) ||
           holdsGuild(alliance.details.viceChief, seat.roleId);
}

void leaveGuild(Player& player) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    require(!holdsGuild(alliance.details.chief, player.roleId()) || alliance.seats.size() == 1,
            GuildError::chiefCantLeave);
    const GuildSeat* own = seatOf(alliance, player.roleId());
    const bool led = own && own->leader;
    const bool heldPost = led || (own && holdsPost(alliance, *own));
    std::erase_if(alliance.seats, [&](const GuildSeat& s) { return s.roleId == player.roleId(); });
    note(alliance, shownNameOf(player) + "离开了道盟");
    if (alliance.seats.empty()) {
        alliancesGuild().all.erase(*alliance.details.guildId);
    } else if (heldPost) {
        // His posts are the alliance's, not his to take along or to find again should he come back, and the members
        // online hear who holds them now.
        if (holdsGuild(alliance.details.viceChief, player.roleId())) alliance.details.viceChief.unset();
        if (led) alliance.details.leaderName = "";
        tellPosts(alliance, player.roleId());
    }
    changeRole(player, {.guildId = 0,
                        .guildName = "",
                        .lastLeaveGuildTime = now(),
                        .leaveGuildCount = roleOf(player).leaveGuildCount + 1});
    refreshLineup(player);
}

bool isLeader(GuildAlliance& alliance, std::int64_t roleId) {
    const GuildSeat* seat = seatOf(alliance, roleId);
    return seat && seat->leader;
}

void requireChief(Player& player, GuildAlliance& alliance) {
    const bool chief =
        holdsGuild(alliance.details.chief, player.roleId()) || holdsGuild(alliance.details.viceChief, player.roleId());
    require(chief || isLeader(alliance, player.roleId()), GuildError::permissionDenied);
}

// A member's highest post, by its number: the leader ranks above the chief, who ranks above the vice chief.
int rankOf(GuildAlliance& alliance, const GuildSeat& seat) {
    if (seat.leader) return GuildConst::LEADER;
    if (holdsGuild(alliance.details.chief, seat.roleId)) return GuildConst::CHIEF;
    if (holdsGuild(alliance.details.viceChief, seat.roleId)) return GuildConst::VICE_CHIEF;
    return seat.captain ? GuildConst::CAPTION : GuildConst::MEMBER;
}

// A post acts on another member only when that member's post is below it.
void requireBelow(Player& player, GuildAlliance& alliance, const GuildSeat& target) {
    if (target.roleId == player.roleId()) return;
    const GuildSeat* own = seatOf(alliance, player.roleId());
    require(own && rankOf(alliance, target) > rankOf(alliance, *own), GuildError::permissionDenied);
}

void requireHall(std::int64_t branch) {
    require(branch >= 1 && branch <= GuildConst::kBranches, SystemError::argument);
}

// The officers expel; a captain, the members of his own hall who hold no post.
void expel(Player& player, GuildAlliance& alliance, std::int64_t roleId) {
    const GuildSeat* own = seatOf(alliance, player.roleId());
    const GuildSeat* target = roleId == player.roleId() ? nullptr : seatOf(alliance, roleId);
    const bool captainsOwn = own && own->captain && target && target->branch == own->branch && !target->leader &&
                             !holdsPost(alliance, *target);
    if (!captainsOwn) requireChief(player, alliance);
    require(target != nullptr, GuildError::memberNotExists);
    require(!holdsGuild(alliance.details.chief, roleId), GuildError::permissionDenied);
    requireBelow(player, alliance, *target);
    // His post goes with him, and the members online hear who holds the posts now.
    const bool heldPost = holdsPost(alliance, *target);
    std::erase_if(alliance.seats, [&](const GuildSeat& s) { return s.roleId == roleId; });
    if (holdsGuild(alliance.details.viceChief, roleId)) alliance.details.viceChief.unset();
    if (heldPost) tellPosts(alliance, player.roleId());
    if (Player* other = findPlayer(roleId)) {
        changeRole(*other, {.guildId = 0,
                            .guildName = "",
                            .lastLeaveGuildTime = now(),
                            .leaveGuildCount = roleOf(*other).leaveGuildCount + 1});
        refreshLineup(*other);
    }
}

// Whether the post is the member's own: the leadership of the leader, the chief's post of the chief.
bool ownsPost(GuildAlliance& alliance, std::int64_t roleId, int post) {
    return (post == GuildConst::LEADER && isLeader(alliance, roleId)) ||
           (post == GuildConst::CHIEF && holdsGuild(alliance.details.chief, roleId));
}

// A post that the member holds is his to give to any other; any other post he gives acts on two members, the one who
// takes it and the one it displaces, and both must be below him.
void changePost(Player& player, GuildAlliance& alliance, const M_Guild::Appointment& appointment) {
    requireChief(player, alliance);
    const std::int64_t target = appointment.memberId->value();
    GuildSeat* seat = seatOf(alliance, target);
    require(seat != nullptr, GuildError::memberNotExists);
    const int post = static_cast<int>(appointment.posType);
    if (!ownsPost(alliance, player.roleId(), post)) requireBelow(player, alliance, *seat);
    const auto requireDisplacedBelow = [&](const Field<RoleId>& holder) {
        if (!holder.has()) return;
        if (const GuildSeat* held = seatOf(alliance, holder->value())) requireBelow(player, alliance, *held);
    };
    switch (post) {
        // Only the leader hands the leadership on, to another member.
        case GuildConst::LEADER:
            require(isLeader(alliance, player.roleId()), GuildError::permissionDenied);
            require(target != player.roleId(), SystemError::argument);
            seatOf(alliance, player.roleId())->leader = false;
            seat->leader = true;
            alliance.details.leaderName = anyoneById(target)->nickname;
            return;
        // The chief hands the post on; the leader, who ranks above, gives it, to himself too.
        case GuildConst::CHIEF:
            require(holdsGuild(alliance.details.chief, player.roleId()) || isLeader(alliance, player.roleId()),
                    GuildError::permissionDenied);
            requireDisplacedBelow(alliance.details.chief);
            // The post takes the place of a captaincy that its taker holds, which is only a higher post's to take.
            if (seat->captain) requireBelow(player, alliance, *seat);
            alliance.details.chief = RoleId(target);
            alliance.details.chiefName = anyoneById(target)->nickname;
            if (holdsGuild(alliance.details.viceChief, target)) alliance.details.viceChief.unset();
            seat->captain = false;
            return;
        case GuildConst::VICE_CHIEF:
            require(!holdsPost(alliance, *seat), GuildError::cancelOldPos);
            requireDisplacedBelow(alliance.details.viceChief);
            alliance.details.viceChief = RoleId(target);
            return;
        case GuildConst::CAPTION: {
            require(!holdsPost(alliance, *seat), GuildError::cancelOldPos);
            const int branch = static_cast<int>(appointment.branch.orElse(seat->branch));
            requireHall(branch);
            // Made captain of another hall, he moves into it.
            if (branch != seat->branch) requireRoomIn(alliance, branch);
            for (const GuildSeat& other : alliance.seats) {
                if (other.branch == branch && other.captain) requireBelow(player, alliance, other);
            }
            for (GuildSeat& other : alliance.seats) {
                if (other.branch == branch) other.captain = false;
            }
            seat->branch = branch;
            seat->captain = true;
            return;
        }
        default: refuse(SystemError::argument);
    }
}

// The members online hear who holds the posts now, as the one who changed them hears it in his reply.
void appoint(Player& player, const M_Guild::Appointment& appointment) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    changePost(player, alliance, appointment);
    tellPosts(alliance, player.roleId());
}

const GuildTechnologyRow* technologyRow(int kind, std::int64_t level) {
    return config<GuildTechnologyRow>().findIf(
        [kind, level](const GuildTechnologyRow& row) { return row.type == kind && row.level == level; });
}

M_Guild::TechnologyList technologyOf(GuildAlliance& alliance) {
    M_Guild::TechnologyList reply;
    reply.list.edit();
    for (int kind = GuildConst::SHOPLV; kind <= GuildConst::HUIWENXIAOHAO; ++kind) {
        const std::int64_t level = alliance.technology.contains(kind) ? alliance.technology[kind] : 1;
        if (const GuildTechnologyRow* row = technologyRow(kind, level)) {
            reply.list.push_back({.type = row->id, .level = level});
        }
    }
    return reply;
}

// The chief or the vice chief pays a technology's next level from the alliance's funds.
void raiseTechnology(Player& player, std::int64_t kind) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    const bool officer =
        holdsGuild(alliance.details.chief, player.roleId()) || holdsGuild(alliance.details.viceChief, player.roleId());
    require(officer, GuildError::permissionDenied);
    std::int64_t& level = alliance.technology.try_emplace(static_cast<int>(kind), 1).first->second;
    const GuildTechnologyRow* row = technologyRow(static_cast<int>(kind), level);
    require(row != nullptr, GuildError::TechnologyNotExists);
    require(row->nextId.has_value(), GuildError::TechnologyMaxLv);
    require(alliance.details.level >= row->needGuildLV, GuildError::guildLvNotEnough);
    require(alliance.details.funds >= row->recNum, GuildError::guildMoneyNotEnough);
    alliance.details.funds = alliance.details.funds - row->recNum;
    ++level;
    note(alliance, fmt::format("{}将鼎纹{}提升到了{}级", shownNameOf(player), row->name, level));
}

// The chief renames: free while free renames are left, then for the price of row 1.
void rename(Player& player, const std::string& name) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    require(holdsGuild(alliance.details.chief, player.roleId()), GuildError::permissionDenied);
    requireNameFree(alliance.serverId, name);
    if (alliance.details.freeNameCount > 0) {
        alliance.details.freeNameCount = alliance.details.freeNameCount - 1;
    } else if (const ChangeNameRow* row = config<ChangeNameRow>().find(1); row && row->consume2) {
        spend(player, {*row->consume2});
    }
    alliance.details.guildName = name;
    for (const GuildSeat& seat : alliance.seats) {
        // However often the chief renames it, a member away is left the newest name waiting.
        if (Player* member = findPlayer(seat.roleId)) changeRole(*member, {.guildName = name}, "alliance name");
    }
    note(alliance, shownNameOf(player) + "将道盟更名为" + name);
}

// The chief writes to every member for the price in the alliance's funds, which must exceed it.
void mailAll(Player& player, const std::string& text) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    require(holdsGuild(alliance.details.chief, player.roleId()), GuildError::permissionDenied);
    requireAllianceText(text, kGuildMailCharacters);
    const GoodsAmount price = commonConfig<GoodsAmount>("guildSendConsum", GoodsAmount{});
    require(alliance.details.funds > price.amount, GuildError::guildMoneyNotEnough);
    alliance.details.funds = alliance.details.funds - price.amount;
    // The chief's words are a letter's plain text, never its markup.
    for (const GuildSeat& seat : alliance.seats) {
        if (Player* member = findPlayer(seat.roleId)) {
            sendLetterFrom(player, *member,
                           {.subType = LetterType::LEAGUE, .title = "道盟传信", .content = escapeText(text)});
        }
    }
}

// The recruit line is the server's: it takes only the chief's own words from the popup's markup, the text between
// the chief's name and the link, and writes the alliance's name, the chief's, the counts and the requirement itself.
std::string recruitLine(Player& player, const GuildAlliance& alliance, const M_Guild::InviteLink& link) {
    const std::string& sent = link.content;
    constexpr std::string_view kRunEnd = "</font>";
    const size_t nameEnd = sent.find(kRunEnd);
    const size_t chiefEnd = nameEnd == std::string::npos ? nameEnd : sent.find(kRunEnd, nameEnd + kRunEnd.size());
    const size_t linkStart = chiefEnd == std::string::npos ? chiefEnd : sent.find("<font", chiefEnd);
    require(linkStart != std::string::npos, ChatError::contentIsInvalid);
    const size_t wordsStart = chiefEnd + kRunEnd.size();
    const std::string words = HTMLLabel::decode(sent.substr(wordsStart, linkStart - wordsStart));
    requireText(words, 1, kGuildRecruitCharacters, ChatError::contentIsInvalid);
    require(link.fightPoint >= 0 && link.level >= 0, SystemError::argument);
    const std::string need = link.fightPoint > 0 ? fillText("需求战力:$1", *link.fightPoint)
                             : link.level > 0    ? fillText("需求等级:$1", *link.level)
                                                 : std::string();
    return recruitMarkup(*alliance.details.guildName, std::string(getQuality16Color(playerDataOf(player).quality)),
                         shownNameOf(player), words, static_cast<std::int64_t>(alliance.seats.size()),
                         memberCap(alliance), need);
}

// A long-time player is an ordinary member of the alliance that the stand-in gave them, with two players waiting
// for its chief's answer.
void seedVeteranGuild(Player& player) {
    for (GuildAlliance* seated : alliancesOn(player.serverId())) {
        GuildAlliance& alliance = *seated;
        if (alliance.details.guildName != roleOf(player).guildName) continue;
        alliance.seats.push_back({.roleId = player.roleId(),
                                  .branch = 2,
                                  .contribution = 860,
                                  .weekActive = 210,
                                  .joined = now() - 86400 * 12});
        for (const Stranger& stranger : strangers()) {
            const std::int64_t id = stranger.player.roleId->value();
            if (!stranger.player.guildName.has() && std::ranges::count(alliance.applicants, id) == 0) {
                alliance.applicants.push_back(id);
            }
        }
        changeRole(player, {.guildId = *alliance.details.guildId});
        return;
    }
}

// Each donation of the day costs and gives its own row; the alliance gains the contribution as experience and funds.
M_Guild::Donation donate(Player& player, std::int64_t count) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    Donations& done = player.state<Donations>();
    if (done.day != today()) done = {.day = today()};
    const VipRow* vip = config<VipRow>().find(vipLevelOf(player));
    const std::int64_t allowed = vip ? vip->privilege(22) : 0;
    require(count >= 1 && count <= allowed - done.made, GuildError::todayCantGetTaskReward);
    GoodsAmounts cost;
    GoodsAmounts gain;
    // What each donation brings the alliance is the first of its row's rewards, the contribution.
    Amount contribution = 0;
    for (std::int64_t n = done.made + 1; n <= done.made + count; ++n) {
        const GuildContributeRow* row = config<GuildContributeRow>().find(static_cast<int>(n));
        require(row != nullptr, SystemError::argument);
        if (row->costNum > 0) cost.push_back({ResType::YUANBAO, row->costNum});
        gain.insert(gain.end(), row->reward.begin(), row->reward.end());
        if (!row->reward.empty()) contribution += row->reward.front().amount;
    }
    requireGoods(player, cost);
    spend(player, cost);
    done.made += count;
    countTask(player, "guildDonate", count);
    M_Guild::Donation reply{.list = grant(player, gain)};
    alliance.details.exp = alliance.details.exp + contribution;
    alliance.details.funds = alliance.details.funds + contribution * 10;
    // Enough experience raises the alliance, a level at a time, up to the last level.
    for (const GuildLevelRow* row = config<GuildLevelRow>().find(static_cast<int>(alliance.details.level));
         row && row->needExp && alliance.details.exp >= *row->needExp;
         row = config<GuildLevelRow>().find(static_cast<int>(alliance.details.level))) {
        alliance.details.exp = alliance.details.exp - *row->needExp;
        alliance.details.level = alliance.details.level + 1;
        note(alliance, "道盟升到了" + std::to_string(*alliance.details.level) + "级");
    }
    if (GuildSeat* own = seatOf(alliance, player.roleId())) own->contribution += contribution;
    note(alliance, shownNameOf(player) + "为道盟捐献了" + std::to_string(count) + "次");
    return reply;
}

}  // namespace

void addAllianceFunds(Player& player, std::int64_t funds) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    alliance.details.funds = alliance.details.funds + funds;
}

void takeOverAlliance(Player& player) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    for (GuildSeat& each : alliance.seats) {
        const bool own = each.roleId == player.roleId();
        if (each.leader && !own) alliance.details.viceChief = RoleId(each.roleId);
        each.leader = own;
        if (own) each.captain = false;
    }
    alliance.details.chief = RoleId(player.roleId());
    alliance.details.chiefName = shownNameOf(player);
    alliance.details.leaderName = shownNameOf(player);
    note(alliance, shownNameOf(player) + "接任了盟主");
}

void joinAlliance(Player& player, std::int64_t guildId) {
    GuildAlliance* alliance = allianceFor(player, guildId);
    require(alliance != nullptr, GuildError::guildNotExists);
    requireMayJoin(player, *alliance);
    enterGuild(player, *alliance);
}

std::int64_t allianceIdOf(Player& player) {
    return *ownAllianceGuild(player).details.guildId;
}

AllianceSeat seatIn(Player& player) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    GuildSeat* own = seatOf(alliance, player.roleId());
    require(own != nullptr, GuildError::notJoinedGuild);
    return {.roleId = own->roleId,
            .branch = own->branch,
            .joined = own->joined,
            .leader = own->leader,
            .chief = holdsGuild(alliance.details.chief, own->roleId),
            .viceChief = holdsGuild(alliance.details.viceChief, own->roleId),
            .captain = own->captain};
}

std::int64_t allianceLevelOf(std::int64_t guildId) {
    const GuildAlliance* alliance = findAlliance(guildId);
    return alliance ? *alliance->details.level : 0;
}

void addAllianceDetails(std::function<void(Player& viewer, M_Guild::GuildDetails& details)> fill) {
    detailFillers().push_back(std::move(fill));
}

std::vector<AllianceStanding> allianceStandings(std::int64_t serverId) {
    std::vector<AllianceStanding> standings;
    for (GuildAlliance* alliance : alliancesOn(serverId)) {
        const M_Guild::GuildDetails details = detailsOf(*alliance);
        const std::int64_t chief = details.chief.has() ? details.chief->value() : 0;
        const std::optional<PlayerData> head = anyoneById(chief);
        standings.push_back({.guildId = details.guildId,
                             .chiefId = chief,
                             .power = details.fightPoint,
                             .guild = {.guildName = details.guildName,
                                       .guildIcon = details.icon,
                                       .chiefName = details.chiefName,
                                       .chiefQuality = head ? head->quality.orElse(1) : 1,
                                       .memberCount = details.memberCount,
                                       .level = details.level}});
    }
    return standings;
}

std::string allianceNameOf(std::int64_t guildId) {
    const GuildAlliance* alliance = findAlliance(guildId);
    return alliance ? *alliance->details.guildName : std::string();
}

std::int64_t allianceOfRole(std::int64_t roleId) {
    for (GuildAlliance& alliance : alliancesGuild().all | std::views::values) {
        if (seatOf(alliance, roleId)) return alliance.details.guildId;
    }
    return 0;
}

std::int64_t allianceOfRole(std::int64_t roleId, std::int64_t serverId) {
    for (GuildAlliance* alliance : alliancesOn(serverId)) {
        if (seatOf(*alliance, roleId)) return alliance->details.guildId;
    }
    return 0;
}

void nameChangedInAlliance(Player& player) {
    GuildAlliance* alliance = findAlliance(roleOf(player).guildId);
    const GuildSeat* seat = alliance ? seatOf(*alliance, player.roleId()) : nullptr;
    if (!seat) return;
    const bool chief = holdsGuild(alliance->details.chief, player.roleId());
    if (chief) alliance->details.chiefName = shownNameOf(player);
    if (seat->leader) alliance->details.leaderName = shownNameOf(player);
    if (chief || seat->leader) tellPosts(*alliance, player.roleId());
}

int postOf(Player& player) {
    GuildAlliance* alliance = findAlliance(roleOf(player).guildId);
    const GuildSeat* seat = alliance ? seatOf(*alliance, player.roleId()) : nullptr;
    return seat ? rankOf(*alliance, *seat) : 0;
}

std::int64_t allianceShopTenths(Player& player) {
    GuildAlliance& alliance = ownAllianceGuild(player);
    const auto found = alliance.technology.find(GuildConst::SHOPSET);
    const GuildTechnologyRow* row =
        technologyRow(GuildConst::SHOPSET, found == alliance.technology.end() ? 1 : found->second);
    return row && row->param1 ? *row->param1 : 10;
}

std::vector<AllianceSeat> seatsOf(std::int64_t guildId) {
    std::vector<AllianceSeat> seats;
    if (GuildAlliance* alliance = findAlliance(guildId)) {
        for (const GuildSeat& seat : alliance->seats) {
            seats.push_back({.roleId = seat.roleId,
                             .branch = seat.branch,
                             .joined = seat.joined,
                             .leader = seat.leader,
                             .chief = holdsGuild(alliance->details.chief, seat.roleId),
                             .viceChief = holdsGuild(alliance->details.viceChief, seat.roleId),
                             .captain = seat.captain});
        }
    }
    return seats;
}

std::vector<M_Guild::Member> membersOf(std::int64_t guildId) {
    std::vector<M_Guild::Member> members;
    if (GuildAlliance* alliance = findAlliance(guildId)) {
        for (const GuildSeat& seat : alliance->seats) members.push_back(memberOf(*alliance, seat));
    }
    return members;
}

STANDIN_FEATURE(guild) {
    on(M_Guild::guildContri, donate);
    // The assistant donates as many times as its record asks, as far as the day allows.
    addAidePlay(AideType::DMJuanxian, [](Player& player, const M_Role::Scheme& record) {
        ownAllianceGuild(player);
        Donations& done = player.state<Donations>();
        if (done.day != today()) done = {.day = today()};
        const VipRow* vip = config<VipRow>().find(vipLevelOf(player));
        const std::int64_t left = (vip ? vip->privilege(22) : 0) - done.made;
        require(left > 0, NumberError::noFreeNumber);
        const std::int64_t count = std::min<std::int64_t>(std::max<Amount>(record.times, 1), left);
        return aideRows(AideType::DMJuanxian, count, toAmounts(*donate(player, count).list));
    });
    on(M_Guild::changeGuildName, rename);
    on(M_Guild::changeGuildIcon, [](Player& player, std::int64_t iconId) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        require(holdsGuild(alliance.details.chief, player.roleId()), GuildError::permissionDenied);
        require(config<GuildIconRow>().find(static_cast<int>(iconId)) != nullptr, SystemError::argument);
        alliance.details.icon = iconId;
    });
    on(M_Guild::sendMessage, mailAll);
    on(M_Guild::getTechnologrData, [](Player& player) { return technologyOf(ownAllianceGuild(player)); });
    on(M_Guild::reqTechnologyUpLv, raiseTechnology);
    // After the seed that names the veteran's alliance.
    onVeteran(seedVeteranGuild, kUsualOrder + 1);
    // A new login's client holds none of the invitations sent before it.
    onLogin([](Player& player) {
        player.state<Invitations>().to.clear();
        player.state<Invitations>().from.clear();
    });
    on(M_Guild::createGuild, create);
    on(M_Guild::reqRecommendGuild, [](Player& player) {
        M_Guild::EntryList reply;
        reply.list.edit();
        for (GuildAlliance* alliance : alliancesOn(player.serverId())) {
            if (std::ranges::count(appliedBy(player), *alliance->details.guildId) == 0) {
                reply.list.push_back(entryOfGuild(*alliance));
            }
        }
        return reply;
    });
    on(M_Guild::reqApplyList, [](Player& player) {
        M_Guild::EntryList reply;
        reply.list.edit();
        for (const std::int64_t id : appliedBy(player)) {
            if (GuildAlliance* alliance = allianceFor(player, id)) reply.list.push_back(entryOfGuild(*alliance));
        }
        return reply;
    });
    on(M_Guild::searchGuild, [](Player& player, const std::string& name) {
        M_Guild::EntryList reply;
        reply.list.edit();
        for (GuildAlliance* alliance : alliancesOn(player.serverId())) {
            if (!name.empty() && alliance->details.guildName->find(name) != std::string::npos) {
                reply.list.push_back(entryOfGuild(*alliance));
            }
        }
        return reply;
    });
    on(M_Guild::applyJoin, [](Player& player, std::int64_t guildId) {
        GuildAlliance* alliance = allianceFor(player, guildId);
        require(alliance != nullptr, GuildError::guildNotExists);
        requireMayJoin(player, *alliance);
        std::vector<std::int64_t>& applied = appliedBy(player);
        require(std::ranges::count(applied, guildId) == 0, GuildError::hadApply);
        require(applied.size() < kApplicationCap, GuildError::applyOverLimit);
        applied.push_back(guildId);
        alliance->applicants.push_back(player.roleId());
    });
    on(M_Guild::repealApply, [](Player& player, std::int64_t guildId) {
        require(std::ranges::count(appliedBy(player), guildId) > 0, GuildError::guildNotExists);
        std::erase(appliedBy(player), guildId);
        if (GuildAlliance* alliance = allianceFor(player, guildId)) std::erase(alliance->applicants, player.roleId());
    });
    on(M_Guild::fastJoin, [](Player& player, std::int64_t guildId) {
        GuildAlliance* alliance = allianceFor(player, guildId);
        require(alliance != nullptr, GuildError::guildNotExists);
        // A friend's invitation lets the player in where the alliance would ask for approval.
        std::map<std::int64_t, std::int64_t>& invited = player.state<Invitations>().to;
        require(alliance->details.fastJoin || invited.contains(guildId), GuildError::cantFastJoin);
        invited.erase(guildId);
        requireMayJoin(player, *alliance);
        enterGuild(player, *alliance);
        return detailsOf(*alliance);
    });
    on(M_Guild::leaveGuild, leaveGuild);
    on(M_Guild::reqGuildDetail, [](Player& player, std::int64_t guildId) {
        GuildAlliance* alliance = allianceFor(player, guildId);
        require(alliance != nullptr, GuildError::guildNotExists);
        return detailsOf(*alliance, &player);
    });
    on(M_Guild::reqGuildMembers, [](Player& player, const M_Guild::MemberQuery& query) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        M_Guild::MemberList reply;
        reply.list.edit();
        for (const GuildSeat& seat : alliance.seats) {
            if (!query.branch.has() || query.branch == seat.branch) reply.list.push_back(memberOf(alliance, seat));
        }
        return reply;
    });
    on(M_Guild::reqAuditList, [](Player& player) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        M_Guild::ApplicantList reply;
        reply.list.edit();
        for (const std::int64_t id : alliance.applicants) {
            if (anyoneById(id)) reply.list.push_back({.roleId = RoleId(id), .playerData = cardOfGuild(id)});
        }
        return reply;
    });
    on(M_Guild::agreeApplication, [](Player& player, RoleId roleId) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        requireChief(player, alliance);
        require(std::ranges::count(alliance.applicants, roleId.value()) > 0, GuildError::hadCancelApply);
        require(static_cast<std::int64_t>(alliance.seats.size()) < memberCap(alliance), GuildError::guildMemberLimit);
        Player* applicant = findPlayer(roleId.value());
        require(!applicant || roleOf(*applicant).guildId == 0, GuildError::hasJoinedGuild);
        enterById(roleId.value(), alliance);
        if (applicant) applicant->push(M_Guild::onAgreeApply, *alliance.details.guildName);
    });
    on(M_Guild::refuseApplication, [](Player& player, RoleId roleId) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        requireChief(player, alliance);
        std::erase(alliance.applicants, roleId.value());
        if (Player* applicant = findPlayer(roleId.value()))
            std::erase(appliedBy(*applicant), *alliance.details.guildId);
    });
    on(M_Guild::inviteInGuild, [](Player& player, RoleId roleId) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        // Only a player of the alliance's own server is invited; a made-up one, who sits on every server, hears of it
        // nowhere.
        Player* friendPlayer = findPlayer(roleId.value());
        require(friendPlayer ? friendPlayer->serverId() == player.serverId() : findStranger(roleId.value()) != nullptr,
                RelationError::notFindRole);
        if (!friendPlayer) return;
        require(roleOf(*friendPlayer).guildId == 0, GuildError::hasJoinedGuild);
        // One who keeps the inviter on his blacklist hears of it nowhere, as of his lines.
        if (blacklists(*friendPlayer, player.roleId())) return;
        // One invitation of an alliance waits for the player a while, as one bubble of his, before it sends another.
        Invitations& invitations = friendPlayer->state<Invitations>();
        std::int64_t& sentAt = invitations.to[*alliance.details.guildId];
        std::int64_t& sentBy = invitations.from[player.roleId()];
        require(cooldownHasRun(sentAt, kInvitationWaits) && cooldownHasRun(sentBy, kInvitationWaits),
                GodTreasureError::hadInviteFriend);
        sentAt = now();
        sentBy = now();
        friendPlayer->pushInvitation(M_Guild::onFriendInvite,
                                     {.guildId = alliance.details.guildId,
                                      .guildName = alliance.details.guildName,
                                      .guildLv = alliance.details.level,
                                      .guildIcon = alliance.details.icon,
                                      .memberCount = static_cast<std::int64_t>(alliance.seats.size()),
                                      .quality = playerDataOf(player).quality,
                                      .friendName = shownNameOf(player)},
                                     player.roleId());
    });
    // What the alliance shows of itself and asks of those who join is the chief's to say.
    on(M_Guild::modProperties, [](Player& player, const M_Guild::Properties& changes) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        require(holdsGuild(alliance.details.chief, player.roleId()), GuildError::permissionDenied);
        if (changes.notice.has()) requireAllianceText(*changes.notice, kGuildNoticeCharacters);
        if (changes.declaration.has()) requireAllianceText(*changes.declaration, kGuildDeclarationCharacters);
        if (changes.notice.has()) alliance.details.notice = changes.notice;
        if (changes.declaration.has()) alliance.details.declaration = changes.declaration;
        if (changes.needFightPt.has()) alliance.details.needFightPt = changes.needFightPt;
        if (changes.fastJoin.has()) alliance.details.fastJoin = changes.fastJoin;
    });
    on(M_Guild::reqGuildDTS, [](Player& player) {
        M_Guild::LogLines reply{.list = ownAllianceGuild(player).log};
        return reply;
    });
    on(M_Guild::appoint, appoint);
    on(M_Guild::transferPos, appoint);
    on(M_Guild::changeBranch, [](Player& player, const M_Guild::BranchMove& move) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        requireChief(player, alliance);
        GuildSeat* seat = seatOf(alliance, move.memberId->value());
        require(seat != nullptr, GuildError::memberNotExists);
        requireBelow(player, alliance, *seat);
        requireHall(move.branch);
        // A captain leads his hall: his post is taken back before he moves.
        require(!seat->captain, GuildError::cancelOldPos);
        require(seat->branch != move.branch, GuildError::alreadyInBranch);
        requireRoomIn(alliance, move.branch);
        seat->branch = static_cast<int>(move.branch);
    });
    on(M_Guild::removePosition, [](Player& player, const M_Guild::PositionOf& of) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        requireChief(player, alliance);
        GuildSeat* seat = seatOf(alliance, of.memberId->value());
        require(seat != nullptr, GuildError::memberNotExists);
        requireBelow(player, alliance, *seat);
        require(seat->captain || holdsGuild(alliance.details.viceChief, seat->roleId), GuildError::memberNoPos);
        seat->captain = false;
        if (holdsGuild(alliance.details.viceChief, seat->roleId)) alliance.details.viceChief.unset();
        tellPosts(alliance, player.roleId());
    });
    on(M_Guild::expelMember,
       [](Player& player, RoleId roleId) { expel(player, ownAllianceGuild(player), roleId.value()); });
    on(M_Guild::reqInviteList, [](Player&) {});
    on(M_Guild::sendInviteLink, [](Player& player, const M_Guild::InviteLink& link) {
        GuildAlliance& alliance = ownAllianceGuild(player);
        require(holdsGuild(alliance.details.chief, player.roleId()), GuildError::permissionDenied);
        // The next link comes once the cooldown that the client counts from the last one has run; a refused one starts
        // none.
        std::int64_t& ownLast = player.state<LinkPace>().lastSent;
        require(cooldownHasRun(alliance.details.lastSendInviteTime, GuildModel::guildInviteLinkCD()) &&
                    cooldownHasRun(ownLast, GuildModel::guildInviteLinkCD()),
                GameError::isInCoolDown);
        const std::string line = recruitLine(player, alliance, link);
        Links& links = service<Links>();
        const std::string token = fmt::format("{}-{}", *alliance.details.guildId, links.next++);
        links.guildOf[token] = *alliance.details.guildId;
        links.newest.push_back(token);
        if (links.newest.size() > ChatConst::MAX_MSG_NUM) {
            links.guildOf.erase(links.newest.front());
            links.newest.pop_front();
        }
        alliance.details.lastSendInviteTime = now();
        ownLast = now();
        postLink(player, {.messageType = ChatConst::Channel::WORLD,
                          .content = line,
                          .linkType = ChatConst::LinkType::GUILD,
                          .strData = token,
                          .extraData = std::vector<std::int64_t>{*alliance.details.guildId}});
    });
    on(M_Guild::joinByLink, [](Player& player, const std::string& token) {
        const auto& links = service<Links>().guildOf;
        const auto found = links.find(token);
        require(found != links.end(), GuildError::linkNotExist);
        GuildAlliance* alliance = allianceFor(player, found->second);
        require(alliance != nullptr, GuildError::linkNotExist);
        require(!seatOf(*alliance, player.roleId()), GuildError::inCurGuild);
        requireMayJoin(player, *alliance);
        enterGuild(player, *alliance);
        return detailsOf(*alliance, &player);
    });
}

}  // namespace cloudstep::standin
