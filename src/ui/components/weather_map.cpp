/*
 * Shows weather, time of day and season on a panel, from a WeatherSource that is held weakly and
 * looked up again at each use, with defaults when there is none. The constructor subscribes and
 * builds the dial; updateWeather() then stores each record and restarts the animations from it.
 * showIcon() runs again by a timer when the weather it shows expires, while update() refreshes the
 * season and time texts. clearData() ends the subscription and the timer.
 */
#include "ui/components/weather_map.h"

#include "engine/scene/action.h"
#include "engine/scene/clipping_node.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "runtime/server_time.h"
#include "ui/components/effect.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr float kPressedScale = 0.9F;
constexpr Vec2 kEffectPlace{16, 13};
constexpr float kEffectScale = 1.5F;

struct WeatherSources {
    Weak<WeatherSource> source;
};

WeatherSource* source() {
    return service<WeatherSources>().source.get();
}

}  // namespace

void setWeatherSource(WeatherSource& source) {
    service<WeatherSources>().source = source;
}

WeatherMap::WeatherMap(Widget& panel) : _panel(&panel) {
    getUIChild("imgBg3").onTouch(guard([this](const TouchEvent& touch) { touched(touch); }));
    // Subscribes only here: a map built before its source is set gets no updates from it.
    if (WeatherSource* map = source()) {
        _listener = map->EVENT_UPDATE_WEATHER.subscribe(guard([this](const WeatherRecord& record) {
            if (_panel) updateWeather(record);
        }));
    }
    // Comes first, as updateWeather() uses the dial without a check.
    buildDial();
    updateWeather(source() ? source()->weather() : WeatherRecord{});
    text(*_panel, "txtMap").setString(source() ? source()->mapName() : "");
}

WeatherMap::~WeatherMap() {
    clearData();
}

Widget& WeatherMap::getUIChild(std::string_view name) {
    return widget(*_panel, name);
}

void WeatherMap::clearData() {
    if (WeatherSource* map = source(); map && _listener) map->EVENT_UPDATE_WEATHER.unsubscribe(_listener);
    // Both fields go to 0, so the destructor can call this again after an earlier clearData().
    _listener = 0;
    cancelTimer(std::exchange(_iconTimer, 0));
}

float WeatherMap::dialRotation() const {
    return _dial->getRotation();
}

void WeatherMap::touched(const TouchEvent& touch) {
    Widget& backdrop = getUIChild("imgWeatherBg");
    backdrop.setScale(touch.began() ? kPressedScale : 1);
    if (!touch.ended()) return;
    WeatherSource* map = source();
    if (!map || !map->openMiniMap()) viewMgr().showTip("地图没开启");
}

// The dial turns a picture of day and night behind a window of its own shape.
void WeatherMap::buildDial() {
    Widget& window = getUIChild("pnlWeatherMask");
    auto& dial = window.add<StencilNode>();
    dial.setPosition(window.getContentSize().width / 2, window.getContentSize().height / 2);
    dial.setVisible(false);
    dial.makeStencil<Sprite>("main_view/weather_mask.png");
    dial.setAlphaThreshold(0);
    auto& picture = dial.add<Sprite>("main_view/day_night_bg.png");
    // The picture's centre hangs a quarter of its height below the point the dial turns on: at
    // -100 for a picture 400 high.
    picture.setPosition(0, -picture.getContentSize().height / 4);
    _dial = &dial;
}

void WeatherMap::updateWeather(const WeatherRecord& record) {
    _record = record;
    WeatherSource* map = source();
    const double day = map ? map->dayLength() : static_cast<double>(kGameDay);
    // The remainder of a negative time is negative in C++; adding a day brings it into range, so
    // -1 becomes the last second of a day.
    const std::int64_t second = ((record.gameTime % kGameDay) + kGameDay) % kGameDay;
    const float angle = static_cast<float>(second) / kGameDay * 360;

    Widget& line = getUIChild("imgRadoLine");
    // Without this every record would add one more endless turn, and the line would speed up.
    line.stopAllActions();
    // A quarter of the day gives an angle of 90 and so a rotation of 0.
    line.setRotation(angle - 90);
    line.runAction(act::repeatForever(act::rotateBy(day, 360)));

    _dial->stopAllActions();
    const PolarTime polar = map ? map->dayChange().polar : PolarTime::None;
    if (polar != PolarTime::None) {
        _dial->setRotation(polar == PolarTime::Night ? -90 : 90);
        showNight(polar == PolarTime::Night);
    } else {
        showNight(map && map->isNight());
        _dial->setRotation(angle);
        // The two half turns take `light` and the rest of `day`, so they can differ in speed and
        // still make one full turn per day.
        const double light = record.dayHour / 24 * day;
        // Once round for every game day, not only for the first.
        _dial->runAction(act::repeatForever(act::sequence(act::rotateBy(light, 180), act::rotateBy(day - light, 180))));
    }
    showIcon();

    const std::vector<std::string> names = map ? map->weatherNames() : std::vector<std::string>{};
    text(*_panel, "txtWeather").setString(names.empty() ? "晴天" : names.back());
}

void WeatherMap::showNight(bool night) {
    getUIChild("imgNightBg").setVisible(night);
    getUIChild("imgDayBg").setVisible(!night);
}

void WeatherMap::showIcon() {
    Widget& panel = getUIChild("pnlWeatherEffect");
    panel.removeAllChildren();
    cancelTimer(std::exchange(_iconTimer, 0));

    const std::int64_t now = serverTime().getTime();
    std::string animation = "sun";
    if (WeatherSource* map = source()) {
        for (const WeatherFeature& feature : _record.featuresList) {
            const std::string name = map->weatherAnimation(feature.type);
            // Takes the first weather that has an animation and has not expired. One that ends
            // exactly now counts as over, so the call from its own timer moves on to the next one
            // or to "sun".
            if (name.empty() || now >= feature.expiredAt) continue;
            animation = name;
            _iconTimer = timerAt(feature.expiredAt, [this] {
                if (_panel) showIcon();
            });
            break;
        }
    }
    auto& effect = panel.add<Effect>(kEffectId, false);
    effect.setPosition(kEffectPlace);
    effect.setScale(kEffectScale);
    effect.play(animation, true);
}

void WeatherMap::update() {
    WeatherSource* map = source();
    text(*_panel, "txtSeason").setString(map ? map->seasonName() : "");
    const DayChange change = map ? map->dayChange() : DayChange{};
    Text& time = text(*_panel, "txtTime");
    // Polar time has no countdown. Outside it, the day and night pictures are left to
    // updateWeather().
    if (change.polar != PolarTime::None) {
        const bool night = change.polar == PolarTime::Night;
        time.setString(night ? "晚上" : "白天");
        showNight(night);
    } else if (change.seconds < 0) {
        time.setString("-");
    } else {
        time.setString(countdownText(change.seconds));
    }
}

}  // namespace cloudstep
