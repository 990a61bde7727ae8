/*
 * Gives access to the shared registry of plays, looks a play up by its id, and builds the preview
 * that daily-task plays have in common.
 */
#include "game/aide/plays/aide_plays.h"

#include <algorithm>

#include "game/base/task_config.h"
#include "game/stores/task/task_model.h"
#include "platform/services.h"

namespace cloudstep {

const AidePlay* AidePlays::find(int playId) const {
    const auto found = _plays.find(playId);
    return found == _plays.end() ? nullptr : &found->second;
}

AidePlays& aidePlays() {
    return service<AidePlays>();
}

// The returned closure owns its copy of the ids and reads the tasks anew on each call. Status
// depends on the record alone, while rewards of several matching tasks add up in one list; with no
// matching task the preview stays Unavailable and empty.
AidePlay dailyTaskPlay(std::vector<int> condIds) {
    return {.preview = [condIds = std::move(condIds)](const M_Role::Scheme& record) {
        AidePreview preview;
        for (const TaskRecord& task : model<TaskModel>().getTaskLsByType(TaskType::MRRW)) {
            if (std::ranges::count(condIds, static_cast<int>(*task.condId)) == 0) continue;
            if (record.complete) {
                preview.status = AidePreview::Done;
            } else if (record.flag) {
                preview.status = AidePreview::Ready;
                if (const TaskConditionRow* condition = config<TaskConditionRow>().find(*task.condId)) {
                    preview.awards.insert(preview.awards.end(), condition->reward.begin(), condition->reward.end());
                }
            } else {
                preview.status = AidePreview::Unavailable;
            }
        }
        return preview;
    }};
}

}  // namespace cloudstep
