// The floating button that a timed event keeps above every screen while it runs: it counts down to the event's end
// once a second, can be dragged about once the finger has gone 50 points from where it pressed, hides over the screens
// where it has no business, and closes itself when the end has passed. Each event derives its own window from it.
// The events' countdowns share one place: one that opens while another shows there rests beside it until dragged,
// and takes the place once the other hides or goes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/ids.h"
#include "ui/view.h"

namespace cloudstep {

struct FloatingCountdownArgs {
    struct Data {
        std::int64_t endTime = 0;
    } data;
};

// Sent to a countdown: its button hides until its next tick decides again.
struct FloatingCountdownHide {};

// The screens over which every floating countdown hides. A feature adds its own full screens from its install().
class FloatingCountdownCovers {
public:
    void add(std::string_view window) { _names.emplace_back(window); }
    // Whether any of them is shown now.
    bool anyShown() const;

private:
    std::vector<std::string> _names;
};

FloatingCountdownCovers& floatingCountdownCovers();

class FloatingCountdown : public View<FloatingCountdownArgs> {
public:
    static constexpr float kDragStart = 50;

protected:
    // The system that gates the button: it shows only while that is open, and a tap goes on only then.
    virtual SystemId gate() const = 0;
    // On each tick, whether the button shows now; `shown` is what it shows at present.
    virtual bool showsNow(bool shown) const = 0;
    // A tap that the gate let through.
    virtual void tapped() = 0;
    // Each tick with time left; and once, when the end has passed, before the window closes.
    virtual void ticked(std::int64_t) {}
    virtual void ranOut() {}

    void initWidget() override;
    void initEventFunc() override;
    void onEnter() override;

    Widget& button() { return widget("btn"); }

private:
    void judgeGate();
    void tick();
    void takePlace();
    void touched(const TouchEvent& touch);

    Vec2 _home;
    Vec2 _pressedAt;
    bool _isTap = false;
    bool _dragged = false;
};

}  // namespace cloudstep
