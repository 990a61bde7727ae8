// The frame rate in the screen's corner, while the flag SHOW_FPS is on.
#pragma once

#include "engine/widgets/text.h"

namespace cloudstep {

class FrameStats : public Text {
public:
    FrameStats();

private:
    void update(float seconds) override;

    int _frames = 0;
    float _seconds = 0;
};

}  // namespace cloudstep
