/*
 * Stores the features' red-dot rules in order of rank and runs them on their occasions, each
 * contained so that a failure does not stop the next. Both kinds of list share the same helpers
 * for adding and replacing, which keep the order that running relies on.
 */
#include "game/stores/reddot/reddot_rules.h"

#include <algorithm>
#include <iterator>

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// Keeps `rules` by rank, and by arrival within a rank; a rule of a name already there takes its new place.
template <class Rule>
void insertRanked(std::vector<Rule>& rules, Rule rule) {
    std::erase_if(rules, [&](const Rule& known) { return known.name == rule.name; });
    // The search needs the list already sorted by rank, and lands behind equal ranks: with 10, 20,
    // 20, 30 in place, a new 20 goes just before the 30.
    const auto after = std::ranges::upper_bound(rules, rule.rank, {}, &Rule::rank);
    rules.insert(after, std::move(rule));
}

// Only the callback changes: the rule keeps its rank and place and, for goods, its types and its
// test.
template <class Rule>
void replaceRule(std::vector<Rule>& rules, std::string_view name, Callback<> run) {
    const auto known = std::ranges::find(rules, name, &Rule::name);
    if (known == rules.end()) fail("no red-dot rule {} to replace", name);
    known->run = std::move(run);
}

}  // namespace

void RuleList::add(RuleRank place, Callback<> rule) {
    insertRanked(_rules, Rule{place.rank, std::string(place.name), std::move(rule)});
}

void RuleList::replace(std::string_view name, Callback<> rule) {
    replaceRule(_rules, name, std::move(rule));
}

void RuleList::run(std::string_view name) const {
    if (const auto rule = std::ranges::find(_rules, name, &Rule::name); rule != _rules.end()) {
        contain("red-dot rule", rule->run);
    }
}

// A rule added or replaced during the run takes effect from the next run.
void RuleList::run() const {
    // A rule may add or replace others as it runs.
    const std::vector<Rule> rules = _rules;
    for (const Rule& rule : rules) contain("red-dot rule", rule.run);
}

std::vector<std::string> RuleList::order() const {
    std::vector<std::string> names;
    for (const Rule& rule : _rules) names.push_back(rule.name);
    return names;
}

void GoodsRules::add(std::initializer_list<GoodsType> types, RuleRank place, Callback<> rule) {
    insertRanked(_rules, Rule{types, place.rank, std::string(place.name), std::move(rule), {}});
}

void GoodsRules::addInstead(GoodsType type, RuleRank place, std::function<bool(const GoodsIds&)> takes,
                            Callback<> rule) {
    insertRanked(_rules, Rule{{type}, place.rank, std::string(place.name), std::move(rule), std::move(takes)});
}

void GoodsRules::replace(std::string_view name, Callback<> rule) {
    replaceRule(_rules, name, std::move(rule));
}

// Rules with a test are asked first, by rank, and the first that accepts runs alone, even if a
// plain rule ranks lower: with a plain rule at 10 and an accepting one at 50, only the latter
// runs. If none accepts, only the plain rules run.
void GoodsRules::run(GoodsType type, const GoodsIds& changed) const {
    std::vector<Rule> rules;  // A rule may add or replace others as it runs.
    std::ranges::copy_if(_rules, std::back_inserter(rules),
                         [type](const Rule& rule) { return std::ranges::count(rule.types, type) > 0; });
    for (const Rule& rule : rules) {
        // Stays false when the test itself fails, so the plain rules still get their turn.
        bool takes = false;
        if (rule.takes) contain("red-dot rule", [&] { takes = rule.takes(changed); });
        if (takes) return void(contain("red-dot rule", rule.run));
    }
    for (const Rule& rule : rules) {
        if (!rule.takes) contain("red-dot rule", rule.run);
    }
}

RedDotRules& redDotRules() {
    return service<RedDotRules>();
}

}  // namespace cloudstep
