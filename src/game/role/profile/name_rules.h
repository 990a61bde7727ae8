// Which names a role may take, and what a rename costs.
#pragma once

#include <optional>
#include <string>

#include "platform/lifetime.h"

namespace cloudstep {

// Why the name is refused, in the player's words; nothing when it may be sent.
std::optional<std::string> nameRefusal(const std::string& name);
// Toasts the refusal, or asks the server for the name; `onNamed` runs when the role has it.
void submitName(const std::string& name, Callback<> onNamed);

// The number that the next rename would have; 0 while free ones are left.
int nextChangeNumber();
// Nothing when no row of the price table speaks of that rename.
std::optional<std::string> renameCostText(int changeNumber);

}  // namespace cloudstep
