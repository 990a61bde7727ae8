/*
 * Draws the strip of heads and tells the screen which place was tapped. The constructor wires the
 * taps and adds one glow to each head. After that refresh() works out how many places are open and
 * fills each head from the models, and fill() hands the look that depends on the selection to
 * paint(). select() repaints only the two heads whose state changes, so it costs far less than a
 * refresh. The widgets belong to the screen and are looked up by place number on each use.
 */
#include "game/roster/lineup/views/lineup_heads.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/lineup/battle_order.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr LineupPlace kLineupHeadsLeader{1};
constexpr LineupConst::Frames kEmptyFrames{"zhenrong_0009", "zhenrong_0078"};
constexpr int kLeaderEffect = 5296;
constexpr int kHeadEffect = 5295;

// Turns a quality into an index for the picture tables. The clamp keeps odd data inside them:
// quality 0 and quality 1 both give 0, and anything above kMaxQuality gives the last entry.
size_t qualityIndex(const Item& disciple) {
    return static_cast<size_t>(std::clamp<std::int64_t>(disciple.discipleData.quality, 1, kMaxQuality) - 1);
}

std::string_view frameOfLineupHeads(LineupPlace place, bool selected) {
    const Item* disciple = discipleAt(place);
    // A leader's frame depends on quality alone, so selection shows there only through the scale,
    // the glow and imgChosen that paint() sets.
    if (disciple && place == kLineupHeadsLeader) return LineupConst::RoleBtnPath[qualityIndex(*disciple)];
    const LineupConst::Frames frames = disciple ? LineupConst::BtnPath[qualityIndex(*disciple)] : kEmptyFrames;
    return selected ? frames.selected : frames.normal;
}

}  // namespace

LineupHeads::LineupHeads(ViewBase& screen, Callback<LineupPlace> onTapped) : _screen(screen) {
    for (int number = 1; number <= LineupConst::kGridCount; ++number) {
        const LineupPlace place(number);
        Widget& head = headAt(place);
        head.setAnomalyFunc(guard([onTapped, place] { onTapped(place); }), place != kLineupHeadsLeader);
        head.get<Text>("txtOpen").setString(fillText("$1级开启", model<LineupModel>().getPosOpenLv(place).value_or(0)));
        auto& light = head.addChild(
            std::make_unique<Effect>(place == kLineupHeadsLeader ? kLeaderEffect : kHeadEffect, false), -1);
        // paint() finds the glow by this name, so the two must stay the same.
        light.setName("imgRWEffect");
        light.setPosition(head.getContentSize().center());
        light.setScale(0.45F);
        light.play("effect", true);
    }
}

Widget& LineupHeads::headAt(LineupPlace place) const {
    return _screen.widget(fmt::format("imgRW{}", place.value()));
}

void LineupHeads::refresh() {
    const int openCount = openPlaceCount();
    auto& strip = _screen.child<ScrollView>("vwDiZi");
    strip.setBounceEnabled(openCount >= 4);
    strip.setTouchEnabled(!guide().getIsInGuide());
    for (int place = 1; place <= LineupConst::kGridCount; ++place) fill(LineupPlace(place), openCount);
}

void LineupHeads::fill(LineupPlace place, int openCount) {
    Widget& head = headAt(place);
    const bool isOpen = model<LineupModel>().isPosOpen(place).value_or(false);
    // A closed place counts as empty even if the model holds a disciple for it.
    const Item* disciple = isOpen ? discipleAt(place) : nullptr;
    // The next place says when it opens, the one after it only hints, and the rest stay away.
    const int teaser = openCount + 2;
    const bool gated = place == LineupConst::kAidPlace && openCount >= LineupConst::kGridCount - 1;
    // With 3 places open the teaser is 5: heads 1 to 4 show, head 4 carries the opening level,
    // head 5 carries imgYF, and 6 and 7 are hidden. Once all places but one are open, the aid
    // place would pass the teaser test by itself, so the open model decides about it instead.
    head.setVisible(gated ? model<OpenModel>().isVisibleBtn(systemOf("imgRW7", sys_lineup)) : place.value() <= teaser);
    head.get("txtOpen").setVisible(!isOpen && place.value() != teaser);
    head.get("imgYF").setVisible(place.value() == teaser);
    head.get(fmt::format("imgJia{}", place.value())).setVisible(isOpen && !disciple);
    head.get("imgRWLv").setVisible(disciple);
    head.get("imgHead").setVisible(disciple);
    // Painting comes before the early return because an empty or closed place needs its frame too.
    paint(place);
    if (!disciple) return;

    const bool leads = place == kLineupHeadsLeader;
    head.get<Image>("imgHead").loadTexture(
        leads ? getIconByModelId(model<RoleModel>().getLeadModelId(), MODEL_ICON_TYPE::BTNHEAD)
              : getIconById(disciple->goodsId, MODEL_ICON_TYPE::BTNHEAD));
    const auto& badges = leads ? LineupConst::RoleLvQualityPath : LineupConst::LvQualityPath;
    head.get<Image>("imgRWLv").loadTexture(LineupConst::imagePath(badges[qualityIndex(*disciple)]));
    head.get<Text>("txtRWLv").setString(disciple->discipleData.level);
}

void LineupHeads::paint(LineupPlace place) {
    Widget& head = headAt(place);
    const bool selected = place == _selected;
    head.get<Image>("imgFrame").loadTexture(LineupConst::imagePath(frameOfLineupHeads(place, selected)));
    head.get("pnlHead").setScale(selected ? 1.08F : 0.94F);
    head.get("imgChosen").setVisible(selected);
    head.getChildByName("imgRWEffect")->setVisible(selected);
    // The selected head takes no touch, so tapping it again does not report the same place twice.
    head.setTouchEnabled(!selected);
    head.setLocalZOrder(selected ? 1 : 0);
}

void LineupHeads::select(LineupPlace place) {
    // The exchange stores the new selection before paint() runs, so the old head already compares
    // as unselected and shrinks back. Painting it first would leave it looking chosen.
    paint(std::exchange(_selected, place));
    paint(place);
}

void LineupHeads::showProgress() {
    const RedDot* progress = redDots().getRedDotModel(RedDotIdCfg::PROGRESS);
    if (!progress) return;
    for (int place = 1; place <= LineupConst::kGridCount; ++place) {
        headAt(LineupPlace(place)).get("imgUp").setVisible(progress->isPositionLit(place));
    }
}

}  // namespace cloudstep
