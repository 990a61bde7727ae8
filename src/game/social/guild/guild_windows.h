// The alliance's windows: the way in, the application screen and its popups, and the hub.
#pragma once

#include <string>
#include <vector>

#include "pb/guild.h"
#include "ui/window.h"

namespace cloudstep {

// The alliance log, newest first.
struct GuildLogUpdate {
    std::vector<std::string> lines;
};

inline constexpr Window<> sys_guild_main{"sys_guild_main"};
inline constexpr Window<> sys_guild_apply{"sys_guild_apply"};
inline constexpr Window<> pop_guild_create{"pop_guild_create"};
inline constexpr Window<> pop_guild_exit{"pop_guild_exit"};
inline constexpr Window<> sys_guild_info{"sys_guild_info"};
inline constexpr Window<> sys_guild_part_member{"sys_guild_part_member"};

struct GuildManageArgs {
    int index = 1;  // 1 details, 2 members, 3 applications
};
inline constexpr Window<GuildManageArgs> sys_guild_manage{"sys_guild_manage"};

struct JobOwnArgs {
    bool isLeader = false;
    bool isChief = false;
};
struct JobOtherArgs {
    M_Guild::Member member;
};
// The member chooser: whom to hand a post to (showType 1, a transfer) or to appoint (2).
struct JobChooserArgs {
    std::vector<M_Guild::Member> mbrs;
    int showType = 1;
    std::string title;
    int posType = 0;
};
// The expel chooser: any number of `mbrs` to expel at once.
struct ExpelChooserArgs {
    std::string title;
    std::vector<M_Guild::Member> mbrs;
};
// The rename (page 1) or the icon (page 2).
struct GuildChangeArgs {
    int page = 1;
};
// The notice (`typed` 1) or the declaration (2).
struct GuildChangeInfoArgs {
    std::string title = "道盟";
    std::string desc;
    std::string placeholder;
    int maxInputLength = 24;
    int typed = 1;
};
inline constexpr Window<GuildChangeArgs> pop_guild_change{"pop_guild_change"};
inline constexpr Window<GuildChangeInfoArgs> pop_guild_change_info{"pop_guild_change_info"};
inline constexpr Window<> pop_guild_condition{"pop_guild_condition"};
inline constexpr Window<> pop_guild_email{"pop_guild_email"};
inline constexpr Window<> pop_guild_leader{"pop_guild_leader"};
inline constexpr Window<> pop_guild_ranking{"pop_guild_ranking"};
inline constexpr Window<ExpelChooserArgs> pop_guild_exple{"pop_guild_exple"};
inline constexpr Window<> pop_guild_upgrade{"pop_guild_upgrade"};
inline constexpr Window<> pop_guild_invite{"pop_guild_invite"};
inline constexpr Window<GuildLogUpdate> pop_guild_dts{"pop_guild_dts"};
inline constexpr Window<JobOwnArgs> pop_guild_job_own{"pop_guild_job_own"};
inline constexpr Window<JobOtherArgs> pop_guild_job_other{"pop_guild_job_other"};
inline constexpr Window<JobChooserArgs> pop_guild_job{"pop_guild_job"};

}  // namespace cloudstep
