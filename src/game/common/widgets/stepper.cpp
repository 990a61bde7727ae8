#include "game/common/widgets/stepper.h"

#include <array>

#include "engine/layout/layouts.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr std::array kSteps{-10, -1, 1, 10};

}  // namespace

Stepper::Stepper(Options options) : _options(std::move(options)) {
    Widget& row = addChild(layouts().load("common/stepper"));
    std::array<Widget*, kSteps.size()> buttons{};
    for (size_t index = 0; index < kSteps.size(); ++index) buttons[index] = &row.get(fmt::format("btn{}", index + 1));
    for (size_t index = 0; index < kSteps.size(); ++index) {
        buttons[index]->setName(_options.names.at(index));
        buttons[index]->setVisible(_options.tens || std::abs(kSteps[index]) == 1);
    }
    row.get("lblChooseNumber").setName(_options.countName);
    bind();
}

Stepper::Stepper(const Stepper& other) : Panel(other), _options(other._options) {}

std::unique_ptr<Node> Stepper::cloneSelf() const {
    return std::unique_ptr<Node>(new Stepper(*this));
}

void Stepper::onCloned(const Node& source) {
    Panel::onCloned(source);
    bind();
}

void Stepper::setHoldDelay(double seconds) {
    bind({.delay = seconds});
}

void Stepper::bind(const HoldOptions& hold) {
    for (size_t index = 0; index < kSteps.size(); ++index) {
        Widget& button = get(_options.names[index]);
        holdToRepeat(button, guard([this, &button, step = kSteps[index]] { stepBy(button, step); }), hold);
    }
}

void Stepper::start(Amount least, Amount most, Callback<Amount> onChange, std::optional<Amount> count) {
    _onChange = std::move(onChange);
    _count = count.value_or(least);
    setRange(least, most);
}

void Stepper::setRange(Amount least, Amount most) {
    _least = least;
    _most = most;
    setCount(_count);
}

void Stepper::setCount(Amount count) {
    show(std::min(std::max(count, _least), _most));
}

void Stepper::stepBy(Widget& button, int step) {
    if (step == 10 && _count == 1 && _options.roundTen && !_rule) step = 9;
    const Amount before = _count;
    const Amount wanted = before + step;
    _rule ? show(_rule(_count, step)) : setCount(wanted);
    if (_count == before || (!_rule && _count != wanted)) stopRepeating(button);
    if (!_rule && wanted > _most) _onLimit();
}

void Stepper::show(Amount count) {
    _count = count;
    get<Text>(_options.countName).setString(count);
    _onChange(count);
}

}  // namespace cloudstep
