// The guide's speech bubble beside the widget it points at.
#include "game/base/windows/main_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/hub/guide/guide_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Offers hint bubbles for one window, one toast at a time. buildList picks the rows that fit the
// window, the level and the open systems, and storeList publishes the first one's sort value to
// the guide model, which isMyTurn asks whether this window may go ahead. findNext hides the old
// bubble and starts the pause, after which showToast places the next. The repeating check and
// FindNext updates keep this going.
constexpr double kPause = 15;
// From the bubble's edge to its tail.
constexpr float kTailInset = 32;

// While a guide is running, a toast with a guideId is due only during that guide; in the other
// cases its red dot must be lit.
bool isDue(const GuideToastRow& toast) {
    if (toast.guideId && guide().getIsInGuide()) return toast.guideId == model<GuideModel>().getCurGuideId();
    return redDots().isLit(toast.redId);
}

class UnitGuideToast : public View<GuideToastArgs> {
    void onEnter() override {
        buildList();
        timerRepeats(
            1, "check", [this] { check(); }, 0, true);
    }

    void initEventFunc() override {
        onUpdate<FindNext>([this] { findNext(); });
    }

    bool isMyTurn() const { return model<GuideModel>().getGuideToastVisible(args().viewName); }

    void check() {
        // _waiting stays set through the pause and while the bubble is up, so the check does not
        // restart a sequence under way; findNext works it out anew.
        if (_waiting) return;
        if (isMyTurn()) return findNext();
        if (model<GuideModel>().getGuideToastNum() == 0) buildList();
    }

    void buildList() {
        const int level = model<RoleModel>().getLv();
        _toasts = config<GuideToastRow>().where([&](const GuideToastRow& toast) {
            return model<OpenModel>().systemIsOpen(toast.systemId) && isDue(toast) &&
                   level >= toast.showLevel.value_or(level) && level <= toast.closeLevel.value_or(level) &&
                   config<RedDotRow>().at(toast.redId).layer == args().viewName;
        });
        std::stable_sort(_toasts.begin(), _toasts.end(),
                         [](const auto* a, const auto* b) { return a->sort < b->sort; });
        storeList();
    }

    void storeList() {
        model<GuideModel>().setGuideToastMap(_toasts.empty() ? std::nullopt : std::optional(_toasts.front()->sort),
                                             args().viewName);
    }

    void findNext() {
        while (!_toasts.empty() && !isDue(*_toasts.front())) _toasts.erase(_toasts.begin());
        // Must come before isMyTurn, which asks the model that this call updates.
        storeList();
        widget("pnlContent").runAction(act::sequence(act::fadeOut(0.3), act::hide()));
        _waiting = isMyTurn() && !model<GuideModel>().getGuideToastIsInShow();
        if (_waiting) timerAfter(kPause, [this] { showToast(); });
    }

    void showToast() {
        if (_toasts.empty()) return;
        const GuideToastRow& toast = *_toasts.front();
        // Removed before the window and widget are looked up, so that when either is absent
        // findNext moves on instead of retrying the same toast.
        _toasts.erase(_toasts.begin());
        if (model<GuideModel>().getGuideToastIsInShow()) return;
        ViewBase* window = viewMgr().findShowUI(args().viewName);
        if (!window) return findNext();
        const std::string& btnName = config<RedDotRow>().at(toast.redId).nodeName;
        const Node* target = window->getUIChild(btnName);
        if (!target || !target->isShown()) {
            log4guide.debug("引导气泡控件不存在 {}", btnName);
            return findNext();
        }

        const bool isMarkup = toast.desc.find("color") != std::string::npos;
        child<RichText>("txtToast")
            .setString(isMarkup ? toast.desc
                                : fmt::format("<font size=20 color=#FFFFFF outline=#2f4567,2>{}</font>", toast.desc));
        placeBubble(toast, *target);
        model<GuideModel>().setGuideToastIsInShow(toast.time.value_or(kPause));
        // A toast without a time stays up until a FindNext update arrives.
        if (toast.time) timerAfter(*toast.time, [this] { findNext(); });
    }

    // Towards the middle of the screen from the widget, with its tail turned to it and touching the edge of what the
    // widget shows, its caption among it, so that the bubble lies over none of the words it points at.
    void placeBubble(const GuideToastRow& toast, const Node& aim) {
        Rect target = aim.getWorldBox();
        for (const auto& part : aim.ownedNodes()) {
            if (part->isVisible()) target = target.united(part->getWorldBox());
        }
        Vec2 point = aim.getWorldBox().center();
        if (toast.offset.size() == 2) point += Vec2(toast.offset[0], toast.offset[1]);
        const bool below = point.y > display().cy;
        const bool rightwards = point.x < display().cx;
        // Distance from the point to the target's near edge plus half the bubble. With the point
        // at y 600, a lower edge at 560 and a height of 100, reach is 40 + 50 = 90, so the centre
        // lands at 510 and the top at 560.
        const float reach =
            (below ? point.y - target.minY() : target.maxY() - point.y) + image("pnlBg").getWorldBox().height / 2;
        // The inset brings the tail, not the bubble's edge, to the point: for a bubble going right
        // from x 200, the left edge lies at 168.
        point += Vec2(rightwards ? -kTailInset : kTailInset, below ? -reach : reach);
        image("pnlBg").setFlippedY(!below);
        image("pnlBg").setFlippedX(!rightwards);

        Widget& bubble = widget("pnlContent");
        bubble.setAnchorPoint(rightwards ? anchor::left : anchor::right);
        if (toast.achorPos.size() == 2) bubble.setAnchorPoint({toast.achorPos[0], toast.achorPos[1]});
        bubble.setPosition(bubble.getParent()->convertToNodeSpace(point));
        // A fade-out left over from findNext would end by hiding the bubble again.
        bubble.stopAllActions();
        bubble.setVisible(true);
        bubble.setOpacity(0);
        bubble.runAction(act::fadeIn(0.3));
    }

    std::vector<const GuideToastRow*> _toasts;
    bool _waiting = false;
};

}  // namespace

VIEW_CLASS(unit_guide_toast, UnitGuideToast, {.desc = "引导气泡"})

}  // namespace cloudstep
