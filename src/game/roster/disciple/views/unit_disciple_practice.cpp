// The soul forging page of a companion.
#include <algorithm>

#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/disciple_tips.h"
#include "game/roster/disciple/views/growth_page.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

constexpr GoodsId kMaterial{101005};
constexpr SystemId kDisciplePracticeRules{1042};
constexpr std::int64_t kTopRealm = 8;
constexpr int kLiquidEffect = 5031;
constexpr int kPulseEffect = 5032;
constexpr int kNewLevelSound = 6049;

// The tests multiply rather than divide, so no share is lost to integer rounding, and they must
// run from lowest to highest because each relies on the ones before it having failed. With most at
// 200, a progress of 99 gets the first hint, 100 to 119 the second, 120 to 199 the third, and 200
// or more the last.
std::string chanceHint(std::int64_t progress, std::int64_t most) {
    const auto hint = [](std::string_view color, std::string_view chance) {
        return fillText("当前有<font color=$1 size=20>$2</font>直接升级", color, chance);
    };
    if (progress * 10 < most * 5) return hint("#5fcd0e", "较低概率");
    if (progress * 10 < most * 6) return hint("#5fdfff", "一般概率");
    if (progress < most) return hint("#fe3efc", "较高概率");
    return hint("#fe863e", "极高概率");
}

// Realm 1 gives 6.png, realm 2 gives 8.png and realm 8 gives 20.png. Higher realms are held at
// 20.png, while zero and below use the separate 6B.png.
std::string realmImage(std::int64_t realmLv) {
    if (realmLv <= 0) return "res/images/state/6B.png";
    return fmt::format("res/images/state/{}.png", 4 + 2 * std::min(realmLv, kTopRealm));
}

// A touch on btnXL leads to refine, either once on release or repeatedly from the "hold" timer.
// The model's EVENT_PRACTICED then brings the new practice value back through redraw, which works
// out the gain that floatGain shows. A new level comes through the callback given to refineSoul,
// which ends in celebrate.
class UnitDisciplePractice : public GrowthPage {
    void initWidget() override {
        Image& ball = image("imageBall");
        auto& clip = ball.add<StencilNode>();
        clip.setAlphaThreshold(0.1F);
        // The ball's own picture, centred in it, is the stencil, so the liquid parented to the
        // clip shows only inside the ball's outline wherever showLiquid puts it.
        clip.makeStencil<Sprite>(ball.getTexturePath()).setPosition(ball.getContentSize().center());
        _liquid = playEffect(kLiquidEffect, {.parent = &clip, .loop = true});
        _liquid->setScaleX(1.2F);
        image("imgMaterial").loadTexture(iconMgr::getGoodsSmallIconPath(kMaterial));
        if (args().isAnimation) playAnimation("animation");
    }

    void initEventFunc() override {
        widget("btnXL").onTouch(guard([this](const TouchEvent& touch) { touchRefine(touch); }));
        onClick("btnState", [this] { viewMgr().showUI(pop_disciple_practice, {.itemId = args().itemId}); });
        bindHelp(widget("btnHelp"), kDisciplePracticeRules);
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this] { showMaterial(); });
        addModelEvent(model<DiscipleModel>().EVENT_PRACTICED, [this] {
            if (!isShown()) return;
            // Redraw has to come before floatGain, since it sets _lastGain. While the page is
            // hidden neither runs, so the next redraw counts the whole gain since the last one
            // drawn.
            redraw();
            // A reply for this companion that carries refineLv means a new level. That case gets
            // no gain tip, and neither does the top realm.
            const DiscipleData& reply = model<DiscipleModel>().getNewDiscipleData();
            const bool levelled = reply.itemId == args().itemId && reply.refineLv.has();
            if (data().realmLv < kTopRealm && !levelled) floatGain();
        });
    }

    // Starting from the present practice makes an unchanged redraw find a gain of 0. From the
    // field's initial 0, the whole stored practice would count as gained.
    void onEnter() override { _shownProgress = data().practice; }

    // Cost and practice limit both come from the row of the level held now, not of the level being
    // worked towards.
    const SoulRefineRow& currentRow() const { return config<SoulRefineRow>().at(*data().refineLv); }
    Amount materialOwned() const { return model<BagModel>().getGoodsCountById(kMaterial); }
    Amount materialNeeded() const { return currentRow().onceConsume.amount; }

    void redraw() override {
        const std::int64_t level = data().refineLv;
        showRefineBonuses(*this, "txtLeft", level);
        showRefineBonuses(*this, "txtRight", level + 1);
        _txtWeight1->setString(refineLevelName(level));
        _btnState->loadTextureNormal(realmImage(data().realmLv));
        const SoulRealmRow* realm = DiscipleModel::getSoulReaimConf(data().realmLv + 1);
        // The dot shows once the soul level reaches what the next realm asks. With no further
        // realm the row is null and the dot stays off.
        showRedDian((*_btnState), realm && realm->needSoulLv <= level);
        // The exchange stores the new value and hands back the old one: going from 120 to 150
        // leaves _lastGain at 30 and _shownProgress at 150. It stands before the early return so
        // that the top level updates them too.
        _lastGain = data().practice - std::exchange(_shownProgress, data().practice);
        if (!DiscipleModel::getSoulRefineConf(level + 1)) return showTopLevel();

        _txtWeight2->setString(refineLevelName(level + 1));
        const std::int64_t most = currentRow().soulRefineMax;
        _txtXLValue->setString(fmt::format("{}/{}", _shownProgress, most));
        auto& bar = *_barValue;
        bar.setProgress(static_cast<double>(_shownProgress), static_cast<double>(most));
        showLiquid(bar.getPercent() / 100);
        _txtTishi->setString(chanceHint(_shownProgress, most));
        showMaterial();
    }

    void showTopLevel() {
        widget("txtMax").setVisible(true);
        for (const char* name : {"pnlAfter", "imageArrow", "txtSerial", "imageTishi", "barValue", "pnlMaterial"}) {
            widget(name).setVisible(false);
        }
        widget("btnXL").setEnabled(false);
        // The bar is not updated on this path, so the liquid is set to full directly.
        showLiquid(1);
    }

    // Share runs from 0 at the ball's foot to 1 at its top: in a ball 200 high, 0.25 puts the
    // liquid at 50.
    void showLiquid(float share) {
        const Size ball = image("imageBall").getContentSize();
        _liquid->setPosition(ball.width / 2, ball.height * share);
    }

    void showMaterial() { text("txtXHValue").setString(fmt::format("{}/{}", materialOwned(), materialNeeded())); }

    void floatGain() const {
        if (_lastGain > 0) practiceTips(_lastGain);
    }

    void touchRefine(const TouchEvent& touch) {
        if (touch.began()) {
            _repeated = false;
            // Holding needs more material than one refinement costs. With exactly enough, only the
            // single refinement on release is possible.
            if (materialOwned() > materialNeeded()) timerAfter(0.5, "hold", [this] { startRepeat(); });
        }
        if (!touch.released()) return;
        // Stopping comes before the check for a cancelled touch, so that such a touch ends the
        // repeating too, though it refines nothing.
        stopRepeat();
        if (touch.cancelled()) return;
        if (materialOwned() < materialNeeded()) {
            viewMgr().showUI(pop_item_approach, {.goodsId = kMaterial});
            return;
        }
        Widget& hint = widget("txtSerial");
        // A fade still running from the last tap is dropped and the opacity restored, or quick
        // taps would show the hint half faded.
        hint.stopAllActions();
        hint.setVisible(true);
        hint.setOpacity(255);
        hint.runAction(act::sequence(act::fadeOut(1), act::hide()));
        // After a hold the timer has already refined, so letting go must not add one more.
        if (!_repeated) refine();
    }

    void startRepeat() {
        floatGain();
        _repeated = true;
        // Shares the name "hold" with the waiting timer, so stopRepeat can cancel either stage.
        timerRepeats(0.25, "hold", [this] { refine(); });
    }

    void stopRepeat() { cancelTimer("hold"); }

    void refine() {
        // The companion is copied into the callback before the request is made, so celebrate can
        // show the state from before the new level.
        ctrl<DiscipleCtrl>().refineSoul(args().itemId, guard([this, before = disciple()] { celebrate(before); }));
        // Checked after the request: holding 10 with 10 needed still sends this one, then ends the
        // repeat without a pulse.
        if (materialOwned() <= materialNeeded()) return stopRepeat();
        // Alternates between the two animations. As _pulse starts at 1, the first pulse plays
        // effect_2.
        _pulse = _pulse == 1 ? 2 : 1;
        playEffect(kPulseEffect, {.parent = &image("imageBall"), .animation = fmt::format("effect_{}", _pulse)});
    }

    void celebrate(const Item& before) {
        // Ends a hold still in progress, which would otherwise go on refining behind the result
        // window.
        stopRepeat();
        // Captures before by value because the effect calls this later, when the reference may be
        // gone.
        const auto showResult = [before] {
            audio().playSound(kNewLevelSound);
            viewMgr().showUI(pop_soulmaking_success, {.goodsInfo = before});
        };
        playWinTopEffect(kSuccessFlash, true, guard(showResult), 0);
    }

    Weak<Effect> _liquid;
    // Practice as of the last redraw, the base from which the next gain is measured.
    std::int64_t _shownProgress = 0;
    std::int64_t _lastGain = 0;
    int _pulse = 1;
    bool _repeated = false;
    Found<Text> _txtWeight1{this, "txtWeight1"};
    Found<Button> _btnState{this, "btnState"};
    Found<Text> _txtWeight2{this, "txtWeight2"};
    Found<Text> _txtXLValue{this, "txtXLValue"};
    Found<LoadingBar> _barValue{this, "barValue"};
    Found<RichText> _txtTishi{this, "txtTishi"};
};

}  // namespace

VIEW_CLASS(unit_disciple_practice, UnitDisciplePractice, {.desc = "道友炼魂"})

}  // namespace cloudstep
