// The novice guide's traffic with the server, and its answers to what every window asks of it (game/base/guide.h).
#pragma once

#include <functional>
#include <string_view>

#include "game/base/ctrl_base.h"
#include "game/base/guide.h"
#include "game/hub/guide/guide_model.h"

namespace cloudstep {

class GuideCtrl : public Ctrl<GuideModel>, public Guide {
public:
    void init();

    // Whether the guide layer is shown. Windows then leave out what they would do of their own accord.
    bool getIsInGuide() const;
    // Also true between the steps of a stretch that nothing should pop up over.
    bool isInGuideInterval() const;

    void getGuide();
    void reqGuide(int guideId);
    // Something that may have covered or ended a step has gone.
    void checkHasGuide();
    // A window has itself done what the step waits for.
    void doGuideCB() const;
    void resetGuideWin() const;
    void endGuide() { getModel().endGuide(); }
    bool skipGuideSteps(int steps) override;
    void passGuideStep() override;
    bool endGuideTagged(std::string_view tag) override;
    std::string currentStepTag() const override;
    std::string currentClickWidget() const override;

    // The occasions that start a chain.
    bool checkAppointUiGuide(std::string_view uiName);
    std::optional<GuideStepData> checkAppointUiGuideData(std::string_view uiName);
    void checkGuideInType();
    void checkGuideInFuben();
    void checkHasLevelGuide(int level);
    void checkEquipStrongGuide();
    void checkGhostGuide();
    void doCanzhangResetDFGuide();
    // The top bar's check, and the level-up popup's when it closes.
    void onLevelRisen(int oldLevel, int level);
    void onLevelUpSeen(int oldLevel, int level);
    void checkCoverView(std::string_view windowName);
    void delayGuide(bool delay) { getModel().delayGuide(delay); }
    // Starts the first guide that was put off and can still run. False when there is none.
    bool acDelayGuide();

    // Tells the server how far a new player has come. What is given back sends the record that follows this one.
    Callback<> guideRecord(int recordId);
    Callback<> guideRecord(std::string_view key);
    void record(UiOp op, std::string_view name);

private:
    void checkDoGuide(int id);
    void onSynData(int id);
    bool isHeldByResultPopup();
    bool startNextChain();
    void start(int id);

    bool _switchedOn = false;
    bool _afterSweep = false;
};

}  // namespace cloudstep
