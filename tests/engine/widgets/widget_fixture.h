// A stage on a manual clock, with a layout built from text and a finger to use on it.
#pragma once

#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace cloudstep {

class WidgetFixture : public ::testing::Test, public Owner {
protected:
    static constexpr float kFrame = 1.0F / 60;

    Widget& build(std::string_view xml) {
        layouts().define("test", xml);
        root = &stage().addChild(layouts().load("test"));
        return *root;
    }

    template <class T = Widget>
    T& get(std::string_view name) {
        return root->get<T>(name);
    }
    Rect box(std::string_view name) { return get(name).getWorldBox(); }

    void wait(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) {
            clock.advance(kFrame);
            stage().step(kFrame);
            stage().endFrame();
        }
    }

    void tap(std::string_view name) {
        const Vec2 centre = box(name).center();
        stage().beginTouch(centre);
        stage().endTouch(centre);
    }

    // Ten frames of moving, then `rest` seconds with the finger still before it lifts.
    void drag(Vec2 from, Vec2 by, double rest = 0.3) {
        stage().beginTouch(from);
        for (int step = 1; step <= 10; ++step) {
            stage().moveTouch(from + by * static_cast<float>(step) / 10);
            wait(kFrame);
        }
        wait(rest);
        stage().endTouch(from + by);
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    Widget* root = nullptr;
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

}  // namespace cloudstep
