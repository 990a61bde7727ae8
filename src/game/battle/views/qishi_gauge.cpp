/*
 * Turns a value and its maximum into a sliding bar, with a ball riding the edge of the fill and a
 * glow once it is full. A drop from full also leaves a second bar that drains more slowly behind
 * the first. Ball and glow are children of the bar held by weak references, so starting one twice
 * gives a single effect and stopping an absent one does nothing. Death empties the bar and keeps
 * its percentage for the rebirth.
 */
#include "game/battle/views/qishi_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/loading_bar.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kQishiGaugeGlowEffect = 5190;
constexpr int kBallEffect = 5105;
constexpr float kQishiGaugeFull = 100;
constexpr double kQishiGaugeMoveSeconds = 0.5;
constexpr double kShadowSeconds = 2;

std::string numberedQishiGauge(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

}  // namespace

QishiGauge::QishiGauge(ViewBase& window, int number)
    : _bar(window.child<LoadingBar>(numberedQishiGauge("loadingBar", number))),
      _shadow(window.child<LoadingBar>(numberedQishiGauge("loadShadowBar", number))),
      _word(window.widget(numberedQishiGauge("imgWord", number))),
      _lock(window.widget(numberedQishiGauge("imgLock", number))),
      _iconBg(window.widget(numberedQishiGauge("imgIconBg", number))),
      _fillsFromRight(number == 2) {
    _bar.setPercent(0);
    _shadow.setPercent(0);
}

Node& QishiGauge::getFrame() const {
    return *_bar.getParent();
}

void QishiGauge::show(int value, int max, int change) {
    // This has to be read before the bar gets its new target, as it decides below on the glow and
    // the shadow.
    const bool wasFull = _bar.getPercent() == kQishiGaugeFull;
    // 30 of 120 gives 25. A maximum of zero or less gives an empty bar instead of a division by
    // zero.
    const float percent = max > 0 ? kQishiGaugeFull * static_cast<float>(value) / static_cast<float>(max) : 0;
    _value = value;
    _max = max;

    // A step too small to animate has no end at which the ball would stop.
    if (std::abs(_bar.getPercent() - percent) >= 0.1F) {
        startBall();
    } else {
        stopBall();
    }
    // The glow waits for the end of the slide, so it lights up when the fill arrives and not when
    // the value changes.
    _bar.setPercent(percent, kQishiGaugeMoveSeconds, guard([this, becameFull = value == max && !wasFull] {
                        if (becameFull) startGlow();
                        stopBall();
                    }));
    // Dropping from 100 to 60, the shadow is put at 100 and takes two seconds to reach 60, while
    // the bar is there after half a second. The gap between them shows what was spent.
    if (wasFull && percent != kQishiGaugeFull) {
        stopGlow();
        _shadow.setPercent(kQishiGaugeFull);
        _shadow.setPercent(percent, kShadowSeconds);
    } else {
        _shadow.setPercent(0);
    }
    if (change > 0) floatGain(change);
}

// With 50 of 100 shown and a gain of 10, the bar jumps to 40 and slides to 60 while "+10" floats
// up. show() stores the 60, so a further call builds on it.
void QishiGauge::demonstrateGain(int gain) {
    _bar.setPercent(static_cast<float>(_value - gain));
    show(_value + gain, _max, gain);
}

void QishiGauge::showLocked(bool locked) {
    _lock.setVisible(locked);
    _word.setVisible(!locked);
}

void QishiGauge::onMainRoleDead() {
    // Must come before the bar is emptied, or the rebirth would restore zero.
    _percentAtDeath = _bar.getPercent();
    _word.setGrayAmount(1);
    _iconBg.setGrayAmount(1);
    _bar.setPercent(0);
    stopBall();
    stopGlow();
}

void QishiGauge::onMainRoleReborn() {
    _word.setGrayAmount(0);
    _iconBg.setGrayAmount(0);
    // Without a recorded death there is no percentage to restore, and the colours alone are reset.
    if (!_percentAtDeath) return;
    _bar.setPercent(*_percentAtDeath);
    stopBall();
    if (*_percentAtDeath == kQishiGaugeFull) startGlow();
}

void QishiGauge::startGlow() {
    if (_glow) return;
    Effect& glow = _bar.add<Effect>(kQishiGaugeGlowEffect);
    glow.setName("effect_5190");
    glow.setPosition(_bar.getContentSize().center());
    glow.play("effect", true);
    _glow = glow;
}

void QishiGauge::stopGlow() {
    if (_glow) _glow->removeFromParent();
}

void QishiGauge::startBall() {
    if (_ball) return;
    // The holder follows the fill while the effect keeps its own scale and offset inside it.
    Node& ball = _bar.add();
    Effect& effect = ball.add<Effect>(kBallEffect);
    effect.setName("slidBallEffect");
    effect.setScale(4);
    effect.setPositionX(-20);
    effect.play("effect", true);
    const auto followFill = [this, &ball] {
        const float filled = _bar.getPercent() / kQishiGaugeFull;
        // At 30 percent the ball stands at 0.3 of the width, or at 0.7 on the gauge that fills
        // from the right.
        ball.setPosition(_bar.getContentSize().at({_fillsFromRight ? 1 - filled : filled, 0.5}));
    };
    // Placed once at the start, so the ball does not wait for the first update to reach the edge.
    followFill();
    ball.scheduleUpdate(followFill);
    _ball = ball;
}

void QishiGauge::stopBall() {
    if (_ball) _ball->removeFromParent();
}

void QishiGauge::floatGain(int change) {
    // Each gain has its own node that removes itself after 0.8 seconds, so gains in quick
    // succession overlap without disturbing one another.
    Node& holder = getFrame().addChild(std::make_unique<Node>(), 99);
    Text& gain = holder.add<Text>("+" + std::to_string(change), 26.F, Color{251, 244, 180});
    gain.enableOutline({255, 140, 0}, 2);
    gain.setAnchorPoint(anchor::center);
    holder.setPosition(_bar.getPosition() + Vec2{0, 20});
    holder.runAction(act::sequence(act::spawn(act::moveBy(0.8, {0, 30}), act::fadeOut(0.8)), act::removeSelf()));
}

}  // namespace cloudstep
