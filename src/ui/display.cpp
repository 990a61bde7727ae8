/*
 * Computes the screen's size in design units, the game window within it and the scale for nodes
 * placed at the design resolution. Display fixes one side to the design and lets the other follow
 * the screen's shape; GameWinSize takes its numbers from display() when it is constructed.
 */
#include "ui/display.h"

#include "engine/render/image_cache.h"
#include "engine/scene/node.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr float kNarrowScreen = 9.0F / 16;
constexpr float kNotchPixels = 88;
constexpr float kNotchedPhonePixels = 2436;

}  // namespace

Display::Display(const ScreenShape& screen) : sizeInPixels(screen.pixels), notched(screen.notched) {
    const Size pixels = screen.pixels;
    // With a design of 720 by 1280, a screen of 1125 by 2436 pixels has the ratio 0.46, below
    // 0.5625, so the width stays 720 and the height becomes 1559.
    const bool narrow = pixels.width / pixels.height < kNarrowScreen;
    autoscale = narrow ? Autoscale::FIXED_WIDTH : Autoscale::FIXED_HEIGHT;
    width = narrow ? screen.design.width : pixels.width * screen.design.height / pixels.height;
    height = narrow ? pixels.height * screen.design.width / pixels.width : screen.design.height;
    cx = width / 2;
    cy = height / 2;
    xScale = width / screen.design.width;
    yScale = height / screen.design.height;
    winRatio = static_cast<double>(height) / width;
    tabBarHeight = kNotchPixels * height / (screen.desktop ? kNotchedPhonePixels : pixels.height);
    gameWinWidth = width;
    gameWinHeight = height;
    // The ratio limits keep a portrait game in shape; a landscape tool takes the whole window.
    if (screen.design.width <= screen.design.height) initGameWinSize();
}

// The notch goes first: its bar is cut from the height alone and gameWinOutH stays 0. Otherwise a
// screen of 960 by 1280 units has the ratio 1.33, below 1.51, so the window is 846 wide with 57
// units on either side.
void Display::initGameWinSize() {
    if (notched) {
        gameWinHeight = height - tabBarHeight;
    } else if (autoscale == Autoscale::FIXED_HEIGHT && winRatio < MIN_WIN_RATIO) {
        gameWinWidth = static_cast<float>(height / MIN_WIN_RATIO);
        gameWinOutW = width - gameWinWidth;
    } else if (autoscale == Autoscale::FIXED_WIDTH && winRatio > MAX_WIN_RATIO) {
        gameWinHeight = static_cast<float>(MAX_WIN_RATIO * width);
        gameWinOutH = height - gameWinHeight;
    }
}

const Display& display() {
    return service<Display>();
}

void removeUnusedImages() {
    log4cache.debug("--removeUnusedSpriteFrames--");
    images().removeUnusedFrames();
    log4cache.debug("--removeUnusedTextures--");
    images().removeUnusedTextures();
}

GameWinSize::GameWinSize() {
    const Display& screen = display();
    _sceneScale = std::min(screen.xScale, screen.yScale);
    const float designHeight = screen.height / screen.yScale;
    // Spare height exists only where the width sets the scale: 1559 units against 1280 give an
    // offset of 139.5.
    _verticalOffset = _sceneScale == screen.xScale ? (screen.height / _sceneScale - designHeight) / 2 : 0;
}

void GameWinSize::setSceneScale(Node& node) const {
    node.setScale(_sceneScale);
}

Vec2 GameWinSize::AlignTop(Node& node) const {
    node.setPositionY(node.getPositionY() + _verticalOffset);
    return node.getPosition();
}

Vec2 GameWinSize::AlignBottom(Node& node) const {
    node.setPositionY(node.getPositionY() - _verticalOffset);
    return node.getPosition();
}

const GameWinSize& gameSize() {
    return service<GameWinSize>();
}

}  // namespace cloudstep
