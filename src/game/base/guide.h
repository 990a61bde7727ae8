// What every window may ask of the novice guide or tell it. The guide stands in the hub, above the features, and
// answers through this face; a feature that the guide's special steps need fills in its `GuideHosts` from install().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lifetime.h"
#include "runtime/event.h"

namespace cloudstep {

// What the guide's special steps ask of features: `service<GuideHosts>()`.
struct GuideHosts {
    std::function<bool()> hasBloodyStageData = [] { return false; };
    Callback<int> jumpToDailyActivity;
    // The homeland: play its opening; bring the guided widget into view; enter the sample friend's with one ghost.
    Callback<> beginGuideEffect;
    Callback<> xianjingGuide;
    Callback<> visitSampleFriend;
    std::function<bool()> isOnSampleVisit = [] { return false; };
};

// A step that a window carries out itself rather than the guide layer: its id and its `extension`, such as the
// story that it tells.
struct GuideStepData {
    int id = 0;
    std::optional<int> extension;
};

class Guide {
public:
    enum class UiOp { opened = 1, closed };

    virtual ~Guide() = default;

    // The guide is done with a popup that it held on the screen, such as a stage's popup after its sweep: the popup
    // of this instance name closes itself.
    Event<std::string> EVENT_RELEASE_POPUP;

    // Whether the guide layer is shown. Windows then leave out what they would do of their own accord.
    virtual bool getIsInGuide() const = 0;
    // Also true between the steps of a stretch that nothing should pop up over.
    virtual bool isInGuideInterval() const = 0;

    virtual void getGuide() = 0;
    virtual void reqGuide(int guideId) = 0;
    // Something that may have covered or ended a step has gone.
    virtual void checkHasGuide() = 0;
    // A window has itself done what the step waits for.
    virtual void doGuideCB() const = 0;
    virtual void resetGuideWin() const = 0;
    // Ends the current step without completing it.
    virtual void endGuide() = 0;
    // Moves the guide on by the given number of step ids from the current one, showing its layer, when that step
    // exists; answers whether it moved.
    virtual bool skipGuideSteps(int steps) = 0;
    // Passes over the current step, which a window found already done: the guide moves on by one step id without
    // showing its layer, and the layer goes.
    virtual void passGuideStep() = 0;
    // Ends the current step when its row carries this tag, such as a step about an event that has just ended, and
    // takes its layer away; answers whether it did.
    virtual bool endGuideTagged(std::string_view tag) = 0;
    // The tag that the current step's row carries, naming the part of a screen it is about; empty without a step
    // or a tag.
    virtual std::string currentStepTag() const = 0;
    // The name of the widget that the current step points at; empty without a step or a widget.
    virtual std::string currentClickWidget() const = 0;

    // The occasions that start a chain.
    virtual bool checkAppointUiGuide(std::string_view uiName) = 0;
    // The same first-entry step, handed to the window to act on instead of started; taken as done from this ask on.
    virtual std::optional<GuideStepData> checkAppointUiGuideData(std::string_view uiName) = 0;
    virtual void checkGuideInType() = 0;
    virtual void checkGuideInFuben() = 0;
    virtual void checkHasLevelGuide(int level) = 0;
    virtual void checkEquipStrongGuide() = 0;
    virtual void checkGhostGuide() = 0;
    virtual void doCanzhangResetDFGuide() = 0;
    // The top bar's check, and the level-up popup's when it closes.
    virtual void onLevelRisen(int oldLevel, int level) = 0;
    virtual void onLevelUpSeen(int oldLevel, int level) = 0;
    virtual void checkCoverView(std::string_view windowName) = 0;
    // While true, a guide that a level brings is put off rather than started, until the window that asked lets go.
    virtual void delayGuide(bool delay) = 0;
    // Starts the first guide that was put off and can still run. False when there is none.
    virtual bool acDelayGuide() = 0;

    // Tells the server how far a new player has come. What is given back sends the record that follows this one.
    virtual Callback<> guideRecord(int recordId) = 0;
    virtual Callback<> guideRecord(std::string_view key) = 0;
    void xuzhangRecord(bool skipped) { guideRecord(skipped ? 2 : 1); }
    void firstLoadingRecord() { guideRecord(3); }
    virtual void record(UiOp op, std::string_view name) = 0;
};

// The guide that the hub installed (`setGuide`). It is a fault to ask before.
Guide& guide();
void setGuide(std::function<Guide&()> find);

}  // namespace cloudstep
