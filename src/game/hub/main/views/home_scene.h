// The scenery of the main screen: the day or night background, the role's figure and the ambient effects.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/image.h"
#include "runtime/timer.h"

namespace cloudstep {

class HomeScene : public Timed<Node> {
public:
    // The background holds the panels of the figure and the effects.
    HomeScene(Image& background, Size window);

    // Also keeps looking at the clock, until rest().
    void refresh(bool forced = false);
    void rest();
    // Once a run, the view sweeps in through the clouds.
    void playOpeningOnce();

private:
    bool isDay() const;
    void rebuildFigure(bool day);
    void showClouds(bool day);
    void showNight(bool night);
    void playPassing(int number);

    Image& _background;
    float _bgScale;
    std::string _loadedBackground;
    std::optional<bool> _forcedDay;
};

}  // namespace cloudstep
