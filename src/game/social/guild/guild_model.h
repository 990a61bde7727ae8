// What the client knows of the player's alliance: its details, its members and halls, the applicants, and the lists
// of the application screen. Every change fires an event.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_const.h"
#include "pb/guild.h"
#include "runtime/model_base.h"

namespace cloudstep {

using GuildDetails = M_Guild::GuildDetails;
using GuildMember = M_Guild::Member;
using GuildApplicant = M_Guild::Applicant;
using GuildEntry = M_Guild::Entry;

// Which page of the management screen a member event concerns.
enum class MembersChange { details = 1, members = 2, applicants = 3 };
// Which list of the application screen changed.
enum class ApplyList { recommended = 1, search = 2, applied = 3 };

// Today's start and end of a timed alliance event, in server seconds.
struct EventWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// What the alliance activities register: each hook unset is a feature not in this build, which then hears nothing.
struct GuildHooks {
    // The hub counts down to the two timed events of the day: the evil invasion, then the boss campaign.
    std::function<std::optional<EventWindow>()> evilInvasionToday;
    std::function<std::optional<EventWindow>()> bossCampaignToday;
    // The first alliance details of the run have come: the city defence loads its state.
    std::function<void()> onFirstDetail;
    // The hub opened: the alliance's parts ask for what their buttons show.
    std::vector<std::function<void()>> onHubOpened;
};

class GuildModel : public ModelBase {
public:
    Event<> EVENT_UPDATE_GUILD;
    Event<MembersChange> EVENT_UPDATE_GMEMBERS;
    Event<ApplyList> EVENT_UPDATE_APPLY;
    Event<> EVENT_GUILD_PART_MEMER;
    // The player founded or joined an alliance: the application screen and its popups leave.
    Event<> EVENT_JOINED;
    // A post or a hall changed hands: the position popups leave.
    Event<> EVENT_POSTS_CHANGED;
    // The role's alliance id turned 0: every alliance window leaves.
    Event<> EVENT_EXIT_VIEW;
    // The technology levels came, or an upgrade went through.
    Event<> EVENT_DINGWEN;
    // The alliance log came.
    Event<> EVENT_DTS_CHANGED;

    const GuildDetails& getGuildDetails() const { return _details; }
    std::optional<std::string> getGuildName() const;
    std::int64_t getGuildLevel() const { return _details.level; }
    std::int64_t getGuildFunds() const { return _details.funds; }
    std::int64_t getGuildNeedFight() const { return _details.needFightPt; }
    bool getFastJoin() const { return _details.fastJoin; }
    bool getIsCheif() const;
    bool getIsviceChief() const;
    static std::string getGuildIcon(std::int64_t iconId);

    // Runs the level-up detection, then keeps the record.
    void updateGuildDetails(const GuildDetails& details);
    // A push of what changed: present fields win; an empty record changes nothing.
    void OnUpdateGuildData(const GuildDetails& changes);
    void setOnModProperties(const M_Guild::Properties& changes);
    void updateGuildName(const std::string& name);
    void updateGuildIcon(std::int64_t iconId);
    // Answers once whether the level rose since the hub last looked, and remembers the level it shows now.
    bool isUpgrade();
    void setLeavelGuild();
    void setLastSendInviteTime();
    static std::int64_t guildInviteLinkCD();
    // The price of an alliance mail.
    static GoodsAmount getGuildSendConsum();

    void updateGMembers(const std::vector<GuildMember>& members);
    // Sorted by the member order each time.
    const std::vector<GuildMember>& getGMembers();
    std::optional<GuildMember> getGuildSelfInfo() const;
    std::vector<GuildMember> getTransList();
    std::vector<GuildMember> getOnlineMembers() const;
    void setPartMembers(const std::vector<GuildMember>& members, int branch);
    // Hall 1 to 4 as received (none before), or 5 for every hall together.
    std::optional<std::vector<GuildMember>> getPartMembers(int branch);
    void setGuildNoExists();
    bool isHaveBrachCaptain(int branch) const;
    bool isHavevIceChief() const;
    // The first member holding the row's post: for a captain post only when it is the hall of `member`.
    std::optional<GuildMember> getGuildMbrInfoByPos(const GuildJobRow& job, const GuildMember& member) const;

    void updateAMembers(const std::vector<GuildApplicant>& applicants);
    void removeOneAMembers(RoleId roleId);
    const std::vector<GuildApplicant>& getAMembers() const { return _applicants; }

    void updateTjGuilds(const std::vector<GuildEntry>& list);
    void removeOneTjGuilds(std::int64_t guildId);
    const std::vector<GuildEntry>& getTjGuilds() const { return _recommended; }
    void updateSqGuilds(const std::vector<GuildEntry>& list);
    void removeOneSqGuilds(std::int64_t guildId);
    const std::vector<GuildEntry>& getSqGuilds() const { return _applied; }
    void updateSearchGuild(std::optional<std::vector<GuildEntry>> list);
    const std::optional<std::vector<GuildEntry>>& getSearchGuild() const { return _search; }

    void setDtsData(std::vector<std::string> lines);
    const std::vector<std::string>& getDtsData() const { return _dts; }

    // The role's alliance id turned 0.
    void onExitGuildView();

    // Replaced whole by each reply; kept when the player leaves.
    void setTechnologrData(const M_Guild::TechnologyList& record);
    const std::optional<M_Guild::TechnologyList>& getTechnologrData() const { return _technology; }
    // The level of the first technology of that kind; 1 before the levels are known or for a kind not listed.
    std::int64_t getTechnologrLv(int kind) const;
    // The shop's price factor in tenths, from the second technology's present row; 10 (no change) without one.
    std::int64_t getShopDiscount() const;
    // The technology rows whose next upgrade the alliance's next level allows.
    std::vector<GuildTechnologyRow> getUpgradeOpen() const;
    // What the present level opened: the systems, then the technologies it lets rise.
    struct UpgradeEntry {
        std::string name;
        std::string desc;
        std::string picture;
        bool open = false;  // a newly opened system
    };
    std::vector<UpgradeEntry> getUpgradeInfo() const;

private:
    GuildDetails _details;
    bool _levelUp = false;
    std::vector<GuildMember> _members;
    std::array<std::optional<std::vector<GuildMember>>, 4> _branches;
    std::vector<GuildApplicant> _applicants;
    std::vector<GuildEntry> _recommended;
    std::vector<GuildEntry> _applied;
    std::optional<std::vector<GuildEntry>> _search;
    std::vector<std::string> _dts;
    std::optional<M_Guild::TechnologyList> _technology;
};

// The jobs a position is offered on itself, by `pos`.
std::vector<GuildJobRow> getJobOwnGroup(int position);
// The jobs offered on another member of `branch`, by `pos`, that hall's captain post moved to place 2 for a chief
// (place 1 otherwise).
std::vector<GuildJobRow> getJobOtherGroup(int position, std::int64_t branch);

// The recruit link's markup. The player's text is escaped before it fills the template: it is relayed to every
// chat client.
std::string recruitMarkup(const std::string& guildName, std::string_view colour, const std::string& chiefName,
                          const std::string& text, std::int64_t members, std::int64_t cap, const std::string& need);
// The text after its first addressing segment, a "/" up to the ":" that balances it; the text itself without one.
std::string dropAddressing(const std::string& text);

// The member order: the player first, then the leader, chief, vice chief and captains, then the online, then who
// left last. A stable sort over this total key keeps the server's order among equals.
void sortMembers(std::vector<GuildMember>& members, RoleId self);

// "在线", or how long ago the member left, by the server clock.
std::string memberOnlineText(const GuildMember& member, std::int64_t now);

// The seconds left before the role may join again after `leaves` leaves, or none.
std::optional<std::int64_t> rejoinWait(std::int64_t leaves, std::int64_t lastLeave, std::int64_t now);

// A countdown of the hub to an event's start ("…后开启") or, once it has started, to its end ("…后结束"); none for
// an event already over.
struct EventCountdown {
    std::int64_t target = 0;
    bool beforeStart = false;
};
std::optional<EventCountdown> countdownOf(const EventWindow& window, std::int64_t now);
// "02:05:00后开启": the hours count the days in.
std::string countdownText(const EventCountdown& countdown, std::int64_t now);

// The server's day, from 1: the time since it opened in days, rounded up; a day below 1 counts 1. The alliance's
// events show their rewards by it.
std::int64_t serverDay(std::int64_t now, std::int64_t openedAt);

// The share of a level's experience, 0 to 1; a level without a need reads as full, a zero need as empty.
double expRatio(std::int64_t exp, std::optional<std::int64_t> needExp);

}  // namespace cloudstep
