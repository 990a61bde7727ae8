/*
 * Plays a timed show on a node centred in the game window: stacked lines, a banner or a counting
 * number. Lines gather in _lines first, since showText lays out what is there when it is called.
 * The animations end in closeStep, which asks the owner to remove the node, while a switch of
 * window only hides it.
 */
#include "game/common/tips/tip_change.h"

#include "engine/widgets/bitmap_text.h"
#include "engine/widgets/image.h"
#include "game/common/tips/tips_model.h"
#include "ui/components/html_label.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr float kSideMargin = 12;

HTMLLabel& addLabelTipChange(Node& parent, const std::string& text) {
    auto& label = parent.add<HTMLLabel>(RichTextParams{.text = text});
    label.setAnchorPoint(anchor::center);
    return label;
}

// A dark wash, so that the words read over any window.
Image& addWash(Node& parent, Size size, Vec2 position = {}) {
    auto wash = std::make_unique<Image>("common/wash.png");
    wash->setContentSize(size);
    wash->setPosition(position);
    return parent.addChild(std::move(wash), -1);
}

}  // namespace

TipChange::TipChange(Callback<> onDone) : _frame(&add()), _onDone(std::move(onDone)) {
    setName("tip_change");
    const Rect window = display().gameWindow();
    setPosition(window.center());
    _frame->setContentSize(window.size());
    _frame->setAnchorPoint(anchor::center);
    model<TipsModel>().EVENT_TIPS_SWITCH.subscribe(guard([this](std::string_view tagName) {
        if (tagName.empty() || tagName == _windowTag) return;
        setVisible(false);
        // The callback is swapped for an empty one before it runs, so a second switch cannot run
        // it again.
        std::exchange(_onSwitched, {})();
    }));
}

act::Action TipChange::closeStep() {
    return act::call(guard([this] {
        // _onDone may destroy this floater and _onClosed with it, so the callback is copied out
        // first.
        const Callback<> onClosed = _onClosed;
        _onDone();
        onClosed();
    }));
}

void TipChange::showText(std::string_view layout, float spacing, std::optional<float> centreHeight) {
    if (_lines.empty()) return;
    const Vec2 middle = _frame->getContentSize().at(anchor::center);
    float y = centreHeight.value_or(middle.y) + static_cast<float>(_lines.size() - 1) * spacing / 2;
    for (const Line& line : _lines) {
        showLine(line, {middle.x, y}, TipsModel::getMovePos(line.textId, layout));
        y -= spacing;
    }
    const Size stack{middle.x * 2, static_cast<float>(_lines.size()) * spacing + 32};
    addWash(*this, stack, {0, centreHeight.value_or(middle.y) - middle.y})
        .runAction(act::sequence(act::delay(1.6), act::fadeOut(0.2)));
    // The closing step here comes after 2.18 seconds; those of the lines, run by showLine, come
    // sooner, after 1.95.
    setScale(0.1F);
    runAction(
        act::sequence(act::scaleTo(0.03, 1.5F), act::delay(0.07), act::scaleTo(0.08, 1), act::delay(2), closeStep()));
}

void TipChange::showLine(const Line& line, Vec2 position, std::optional<Vec2> target) {
    Node& holder = _frame->add();
    holder.setName("line");
    holder.setPosition(position);
    HTMLLabel& label = addLabelTipChange(holder, line.text);
    const Size size = label.getContentSize();
    // Shrinks a line too wide for the window but never enlarges one: at a window width of 640, a
    // label of 770 gets 616 / 770 = 0.8.
    holder.setScale(std::min(1.F, (_frame->getContentSize().width - 2 * kSideMargin) / size.width));
    const act::Action leave = target ? act::moveTo(0.2, *target) : act::moveBy(0.2, {0, 50});
    holder.runAction(act::sequence(act::delay(1.6), act::spawn(leave, act::fadeOut(0.35)), closeStep()));
    if (line.textId != TipLine::power) return;

    label.runAction(act::sequence(act::delay(0.5), act::scaleTo(0.1, 1.2F), act::scaleTo(0.1, 1)));
    HTMLLabel& echo = addLabelTipChange(holder, line.text);
    echo.setOpacity(120);
    echo.runAction(
        act::sequence(act::delay(0.5), act::spawn(act::fadeOut(0.3), act::scaleTo(0.35, 1.6F)), act::removeSelf()));
}

void TipChange::showCrit() {
    HTMLLabel& banner = addLabelTipChange(*this, ChangeStr(TipLine::critBanner));
    banner.setAnchorPoint(anchor::bottom);
    banner.setPosition(0, 30);
    banner.runAction(act::sequence(act::scaleTo(0.3, 2.5F), act::scaleTo(0.15, 0.7F), act::scaleTo(0.15, 1),
                                   act::delay(2), closeStep()));
}

void TipChange::showPower(std::int64_t oldValue, std::int64_t newValue) {
    Node& row = add();
    auto& number =
        row.add<AtlasText>(std::to_string(newValue), "res/csbimages/font/zhujiemian_0022.png", Size{24, 38}, '.');
    number.setName("txtPower");
    number.setAnchorPoint(anchor::left);
    number.setPosition(0, -2);
    number.setScale(0.7F);
    auto& icon = row.add<Image>("res/csbimages/common/zhujiemian_0008.png");
    const float lead = icon.getContentSize().width + 10;
    icon.setPosition(icon.getContentSize().width / 2 - lead, 0);
    const float width = lead + number.getContentSize().width;
    // The row's origin is the number's left edge, with the icon to its left. With a lead of 50 and
    // a number 100 wide, the shift of -25 makes the row span -75 to 75.
    row.setPositionX(lead - width / 2);
    addWash(*this, {width + 260, 64});

    setScale(1.7F);
    setOpacity(0);
    runAction(act::fadeIn(0.3));
    number.runAction(act::sequence(act::delay(0.3), act::scaleTo(0.5, 1)));
    // Comes after the measuring, because it replaces the final number with an earlier one that may
    // have fewer digits.
    countPower(number, oldValue, newValue, 1, 3);
}

// `sixtieths` is how far the count has come; it gathers speed, and runs on past the end so that the result is seen.
void TipChange::countPower(Text& number, std::int64_t oldValue, std::int64_t newValue, int step, int sixtieths) {
    // A loss counts as no gain, so the lower new value shows at once. From 1000 to 1600 the first
    // call shows 1000 + 600 * 3 / 60 = 1030.
    const std::int64_t gain = std::max<std::int64_t>(newValue - oldValue, 0);
    number.setString(std::min(oldValue + gain * sixtieths / 60, newValue));
    // The share runs 3, 5, 8, 12 and on to 57, 68, 80, 93: the new value is reached at 68, and
    // std::min holds it there until the count stops.
    if (sixtieths < 90) {
        callAfter(0.05, [=, this, &number] { countPower(number, oldValue, newValue, step + 1, sixtieths + step + 1); });
        return;
    }
    // The growth begun in showPower lasts 0.8 seconds and the count about 0.6, so it is stopped
    // before it can compete with the shrinking.
    number.stopAllActions();
    number.runAction(act::scaleTo(0.2, 0.7F));
    runAction(act::sequence(act::delay(0.5), act::spawn(act::fadeOut(0.2), act::scaleTo(0.2, 0.5F)), closeStep()));
}

}  // namespace cloudstep
