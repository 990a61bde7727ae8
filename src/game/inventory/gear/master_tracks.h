// The martial master's five tracks. Each rewards the lowest level that a disciple's whole set has reached on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/equip_config.h"
#include "game/stores/lineup/worn_gear.h"

namespace cloudstep {

struct MasterTrack {
    Gear gear;
    int page;  // Of that gear's upgrade screen.
    std::string_view title;
    std::string_view word;
    std::string_view levelZeroPrefix;
    int (*levelOf)(ItemId discItemId);
    std::int64_t (*valueOf)(const Item& piece);
    int (*requirementOf)(const MasterRow& row);
    std::vector<AttrPair> MasterRow::*attrs;

    std::string_view pieceWord() const { return gear == Gear::equip ? "装备" : "道法"; }
    bool countsStars() const;
    // "12级", or "1星2品".
    std::string levelText(std::int64_t value) const;
    // What the next master level asks for: beside its attributes, and in place of those of level 0.
    std::string requirementText(int target) const;
    std::string levelZeroText(int target) const;
    // Against the next master level's requirement; at the top there is none.
    std::string progressText(const Item& piece, std::optional<int> target) const;
};

inline constexpr int kMasterTracks = 5;

// From 1.
const MasterTrack& masterTrack(int track);
int masterTrackOf(Gear gear, int page);
bool wearsFullSet(Gear gear, ItemId discItemId);

}  // namespace cloudstep
