/*
 * Builds four layers of the screen's size and hands them to the window manager, so the display and
 * the window manager have to be ready before a SceneLayers is made. It then covers what lies
 * outside the game window with black edges, except in the battle editing builds. Last, it connects
 * the widgets' touch hooks to the window manager, the sound player, the log and the screen's
 * density.
 */
#include "ui/scene_layers.h"

#include "engine/widgets/panel.h"
#include "engine/widgets/touch_hooks.h"
#include "platform/services.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "ui/audio.h"
#include "ui/click_effect_layer.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kClickEffectOrder = 999;
// Counts among the layers themselves, whereas kClickEffectOrder counts only inside the info layer.
constexpr int kEdgeOrder = 9999;

void connectTouchHooks() {
    TouchHooks& hooks = service<TouchHooks>();
    hooks.windowNameOf = [](const Node& node) { return viewMgr().getViewNameByChild(node); };
    hooks.playSound = [](int soundId) { audio().playSound(soundId); };
    hooks.log = [](std::string_view line) { log4ui.info("{}", line); };
    hooks.toPixels = [](const Rect& box) {
        // The ratio of the widths serves both axes. With 1440 pixels across a display 720 wide the
        // density is 2, and a box at (10, 20) moves to (20, 40) and doubles in size.
        const float density = display().sizeInPixels.width / display().width;
        return Affine::scaling(density, density).apply(box);
    };
}

}  // namespace

SceneLayers::SceneLayers() {
    const Display& screen = display();
    // Has to come before the first addLayer(), which copies this size to the layer it makes.
    setContentSize(screen.size());
    viewMgr().initKeepLayer(addLayer("keepLayer"));

    Node& mapLayer = addLayer("mapLayer");
    // Anchored and placed at the centre, so that the scale below spreads evenly to all sides.
    mapLayer.setAnchorPoint(anchor::center);
    mapLayer.setPosition(screen.center());
    mapLayer.setScale(screen.autoscale == Display::Autoscale::FIXED_WIDTH ? screen.xScale : screen.yScale);
    viewMgr().initSceneLayer(mapLayer);

    Node& viewLayer = addLayer("viewLayer");
    Node& infoLayer = addLayer("infoLayer");
    viewMgr().initUILayers(viewLayer, infoLayer);
    if (buildFlags().OPEN_CLICK_EFFECT) infoLayer.addChild(std::make_unique<ClickEffectLayer>(), kClickEffectOrder);

    if (!buildFlags().BATTLE_EDIT && !buildFlags().BATTLE_EDIT_PLAYER) addBlackEdges();
    connectTouchHooks();
}

Node& SceneLayers::addLayer(std::string name) {
    Node& layer = add();
    layer.setName(std::move(name));
    layer.setContentSize(getContentSize());
    return layer;
}

void SceneLayers::addBlackEdges() {
    const Display& screen = display();
    const Rect window = screen.gameWindow();
    if (screen.notched) {
        addEdge({0, window.maxY(), screen.width, screen.tabBarHeight}, false);
    } else if (screen.gameWinOutH > 0) {
        addEdge({0, 0, screen.width, window.y}, true);
        // The lower gap's height, window.y, serves for the upper edge too, which fits a window
        // centred on the screen: on a height of 1000 with the window from 100 to 900, the edges
        // cover 0 to 100 and 900 to 1000.
        addEdge({0, window.maxY(), screen.width, window.y}, true);
    } else if (screen.gameWinOutW > 0) {
        addEdge({0, 0, window.x, screen.height}, true);
        addEdge({window.maxX(), 0, window.x, screen.height}, true);
    }
}

void SceneLayers::addEdge(const Rect& box, bool ornamented) {
    Panel& edge = addChild(std::make_unique<Panel>(box.size()), kEdgeOrder);
    edge.setName("edge");
    edge.setPosition(box.origin());
    edge.setBackGroundColor(Color::black);
    if (ornamented) edge.setBackGroundImage("res/csbimages/common/shangxialan_0007.png");
    edge.setTouchEnabled(true);
    edge.setSilence(true);
}

}  // namespace cloudstep
