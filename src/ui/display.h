// Fits the design resolution to the screen, and defines the game window: the part of the screen, within two limits
// on its shape, in which windows are laid out. Everything is in design units and fixed for the run.
#pragma once

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;

struct ScreenShape {
    Size pixels{720, 1280};
    Size design{720, 1280};
    bool notched = false;
    // A desktop window stands for a whole phone screen, so its notch bar is scaled to match.
    bool desktop = false;
};

struct Display {
    enum class Autoscale { FIXED_WIDTH, FIXED_HEIGHT };

    static constexpr double MIN_WIN_RATIO = 1280.0 / 846;
    static constexpr double MAX_WIN_RATIO = 2.2;

    explicit Display(const ScreenShape& screen = {});

    Size size() const { return {width, height}; }
    Vec2 center() const { return {cx, cy}; }
    Rect gameWindow() const { return {gameWinOutW / 2, gameWinOutH / 2, gameWinWidth, gameWinHeight}; }

    Autoscale autoscale;
    Size sizeInPixels;
    bool notched;
    float width;
    float height;
    float cx;
    float cy;
    float xScale;
    float yScale;
    double winRatio;
    float tabBarHeight;
    float gameWinWidth;
    float gameWinHeight;
    // The totals outside the game window; half of each lies on either side.
    float gameWinOutW = 0;
    float gameWinOutH = 0;

private:
    void initGameWinSize();
};

const Display& display();

// Drops the sprite frames and then the textures that no node holds.
void removeUnusedImages();

// Scales and shifts nodes that were placed for the design resolution.
class GameWinSize {
public:
    GameWinSize();

    float GetSceneScale() const { return _sceneScale; }
    void setSceneScale(Node& node) const;
    // Push the node towards that edge by half the screen's spare height, and give its new position.
    Vec2 AlignTop(Node& node) const;
    Vec2 AlignBottom(Node& node) const;

private:
    float _sceneScale;
    float _verticalOffset;
};

const GameWinSize& gameSize();

}  // namespace cloudstep
