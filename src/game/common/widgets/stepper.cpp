/*
 * Ties four step buttons and a count to one number. Presses go through stepBy and typed text
 * through typeIn; both, like setCount, end in show, which stores the count, writes it out and
 * tells the listener. Without a rule the count is clamped to the range on the way; with one, the
 * rule's answer to a step is taken as it is.
 */
#include "game/common/widgets/stepper.h"

#include <array>
#include <charconv>

#include "engine/layout/layouts.h"
#include "engine/widgets/edit_box.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr std::array kSteps{-10, -1, 1, 10};
constexpr int kMostTypedDigits = 6;

// Puts a field to type in where the count's label stood, looking as it did.
void makeTypeable(Widget& row, const std::string& name) {
    Text& label = row.get<Text>("lblChooseNumber");
    Node& plate = *label.getParent();
    auto field = std::make_unique<EditBox>(plate.getContentSize());
    field->setInputMode(EditBox::InputMode::Numeric);
    field->setMaxLength(kMostTypedDigits);
    field->setFontSize(label.getFontSize());
    field->setFontColor(label.getTextColor());
    field->setTextHorizontalAlignment(HAlign::Center);
    field->setPosition(plate.getContentSize().center());
    field->setName(name);
    // Only now, since the field above takes its font size and colour from the label.
    label.removeFromParent();
    plate.addChild(std::move(field));
}

}  // namespace

Stepper::Stepper(Options options) : _options(std::move(options)) {
    Widget& row = addChild(layouts().load("common/stepper"));
    std::array<Widget*, kSteps.size()> buttons{};
    // All four are found before any is renamed. Were btn1 renamed to "btn2" first, the search for
    // btn2 could find the wrong button.
    for (size_t index = 0; index < kSteps.size(); ++index) buttons[index] = &row.get(fmt::format("btn{}", index + 1));
    for (size_t index = 0; index < kSteps.size(); ++index) {
        buttons[index]->setName(_options.names.at(index));
        buttons[index]->setVisible(_options.tens || std::abs(kSteps[index]) == 1);
    }
    if (_options.typed) {
        makeTypeable(row, _options.countName);
    } else {
        row.get("lblChooseNumber").setName(_options.countName);
    }
    bind();
}

// The rule, the listeners, the range and the count are not copied, so a clone needs its own start.
Stepper::Stepper(const Stepper& other) : Panel(other), _options(other._options) {}

std::unique_ptr<Node> Stepper::cloneSelf() const {
    return std::unique_ptr<Node>(new Stepper(*this));
}

void Stepper::onCloned(const Node& source) {
    Panel::onCloned(source);
    // The source's handlers capture its own `this` and buttons, so the clone binds again, with the
    // default hold.
    bind();
}

void Stepper::setHoldDelay(double seconds, double firstStep) {
    bind({.delay = seconds, .firstStep = firstStep});
}

void Stepper::bind(const HoldOptions& hold) {
    for (size_t index = 0; index < kSteps.size(); ++index) {
        Widget& button = get(_options.names[index]);
        holdToRepeat(button, guard([this, &button, step = kSteps[index]] { stepBy(button, step); }), hold);
    }
    if (!_options.typed) return;
    auto& field = get<EditBox>(_options.countName);
    field.onEditHandler(guard([this, &field](EditEvent event) {
        if (event == EditEvent::Ended) typeIn(field.getText());
    }));
}

void Stepper::start(Amount least, Amount most, Callback<Amount> onChange, std::optional<Amount> count) {
    // Listener and count come first, because setRange clamps that count and calls that listener at
    // once.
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
    // Taking the minimum last is what lets the most win: a range of 1 to 0 gives 0.
    show(std::min(std::max(count, _least), _most));
}

void Stepper::stepBy(Widget& button, int step) {
    // From 1 this leads to 10, and the next press to 20.
    if (step == 10 && _count == 1 && _options.roundTen && !_rule) step = 9;
    const Amount before = _count;
    const Amount wanted = before + step;
    _rule ? show(_rule(_count, step)) : setCount(wanted);
    // A step that changed nothing or was cut short ends the hold. At 95 with a most of 99, +10
    // wants 105, gets 99, stops and reports the limit; landing on 99 exactly reports nothing until
    // the next step.
    if (_count == before || (!_rule && _count != wanted)) stopRepeating(button);
    if (!_rule && wanted > _most) _onLimit();
}

void Stepper::typeIn(std::string_view typed) {
    Amount wanted = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), wanted);
    // Nothing, or nothing but noughts, leaves the count as it was.
    if (error != std::errc() || end != typed.data() + typed.size() || wanted <= 0) return show(_count);
    if (!_rule) return setCount(wanted);
    // A rule takes steps, not targets: typing 25 at a count of 10 asks it for a step of 15.
    show(_rule(_count, static_cast<int>(wanted - _count)));
}

void Stepper::show(Amount count) {
    _count = count;
    if (_options.typed) {
        get<EditBox>(_options.countName).setText(std::to_string(count), false);
    } else {
        get<Text>(_options.countName).setString(count);
    }
    _onChange(count);
}

}  // namespace cloudstep
