// A count between buttons for -10, -1, +1 and +10, which repeat while held.
//
//     <Stepper name="stepper"/>       child<Stepper>("stepper").start(1, most, guard([this](Amount count) {..}));
//
// Its widgets are btn1 to btn4 and lblChooseNumber; `names="a b c d"` and `countName` rename them, and `tens="false"`
// leaves out the outer two. +10 at a count of 1 gives 10, unless `roundTen="false"`. With `typed="true"` the count can
// also be typed in: a typed count is taken as one step to it, so it keeps to the range or the rule.
#pragma once

#include <functional>

#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"
#include "game/base/goods.h"
#include "game/common/widgets/hold_to_repeat.h"

namespace cloudstep {

class Stepper : public Panel {
public:
    struct Options {
        std::vector<std::string> names = {"btn1", "btn2", "btn3", "btn4"};
        std::string countName = "lblChooseNumber";
        bool tens = true;
        bool roundTen = true;
        bool typed = false;
    };
    // Gives the count that a step leads to.
    using Rule = std::function<Amount(Amount count, int step)>;

    explicit Stepper(Options options);

    // Sets the range and the count (by default the least), and tells the listener now and after every step.
    void start(Amount least, Amount most, Callback<Amount> onChange, std::optional<Amount> count = {});
    // Where `most` is below `least`, it wins. Both setters keep the count in range and tell the listener.
    void setRange(Amount least, Amount most);
    void setCount(Amount count);
    Amount count() const { return _count; }
    // Hears of a step that would have passed the most; a hold ends there.
    void onLimit(Callback<> listener) { _onLimit = std::move(listener); }
    // The seconds from a touch to the start of its repeats, and from there to their first step.
    void setHoldDelay(double seconds, double firstStep = 0);
    // The hold of the pickers that choose a count to use, buy or spend: a press held 0.3 s starts the repeats, which
    // step first 0.1 s later, so that a finger lifted in between makes no step at all.
    void setPickerHold() { setHoldDelay(0.3, 0.1); }
    // For a window with its own arithmetic: the range is then not applied to steps.
    void setRule(Rule rule) { _rule = std::move(rule); }

protected:
    Stepper(const Stepper& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    bool isContainer() const override { return false; }

private:
    void bind(const HoldOptions& hold = {});
    void stepBy(Widget& button, int step);
    void typeIn(std::string_view typed);
    void show(Amount count);

    Options _options;
    Rule _rule;
    Callback<Amount> _onChange;
    Callback<> _onLimit;
    Amount _least = 1;
    Amount _most = 1;
    Amount _count = 1;
};

}  // namespace cloudstep
