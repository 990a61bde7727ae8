// The stage, its layers and the window manager, without the game: for tests of windows and components.
#pragma once

#include <optional>

#include "support/screen/test_driver.h"
#include "ui/view.h"

namespace cloudstep {

class Screen : public TestDriver {
public:
    explicit Screen(const DeviceProfile& device = {});

    void step() override;
    // Opens an empty window named "bench" to put things under test into.
    ViewBase& bench();

private:
    std::optional<Services> _application;
};

}  // namespace cloudstep
