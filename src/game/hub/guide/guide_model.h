// Which step of the novice guide is current, what starts the next chain, and whose turn it is to show a hint bubble.
// Listeners of DO_NEXT_GUIDE may make another step current from inside it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/hub/guide/guide_config.h"
#include "game/hub/guide/guide_const.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct LevelGuide {
    int id = 0;
    bool opensWindow = false;  // Also true for one that was put off.
};

class Widget;

// A loose copy of a main-screen button that the homeland brings, and the place on the stage where it is going to be.
struct ComingButton {
    std::shared_ptr<Widget> copy;
    Vec2 position;
};

class GuideModel : public ModelBase {
public:
    Event<> DO_NEXT_GUIDE;
    // For the guide's layer: open; advance as a press on the guided widget does; uncover a window that has opened
    // below; end the chain; go at once, as the step was run before.
    Event<> EVENT_SHOW_LAYER;
    Event<> EVENT_ADVANCE;
    Event<> EVENT_UNCOVER;
    Event<> EVENT_END_LAYER;
    Event<> EVENT_DROP_LAYER;

    // What the rules ask of the windows, answered by the controller: whether a window by that instance name exists,
    // and whether one is shown, by its instance name or, with `anyInstance`, as the latest of a popup's instances.
    std::function<bool(std::string_view uiName)> isWindowOpen = [](std::string_view) { return false; };
    std::function<bool(std::string_view name, bool anyInstance)> isWindowShown = [](std::string_view, bool) {
        return false;
    };

    void init();

    static const GuideRow* getGuideConfig(int id) { return config<GuideRow>().find(id); }
    int getCurGuideId() const { return _curGuideId; }
    const GuideRow* curGuide() const { return getGuideConfig(_curGuideId); }
    bool curGuideHasTag(std::string_view tag) const { return curGuide() && curGuide()->extension2 == tag; }
    // False, with the layer closed, for a step that has been completed before.
    bool setCurGuideId(int id, bool isShowWin = false);
    void endGuide() { setCurGuideId(GuideConst::kNoGuide); }

    // Starts the level's guide, or puts it off.
    std::optional<LevelGuide> checkLevelUp(int level, bool delay = false);
    std::optional<int> checkLevelUpGuideId(int level) const;
    // The window's guide for its first entry. Asking spends it.
    const GuideRow* takeAppointUiGuide(std::string_view uiName);
    // Asking spends it.
    bool checkGuideBeenDone(const GuideRow& row);
    bool checkGuideInType();

    static std::optional<int> getRecordIdByStoryId(std::string_view key);
    static std::optional<int> getRecordIdByGuideId(int stepId);

    void delayGuide(bool delay) { _delay = delay; }
    bool isDoDelay() const { return _delay; }
    const std::vector<int>& getDelayGuideList() { return delayed(); }
    bool hasDelayGuide() { return !delayed().empty(); }
    void setDaleyGuideId(int id);
    std::optional<int> takeDelayGuide();

    void setExtensionData(std::vector<ComingButton> buttons) { _extensionData = std::move(buttons); }
    const std::vector<ComingButton>& getExtensionData() const { return _extensionData; }

    // A window's bubbles are known here by the `sort` of its first.
    void setGuideToastMap(std::optional<int> firstSort, const std::string& window);
    bool getGuideToastVisible(std::string_view window);
    size_t getGuideToastNum() const { return _toasts.size(); }
    bool getGuideToastIsInShow() const { return hasTimer("toast"); }
    void setGuideToastIsInShow(double seconds);

private:
    const GuideRow* levelGuide(int level, bool popupsCount) const;
    std::vector<int>& delayed();

    int _curGuideId = GuideConst::kNoGuide;
    std::map<std::int64_t, const GuideRow*> _byLevel;
    std::vector<const GuideRow*> _byWindow;
    std::optional<std::vector<int>> _delayedGuides;
    bool _delay = false;
    bool _stageGuideStarted = false;
    std::vector<ComingButton> _extensionData;
    std::map<std::string, int> _toasts;
};

}  // namespace cloudstep
