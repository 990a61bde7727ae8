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
    bool getIsInGuide() const override;
    // Also true between the steps of a stretch that nothing should pop up over.
    bool isInGuideInterval() const override;

    void getGuide() override;
    void reqGuide(int guideId) override;
    // Something that may have covered or ended a step has gone.
    void checkHasGuide() override;
    // A window has itself done what the step waits for.
    void doGuideCB() const override;
    void resetGuideWin() const override;
    void endGuide() override { getModel().endGuide(); }
    bool skipGuideSteps(int steps) override;
    void passGuideStep() override;
    bool endGuideTagged(std::string_view tag) override;
    std::string currentStepTag() const override;
    std::string currentClickWidget() const override;

    // The occasions that start a chain.
    bool checkAppointUiGuide(std::string_view uiName) override;
    std::optional<GuideStepData> checkAppointUiGuideData(std::string_view uiName) override;
    void checkGuideInType() override;
    void checkGuideInFuben() override;
    void checkHasLevelGuide(int level) override;
    void checkEquipStrongGuide() override;
    void checkGhostGuide() override;
    void doCanzhangResetDFGuide() override;
    // The top bar's check, and the level-up popup's when it closes.
    void onLevelRisen(int oldLevel, int level) override;
    void onLevelUpSeen(int oldLevel, int level) override;
    void checkCoverView(std::string_view windowName) override;
    void delayGuide(bool delay) override { getModel().delayGuide(delay); }
    // Starts the first guide that was put off and can still run. False when there is none.
    bool acDelayGuide() override;

    // Tells the server how far a new player has come. What is given back sends the record that follows this one.
    Callback<> guideRecord(int recordId) override;
    Callback<> guideRecord(std::string_view key) override;
    void record(UiOp op, std::string_view name) override;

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
