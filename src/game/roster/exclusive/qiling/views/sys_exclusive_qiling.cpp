// The qilings, nine to a page, over the score bar and its boxes.
#include <array>

#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/equip_const.h"
#include "game/base/goods/goods_icons.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "game/roster/exclusive/qiling/qiling_rules.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kPerCell = 3;
// Nine places at three to a cell need the cells pnlCell1 to pnlCell3 in the layout, so this number
// and kPerCell can't change without it.
constexpr int kExclusiveQilingPerPage = 9;
constexpr int kExclusiveQilingBackground = 3017;
constexpr int kTapEffect = 5138;
constexpr int kExclusiveQilingReadyEffect = 5163;
constexpr float kFigureScale = 1.1F;
// One length serves the fade-out, the wait before the new page is drawn, and the fade-in, so that
// figures are swapped while they are invisible.
constexpr double kExclusiveQilingFadeSeconds = 0.15;
constexpr double kTapDelay = 0.5;
constexpr SystemId kExclusiveQilingHelp{1069};
constexpr GoodsId kRecastIron{116101};

// The numbers of each box's pictures.
struct BoxImages {
    int closed;
    int ready;
    int opened;
};
// Indexed by box id less one, so the ids must run from 1 to 4. Its size also tells showScore how
// many boxes to fill.
constexpr std::array<BoxImages, 4> IMG_BOX_PATH{{{10, 12, 11}, {7, 9, 8}, {4, 6, 5}, {1, 3, 2}}};

std::string imageOfExclusiveQiling(const QilingBox& box) {
    const BoxImages& images = IMG_BOX_PATH.at(box.id - 1);
    // Used only for a reached box. Box 2 shows picture 0007 while closed, 0009 when ready and 0008
    // once claimed.
    const int reached = box.isComplete ? images.opened : images.ready;
    return fmt::format("res/csbimages/common/treasure/baoxiang_{:04}.png", box.isFinish ? reached : images.closed);
}

void showArrowExclusiveQiling(Widget& arrow, Text& label, bool isActive) {
    // The arrows only show whether a turn is possible. Taps are taken by pnlLeftTouch and
    // pnlRightTouch, which is why turnTo checks the range itself.
    arrow.setEnabled(isActive);
    label.setTextOutline(Color::hex(isActive ? 0xFFF177 : 0xFFFFFF), 3, Color::hex(isActive ? 0xC76027 : 0x454545));
}

// Keeps its own copy of the server's data, the ordered challenges and the page number, and draws
// from these. A fetch replaces the data and redraws, but the order is set once at opening: a
// qiling beaten meanwhile turns grey in its place instead of moving to the end.
class SysExclusiveQiling : public View<QilingArgs> {
    void initWidget() override {
        // Data handed over by the caller goes before the model's. It must be set before the
        // challenges are ordered, since the beaten ones depend on it.
        _data = args().qilingData.value_or(model<QilingModel>().getQilingData());
        _challenges = orderChallenges(QilingModel::getAllChallengeConfig(), getQilingOwners(), _data);
        image("imgBG").loadTexture(iconMgr::getBGImage(kExclusiveQilingBackground));
        auto& bar = child<TitleBar>("nodeSingleTopBar");
        bar.setImgPath(EquipConst::SingleTopbarImagePath::QiLing);
        bar.setHelpID(kExclusiveQilingHelp);
        showScore();
        showPager();
        showPage();
    }

    void initEventFunc() override {
        onClick("pnlLeftTouch", [this] { turnTo(_page - 1); });
        onClick("pnlRightTouch", [this] { turnTo(_page + 1); });
        onClick("Button_1", [] { viewMgr().showUI(pop_item_approach, {.goodsId = kRecastIron}); });
        addModelEvent(model<QilingModel>().EVENT_CHALLENGED, [this] {
            if (isShown()) fetch(true);
        });
        addModelEvent(model<QilingModel>().EVENT_BOX_CLAIMED, [this] {
            if (isShown()) fetch(false);
        });
    }

    void fetch(bool withPage) {
        ctrl<QilingCtrl>().reqGetData(guard([this, withPage](const M_QiLing::QilingData& data) {
            // reqGetData calls back before the model has taken the data, so the redraw has to read
            // this copy and not the model.
            _data = data;
            showScore();
            // A claimed box changes nothing on the page, and redrawing it would make all its
            // figures fade in again.
            if (withPage) showPage();
        }));
    }

    int pageCount() const {
        // Rounds up: 9 challenges make one page, 10 make two. With none the count is 0, and turnTo
        // then refuses every page.
        return (static_cast<int>(_challenges.size()) + kExclusiveQilingPerPage - 1) / kExclusiveQilingPerPage;
    }
    Widget& slot(int index) {
        // Turns an index from 0 into names counted from 1: index 5 is pnlItem3 in pnlCell2.
        return widget(widget(fillText("pnlCell$1", index / kPerCell + 1)), fillText("pnlItem$1", index % kPerCell + 1));
    }

    void showScore() {
        text("lbl_inter").setString(*_data.score);
        std::vector<ScoreMark> marks;
        for (int id = 1; id <= std::ssize(IMG_BOX_PATH); ++id) {
            Button& box = button(fillText("btn_box$1", id));
            // Each mark stands at its box's own x, so moving a box in the layout moves the bar's
            // fill with it.
            marks.push_back({config<QilingRewardRow>().at(id).needScore, box.getPosition().x});
            text(fillText("lbl_inter$1", id)).setString(marks.back().needScore);
            showBox(box, getQilingBox(id, _data));
        }
        auto& bar = child<LoadingBar>("loadingbar");
        // The reach is a length along the bar, made into a percentage of its width: 300 on a bar
        // 600 wide gives 50. This holds as long as the boxes' x is counted from the bar's left
        // end.
        bar.setPercent(getScoreReach(_data.score, marks) * 100 / bar.getContentSize().width);
        image("Image_28").loadTexture(iconMgr::getGoodsSmallIconPath(kRecastIron));
        text("lblTitle_0").setString(model<BagModel>().getGoodsCountById(kRecastIron));
    }

    void showBox(Button& target, const QilingBox& box) {
        const bool isReady = box.isFinish && !box.isComplete;
        target.loadTextureNormal(imageOfExclusiveQiling(box));
        showRedDian(target, isReady);
        Widget& shine = target.get("nodeEffect");
        // Boxes are drawn again after each fetch, so the old effect has to go first, or effects
        // would pile up and a claimed box would still shine.
        shine.removeAllChildren();
        if (isReady) playEffect(kExclusiveQilingReadyEffect, {.parent = &shine, .loop = true});
        // The popup gets the state as of this drawing; each redraw sets the handler again with the
        // new one.
        onClick(target, [box] { viewMgr().showUI(pop_exclusive_qiling_reward, box); });
    }

    void showPager() {
        text("lblIndex").setString(fillText("第$1页", _page));
        showArrowExclusiveQiling(widget("btnLeft"), text("lblLeft"), _page > 1);
        showArrowExclusiveQiling(widget("btnRight"), text("lblRight"), _page == 1 || _page < pageCount());
    }

    void turnTo(int page) {
        if (page < 1 || page > pageCount()) return;
        // Taps are swallowed from here until showPage lifts the cover, so neither a second turn
        // nor a fading figure can be tapped.
        widget("pnlTouchSwallow").setVisible(true);
        _page = page;
        showPager();
        for (int index = 0; index < kExclusiveQilingPerPage; ++index)
            slot(index).runAction(act::fadeOut(kExclusiveQilingFadeSeconds));
        // Waits out the fade, then fills the same nine places with the new page.
        timerAfter(kExclusiveQilingFadeSeconds, [this] { showPage(); });
    }

    void showPage() {
        for (int index = 0; index < kExclusiveQilingPerPage; ++index) {
            // Pages count from 1 and places from 0: on page 2, place 4 shows challenge 13. On the
            // last page the places past the end are hidden.
            const size_t position = (_page - 1) * kExclusiveQilingPerPage + index;
            slot(index).setVisible(position < _challenges.size());
            if (position < _challenges.size()) showQiling(slot(index), _challenges[position]);
        }
        timerAfter(kExclusiveQilingFadeSeconds, [this] { widget("pnlTouchSwallow").setVisible(false); });
    }

    void showQiling(Widget& place, const QilingChallenge& challenge) {
        const QilingChallengeRow& row = config<QilingChallengeRow>().at(challenge.ID);
        const bool isBeaten = isQilingBeaten(row.id, _data);
        Widget& stand = place.get("nodeModel");
        // The nine places are reused for every page, so the figure of the page before is removed
        // first.
        stand.removeAllChildren();
        auto& figure = stand.add<Armature>(row.model);
        // Multiplies the scale that the figure already has, so a difference between models is
        // kept.
        figure.setScale(figure.getScaleX() * kFigureScale);
        figure.play("stand", true);
        figure.setGray(isBeaten);
        // Stops the animation just started, leaving a beaten qiling as a still, grey figure.
        if (isBeaten) figure.setTimeScale(0);
        place.get<Text>("txtName").setString(DiscipleModel::getDiscipleName(row.disciple));
        place.get("imgComplete").setVisible(isBeaten);
        onClick(place, [this, &place, challenge] { choose(place, challenge); });
        place.setTouchEnabled(!isBeaten);
        // A fade still running from turnTo would go on changing the opacity, so it is stopped
        // before the place is made invisible and faded in.
        place.stopAllActions();
        place.setOpacity(0);
        place.runAction(act::fadeIn(kExclusiveQilingFadeSeconds));
    }

    void choose(Widget& place, const QilingChallenge& challenge) {
        playEffect(kTapEffect, {.parent = &place.get("pnlEffect"), .animation = "effect_2"});
        // The whole screen waits, or a second tap would open a second challenge over the first.
        widget("pnlTouchSwallow").setVisible(true);
        // Leaves the tap effect half a second to be seen. The challenge is captured by value, as
        // the handler's copy may be replaced by a redraw before the timer ends.
        timerAfter(kTapDelay, [this, challenge] {
            widget("pnlTouchSwallow").setVisible(false);
            viewMgr().showUI(pop_exclusive_qiling_changle, challenge);
        });
    }

    M_QiLing::QilingData _data;
    std::vector<QilingChallenge> _challenges;
    // Counted from 1. Only turnTo changes it, after checking that it lies within pageCount().
    int _page = 1;
};

}  // namespace

VIEW_CLASS(sys_exclusive_qiling, SysExclusiveQiling,
           {.desc = "器灵挑战", .file = "equip/sys_exclusive_qiling", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
