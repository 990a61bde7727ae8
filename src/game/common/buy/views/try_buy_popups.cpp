// The two popups that buy further tries of a play counter.
#include "game/base/windows/buy_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/buy/try_ladder.h"
#include "game/common/widgets/stepper.h"
#include "game/stores/number/number_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The stepper's callback keeps _count and _cost in line with the number shown, and buy() uses
// exactly those two, so anything that changes the count must also go through that callback.
class PopNumberBuy : public View<NumberBuyArgs> {
    void initWidget() override {
        const NumberType type = NumberModel::getNumberCfgById(args().numberId).id;
        // Read once on opening and copied into the stepper's rule, so the limit does not move
        // while the popup stays open.
        const Amount most = model<NumberModel>().getConsumCanBuyNumber(type);
        const bool bare = type == NumberType::NUM_XJ_JMPJ;
        text("lblNumberTilte").setString(bare ? std::to_string(most) : fmt::format("最多购买{}次", most));
        widget("txtMostCaption").setVisible(bare);

        auto& stepper = child<Stepper>("stepper");
        stepper.start(1, 1, guard([this, type](Amount count) {
                          _count = count;
                          // The model prices the whole count at once, so nothing here assumes that
                          // each try costs the same.
                          _cost = model<NumberModel>().getBuyNumberConsum(type, count);
                          text("lblGoldIngotNumber").setString(_cost);
                      }));
        // The lower bound is applied first and the limit last: with a limit of 8, count 5 and step
        // 10 give 8, while step -10 gives 1.
        stepper.setRule([most](Amount count, int step) { return std::min(std::max<Amount>(count + step, 1), most); });
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this] { buy(); });
    }

    void buy() {
        close();
        // When the hook returns true, no purchase is sent.
        if (service<BuyHooks>().isShowChargeTip(_cost, args().fromUI, args().cbk)) return;
        ctrl<NumberCtrl>().buyNumber({.numberType = args().numberId, .amount = _count, .fromUI = args().fromUI});
    }

    Amount _count = 1;
    Amount _cost = 0;
};

// Prices come from a ladder filled once on opening, and the count is read from the stepper only at
// the tap. Unlike PopNumberBuy, it does not close before buying: closeSelf goes to the charge hook
// and to the purchase request.
class PopChallengeBuy : public View<ChallengeBuyArgs> {
    void initWidget() override {
        const NumberType type = args().numberType;
        // The zero type has nothing to sell, so the popup closes before the ladder is filled.
        if (type == NumberType{}) {
            printDebug("购买次数ID {}", static_cast<int>(type));
            return close();
        }
        // The ladder points at the config row instead of copying it, so the row must outlive the
        // popup.
        _ladder = {.row = &NumberModel::getNumberCfgById(type),
                   .bought = model<NumberModel>().getCanBuyNumber(type),
                   .most = NumberModel::getMaxBuyNumber(type),
                   .yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO)};
        text("lblOwnNumber").setString(model<NumberModel>().getCurCountByType(type));

        auto& stepper = child<Stepper>("stepper");
        stepper.start(1, 1,
                      guard([this](Amount count) { text("lblGoldIngotNumber").setString(_ladder.price(count)); }));
        stepper.setRule([this](Amount count, int by) {
            const TryLadder::Step next = _ladder.step(count, by);
            if (next.passedMost) viewMgr().showTip("已达到最大购买次数");
            return next.count;
        });
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this, &stepper = child<Stepper>("stepper")] { buy(stepper.count()); });
    }

    void buy(Amount count) {
        const Callback<> closeSelf = guard([this] { close(); });
        const std::string source = fmt::format("pop_challenge_buy{}", static_cast<int>(args().numberType));
        if (service<BuyHooks>().isShowChargeTip(_ladder.price(count), source, closeSelf)) return;
        ctrl<NumberCtrl>().buyNumber({.numberType = args().numberType, .amount = count}, args().cbk, closeSelf);
    }

    TryLadder _ladder;
};

}  // namespace

VIEW_CLASS(pop_number_buy_thief, PopNumberBuy,
           {.desc = "购买次数", .file = "base/pop_number_buy", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_challenge_buy, PopChallengeBuy,
           {.desc = "购买挑战次数", .file = "common/pop_challenge_buy", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
