// How the device is tilted. A phone's shell reports samples while somebody listens; a desktop has none.
#pragma once

#include "platform/lifetime.h"

namespace cloudstep {

class Accelerometer {
public:
    // The listener gets x and y in units of gravity; the sensor is off again once its owner is gone.
    void listen(Callback<double, double> listener) { _listener = std::move(listener); }
    void report(double x, double y) const { _listener(x, y); }

private:
    Callback<double, double> _listener;
};

}  // namespace cloudstep
