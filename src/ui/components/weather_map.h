// WeatherMap fills the weather panel of a map screen (res/layout/parts/weather_panel.xml): the season, day or night,
// a line turning with the time of the game day, the name of the weather and one weather effect. What it shows
// belongs to the map feature, which registers a WeatherSource with setWeatherSource(); without one the panel shows
// a clear day.
//
//     _weather = std::make_unique<WeatherMap>(widget("pnlWeather"));
//     timerRepeats(1, [this] { _weather->update(); });
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/widget.h"
#include "runtime/event.h"
#include "runtime/timer.h"

namespace cloudstep {

struct WeatherFeature {
    int type = 0;
    // In server seconds.
    std::int64_t expiredAt = 0;
};

// A map's weather, as the server sends it.
struct WeatherRecord {
    // Game seconds: the time of day is this modulo a day of 86,400.
    std::int64_t gameTime = 0;
    // How many of the game day's 24 hours are light.
    double dayHour = 12;
    std::int64_t nextChangeAt = 0;
    std::vector<WeatherFeature> featuresList;
};

// A map where the sun does not set, or does not rise, for now.
enum class PolarTime { None, Day, Night };

struct DayChange {
    // Real seconds to the next change between day and night; negative when none is known.
    std::int64_t seconds = -1;
    PolarTime polar = PolarTime::None;
};

// What the panel reads of the map feature.
class WeatherSource : public Owner {
public:
    virtual ~WeatherSource() = default;

    Event<WeatherRecord> EVENT_UPDATE_WEATHER;

    virtual WeatherRecord weather() const = 0;
    virtual std::string seasonName() const = 0;
    virtual std::string mapName() const = 0;
    virtual bool isNight() const = 0;
    virtual DayChange dayChange() const = 0;
    // The names of the weathers now reported, by type and level.
    virtual std::vector<std::string> weatherNames() const = 0;
    // The effect's animation for a kind of weather; empty when it shows none.
    virtual std::string weatherAnimation(int type) const = 0;
    // How many real seconds a game day lasts.
    virtual double dayLength() const = 0;
    // Opens the mini-map of the current map; false when that map has none.
    virtual bool openMiniMap() = 0;
};

// The map feature calls it from install(); the source stays registered for as long as it lives.
void setWeatherSource(WeatherSource& source);

class WeatherMap : public Timed<Owner> {
public:
    static constexpr int kEffectId = 5001;
    static constexpr std::int64_t kGameDay = 86400;

    explicit WeatherMap(Widget& panel);
    ~WeatherMap();

    // The season and the time to the next change between day and night.
    void update();
    // Stops listening and cancels what is pending.
    void clearData();
    Widget& getUIChild(std::string_view name);

    // The turn of the day-night dial, which stays hidden behind the pictures of day and night.
    float dialRotation() const;

private:
    void buildDial();
    void touched(const TouchEvent& touch);
    void updateWeather(const WeatherRecord& record);
    void showNight(bool night);
    void showIcon();

    // The window that shows the panel may close before its owner lets this go.
    Weak<Widget> _panel;
    Node* _dial = nullptr;
    WeatherRecord _record;
    ListenerId _listener = 0;
    TimerId _iconTimer = 0;
};

}  // namespace cloudstep
