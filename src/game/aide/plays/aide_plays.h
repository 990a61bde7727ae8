// What the one-key assistant asks of the features whose plays it runs: `aidePlays()`. Each feature gives its play a
// row in its own file of res/config/yjzs_config/ and fills in the play from its install(); the assistant, which
// stands above them all, only reads what they registered:
//
//     aidePlays().add(AideType::Zengsong, {.preview = [](const M_Role::Scheme&) { ... },
//                                          .afterRun = [](const M_Role::XZSRow&) { ctrl<FriendCtrl>().reqReceiveList();
//                                          }});
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/aide/plays/aide_config.h"
#include "game/base/goods.h"
#include "pb/goods.h"
#include "pb/role.h"

namespace cloudstep {

// What a run of a claim play would bring now, as the assistant's list shows it.
struct AidePreview {
    enum Status : int { Unavailable = 1, Ready = 2, Done = 3 };

    int status = Unavailable;
    GoodsAmounts awards;
    std::string tip;
};

// How many of a play's daily tries are used, of how many.
struct AideTries {
    Amount done = 0;
    Amount limit = 0;

    bool left() const { return done < limit; }
};

struct AidePlay {
    // The claim preview, for plays that show one.
    std::function<AidePreview(const M_Role::Scheme& record)> preview;
    // Refreshes what a run changed in the feature, after each row of the play whatever its outcome.
    std::function<void(const M_Role::XZSRow& row)> afterRun;
    // For a play with daily tries: a run of its tab asks first while one is left, and lists it then.
    std::function<AideTries()> tries;
    // The yuanbao that that many more runs of the play would cost today.
    std::function<Amount(Amount times)> cost;
};

// The travel feature's part: its plan is its own, and the assistant shows and totals it through these.
struct AideTravel {
    std::function<std::string(int chapterId)> chapterName = [](int) { return std::string(); };
    std::function<std::string(int way)> wayName = [](int) { return std::string(); };
    // What an hour of travel on that way costs.
    std::function<GoodsAmount(int way)> wayCost = [](int) { return GoodsAmount{}; };
};

class AidePlays {
public:
    void add(AideType play, AidePlay entry) { _plays[aideId(play)] = std::move(entry); }
    // Nothing for a play that no feature registered.
    const AidePlay* find(int playId) const;

    AideTravel travel;
    // The wish feature: the disciples that a wish may name, in the order to list them.
    std::function<std::vector<const Item*>()> wishCandidates = [] { return std::vector<const Item*>(); };
    // Filled in by the assistant: the travel feature saved this plan, which the travel play runs.
    std::function<void(const std::vector<M_Role::TravelPlan>&)> travelPlanSaved =
        [](const std::vector<M_Role::TravelPlan>&) {};

private:
    std::map<int, AidePlay> _plays;
};

AidePlays& aidePlays();

// A daily-task play, for the feature whose deed the tasks of those conditions count: for each daily task of one of
// them that the role has, the play is done once its record is complete, else ready while the record's tick is set
// (with that task's rewards), else not available.
AidePlay dailyTaskPlay(std::vector<int> condIds);

}  // namespace cloudstep
