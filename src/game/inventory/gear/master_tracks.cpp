/*
 * Describes the five tracks as one table and works out a disciple's master level on each. A level
 * function takes the lowest value among the worn pieces and turns it into a master level, by
 * division or by walking the config rows. The screens reach a track by its number through
 * masterTrack() or masterTrackOf(), and the text methods then word its values, with stars written
 * differently from plain levels.
 */
#include "game/inventory/gear/master_tracks.h"

#include <algorithm>

#include "game/base/equip_const.h"
#include "game/common/gear/gear_texts.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The number of equipment entries at the head of `kTracks`; masterTrackOf() adds it to a daofa
// page, so it must change with the table.
constexpr int kEquipTracks = 3;

// With nothing worn there is no worst piece to hold the level down.
int lowestEquip(ItemId discItemId, Field<std::int64_t> EquipData::*level) {
    // Starts above the levels to be compared, so the first worn piece below it takes over.
    std::int64_t lowest = 10000;
    for (const WornItem& piece : wornBy(Gear::equip, discItemId)) {
        lowest = std::min(lowest, *(piece.item->equipData.*level));
    }
    return static_cast<int>(lowest);
}

int lowestDaofa(ItemId discItemId, Field<std::int64_t> DaofaData::*level) {
    std::optional<std::int64_t> lowest;
    for (const WornItem& worn : wornBy(Gear::daofa, discItemId)) {
        const std::int64_t own = worn.item->daofaData.*level;
        // The first piece is compared with itself, so no starting value is needed; with nothing
        // worn the result is 0.
        lowest = std::min(lowest.value_or(own), own);
    }
    return static_cast<int>(lowest.value_or(0));
}

int equipStrengthMaster(ItemId discItemId) {
    // One master level for ten full levels: pieces at 30, 45, 28 and 52 have the lowest 28, which
    // gives 2.
    return lowestEquip(discItemId, &EquipData::level) / 10;
}

int equipRefineMaster(ItemId discItemId) {
    return lowestEquip(discItemId, &EquipData::refineLv) / 2;
}

int equipStarMaster(ItemId discItemId) {
    return lowestEquip(discItemId, &EquipData::starLv) / 2;
}

int daofaStrengthMaster(ItemId discItemId) {
    // Whole division by five, so a lowest level of 14 gives 2.
    return lowestDaofa(discItemId, &DaofaData::level) / 5;
}

int daofaRefineMaster(ItemId discItemId) {
    const int lowest = lowestDaofa(discItemId, &DaofaData::refineLv);
    int passed = 0;
    for (const MasterRow& row : config<MasterRow>()) {
        // Stops at the first row that asks for more or has no daofa requirement, so the rows must
        // rise. With requirements 2, 4, 6 and a lowest level of 5, the id of the second row is
        // returned.
        if (!row.daofaRefineLv || *row.daofaRefineLv > lowest) break;
        passed = row.id;
    }
    return passed;
}

// The position is the track number less one, and equipment comes before daofa with pages in order.
// Moving an entry breaks both lookups below. In each entry the level function, the piece's value,
// the requirement and the attributes must speak of the same kind of upgrade.
constexpr std::array<MasterTrack, kMasterTracks> kTracks{{
    {Gear::equip, 1, "装备强化", "强化", "四件装备强化达到", &equipStrengthMaster,
     [](const Item& piece) { return *piece.equipData.level; }, [](const MasterRow& row) { return row.streLevel; },
     &MasterRow::addAttrs_1},
    {Gear::equip, 2, "装备精炼", "精炼", "四件装备精炼达到", &equipRefineMaster,
     [](const Item& piece) { return *piece.equipData.refineLv; }, [](const MasterRow& row) { return row.refineLevel; },
     &MasterRow::addAttrs_2},
    {Gear::equip, 3, "装备升星", "升星", "四件装备升星达到", &equipStarMaster,
     [](const Item& piece) { return *piece.equipData.starLv; }, [](const MasterRow& row) { return row.awakeLevel; },
     &MasterRow::addAttrs_3},
    {Gear::daofa, 1, "道法顿悟", "顿悟", "两本道法顿悟达到", &daofaStrengthMaster,
     [](const Item& piece) { return *piece.daofaData.level; }, [](const MasterRow& row) { return row.daofaStreLv; },
     &MasterRow::addAttrs_4},
    {Gear::daofa, 2, "道法精研", "精研", "两本道法精研达到", &daofaRefineMaster,
     [](const Item& piece) { return *piece.daofaData.refineLv; },
     [](const MasterRow& row) { return row.daofaRefineLv.value_or(0); }, &MasterRow::addAttrs_5},
}};

}  // namespace

bool MasterTrack::countsStars() const {
    return gear == Gear::equip && EquipPage(page) == EquipPage::SHOW_UP_STAR;
}

std::string MasterTrack::levelText(std::int64_t value) const {
    // All groups name their star levels alike, and the first group's rows lead the table.
    return countsStars() ? starText(config<EquipUpStarRow>().at(value + 1)) : fillText("$1级", value);
}

std::string MasterTrack::requirementText(int target) const {
    return fillText(gear == Gear::equip ? "(全身装备$1$2)" : "(全身道法$1$2)", word, levelText(target));
}

std::string MasterTrack::levelZeroText(int target) const {
    return fillText("$1$2激活下一级武学大师", levelZeroPrefix, levelText(target));
}

// Without a target only the present level is shown. Stars are worded on both sides of the slash,
// while other tracks show bare numbers, such as 12/20.
std::string MasterTrack::progressText(const Item& piece, std::optional<int> target) const {
    if (!target) return levelText(valueOf(piece));
    if (countsStars()) return levelText(valueOf(piece)) + "/" + levelText(*target);
    return fillText("$1/$2", valueOf(piece), *target);
}

const MasterTrack& masterTrack(int track) {
    // at() throws for a number outside 1 to 5.
    return kTracks.at(track - 1);
}

int masterTrackOf(Gear gear, int page) {
    // Equipment page 2 is track 2; daofa page 2 is 3 + 2, track 5.
    return gear == Gear::equip ? page : kEquipTracks + page;
}

bool wearsFullSet(Gear gear, ItemId discItemId) {
    // An id of zero, for no disciple, is never a full set. Otherwise four pieces of equipment or
    // two of daofa are needed.
    return discItemId && wornBy(gear, discItemId).size() == (gear == Gear::equip ? 4U : 2U);
}

}  // namespace cloudstep
