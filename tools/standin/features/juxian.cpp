// The mercenary hall: six buildings, each holding one owned disciple of its speciality, which tire as they work and
// rest at eight in the morning or for a brew; the manor skills refined for polishing stones, the offer of which waits
// to be adopted; and the hall tasks, accepted on a daily counter and counted by the hall's own deeds. A disciple that
// stands in a building or was ever refined is not given up for recycling. The hall welcomes a role with two disciples
// at its first answer once open, which the hall screen shows at its first opening.
#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "game/base/task_config.h"
#include "game/homeland/juxian/juxian_config.h"
#include "game/homeland/juxian/juxian_const.h"
#include "pb/errors/bag.h"
#include "pb/errors/homeland.h"
#include "pb/errors/recycle.h"
#include "pb/errors/system.h"
#include "pb/mercenary.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/juxian.h"
#include "standin/features/number.h"
#include "standin/features/recycle.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Answers the hall's requests from one Hall per player, which the handlers reach through
// hallOfJuxian, so that the task offer is drawn and the morning's rest applied before they look.
// Dispatching and changing disciples both go through station, which checks disciple against
// building. A refining leaves its result waiting on the copy's record until a second request
// adopts it. Handlers that do a deed report it to count, which moves accepted tasks towards their
// reward. Records go by item id, so two copies of one disciple are kept apart.
constexpr std::int64_t kResetHour = 8 * 3600;
constexpr size_t kTasksOffered = 4;
constexpr NumberType kAccepts{370};

struct JuxianSkill {
    std::int64_t skillId = 0;
    // Zero while no offer waits. Another refining overwrites an offer not yet adopted; adopting
    // moves it to skillId.
    std::int64_t newSkillId = 0;
    std::int64_t succinctTimes = 0;
};

struct Hall {
    bool seeded = false;
    bool welcomed = false;
    // A vacant building has no entry rather than an empty id: changeDisc erases it, and the
    // callers of station hold back empty copies.
    std::map<int, ItemId> stationed;  // by speciality
    // Keyed by building, not by disciple, so putting another disciple in does not end the fatigue.
    // A missing entry reads as rested.
    std::map<int, bool> tired;
    std::map<ItemId, JuxianSkill> skills;
    std::vector<M_Mercenary::Task> tasks;
    std::vector<M_Mercenary::Dispatch> plan;
    std::int64_t lastReset = 0;
    std::int64_t nextRefine = 0;
};

// Scans the table, since callers start from an item's goods id. Null when the disciple has no row,
// which both callers turn into specialtyNotMatch.
const MercenaryConfRow* confOf(GoodsId discipleId) {
    for (const MercenaryConfRow& row : config<MercenaryConfRow>()) {
        if (row.discipleId == discipleId) return &row;
    }
    return nullptr;
}

// Shuffles the candidate ids, cuts them to four and sorts what is left, so the choice is random
// but the list runs in id order. Fewer than four candidates are all offered.
std::vector<M_Mercenary::Task> offerTasks() {
    std::vector<std::int64_t> ids;
    for (const MercenaryTaskRow& row : config<MercenaryTaskRow>()) ids.push_back(row.id);
    if (config<TaskConditionRow>().find(370008)) ids.push_back(370008);
    rng().shuffle(ids);
    ids.resize(std::min(ids.size(), kTasksOffered));
    std::ranges::sort(ids);
    std::vector<M_Mercenary::Task> tasks;
    // Status goes from 1 offered to 2 accepted, and to 3 if given up; awardStatus from 1 under way
    // to 2 at the target and 3 paid out.
    for (const std::int64_t id : ids) tasks.push_back({.taskId = id, .status = 1, .awardStatus = 1, .step = 0});
    return tasks;
}

// The fatigue ends at each morning's reset.
void rest(Hall& hall) {
    const std::int64_t morning = serverTime().getDayTime(0, 0, 0) + kResetHour;
    // Before eight the latest reset is yesterday's: at 07:00 on a Tuesday it is Monday 08:00, and
    // at 08:00 sharp it becomes Tuesday's.
    const std::int64_t lastReset = now() >= morning ? morning : morning - 86400;
    // Without this, fatigue set later in the day would vanish at the next request.
    if (hall.lastReset >= lastReset) return;
    hall.lastReset = lastReset;
    hall.tired.clear();
}

// Draws the tasks on first use and then rests the hall, so a caller sees fatigue as of now even if
// nothing touched the hall since morning.
Hall& hallOfJuxian(Player& player) {
    Hall& hall = player.state<Hall>();
    if (!hall.seeded) {
        hall.seeded = true;
        hall.tasks = offerTasks();
    }
    rest(hall);
    return hall;
}

M_Mercenary::MercenaryData dataOfJuxian(Hall& hall) {
    M_Mercenary::MercenaryData data{.lastResetTime = hall.lastReset};
    data.building.edit();
    for (int speciality = 1; speciality <= JuXianConst::kSpecialities; ++speciality) {
        const ItemId copy = hall.stationed.contains(speciality) ? hall.stationed.at(speciality) : ItemId{};
        const auto skill = hall.skills.find(copy);
        // The flag is the inverse of fatigue: 1 rested, 0 tired. Reading tired with [] adds a
        // missing entry as false, so the hall cannot be const here.
        data.building.push_back({.speciality = speciality,
                                 .discItemId = copy,
                                 .skillId = skill == hall.skills.end() ? 0 : skill->second.skillId,
                                 .flag = hall.tired[speciality] ? 0 : 1});
    }
    data.discSkill.edit();
    for (const auto& [copy, skill] : hall.skills) {
        M_Mercenary::DiscSkill record{
            .discItemId = copy, .skillId = skill.skillId, .succinctTimes = skill.succinctTimes};
        if (skill.newSkillId) record.newSkillId = skill.newSkillId;
        data.discSkill.push_back(record);
    }
    data.taskList = hall.tasks;
    data.dispathList = hall.plan;
    return data;
}

// Every accepted task that counts this deed moves a step, and is done at its target.
void count(Player& player, std::string_view deed) {
    for (M_Mercenary::Task& task : hallOfJuxian(player).tasks) {
        // Passes over tasks merely offered or given up and those already at their target, so step
        // does not run past it.
        if (task.status != 2 || task.awardStatus != 1) continue;
        const TaskConditionRow* row = config<TaskConditionRow>().find(static_cast<int>(*task.taskId));
        if (!row || row->counter != deed) continue;
        task.step = *task.step + 1;
        // With a param1 of 3, two deeds only raise step and the third opens the reward; without a
        // param1 one deed is enough. The push follows, so the client gets the new awardStatus
        // along with the step.
        if (*task.step >= row->param1.value_or(1)) task.awardStatus = 2;
        player.push(M_Mercenary::onTaskStep, task);
    }
}

// Searches the present offer, so an id from before a refresh is refused unless drawn again. The
// reference points into hall.tasks and lasts until that list is replaced.
M_Mercenary::Task& taskOfJuxian(Hall& hall, std::int64_t taskId) {
    const auto found = std::ranges::find_if(hall.tasks, [taskId](const auto& task) { return *task.taskId == taskId; });
    require(found != hall.tasks.end(), SystemError::argument);
    return *found;
}

// Gives the first copy in bag order that stands in no building, or an empty id when none is left;
// callers must test for that before stationing.
ItemId freeCopyOf(Player& player, Hall& hall, GoodsId discipleId) {
    for (Item* item : itemsIn(player, BagType::DISCIPLE)) {
        if (item->goodsId != discipleId) continue;
        const bool busy =
            std::ranges::any_of(hall.stationed, [&](const auto& entry) { return entry.second == item->itemId; });
        if (!busy) return item->itemId;
    }
    return ItemId{};
}

void station(Player& player, Hall& hall, int speciality, ItemId copy) {
    require(JuXianConst::isSpeciality(speciality), SystemError::argument);
    const Item& item = itemOf(player, copy);
    const MercenaryConfRow* row = confOf(item.goodsId);
    require(row && row->speciality == speciality, HomelandError::specialtyNotMatch);
    for (const auto& [elsewhere, held] : hall.stationed) {
        require(held != copy || elsewhere == speciality, HomelandError::hasDispath);
    }
    hall.stationed[speciality] = copy;
    // An existing record is left alone, so a refined skill survives leaving a building and coming
    // back.
    if (!hall.skills.contains(copy)) hall.skills[copy] = {};
}

// Another skill of the disciple's building than the one it has.
std::int64_t refineOnce(const MercenaryConfRow& row, std::int64_t current) {
    // Leaving out the current skill makes a refining bring a change. A building whose one skill is
    // already held has nothing to offer and is refused.
    std::vector<std::int64_t> offers;
    for (const MercenarySkillRow& skill : config<MercenarySkillRow>()) {
        if (skill.speciality == row.speciality && skill.id != current) offers.push_back(skill.id);
    }
    require(!offers.empty(), SystemError::argument);
    return rng().pick(offers);
}

GoodsAmount costOfJuxian(std::string_view key) {
    return commonConfig<GoodsAmount>(key, GoodsAmount{});
}

constexpr SystemId kHallSystem{2710};

// The flag is set only once the system is open, so a request made too early does not use up the
// gift.
void welcomeOnOpening(Player& player) {
    Hall& hall = hallOfJuxian(player);
    if (hall.welcomed || !isOpen(player, kHallSystem)) return;
    hall.welcomed = true;
    grant(player, {{GoodsId(340013), 1}, {GoodsId(340002), 1}});
}

}  // namespace

void offerNextRefine(Player& player, std::int64_t skillId) {
    player.state<Hall>().nextRefine = skillId;
}

bool isAtWork(Player& player, int speciality) {
    Hall& hall = hallOfJuxian(player);
    return hall.stationed.contains(speciality) && !hall.tired[speciality];
}

bool isStationed(Player& player, ItemId copy) {
    const auto& stationed = player.state<Hall>().stationed;
    return std::ranges::any_of(stationed | std::views::values, [copy](ItemId held) { return held == copy; });
}

// Unlike the dispatch request this moves no hall task, as it does not call count. Copies already
// standing in a building are not free, so holding just those gives false too, while a disciple of
// another speciality is refused by station.
bool stationCopy(Player& player, int speciality, GoodsId discipleId) {
    Hall& hall = hallOfJuxian(player);
    const ItemId copy = freeCopyOf(player, hall, discipleId);
    if (!copy) return false;
    station(player, hall, speciality, copy);
    return true;
}

STANDIN_FEATURE(juxian) {
    on(M_Mercenary::getMercenaryData, [](Player& player) {
        welcomeOnOpening(player);
        return dataOfJuxian(hallOfJuxian(player));
    });
    on(M_Mercenary::dispath, [](Player& player, const M_Mercenary::DispatchList& sent) {
        Hall& hall = hallOfJuxian(player);
        require(sent.dispathList.has() && !sent.dispathList->empty(), SystemError::argument);
        for (const M_Mercenary::Dispatch& entry : *sent.dispathList) {
            const int speciality = static_cast<int>(entry.speciality.orElse(0));
            ItemId copy = entry.discItemId.orElse(ItemId{});
            // A saved plan names disciples: the hall takes a free copy of each.
            if (!copy && entry.confId.orElse(GoodsId{})) copy = freeCopyOf(player, hall, *entry.confId);
            require(static_cast<bool>(copy), BagError::notFindItem);
            station(player, hall, speciality, copy);
            // Counted per entry: sending three disciples moves a dispatch task three steps.
            count(player, "juxianDispatch");
        }
    });
    on(M_Mercenary::changeDisc, [](Player& player, const M_Mercenary::Change& change) {
        Hall& hall = hallOfJuxian(player);
        const int speciality = static_cast<int>(change.speciality.orElse(0));
        require(JuXianConst::isSpeciality(speciality), SystemError::argument);
        const ItemId copy = change.discItemId.orElse(ItemId{});
        if (copy) {
            station(player, hall, speciality, copy);
        } else {
            // A request without a disciple id empties the building, which is refused when nobody
            // stands there.
            require(hall.stationed.contains(speciality), SystemError::illegalOperation);
            hall.stationed.erase(speciality);
        }
        count(player, "juxianChange");
    });
    on(M_Mercenary::succinct, [](Player& player, const ItemId& copy) {
        Hall& hall = hallOfJuxian(player);
        const MercenaryConfRow* row = confOf(itemOf(player, copy).goodsId);
        require(row != nullptr, HomelandError::specialtyNotMatch);
        spend(player, {costOfJuxian("succinctCost")});
        JuxianSkill& skill = hall.skills[copy];
        // The exchange takes a skill set by offerNextRefine and zeroes it, so it steers a single
        // refining. With none set, chance picks; a copy that has adopted nothing yet counts as
        // having its row's manorSkill.
        skill.newSkillId = std::exchange(hall.nextRefine, 0);
        if (!skill.newSkillId) skill.newSkillId = refineOnce(*row, skill.skillId ? skill.skillId : row->manorSkill);
        ++skill.succinctTimes;
        count(player, "juxianSuccinct");
        return skill.newSkillId;
    });
    on(M_Mercenary::changeSkillId, [](Player& player, const ItemId& copy) {
        Hall& hall = hallOfJuxian(player);
        const auto found = hall.skills.find(copy);
        require(found != hall.skills.end() && found->second.newSkillId, SystemError::illegalOperation);
        found->second.skillId = std::exchange(found->second.newSkillId, 0);
    });
    on(M_Mercenary::clearTired, [](Player& player, const M_Mercenary::Clear& clear) {
        Hall& hall = hallOfJuxian(player);
        std::vector<int> cleared;
        for (int speciality = 1; speciality <= JuXianConst::kSpecialities; ++speciality) {
            if (clear.speciality.has() && *clear.speciality != speciality) continue;
            if (hall.tired[speciality]) cleared.push_back(speciality);
        }
        require(!cleared.empty(), SystemError::illegalOperation);
        GoodsAmount cost = costOfJuxian("tiredCost");
        // The price is per tired building: with a tiredCost of 5, clearing three takes 15.
        cost.amount *= static_cast<Amount>(cleared.size());
        spend(player, {cost});
        for (const int speciality : cleared) hall.tired[speciality] = false;
        count(player, "juxianClearTired");
    });
    on(M_Mercenary::refreshTask, [](Player& player) {
        Hall& hall = hallOfJuxian(player);
        const auto price = commonConfig<std::vector<std::int64_t>>("taskRefresh", {});
        if (price.size() > 1 && price[1] > 0) spend(player, {{ResType::YUANBAO, price[1]}});
        // The whole list is replaced, so accepted tasks go with their steps, and unclaimed rewards
        // with them.
        hall.tasks = offerTasks();
        return M_Mercenary::TaskList{.taskList = hall.tasks};
    });
    on(M_Mercenary::acceptTask, [](Player& player, std::int64_t taskId) {
        M_Mercenary::Task& task = taskOfJuxian(hallOfJuxian(player), taskId);
        require(task.status == 1, SystemError::illegalOperation);
        // Follows the status check, so asking again for a task already accepted costs no further
        // try.
        useTries(player, kAccepts);
        task.status = 2;
    });
    on(M_Mercenary::giveupTask, [](Player& player, std::int64_t taskId) {
        M_Mercenary::Task& task = taskOfJuxian(hallOfJuxian(player), taskId);
        require(task.status == 2 && task.awardStatus == 1, SystemError::illegalOperation);
        // The task stays in the list but cannot be accepted again, and the try is not given back.
        task.status = 3;
    });
    on(M_Mercenary::reqReward, [](Player& player, std::int64_t taskId) {
        M_Mercenary::Task& task = taskOfJuxian(hallOfJuxian(player), taskId);
        require(task.status == 2 && task.awardStatus == 2, SystemError::illegalOperation);
        task.awardStatus = 3;
        if (const TaskConditionRow* row = config<TaskConditionRow>().find(static_cast<int>(taskId)))
            grant(player, row->reward);
    });
    on(M_Mercenary::saveDispath, [](Player& player, const M_Mercenary::DispatchList& plan) {
        // Stored and sent back with the hall's data; nobody is stationed by it. A request without
        // a list clears the plan.
        hallOfJuxian(player).plan = plan.dispathList.has() ? *plan.dispathList : std::vector<M_Mercenary::Dispatch>();
    });
    onRecycleCheck([](Player& player, ItemId disciple) {
        Hall& hall = hallOfJuxian(player);
        require(!isStationed(player, disciple), RecycleError::isMercenary);
        const auto skill = hall.skills.find(disciple);
        // A record alone does not bar recycling, since station opens one for unrefined disciples
        // too; the count decides.
        require(skill == hall.skills.end() || skill->second.succinctTimes == 0, RecycleError::isSuccinct);
    });
    // The veteran keeps a farmer and a brewer at work, tired from the morning, and has refined the farmer once.
    onVeteran(
        [](Player& player) {
            Hall& hall = hallOfJuxian(player);
            hall.welcomed = true;
            for (const auto& [speciality, goodsId] : {std::pair{1, GoodsId(350014)}, std::pair{6, GoodsId(340002)}}) {
                if (const ItemId copy = freeCopyOf(player, hall, goodsId)) station(player, hall, speciality, copy);
            }
            // hallOfJuxian has applied the latest reset above, so these flags last until the next
            // eight in the morning.
            hall.tired[1] = true;
            hall.tired[2] = true;
            if (hall.stationed.contains(1)) hall.skills[hall.stationed[1]] = {.skillId = 10022, .succinctTimes = 1};
            grant(player, {{ResType::XIANNIANG, 6}, {ResType::XILIAN, 40}});
        },
        40);
}

}  // namespace cloudstep::standin
