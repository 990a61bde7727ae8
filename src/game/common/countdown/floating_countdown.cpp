#include "game/common/countdown/floating_countdown.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/text.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "ui/display.h"

namespace cloudstep {

bool FloatingCountdownCovers::anyShown() const {
    return std::ranges::any_of(_names, [](const std::string& name) { return viewMgr().findShowUI(name) != nullptr; });
}

FloatingCountdownCovers& floatingCountdownCovers() {
    return service<FloatingCountdownCovers>();
}

void FloatingCountdown::initWidget() {
    _home = button().getPosition();
    button().onTouch(guard([this](const TouchEvent& touch) { touched(touch); }), false, false);
}

void FloatingCountdown::initEventFunc() {
    addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { judgeGate(); });
    onUpdate<FloatingCountdownHide>([this](const FloatingCountdownHide&) { button().setVisible(false); });
}

void FloatingCountdown::onEnter() {
    View::onEnter();
    judgeGate();
}

// A closed gate hides the button; a tick already running goes on and decides again at its next run. The gate is
// whether the role may press the system: the events' main-screen systems are only "open" during their previews,
// which would keep the button hidden for the whole time that it counts down.
void FloatingCountdown::judgeGate() {
    if (!model<OpenModel>().mayPress(gate())) {
        button().setVisible(false);
        return;
    }
    button().setVisible(true);
    takePlace();
    timerRepeats(
        1, "tick", [this] { tick(); }, 0, true);
}

void FloatingCountdown::tick() {
    const std::int64_t rest = serverTime().diffTime(args().data.endTime);
    text("lblTime").setString(countdownText(rest, "%H:%M:%S"));
    if (rest <= 0) {
        cancelTimer("tick");
        button().setVisible(false);
        ranOut();
        viewMgr().closePermanentView(getConfName());
        return;
    }
    button().setVisible(showsNow(button().isVisible()) && !floatingCountdownCovers().anyShown());
    takePlace();
    ticked(rest);
}

// Until dragged the button rests at its home, moved in beside each countdown opened before it whose button shows
// there.
void FloatingCountdown::takePlace() {
    if (_dragged) return;
    Node& parent = *button().getParent();
    Vec2 place = _home;
    for (ViewBase* other : viewMgr().shownWindows()) {
        if (other == this) break;
        auto* countdown = dynamic_cast<FloatingCountdown*>(other);
        if (!countdown || countdown->_dragged || !countdown->button().isVisible()) continue;
        const Widget& its = countdown->button();
        const Vec2 at = parent.convertToNodeSpace(its.getParent()->convertToWorldSpace(its.getPosition()));
        if (std::abs(at.x - place.x) < 1 && std::abs(at.y - place.y) < 1) place.x -= its.getContentSize().width;
    }
    button().setPosition(place);
}

void FloatingCountdown::touched(const TouchEvent& touch) {
    if (touch.began()) {
        _pressedAt = touch.position;
        _isTap = true;
        return;
    }
    if (touch.moved()) {
        const Size screen = display().size();
        const Vec2 at = touch.position;
        const bool inside = at.x >= 0 && at.x <= screen.width && at.y >= 0 && at.y <= screen.height;
        const Vec2 away = at - _pressedAt;
        if (inside && (std::abs(away.x) >= kDragStart || std::abs(away.y) >= kDragStart)) {
            Node& parent = *button().getParent();
            button().setPosition(parent.convertToNodeSpace(at));
            _isTap = false;
            _dragged = true;
        }
        return;
    }
    if (!touch.ended() || !_isTap) return;
    if (!ctrl<OpenCtrl>().isFuncOpen(gate())) return;
    tapped();
}

}  // namespace cloudstep
