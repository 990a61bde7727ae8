/*
 * Runs the red-dot rules in the order their list holds them, and gives access to the shared
 * RedDotRules service.
 */
#include "game/role/reddot/reddot_rules.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {

template <class Order>
void RuleList<Order>::run() const {
    for (const auto& [order, rule] : _rules) contain("red-dot rule", rule);
}

// The body of run() is in this file, so a list with another order type needs its own line here.
template class RuleList<StartRule>;
template class RuleList<ResetRule>;
template class RuleList<TaskRule>;

RedDotRules& redDotRules() {
    return service<RedDotRules>();
}

}  // namespace cloudstep
