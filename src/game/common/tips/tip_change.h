// One floater above all windows: a stack of lines, the critical-strengthening banner or the power counter.
// It takes no touches, closes itself, and hides when a window other than its own is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/common/tips/tips_const.h"
#include "runtime/text_format.h"

namespace cloudstep {

class Text;

class TipChange : public Node {
public:
    struct Line {
        int textId;
        std::string text;
    };

    // `onDone` has the floater removed.
    explicit TipChange(Callback<> onDone);

    template <class... Values>
    void addString(int textId, const Values&... values) {
        _lines.push_back({textId, fillText(ChangeStr(textId), values...)});
    }
    void addLine(Line line) { _lines.push_back(std::move(line)); }
    // The layout name picks the places to which the lines fly; the height is in the game window.
    void showText(std::string_view layout = {}, float spacing = 50, std::optional<float> centreHeight = {});
    void showCrit();
    void showPower(std::int64_t oldValue, std::int64_t newValue);

    void setCallBack(Callback<> onClosed) { _onClosed = std::move(onClosed); }
    void setActiveCallBack(Callback<> onSwitched) { _onSwitched = std::move(onSwitched); }
    // The window whose showing leaves the floater in sight.
    void setWindowTag(std::string_view window) { _windowTag = window; }

private:
    void showLine(const Line& line, Vec2 position, std::optional<Vec2> target);
    void countPower(Text& number, std::int64_t oldValue, std::int64_t newValue, int step, int sixtieths);
    act::Action closeStep();

    Node* _frame;
    std::vector<Line> _lines;
    std::string _windowTag;
    Callback<> _onDone;
    Callback<> _onClosed;
    Callback<> _onSwitched;
};

}  // namespace cloudstep
