// The one-key assistant's state: the saved record of each play, the log of each tab's runs since the client started,
// and the rules its windows ask (the plays of a tab, the confirmation test, the claim previews). What a play shows
// or refreshes in another feature comes from that feature's registration (game/aide/plays/aide_plays.h).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/aide/plays/aide_plays.h"
#include "net/error_code.h"
#include "pb/role.h"
#include "runtime/model_base.h"

namespace cloudstep {

using AideScheme = M_Role::Scheme;

// A row of a run's log, as the log popup shows it.
struct AideLogRow {
    int id = 0;
    int sudId = 0;
    ErrorCode errorCode = 0;
    std::optional<Amount> succeedTimes;
    // Goods merged and sorted; on an event row, an event kind and its count each.
    GoodsAmounts goods;
    bool isNew = true;
};

class AideModel : public ModelBase {
public:
    // Records were stored.
    Event<> EVENT_UPDATE_SCHEME;
    // A run was logged.
    Event<> EVENT_EXECUTE_SCHEME;

    // The rows of the tab that the role may see, by play id.
    static std::vector<const AideRow*> getConfs(int tab);

    // Each record replaces its play's whole.
    void updateScheme(const M_Role::SchemeData& data);
    // An empty record, stored nowhere, for a play without one.
    AideScheme getScheme(int playId) const;
    bool hasScheme(int playId) const { return _schemeData.contains(playId); }

    void addLog(const M_Role::XZSData& reply, int tab);
    static void adjustErrorCode(M_Role::XZSRow& row);
    // Whether a run of the tab has something that the player confirms first.
    bool checkExecute(int tab) const;
    AidePreview getAwardExecution(int playId) const;
    // The travel feature saved its plan, which the travel play's record then carries.
    void setXiuxing(const std::vector<M_Role::TravelPlan>& plan);

    const std::vector<AideLogRow>& getAideLog(int tab) const;
    // The log popup has shown every row of the tab.
    void markLogShown(int tab);

private:
    std::map<int, AideScheme> _schemeData;
    std::map<int, std::vector<AideLogRow>> _aideLog;
};

// The record sent when the switch of a play is tapped: a new one that runs once, or a flipped copy of the stored one.
AideScheme switchedScheme(const AideModel& aide, int playId);
// Whether the record takes part in its tab's run.
bool isSchemeOn(const AideScheme& record);

}  // namespace cloudstep
