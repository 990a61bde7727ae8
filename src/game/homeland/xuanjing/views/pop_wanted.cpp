// The wanted notice of a thief in the homeland shown: what beating it may drop, the attempts left, and the attack.
#include "engine/scene/sprite.h"
#include "engine/widgets/list_view.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_ctrl.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows a thief's notice and starts the fight with it. initWidget lays out the possible drops, the
// thief's picture and the title by the quality in the arguments. One counter, kAttempts, ties the
// rest together: redraw writes it out when the numbers change, attack() requires it to be above
// zero, and buy() leads to more of it.
constexpr NumberType kAttempts = NumberType::NUM_XJ_JMPJ;
constexpr int kWantedButtonEffect = 5086;
constexpr int kAttackSound = 6048;

class PopWanted : public View<WantedArgs> {
    void initWidget() override {
        playEffect(kWantedButtonEffect, {.parent = &widget("pnlBtnEff"), .loop = true});
        const int quality = args().quality;
        auto& drops = child<ListView>("vmLstReward");
        // Both widgets are kept for later: the arrow buttons scroll _drops, and redraw writes
        // through _txtTries without a check, so it has to be set here first.
        _drops = drops;
        _txtTries = text("txtTries");
        Widget& row = drops.getInnerContainer().get("pnlDrops");
        for (const GoodsAmount& drop : model<XuanJingModel>().getThiefDrops(quality)) {
            // Each drop gets its own copy of the template dropCell, made visible explicitly so
            // that the template's own state doesn't matter.
            auto& cell = static_cast<ItemCell&>(widget("dropCell").cloneInto(row));
            cell.setVisible(true);
            cell.show(drop);
        }
        // A quality without a model leaves the stage empty, and the rest of the notice is still
        // shown.
        if (const std::optional<int> look = XuanJingModel::getThieModel(quality)) {
            Widget& stage = widget("pnlDrop1");
            auto& figure = stage.add<Sprite>(getIconByModelId(*look, MODEL_ICON_TYPE::PAINTING));
            figure.setScale(0.6F);
            figure.setPosition(stage.getContentSize().at({0.5F, 0.5F}));
        }
        Text& title = text("txtTitle");
        // The level in the title is the player's own; the thief contributes the colour through its
        // quality.
        title.setString(fillText("叛军 $1级", model<RoleModel>().getLv()));
        title.setTextColor(getColorByQuality(quality));
    }

    void initEventFunc() override {
        refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER);
        onClick("btnDamp", [this] { attack(); });
        onClick("btnAdd", [this] { buy(); });
        onClick("btnEmbattle", [] { viewMgr().showUI(pop_lineup_embattle); });
        onClick("imgToLeft", [this] { _drops->scrollToLeft(0.2); });
        onClick("imgToRight", [this] { _drops->scrollToRight(0.2); });
    }

    void redraw() override {
        const NumberModel& numbers = model<NumberModel>();
        _txtTries->setString(
            fillText("攻击次数:$1/$2", numbers.getCurCountByType(kAttempts), numbers.getMaxCountByType(kAttempts)));
    }

    void attack() {
        // With no attempts left, nothing is sent and the notice stays open, so the player can
        // still press btnAdd.
        if (model<NumberModel>().getCurCountByType(kAttempts) <= 0) return viewMgr().showTip("次数不足");
        XuanJingCtrl& homeland = ctrl<XuanJingCtrl>();
        // The thief's id and the caller's callback are handed over before close(), while the
        // arguments are still there.
        homeland.killThief(args().thiefId, args().cbk);
        // In a friend's homeland the friend list is requested again after the attack is sent.
        if (model<XuanJingModel>().getXjFriendTag()) homeland.reqFriendList();
        audio().playSound(kAttackSound);
        close();
    }

    void buy() {
        // One guarded callback that closes this notice is given to both the vip tip and the
        // purchase popup. Opening either doesn't close the notice by itself.
        const Callback<> leave = guard([this] { close(); });
        // A true result means the vip tip has taken over, so the purchase popup is not opened on
        // top of it.
        if (ctrl<NumberCtrl>().IsShowVipTip(kAttempts, "今日重置次数已用完，是否升级至vip$1重置次数+$2", leave,
                                            getConfName())) {
            return;
        }
        viewMgr().showUI(pop_number_buy_thief, {.numberId = kAttempts, .fromUI = "pop_number_buy_thief", .cbk = leave});
    }

    Weak<ListView> _drops;
    Weak<Text> _txtTries;
};

}  // namespace

VIEW_CLASS(pop_wanted, PopWanted, {.desc = "剿匪", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
