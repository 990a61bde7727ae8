// One level before the player commits to it: to fight it, sweep it or buy more tries.
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/common/widgets/reward_row.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/stores/number/number_ctrl.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Presents one level and leads the player into a battle, a sweep or a purchase of tries. refresh()
// redraws it from the models and showButtons() decides which actions fit; both run again on model
// events. Before a battle or a sweep goes through, its handler checks tries and stamina, and a
// shortage turns to offerReset() or offerStamina(). The popup remembers whether a guide was
// running when it opened, since close() then does nothing and some paths call View::close()
// directly.
constexpr int kHighlightEffect = 5016;
constexpr Amount kMostSweeps = 10;

Amount staminaHeld() {
    return model<RoleModel>().getResNum(ResType::PHYSIC);
}

// A stamina item in the bag is tried first, and success ends it there. Without one, or if its use
// returns false, the purchase window and the tip appear.
void offerStamina() {
    const GoodsId potion = model<BagModel>().findVitalityGoodsIdInBag();
    if (potion && ctrl<BagCtrl>().useBatchItems(potion)) return;
    viewMgr().showUI(pop_good_buy, {.goodsId = model<BagModel>().getVitalityBuyGoodsId()});
    viewMgr().showTip("体力不足");
}

SystemId sweepSystemFubenCheckpoint() {
    return systemOf("btnManyQuick", pop_fuben_checkpoint);
}

class PopFubenCheckpoint : public View<CheckpointArgs> {
    void initWidget() override {
        _inGuide = guide().getIsInGuide();
        guide().guideRecord(fillText("chapter$1_$2", level().chapterId, level().id));
        // Created before refresh(), because showButtons() dereferences _highlight.
        _highlight = playLoop(widget("btnGo"), kHighlightEffect);
        refresh();
        _fuben.setSaveChapterId(level().chapterId);
        showPassRewards(widget("pnlPassGood"), FubenModel::getPassReward(level().id));
        child<RewardRow>("pnlGood").setGoods(FubenModel::getDrops(level().id));
        image("imgPhy").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::PHYSIC));

        _hand.setCatcher(widget("pnlSilent"));
        if (_fuben.isNewLevelGame(level().id) && level().isSilent) {
            const auto point = [this] {
                _hand.show(widget("btnGo"), widget("btnGo").getContentSize().at({0.85F, 0.6F}));
            };
            // The first pointing happens now; the timer repeats it.
            point();
            timerRepeats(SoftHand::kSeconds, "hand", point);
        }
    }

    void initEventFunc() override {
        onClick("btnGo", [this] { challenge(); });
        onClick("btnManyQuick", [this] { sweep(); });
        onClick("btnResetNum", [this] { offerReset(); });
        onClick("btnEmbattle", [] { viewMgr().showUI(pop_lineup_embattle); });
        addModelEvent(_numbers.EVENT_CHANGE_NUMBER, [this] { refresh(); });
        addModelEvent(_fuben.EVENT_LEVEL_LIST_DATA, [this] { refresh(); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { showButtons(); });
        addModelEvent(_fuben.EVENT_STAGE_BATTLE_SHOWN, [this] { View::close(); });
        addModelEvent(guide().EVENT_RELEASE_POPUP, [this](const std::string& popup) {
            if (popup == getUiName()) View::close();
        });
        addModelEvent(_fuben.EVENT_CLEAR_HAND, [this] {
            // Cancelling the timer matters as much as removing the hand, which the next tick would
            // bring back.
            cancelTimer("hand");
            _hand.remove();
        });
    }

    // Blocks the ordinary way out if a guide was running at opening. Starting a battle, the shown
    // battle and a release by the guide call View::close() instead, so they still get through.
    void close() override {
        if (!_inGuide) View::close();
    }

    void destroy() override { guide().checkHasGuide(); }

    const LevelRow& level() const { return levelConf(args().levelId); }
    Amount tries() const { return _numbers.getCurCountByType(level().numberId); }
    // The label and the sweep share this cap: 14 tries give 10, 3 give 3.
    Amount sweepsShown() const { return std::min(kMostSweeps, tries()); }

    void refresh() {
        if (_fuben.isHaveLevelData(level().id)) _fuben.setSaveChapterIsPass(level().chapterId);
        showButtons();
        text("txtPhysic").setString(level().vitality);
        // Two stars show imgBright1 and imgBright2 and hide imgBright3.
        for (int star = 1; star <= 3; ++star) {
            widget(fillText("imgBright$1", star)).setVisible(star <= _fuben.getLevelStars(level().id));
        }
        text("txtLevelName").setString(level().levelName);
        // The deep colours of the qualities read on the light plate behind the name; the plain white of the lowest
        // would not, so that one keeps the layout's ink.
        if (level().quality > 1) text("txtLevelName").setTextColor(QualityNoOutlineColor(level().quality));
        text("txtManyQuick").setString(fillText("连闯$1次", sweepsShown()));
        image("imgPerson").loadTexture(iconMgr::getPortraitIconPath(level().gaine));
        child<RichText>("txtDes").setString(level().gaineDesc);
    }

    // Sweep and reset never appear together, as one needs tries above 0 and the other none. An
    // uncleared level shows neither, so its empty counter is met in challenge(). sweepOnly counts
    // as cleared and passes the visibility test, but sweep() still asks whether the function is
    // open.
    void showButtons() {
        const bool cleared = args().sweepOnly || _fuben.isLevelCustom(level().id);
        const bool maySweep = args().sweepOnly || model<OpenModel>().isVisibleBtn(sweepSystemFubenCheckpoint());
        text("txtNum").setString(tries());
        widget("btnGo").setVisible(!args().sweepOnly);
        widget("btnManyQuick").setVisible(cleared && maySweep && tries() > 0);
        widget("btnResetNum").setVisible(cleared && tries() <= 0);
        _highlight->setVisible(!cleared);
    }

    void challenge() {
        // Tries come before stamina, so a player short of both is offered the reset first.
        if (tries() <= 0) return offerReset();
        if (staminaHeld() < level().vitality) return offerStamina();
        ctrl<FubenCtrl>().startBattle(level().id);
        View::close();
    }

    void sweep() {
        if (!ctrl<OpenCtrl>().isFuncOpen(sweepSystemFubenCheckpoint())) return;
        const Amount cost = level().vitality;
        // With 40 stamina, a cost of 5 and 10 tries this gives 8 runs. A cost of 0 skips the
        // division and leaves the capped tries as the limit.
        const Amount times = cost > 0 ? std::min(sweepsShown(), staminaHeld() / cost) : sweepsShown();
        if (times <= 0) return offerStamina();
        ctrl<FubenCtrl>().sweep(level().id, times);
        // The result window opens straight after the request; it listens for EVENT_SWEEP_DATA and
        // fills then.
        viewMgr().showUI(pop_fuben_quick, {.levelId = level().id});
    }

    void offerReset() {
        const NumberType counter = level().numberId;
        // A true result means that the tip has taken over, so no purchase is offered.
        if (ctrl<NumberCtrl>().IsShowVipTip(counter, "今日重置次数已用完，是否升级至vip$1重置次数+$2", {},
                                            getConfName()))
            return close();
        const Amount price = _numbers.getBuyCost(counter);
        // Settled once here, so the price's colour and the path that buy takes agree even if the
        // balance changes while the dialog is open.
        const bool lacking = model<RoleModel>().getResNum(ResType::YUANBAO) < price;
        const auto buy = guard([this, counter, price, lacking] {
            if (lacking) {
                ctrl<RechargeCtrl>().isShowChargeTip(price, "pop_funben_checkpoint", guard([this] { close(); }));
            } else {
                ctrl<NumberCtrl>().buyNumber({.numberType = counter, .amount = 1});
            }
        });
        const Amount resetsLeft = NumberModel::getMaxBuyNumber(counter) - _numbers.getCanBuyNumber(counter);
        viewMgr().showUI(
            pop_two_btn,
            {.desc = fillText("是否花费 <img scale=0.6 path='$1'/><font color=$2 >$3</font> 重置次数？",
                              iconMgr::getGoodsIconPath(ResType::YUANBAO), lacking ? "#ff0000" : "#20a539", price),
             .title = "温馨提示",
             .cb2 = buy,
             .desc2 = fillText("今日还可重置$1次", resetsLeft),
             .textWidth = 400});
    }

    FubenModel& _fuben = model<FubenModel>();
    NumberModel& _numbers = model<NumberModel>();
    SoftHand _hand;
    Weak<Effect> _highlight;
    bool _inGuide = false;
};

}  // namespace

VIEW_CLASS(pop_fuben_checkpoint, PopFubenCheckpoint,
           {.desc = "关卡挑战", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
