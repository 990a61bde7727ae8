#include "game/stores/reddot/reddot_rules.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {

template <class Order>
void RuleList<Order>::run(Order order) const {
    if (const auto rule = _rules.find(order); rule != _rules.end()) contain("red-dot rule", rule->second);
}

template <class Order>
void RuleList<Order>::run() const {
    for (const auto& [order, rule] : _rules) contain("red-dot rule", rule);
}

template class RuleList<StartRule>;
template class RuleList<ResetRule>;
template class RuleList<TaskRule>;
template class RuleList<GoodsRule>;

RedDotRules& redDotRules() {
    return service<RedDotRules>();
}

}  // namespace cloudstep
