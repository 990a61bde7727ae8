/*
 * Shows a text on a plate that pops up, stands for a while, then rises, fades and removes itself.
 * The constructor sizes and arranges the parts, start() places the tip and runs it, and lane()
 * gives the strip where it stands.
 */
#include "ui/tip.h"

#include "engine/widgets/image.h"
#include "ui/components/html_label.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr int kFontSize = 24;
constexpr float kScreenMargin = 20;
constexpr float kOrnamentGap = 20;
// Of the screen's height, from its bottom.
constexpr float kStandingHeight = 0.65F;
// The plate's own height, which a line of text does not outgrow.
constexpr float kPlateHeight = 64;

}  // namespace

Tip::Tip(std::string_view text) : Panel(Size{}) {
    setName("tip");
    Image& background = add<Image>("res/csbimages/common/tongyong_0047.png");
    auto& label = add<HTMLLabel>(RichTextParams{
        .text = fmt::format("<font size={} color=#ffffff outline=#000000,2>{}</font>", kFontSize, text)});
    const float widest = display().gameWinWidth - kScreenMargin;
    // Only a text that is too wide gets a fixed width; a shorter one keeps its own.
    if (label.getContentSize().width > widest) label.setTextWidth(widest);

    // Read after the width is settled, as that can change the label's size.
    const Size textSize = label.getContentSize();
    const Size plate = background.getContentSize();
    // The plate does not shrink below its picture's size. A text of 300 by 30 asks for 300 + 4 *
    // 20 = 380 by 30 + 20 = 50.
    background.setContentSize({std::max(plate.width, textSize.width + 4 * kOrnamentGap),
                               std::max(plate.height, textSize.height + kScreenMargin)});
    background.pinTo(anchor::center);
    label.pinTo(anchor::center);
    background.add<Image>("res/csbimages/common/tongyong_0048.png")
        .pinTo(anchor::center, {-textSize.width / 2 - kOrnamentGap, 0});
}

void Tip::start() {
    setPosition(display().cx, display().height * kStandingHeight);
    setScale(0.2);
    // Actions in a spawn run together, so the whole takes 0.2 + 2.5 + 1 = 3.7 seconds.
    runAction(act::sequence(act::spawn(act::scaleTo(0.05, 1), act::fadeIn(0.2)), act::delay(2.5),
                            act::spawn(act::moveBy(1, {0, 120}), act::fadeOut(1)), act::removeSelf()));
}

Rect Tip::lane() {
    const Rect window = display().gameWindow();
    return {window.x, display().height * kStandingHeight - kPlateHeight / 2, window.width, kPlateHeight};
}

}  // namespace cloudstep
