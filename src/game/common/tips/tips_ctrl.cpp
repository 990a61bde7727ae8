/*
 * Builds floater lines from game changes and keeps track of the floaters on screen. Changes pushed
 * by the server wait in the model until pushedLines takes them; show then creates a TipChange,
 * hands it the lines and starts it. Each floater is held weakly under a small id, and its done
 * callback comes back to cleanTipsView with that id to remove it.
 */
#include "game/common/tips/tips_ctrl.h"

#include "game/base/attr/attr.h"
#include "game/base/equip_config.h"
#include "game/base/windows/main_windows.h"
#include "game/base/yuanfen_config.h"
#include "game/stores/role/role_model.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace TipLine;

constexpr int kMostIds = 50;
// Any layout name that is not empty and not the brewery's gives the common places in
// pointOfTipsModel, so these lines fly to them.
constexpr std::string_view kProgressLayout = "progress";

// A rise of attack, defence or life also comes as one of its base, which would only repeat it.
std::vector<Attr> withoutBaseRepeats(const std::vector<Attr>& changes) {
    // Erasing from a copy leaves the loop over the original undisturbed. Rises of both attack and
    // attackBase leave only attack; a base change without its total stays.
    std::vector<Attr> kept = changes;
    for (const char* name : {"attack", "defence", "hpmax"}) {
        const int total = getAttrIdByEnumName(name);
        const int base = getAttrIdByEnumName(std::string(name) + "Base");
        for (const Attr& change : changes) {
            if (change.attrType != total) continue;
            const auto repeat = std::ranges::find_if(kept, [base](const Attr& attr) { return attr.attrType == base; });
            if (repeat != kept.end()) kept.erase(repeat);
        }
    }
    return kept;
}

}  // namespace

TipChange::Line attrLine(std::int64_t attrType, std::int64_t change) {
    const auto type = static_cast<int>(attrType);
    // Only a change above zero takes the rising text; zero shares the falling one, which adds no
    // plus.
    return tipLine(change > 0 ? attrUp : attrDown, getAttrName(type), attrValueText(type, change));
}

void addAttrLines(TipLines& lines, const std::vector<AttrPair>& changes) {
    for (const AttrPair& change : changes) lines.push_back(attrLine(change.attrType, change.attrValue));
}

TipLines feedingLines(const FeedResult& result, const FeedTexts& texts) {
    // A gained level gives three lines: the heading, the level reached and the attribute.
    // Otherwise there are two: the heading and the experience added.
    TipLines lines{tipLine(result.levelled ? texts.up : texts.fed)};
    if (result.levelled) {
        lines.push_back(tipLine(texts.level, result.level));
        lines.push_back(tipLine(texts.attr, result.attrName, result.value));
    } else {
        lines.push_back(tipLine(texts.exp, result.value));
    }
    return lines;
}

Floater aboveComparison(TipLines lines) {
    constexpr float kFigureHeight = 0.7F;
    // In a window 1000 high the middle of the stack stands at 700.
    return {.lines = std::move(lines),
            .layout = std::string(kProgressLayout),
            .centreHeight = display().gameWindow().size().height * kFigureHeight};
}

void TipsCtrl::init() {
    addEvent(M_Tips::onSynLineup, [this](const M_Tips::Changes& changes) { getModel().setLst(changes); });
    viewMgr().EVENT_SWITCH_VIEW.subscribe(guard([this](std::string_view name) { switchView(name); }));
}

void TipsCtrl::show(Floater floater) {
    TipChange& tips = floater.alone ? onlyTips() : getTips();
    // The lines go in before showText, which places them at once. The tag and callbacks can
    // follow, as they are read only when a window switches or the show ends.
    for (TipChange::Line& line : floater.lines) tips.addLine(std::move(line));
    tips.showText(floater.layout, floater.spacing, floater.centreHeight);
    if (!floater.windowTag.empty()) tips.setWindowTag(floater.windowTag);
    if (floater.onClosed) tips.setCallBack(std::move(floater.onClosed));
    if (floater.onSwitched) tips.setActiveCallBack(std::move(floater.onSwitched));
}

TipChange& TipsCtrl::getTips() {
    // Ids run from 1 to 50 and then start over, or start over as soon as no floater is held.
    _idCount = _floaters.empty() || _idCount >= kMostIds ? 1 : _idCount + 1;
    const int id = _idCount;
    // After a wrap the id may still belong to an older floater, which is removed so that the entry
    // can be reused.
    cleanTipsView(id);
    auto& floater = viewMgr().getNotifyLayer().add<TipChange>(guard([this, id] { cleanTipsView(id); }));
    _floaters[id] = floater;
    return floater;
}

TipChange& TipsCtrl::onlyTips() {
    cleanTipsView();
    return getTips();
}

void TipsCtrl::cleanTipsView(int id) {
    // The entry leaves the map before the node is removed, so a repeated call for the same id
    // finds nothing. An unknown id gives an empty handle, and a floater already gone gives a null
    // pointer; both are passed over.
    const auto held = _floaters.extract(id);
    if (held && held.mapped()) held.mapped()->removeFromParent();
}

void TipsCtrl::cleanTipsView() {
    while (!_floaters.empty()) cleanTipsView(_floaters.begin()->first);
}

TipLines TipsCtrl::pushedLines() {
    // Taking the changes leaves an empty set behind, so a second call does not show them again.
    const M_Tips::Changes changes = std::exchange(getModel().getLst(), {});
    TipLines lines;
    // The pair is the suit's id and its number of pieces; a shorter list or an id without a config
    // row gives no line.
    if (changes.active_suit.size() >= 2) {
        const EquipSuitRow* row = config<EquipSuitRow>().find(static_cast<int>(changes.active_suit[0]));
        if (row) lines.push_back(tipLine(suit, row->name, changes.active_suit[1]));
    }
    if (changes.wxds_streLevel.has()) lines.push_back(tipLine(masterStrengthen, *changes.wxds_streLevel));
    if (changes.wxds_refineLv.has()) lines.push_back(tipLine(masterRefine, *changes.wxds_refineLv));
    if (changes.wxds_daofaStreLv.has()) lines.push_back(tipLine(masterDunwu, *changes.wxds_daofaStreLv));
    if (changes.wxds_daofaRefineLv.has()) lines.push_back(tipLine(masterJingyan, *changes.wxds_daofaRefineLv));
    for (const auto& active : changes.fateList) {
        // The leader's name is the player's own writing.
        const std::string name = HTMLLabel::encode(discipleName(active.discConfId));
        lines.push_back(tipLine(fate, name, config<FateRow>().at(static_cast<int>(active.fateId)).name));
    }
    // A fall in power gives no line.
    if (changes.fightPoint > 0) lines.push_back(tipLine(power, *changes.fightPoint));
    for (const Attr& change : withoutBaseRepeats(changes.changeAttrs)) {
        lines.push_back(attrLine(change.attrType, change.attrValue));
    }
    return lines;
}

void TipsCtrl::showCrit() {
    TipChange& banner = getTips();
    banner.showCrit();
    // Replaces the window centre set by the constructor with a point at 60% of the layer's height.
    banner.setPosition(banner.getParent()->getContentSize().at({0.5F, 0.6F}));
}

void TipsCtrl::powerTips(Amount oldPower, Amount newPower) {
    TipChange& floater = getTips();
    floater.showPower(oldPower, newPower);
    // The main window may open during the count without hiding the number.
    floater.setWindowTag(sys_main);
}

}  // namespace cloudstep
