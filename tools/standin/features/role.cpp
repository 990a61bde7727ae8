// The role: its detail, resources, level, name and head, and the systems that its level opens.
#include "standin/features/role.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/activities/recharge/recharge_config.h"
#include "game/base/res_type.h"
#include "game/stores/open/open_config.h"
#include "game/stores/role/role_config.h"
#include "pb/errors/role.h"
#include "pb/errors/systemopen.h"
#include "pb/systemopen.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/recharge.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Holds a role's detail and resources and keeps level, VIP level and stamina in step with them.
// Resource changes go through changeResources, which adds the amounts, turns experience into
// levels, pushes the differences, and then announces a new level and a new VIP level. Creation and
// the veteran seed also write the maps directly, which pushes nothing. Stamina comes back through
// timers that createRole starts and that set themselves again. Other features hook into a level-up
// through onLevelUp.
constexpr int kVeteranLevel = 50;
// Before the other features, whose seeds may ask for the level.
constexpr int kRoleSeedOrder = 10;

// The resources are kept out of detail and joined to it in fullDetail. An id absent from the map
// counts as zero.
struct RoleState {
    M_Role::roleDetailInfo detail;
    std::map<GoodsId, Amount> resources;
};

// Shared by the whole server, not kept per player; the hooks run in the order in which they were
// added.
struct LevelHooks {
    std::vector<std::function<void(Player&)>> all;
};

// Puts the opening of the server thirty days before the day on which this is constructed, and new
// roles copy it into their detail.
struct ServerHistory {
    std::int64_t openTime = today() - 30 * kSecondsPerDay;
};

RoleState& stateOfRole(Player& player) {
    return player.state<RoleState>();
}

// The lower bound is excluded and the upper included, so going from level 10 to 12 gives the
// systems of 11 and 12 and not again those of 10.
M_SystemOpen::SystemInfo systemsOpening(int afterLevel, int upToLevel) {
    M_SystemOpen::SystemInfo opened;
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        if (row.openLv > afterLevel && row.openLv <= upToLevel) {
            opened.SystemList.push_back({.systemId = row.id, .openFlag = 1});
        }
    }
    return opened;
}

// Turns the experience held into levels, and gives the level reached.
int spendExpOnLevels(RoleState& state) {
    // This reference stays good while the loop adds other resources, because inserting into a
    // std::map does not move its elements.
    Amount& exp = state.resources[ResType::EXP];
    int level = static_cast<int>(state.detail.level);
    // A needExp of zero marks the last level. Suppose level 1 needs 100 and level 2 needs 150:
    // with 300 held, 100 and then 150 are paid, and level 3 is returned with 50 left. The new
    // level is not stored here, since announceLevel still needs the old one.
    while (const Amount need = config<ExpRow>().at(level).needExp) {
        if (exp < need) return level;
        exp -= need;
        const ExpRow& reached = config<ExpRow>().at(++level);
        state.resources[ResType::PHYSIC] += reached.grantVitality;
        state.resources[ResType::JINGLI] += reached.grantEnergy;
    }
    // At the last level experience has nothing to pay for, so what is left is discarded.
    exp = 0;
    return level;
}

void announceLevel(Player& player, int level) {
    // Must come before the new level is stored, or the range would be empty and no system would be
    // announced.
    const M_SystemOpen::SystemInfo opened = systemsOpening(levelOf(player), level);
    // Stored before the hooks run, so a hook that changes resources finds the new level and does
    // not announce it a second time. A rise of several levels is announced once, with the level
    // reached.
    stateOfRole(player).detail.level = level;
    player.summary.level = level;
    player.push(M_Role::onLevelUp, level);
    if (!opened.blank()) player.push(M_SystemOpen::onSynData, opened);
    reachTask(player, "roleLevel", level);
    for (const auto& hook : service<LevelHooks>().all) hook(player);
}

void updateVipLevel(Player& player) {
    int level = 0;
    for (const VipRow& row : config<VipRow>()) {
        // A row's needExp is what it takes to leave level row.id for the next, hence the plus one.
        // The last row that matches wins, so the table has to be in rising order.
        if (row.needExp > 0 && resourceOf(player, ResType::VIP_EXP) >= row.needExp) level = row.id + 1;
    }
    // The VIP level is raised and never lowered here. This is also the usual way out, as the
    // function runs after each change of resources.
    if (level <= vipLevelOf(player)) return;
    stateOfRole(player).detail.vipLevel = level;
    player.push(M_Role::onVipLevelUp, level);
    pushVipData(player);
    reachTask(player, "vipLevel", level);
}

// Gives one step of a resource each interval, for as long as it is below the level's maximum.
void keepRecovering(Player& player, size_t entry) {
    const ResRecoverRow& row = config<ResRecoverRow>().at(roleOf(player).resRecoverList[entry].goodsId);
    const std::int64_t interval = row.intervalTime * kSecondsPerMinute;
    player.after(static_cast<double>(interval), [&row, entry, interval](Player& waiting) {
        M_Role::ResRecover& recovery = stateOfRole(waiting).detail.resRecoverList[entry];
        const ExpRow& level = config<ExpRow>().at(levelOf(waiting));
        // Room is measured against the level held when the timer fires, not when it was set.
        const Amount room =
            (row.id == ResType::PHYSIC ? level.maxVitality : level.maxEnergy) - resourceOf(waiting, row.id);
        // A late timer makes up the steps it missed: with an interval of 360 seconds and 1000
        // passed, two steps are given. A timer that fires a moment early by this clock would
        // divide to zero, so one step is the least. The remainder is dropped, as the count
        // restarts from now.
        const Amount steps = std::max<Amount>(1, (now() - recovery.lastRecoverTime) / interval);
        recovery.lastRecoverTime = now();
        // The last step is cut to fit. Stamina already above the maximum, as a level's grant can
        // leave it, is neither added to nor taken away.
        if (room > 0) changeResources(waiting, {{row.id, std::min(room, steps * row.count)}});
        waiting.push(M_Role::onResRecoverTime, recovery);
        keepRecovering(waiting, entry);
    });
}

void createRole(Player& player) {
    RoleState& state = stateOfRole(player);
    state.detail = {.roleId = RoleId(player.roleId()),
                    .nickname = "",
                    .changeNameCount = 0,
                    .freeNameCount = 1,
                    .level = 1,
                    .vipLevel = 0,
                    .gender = player.gender(),
                    .serverOpenTime = service<ServerHistory>().openTime,
                    .roleCreateTime = player.createTime(),
                    .icon = player.gender() == 2 ? 2 : 1,
                    .border = 101,
                    .godNameLv = 0,
                    .guildId = 0};
    const ExpRow& first = config<ExpRow>().at(1);
    state.resources = {{ResType::SILBER, 20000},
                       {ResType::YUANBAO, 300},
                       {ResType::PHYSIC, first.maxVitality},
                       {ResType::JINGLI, first.maxEnergy}};
    // The entry must be in the list before keepRecovering is called, since that reads its goodsId
    // at once; its index is therefore the size less one.
    for (const ResRecoverRow& row : config<ResRecoverRow>()) {
        state.detail.resRecoverList.push_back({.goodsId = row.id, .lastRecoverTime = now()});
        keepRecovering(player, state.detail.resRecoverList.size() - 1);
    }
}

// Each long-time account has a name of its own, as on a real server, so that two of them can be told apart and found
// by it: "veteran" is 云中客, "veteran2" to "veteran6" the next of the list, and any other account a name of a family
// and a given name that its own letters pick, or the next one that no other account's role bears.
std::string veteranName(const Player& player) {
    const std::string& account = player.account();
    // A name that a role of another account set first stays that role's alone.
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(
            players(), [&](Player* other) { return other->account() != account && *roleOf(*other).nickname == name; });
    };
    static const std::vector<std::string> named{"云中客", "风吟子", "林间鹤", "月下仙", "孤鸿影", "枕霞客"};
    static const std::vector<std::string_view> numbers{"", "2", "3", "4", "5", "6"};
    // Cuts off the first seven characters, so the account name must be at least that long or
    // substr throws. "veteran3" leaves "3", the third of the list, and so 林间鹤; "veteran10" leaves
    // "10", which is not listed, and goes on to the picked names.
    const auto listed =
        std::ranges::find(numbers, std::string_view(account).substr(std::string_view("veteran").size()));
    if (listed != numbers.end() && !taken(named[static_cast<size_t>(listed - numbers.begin())])) {
        return named[static_cast<size_t>(listed - numbers.begin())];
    }

    static const std::vector<std::string> families{"谢", "温", "秦", "萧", "江",   "柳",
                                                   "岳", "楚", "韩", "宋", "司徒", "欧阳"};
    static const std::vector<std::string> given{"怀瑾", "清和", "子衿", "逸尘", "寒山", "梦笙", "临渊", "明川",
                                                "听松", "拂衣", "观澜", "扶摇", "揽月", "栖梧", "沧浪", "疏影"};
    // FNV-1a, so that an account keeps its name from one run of the stand-in to the next.
    std::uint64_t hash = 14695981039346656037ULL;
    // Going through unsigned char keeps bytes above 127 from turning negative, and the unsigned
    // multiplication wraps by definition.
    for (const unsigned char letter : account) hash = (hash ^ letter) * 1099511628211ULL;
    // Twelve families and sixteen given names make 192 pairs. Pick 37 is family 2 and given name
    // 5, so 秦梦笙. Each further step tries the next pair, wrapping at the end, so a free name is
    // found if there is one.
    const size_t choices = families.size() * given.size();
    std::string name;
    for (size_t step = 0; step < choices; ++step) {
        const size_t pick = (hash + step) % choices;
        name = families[pick / given.size()] + given[pick % given.size()];
        if (!taken(name)) return name;
    }
    // Reached when the pairs are all taken; the role id sets the last one tried apart.
    return name + std::to_string(player.roleId());
}

void makeVeteran(Player& player) {
    // Comes first, because raising the level spends experience and grants stamina, which the fixed
    // amounts below then overwrite.
    raiseLevelTo(player, kVeteranLevel);
    changeRole(player, {.nickname = veteranName(player), .changeNameCount = 1, .freeNameCount = 0, .godNameLv = 2});
    std::map<GoodsId, Amount>& resources = stateOfRole(player).resources;
    for (const GoodsId plenty : {ResType::XIAHUN, ResType::JINGJIN, ResType::GONGXIAN, ResType::RUNE_EXP}) {
        resources[plenty] = 50000;
    }
    for (const GoodsId some : {ResType::GUYU, ResType::XINGHE_ZISHA, ResType::LJSW, ResType::YUELI}) {
        resources[some] = 3000;
    }
    resources[ResType::SILBER] = 8'000'000;
    resources[ResType::YUANBAO] = 20000;
    resources[ResType::EXP] = 420;
    resources[ResType::PHYSIC] = 120;
    resources[ResType::JINGLI] = 25;
    // Goes through changeResources so that the VIP level follows from the points. That call also
    // looks at the experience set above, so the 420 must stay below what the veteran's level
    // needs, or he would rise further.
    changeResources(player, {{ResType::VIP_EXP, 6480}});
}

M_Role::roleDetailInfo fullDetail(Player& player) {
    // A copy, since filling the stored detail would add the resources to its list again on each
    // request.
    M_Role::roleDetailInfo detail = roleOf(player);
    detail.startTime = now();
    detail.nowTime = 0;
    for (const auto& [id, amount] : stateOfRole(player).resources) {
        detail.resInfoList.push_back({.resType = id, .resValue = amount});
    }
    return detail;
}

void changeIcon(Player& player, std::int64_t id) {
    const HeadIconRow* row = config<HeadIconRow>().find(id);
    require(row, RoleError::cantChangIcon);
    // An icon has no further conditions. The other rows are borders, where a VIP or role level
    // that is not given counts as zero and so passes.
    if (row->type == HeadPartType::icon) {
        stateOfRole(player).detail.icon = id;
        return;
    }
    require(row->vipLv.value_or(0) <= vipLevelOf(player), RoleError::vipLvNotEnough);
    require(row->roleLv.value_or(0) <= levelOf(player), RoleError::roleLvNotEnough);
    require(!row->extraData || isTaskComplete(player, *row->extraData), RoleError::notComplete);
    stateOfRole(player).detail.border = id;
}

}  // namespace

const M_Role::roleDetailInfo& roleOf(Player& player) {
    return stateOfRole(player).detail;
}

int levelOf(Player& player) {
    return static_cast<int>(roleOf(player).level);
}

int vipLevelOf(Player& player) {
    return static_cast<int>(roleOf(player).vipLevel);
}

// Merges just the fields present in changes. A level should not be set this way: it would skip the
// pushes, tasks and hooks of announceLevel and leave the summary's level behind.
void changeRole(Player& player, const M_Role::roleDetailInfo& changes, std::string_view about) {
    stateOfRole(player).detail.merge(changes);
    player.summary.nickname = roleOf(player).nickname;
    if (about.empty()) {
        player.push(M_Role::onDataChange, changes);
    } else {
        player.pushLatest(M_Role::onDataChange, about, changes);
    }
    if (changes.fightPoint.has()) reachTask(player, "fightPoint", changes.fightPoint);
}

void addExp(Player& player, Amount exp) {
    changeResources(player, {{ResType::EXP, exp}});
}

void raiseLevelTo(Player& player, int level) {
    // Starts from minus the experience held, so that it counts towards the goal. With 30 held at
    // level 1 and needs of 100 and 150, reaching level 3 takes 220, which lands on it exactly with
    // nothing left over. A role already at or above the level gets nothing.
    Amount needed = -resourceOf(player, ResType::EXP);
    for (int passed = levelOf(player); passed < level; ++passed) needed += config<ExpRow>().at(passed).needExp;
    if (needed > 0) addExp(player, needed);
}

void onLevelUp(std::function<void(Player&)> hook) {
    service<LevelHooks>().all.push_back(std::move(hook));
}

bool isOpen(Player& player, SystemId system) {
    const SystemOpenRow* row = config<SystemOpenRow>().find(system);
    // An unknown system, or one without an openLv, counts as closed.
    return row && row->openLv && *row->openLv <= levelOf(player);
}

void requireOpen(Player& player, std::string_view btnName, std::string_view viewName) {
    const MainJumpRow* function = config<MainJumpRow>().findIf(
        [&](const MainJumpRow& row) { return row.btnName == btnName && row.viewName == viewName; });
    // A button and view that match no row are refused like a system still closed.
    require(function && isOpen(player, function->systemId), SystemOpenError::sysNotOpen);
}

Amount resourceOf(Player& player, GoodsId resource) {
    // Looked up with find, because indexing would create a zero entry that fullDetail would then
    // send.
    const std::map<GoodsId, Amount>& resources = stateOfRole(player).resources;
    const auto found = resources.find(resource);
    return found == resources.end() ? 0 : found->second;
}

// Amounts are added as they come and an id may appear more than once. Nothing here stops a
// resource from going below zero, so whoever takes something has to check beforehand that it is
// there.
void changeResources(Player& player, const GoodsAmounts& changes) {
    RoleState& state = stateOfRole(player);
    // Compared with the outcome after levelling, so the push shows net differences. With 90
    // experience held, 20 gained and 100 needed, experience goes out as 10 with a difference of
    // minus 80, beside the stamina granted.
    std::map<GoodsId, Amount> before = state.resources;
    for (const GoodsAmount& change : changes) state.resources[change.goodsId] += change.amount;
    const int level = spendExpOnLevels(state);

    // The stamina of a new level goes out first, because the level-up popup counts back from it.
    M_Role::SynResInfo changed;
    for (const auto& [id, amount] : state.resources) {
        const Amount difference = amount - before[id];
        if (difference != 0)
            changed.resInfoList.push_back({.resType = id, .resValue = amount, .diffValue = difference});
    }
    if (!changed.blank()) player.push(M_Role::onSynRes, changed);
    // The stored level is still the old one here, which is how a rise is noticed.
    if (level > levelOf(player)) announceLevel(player, level);
    updateVipLevel(player);
}

std::int64_t today() {
    return serverTime().getDayTime(0, 0, 0, now());
}

STANDIN_FEATURE(role) {
    onNewRole(createRole, kRoleSeedOrder);
    onVeteran(makeVeteran, kRoleSeedOrder);
    on(M_Role::getDetailInfo, fullDetail);
    on(M_Role::changeIcon, changeIcon);
    // Starting from level 0 gives the systems opened so far, where announceLevel sends just the
    // new ones.
    on(M_SystemOpen::getSystemInfo, [](Player& player) { return systemsOpening(0, levelOf(player)); });
}

}  // namespace cloudstep::standin
