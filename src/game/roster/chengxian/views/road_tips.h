// What the road's three claim popups share: the text of a task, and the choice of their buttons.
#pragma once

#include <string>

namespace cloudstep {

class ViewBase;

std::string taskDescription(int taskId);
// Only the claim while the stage has a complete task and no finished one; otherwise only the acknowledgement. The
// claim closes the popup at once: its reply is the road's.
void bindClaimButtons(ViewBase& popup, int stageId);

}  // namespace cloudstep
