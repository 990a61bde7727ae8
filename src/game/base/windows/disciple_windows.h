// The windows of disciples and their exclusive equipment, and the updates that the controller sends them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/base/disciple/disciple_const.h"
#include "pb/disciple.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_disciple{"sys_disciple"};

struct DiscipleDetailArgs {
    ItemId itemId;
    DisciplePage btnIndex = DisciplePage::levelUp;
};
inline constexpr Window<DiscipleDetailArgs> sys_disciple_detailed{"sys_disciple_detailed"};

// By the goods id of a disciple or of its soul.
struct SoulDetailArgs {
    GoodsId goodsId;
    DiscipleConst::SelectType selectType = DiscipleConst::SelectType::soul;
};
inline constexpr Window<SoulDetailArgs> pop_soul_details{"pop_soul_details"};

struct DiscipleArgs {
    ItemId itemId;
};
inline constexpr Window<DiscipleArgs> pop_disciple_practice{"pop_disciple_practice"};

struct StateSuccessArgs {
    Item goodsInfo;  // As it was before the new realm.
};
inline constexpr Window<StateSuccessArgs> pop_state_success{"pop_state_success"};

// A run of automatic training. Each round's result holds the run to send for the next.
struct AutoTraining {
    M_Disciple::FastTrainRequest request;
    int requestCount = 0;  // Rounds still to run.
    int totalRequestCount = 0;
    std::map<GoodsId, std::int64_t> myOwnGoodsNumber;  // When the run began.
    std::vector<Attr> oldBaseAttrList;

    int roundsDone() const { return totalRequestCount - requestCount; }
};

// Why a round trained nothing.
enum class TrainingStop { none, noPotential, noPills };

// Opens the running popup, and is each later round's result.
struct AutoTrainingRound {
    std::vector<Attr> lastTrainRet;
    bool flag = false;  // The change was accepted.
    TrainingStop extraData = TrainingStop::none;
    AutoTraining requestData;
};
inline constexpr Window<AutoTrainingRound> pop_disciple_auto_training{"pop_disciple_auto_training"};

// The exclusive equipment of a disciple in the lineup.
inline constexpr Window<DiscipleArgs> pop_exclusive_details{"pop_exclusive_details"};

struct ExclusiveForgeArgs {
    std::optional<int> opIndex;  // 1 quench, 2 recast.
    ItemId itemId;
    GoodsId goodsId;  // A disciple whose qiling has just been beaten.
};
inline constexpr Window<ExclusiveForgeArgs> sys_exclusive_forge{"sys_exclusive_forge"};
// From the forge to its page: "update" and "recast".
struct ExclusiveQuenched {};
struct ExclusiveRecast {
    ItemId itemId;
};

struct OneKeyQuenchArgs {
    ItemId itemId;
    M_Disciple::OneKeyQuenchReply preview;  // The price of one level.
};
inline constexpr Window<OneKeyQuenchArgs> pop_once_cl{"pop_once_cl"};

}  // namespace cloudstep
