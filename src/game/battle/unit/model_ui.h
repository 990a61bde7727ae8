// The head bar over a unit: its zhenqi pips, its hp and shield, its name and the icons of its buffs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/battle/unit/unit_const.h"

namespace cloudstep {

class LoadingBar;
class Sprite;
class Text;
class Unit;

class ModelUI : public Node {
public:
    static constexpr double kDrainSeconds = 0.5;
    // How far the bar reaches above the top of its model.
    static constexpr float kHeight = 45;

    explicit ModelUI(const Unit& unit);

    // The hp bar changes at once; the bar behind it, which also holds the shield, follows over the seconds.
    void drawBars(double seconds = kDrainSeconds);
    void setZhenQi(std::int64_t value);
    void lockZhenQi() { showLock(true); }
    void unlockZhenQi() { showLock(false); }
    // The lead's mark that the side's qishi gauge is full.
    void addQiShiEffect();
    void delQiShiEffect();
    void showHeadUI(bool show, double seconds = 0);
    void addBuffIcon(int buffId, std::string_view path);
    void removeBuffIcon(int buffId);

private:
    struct Pip {
        Sprite* filled = nullptr;
        Sprite* lock = nullptr;
    };
    struct BuffIcon {
        int buffId;
        Node* image;
    };

    void buildName();
    void buildZhenQiRow();
    void buildBars();
    Node& addRowEffect(int effectId, float x);
    void showLock(bool locked);
    void placeBuffIcons();

    const Unit& _unit;
    Node* _zhenQiRow = nullptr;
    std::array<Pip, unit_const::MAX_ZHENQI> _pips;
    Text* _count = nullptr;
    Weak<Node> _fullEffect;
    Weak<Node> _qiShiEffect;
    LoadingBar* _midBar = nullptr;
    LoadingBar* _hpBar = nullptr;
    Node* _buffRow = nullptr;
    std::vector<BuffIcon> _buffIcons;
};

}  // namespace cloudstep
