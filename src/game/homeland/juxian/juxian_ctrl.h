// The mercenary hall's traffic with the server: its data, dispatching and removing disciples, refining and adopting
// manor skills, clearing fatigue, the hall tasks and the saved dispatch plan, and the push of a task's progress.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/base/ctrl_base.h"
#include "game/homeland/juxian/juxian_model.h"

namespace cloudstep {

// The class name is spelled so: the registry knows it as "juxian".
class JuXiaCtrl : public Ctrl<JuXianModel> {
public:
    void init();

    void getMercenaryData();
    void dispath(const std::vector<JuXianPlan>& dispathList);
    void changeDisc(ItemId discItemId, int speciality);
    void succinct(ItemId discItemId);
    void changeSkillId(ItemId discItemId);
    // Nothing clears every building.
    void clearTired(std::optional<int> speciality);
    void refreshTask();
    void acceptTask(std::int64_t taskId);
    void giveupTask(std::int64_t taskId);
    void reqReward(std::int64_t taskId);
    void saveDispath(const std::vector<JuXianPlan>& dispathList);

    // The prompt that clears one building's fatigue, as the building screens ask it.
    void onSetFlag(int speciality);
    // The prompt to clear the fatigue of one building, or of `buildings` of them when none is named: the wording takes
    // the cost's icon ($1), its colour ($2), the count ($3) and the building's name ($4).
    void askClearTired(std::string_view wording, std::optional<int> speciality, int buildings);

private:
    bool _refreshing = false;
};

}  // namespace cloudstep
