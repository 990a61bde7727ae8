// One side's qishi gauge in the battle window.
#pragma once

#include <optional>

#include "platform/lifetime.h"

namespace cloudstep {

class LoadingBar;
class Node;
class ViewBase;
class Widget;

class QishiGauge : public Owner {
public:
    // It takes the window's widgets whose names end in that number: 1 for the attacker, 2 for the defender.
    QishiGauge(ViewBase& window, int number);

    // A gain floats up over the bar.
    void show(int value, int max, int change = 0);
    // For the tutorial: shows a gain on top of the last value, with the bar starting as far below that.
    void demonstrateGain(int gain);
    void showLocked(bool locked);
    void onMainRoleDead();
    void onMainRoleReborn();
    void startGlow();
    void stopGlow();
    Node& getFrame() const;

private:
    void startBall();
    void stopBall();
    void floatGain(int change);

    LoadingBar& _bar;
    LoadingBar& _shadow;
    Widget& _word;
    Widget& _lock;
    Widget& _iconBg;
    bool _fillsFromRight;
    Weak<Node> _glow;
    Weak<Node> _ball;
    int _value = 0;
    int _max = 0;
    std::optional<float> _percentAtDeath;
};

}  // namespace cloudstep
