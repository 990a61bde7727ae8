// The card turn's main-screen button: new until its window is first shown in a run, then lit while a task's
// reward waits or the cards turned reach a card reward not yet taken. A window run has no id.
#pragma once

#include <optional>

namespace cloudstep {

void acLimitNWJSRd(std::optional<int> actId = {});
void installNwjsDots();

}  // namespace cloudstep
