/*
 * Dresses the main screen's background for day or night by the server's clock. A refresh picks the
 * picture, rebuilds the figure if the picture changed or the caller insists, then switches the
 * cloud and night effects, and asks to be repeated every 15 seconds until rest(). Effects are
 * preloaded first and added in callbacks, so the panels may have changed by then, and the
 * callbacks look at them again. The child names given to effects double as the record of what is
 * already running.
 */
#include "game/hub/main/views/home_scene.h"

#include <algorithm>

#include "game/base/chengxian_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/device.h"
#include "runtime/server_time.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kDawn = 6;
constexpr int kDusk = 18;
constexpr int kHomeSceneOpeningEffect = 5219;
constexpr int kCloudPanels = 4;
constexpr auto kFigureName = "role_Effect";

// Outlives the screen, which a small device destroys whenever it is left.
struct Opening {
    bool played = false;
};

// An active skill above 0 decides the figure through its config row; otherwise the role's sex
// does.
int figureEffect() {
    const RoleModel& role = model<RoleModel>();
    if (const int skill = role.getActiveWgid(); skill > 0) return config<UniqueSkillRow>().at(skill).layerEffect;
    return role.getSex() == RoleModel::male ? 160111 : 160121;
}

// Seconds until a passing effect returns: the configured value if the name is listed, else 10 for
// "9999_2" and 5 for the others.
double pauseAfter(const std::string& effect) {
    for (const auto& [name, seconds] : commonConfig<std::vector<std::pair<std::string, double>>>("sysMainEffectTime")) {
        if (name == effect) return seconds;
    }
    return effect == "9999_2" ? 10 : 5;
}

Effect& addEffect(Node& holder, const SpineId& id, std::string name, Callback<> onEnd = {}) {
    Effect& effect = holder.add<Effect>(id, true, std::move(onEnd));
    effect.setName(std::move(name));
    effect.setPosition(holder.getLocalBox().center());
    return effect;
}

}  // namespace

// The larger of the two ratios makes the background cover the window on both axes, and the 1 keeps
// it from shrinking: a 1000 x 1500 picture in a 1200 x 1500 window gets 1.2.
HomeScene::HomeScene(Image& background, Size window)
    : _background(background),
      _bgScale(std::max({1.F, window.height / background.getContentSize().height,
                         window.width / background.getContentSize().width})) {
    _background.setScale(_bgScale);
    if (device().platform != Platform::Windows) return;
    _background.get("pnlRoleEffect").setClickFunc(guard([this] {
        // From the first click on, the forced value outranks the clock: at 10:00 it becomes false,
        // which shows night.
        _forcedDay = !isDay();
        refresh();
    }));
}

bool HomeScene::isDay() const {
    const int hour = serverTime().getTimeDate().hour;
    // Dusk itself is night: hour 17 still counts as day, hour 18 does not.
    return _forcedDay.value_or(kDawn <= hour && hour < kDusk);
}

void HomeScene::refresh(bool forced) {
    const bool day = isDay();
    const std::string path = day ? "res/csbimages/main/zhujiemian_0001.png" : "res/csbimages/main/zhujiemian_0028.png";
    // The remembered path is empty at first, so the first refresh always loads; later ones leave a
    // matching picture and figure alone unless forced.
    if (forced || path != _loadedBackground) {
        _loadedBackground = path;
        _background.loadTexture(path);
        rebuildFigure(day);
    }
    // Set before the low-memory return, so those phones still change between day and night, only
    // without the ambient effects.
    timerRepeats(15, "scene", [this] { refresh(); });
    if (device().lowMemPhone) return;
    showClouds(day);
    showNight(!day);
}

void HomeScene::rest() {
    cancelTimer("scene");
}

void HomeScene::rebuildFigure(bool day) {
    Widget& holder = _background.get("pnlRoleEffect");
    holder.removeChildByName(kFigureName);
    const int id = figureEffect();
    Effect::preload(id, guard([&holder, id, day] {
                        // Of two loads under way, the later one has the right figure.
                        holder.removeChildByName(kFigureName);
                        addEffect(holder, id, kFigureName).play(day ? "stand_white" : "stand_black", true);
                    }));
}

void HomeScene::showClouds(bool day) {
    for (int number = 1; number <= kCloudPanels; ++number) {
        Widget& holder = _background.get("pnlEffect" + std::to_string(number));
        holder.setVisible(day);
        if (day) continue;
        holder.removeAllChildren();
        holder.stopAllActions();
    }
    Widget& first = _background.get("pnlEffect1");
    // The looping first effect marks the clouds as running. Without this check each 15-second
    // refresh would start further chains of passing effects.
    if (!day || first.getChildByName("9999_1")) return;
    addEffect(first, "9999_1", "9999_1").play("effect", true);
    for (int number = 2; number <= kCloudPanels; ++number) playPassing(number);
}

// Plays something that crosses the sky, and again after its pause.
void HomeScene::playPassing(int number) {
    Widget& holder = _background.get("pnlEffect" + std::to_string(number));
    const std::string name = "9999_" + std::to_string(number);
    // Runs when the effect ends and closes the loop: play, pause, play again.
    const Callback<> again = guard(
        [this, &holder, name, number] { holder.callAfter(pauseAfter(name), [this, number] { playPassing(number); }); });
    Effect::preload(name, guard([&holder, name, again] {
                        // A panel hidden during the load gets no effect, which ends its chain;
                        // showClouds() starts a new one by day.
                        if (holder.isVisible()) addEffect(holder, name, name, again).play();
                    }));
}

void HomeScene::showNight(bool night) {
    Widget& holder = _background.get("pnlYeEffect1");
    holder.setVisible(night);
    if (!night) return holder.removeAllChildren();
    if (holder.getChildByName("9998")) return;
    Effect::preload("9998", guard([&holder] {
                        // Checked again because a second refresh may have asked for the same
                        // effect before the first load finished, or day may have come.
                        if (!holder.isVisible() || holder.getChildByName("9998")) return;
                        addEffect(holder, "9998", "9998").play("effect", true);
                    }));
}

void HomeScene::playOpeningOnce() {
    // The low-memory test comes first, so such a phone leaves the flag untouched.
    if (device().lowMemPhone || std::exchange(service<Opening>().played, true)) return;
    _background.setScale(1.6F);
    // Ends at the covering scale from the constructor, not at 1, which could leave the window's
    // edges bare.
    _background.runAction(act::easeSineOut(act::scaleTo(1, _bgScale)));
    Effect& clouds = viewMgr().getEffectLayer().add<Effect>(kHomeSceneOpeningEffect);
    clouds.setPosition(display().center());
    clouds.play();
}

}  // namespace cloudstep
