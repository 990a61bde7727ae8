// Where features ask for a floater: the lines that pop up in mid-screen after a change of strength and then fly off.
// Each feature writes its own lines and hands them over in one call:
//
//     ctrl<TipsCtrl>().show({.lines = {tipLine(TipLine::refineHead), tipLine(TipLine::refineLevel, level)}});
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/base/ctrl_base.h"
#include "game/base/goods.h"
#include "game/common/tips/tip_change.h"
#include "game/common/tips/tips_model.h"
#include "pb/goods.h"

namespace cloudstep {

using TipLines = std::vector<TipChange::Line>;

// A line: the text of `textId` (tips_const.h) filled with the values.
template <class... Values>
TipChange::Line tipLine(int textId, const Values&... values) {
    return {textId, fillText(ChangeStr(textId), values...)};
}

// A rise or fall of an attribute.
TipChange::Line attrLine(std::int64_t attrType, std::int64_t change);
void addAttrLines(TipLines& lines, const std::vector<AttrPair>& changes);

template <class Attrs>
std::int64_t gainOf(const Attr& now, const Attrs& before) {
    const auto old = before.find(now.attrType);
    return now.attrValue - (old == before.end() ? 0 : *old->second.attrValue);
}

template <class Attrs>
void addGainLines(TipLines& lines, const Attrs& before, const Attrs& now) {
    for (const auto& [type, attr] : now) lines.push_back(attrLine(type, gainOf(attr, before)));
}

// The outcome of feeding a rune or a god grid.
struct FeedResult {
    bool levelled = false;
    std::int64_t level = 0;
    std::string value;  // The attribute's new value, or else the experience added.
    std::string attrName;
};

// The texts for something fed with experience: three for when it has gained a level, two for when it has not.
struct FeedTexts {
    int up, level, attr;
    int fed, exp;
};

TipLines feedingLines(const FeedResult& result, const FeedTexts& texts);

// A floater: its lines, and how it shows them.
struct Floater {
    TipLines lines;
    // Takes down the floaters still in sight first.
    bool alone = true;
    // The layout that picks the places to which the lines fly, their spacing, and the height of their middle in the
    // game window.
    std::string layout;
    float spacing = 50;
    std::optional<float> centreHeight;
    // The window whose showing leaves the floater in sight.
    std::string windowTag;
    // When it closes, and when another window opens before that.
    Callback<> onClosed;
    Callback<> onSwitched;
};

// Over the figure of a growth screen, above the panel that compares before and after, so that it hides neither.
Floater aboveComparison(TipLines lines);

class TipsCtrl : public Ctrl<TipsModel> {
public:
    void init();

    void show(Floater floater);
    // The changes that the server has pushed since the last floater that showed them, as lines. They are taken.
    TipLines pushedLines();
    // The pushed changes, still waiting.
    M_Tips::Changes& pending() { return getModel().getLst(); }
    // The critical strengthening banner, alone.
    void showCrit();
    void powerTips(Amount oldPower, Amount newPower);

    TipChange& getTips();
    void cleanTipsView(int id);
    void cleanTipsView();
    void switchView(std::string_view windowName) { getModel().switchView(windowName); }

private:
    TipChange& onlyTips();

    std::map<int, Weak<TipChange>> _floaters;
    int _idCount = 0;
};

}  // namespace cloudstep
