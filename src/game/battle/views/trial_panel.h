// The battle window's panel for an elements trial: the score so far, and the rewards that it has earned.
#pragma once

#include <cstdint>

namespace cloudstep {

class ViewBase;
struct ElementsLevelRow;
struct TrialCondition;

class TrialPanel {
public:
    explicit TrialPanel(ViewBase& window) : _window(window) {}

    // After a skip it shows the result of the whole fight instead.
    void showShiLianValue(int round, std::int64_t damage, bool skipped);

private:
    void showRewardIcons(const ElementsLevelRow& level);
    void showScore(const ElementsLevelRow& level, bool byRounds, std::int64_t score);
    void showCounts(const TrialCondition& condition);
    void followRounds(int round, int effect);
    void followThresholds(const ElementsLevelRow& level, std::int64_t damage, int effect);

    ViewBase& _window;
    int _comparedRound = 0;
    std::int64_t _nextThreshold = 0;
};

}  // namespace cloudstep
