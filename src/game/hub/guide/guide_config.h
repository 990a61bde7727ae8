// The guide's steps, funnel records and hint bubbles, and the lines of the stories.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

// What starts a chain of steps.
enum class GuideTrigger { none, minLevel = 1, item = 3, exactLevel, silentPush, window, stage, strengthen };

// How a step advances: by the widget's press, by a tap in the hole, or by a press although the widget is hidden.
enum class GuideTouch { widget = 1, hole, hiddenWidget };

struct GuideRow {
    static constexpr auto table = "guide_conf";

    struct Click {
        std::string window;  // Read only for a close button.
        std::string widget;
        double delay = 0;
        std::string unit;  // An embedded part to search first.
    };

    int id = 0;
    int nextId = 0;  // 0 ends the chain; the next chain begins at id + 1.
    GuideTrigger trigrType = GuideTrigger::none;
    // The column `trigr`, by what it holds for each trigger.
    std::optional<std::int64_t> trigr;  // A level, a goods id or a chapter.
    std::int64_t trigrStage = 0;
    std::string trigrWindow;

    std::string uiName;
    std::string openWin;
    std::optional<Click> click;
    GuideTouch touchType = GuideTouch::widget;
    std::string talkDesc;
    std::vector<double> talkPos;
    bool isFliped = false;
    bool isHide = false;
    // Seconds before the layer closes; with `openWin`, that window's story or activity.
    std::optional<double> extension;
    std::optional<double> storyDelay;  // The second of an `extension` given as a pair.
    std::string extension2;
    int sound = 0;
    double soundDelay = 0;
    std::vector<int> saveId;
    int redo = 0;

    bool startsByLevel() const { return trigrType == GuideTrigger::minLevel || trigrType == GuideTrigger::exactLevel; }
    void read(RowReader& r);
};

struct GuideRecordRow {
    static constexpr auto table = "guide_record_conf";

    int id = 0;
    int guideId = 0;
    // Story keys. "1" in the first sends this record right after the one before it.
    std::string extraData1;
    std::string extraData2;

    void read(RowReader& r);
};

struct GuideToastRow {
    static constexpr auto table = "guide_toast";

    int id = 0;
    SystemId systemId;
    int redId = 0;
    std::optional<int> guideId;
    std::optional<int> showLevel;
    std::optional<int> closeLevel;
    int sort = 0;
    std::string desc;
    std::vector<double> offset;
    std::vector<double> achorPos;
    std::optional<double> time;

    void read(RowReader& r);
};

struct StoryRow {
    static constexpr auto table = "story_conf";
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kLeader = 1;

    int id = 0;
    int storyId = 0;
    int flipY = 0;   // The speaker's side.
    int roleId = 0;  // The leader, a disciple's goods id or a monster.
    std::string desc;

    void read(RowReader& r);
};

}  // namespace cloudstep
