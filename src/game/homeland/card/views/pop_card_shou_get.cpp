// What a collected compound made: the product card turns two full turns, shines, and shows how many were made.
#include "engine/scene/action.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/windows/sougod_windows.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_windows.h"
#include "runtime/config.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Reveals what was made in two stages. initWidget places the card over a looping glow and starts
// its turn with the amount hidden; the end of that action calls shine, which starts the burst, may
// open the disciple's window and brings in the amount. Both ways of closing ask _openLock first.
constexpr int kCardShouGetGlowEffect = 5358;
constexpr int kCardShouGetShineEffect = 5359;

class PopCardShouGet : public View<GoodsAmount> {
    void initWidget() override {
        Widget& holder = widget("pnlCard");
        auto& card = holder.add<CardProduct>(args().goodsId);
        card.setName("card");
        card.setAnchorPoint(anchor::center);
        card.setPosition(holder.getContentSize().at(anchor::center));
        Widget& glow = widget("pnlEffect");
        glow.setScale(1.3F, 1.1F);
        playEffect(kCardShouGetGlowEffect, {.parent = &glow, .loop = true});
        Text& amount = text("txtAmount");
        amount.setVisible(false);
        // The turn covers 720 degrees in 0.5 seconds and a pause of 0.2 follows, so shine runs
        // about 0.7 seconds after the window opens.
        card.runAction(act::sequence(act::flip(0.5, 0, 720), act::delay(0.2), act::call(guard([this] { shine(); }))));
    }

    void destroy() override { guide().checkHasGuide(); }

    void initEventFunc() override {
        // The tap that collected may come twice: the second does not close what it brought.
        _openLock.hold();
        onClick("btnClose", [this] {
            if (!_openLock.held()) close();
        });
        onClick("pnlMask", [this] {
            if (!_openLock.held()) close();
        });
    }

    void shine() {
        // With autoRemove off the effect outlives its first animation, which onEnd needs in order
        // to play effect_2 on the same object.
        _burst = &playEffect(kCardShouGetShineEffect, {.parent = &widget("pnlCard"),
                                                       .onEnd = guard([this] {
                                                           // The flag lets the change to effect_2 happen once:
                                                           // a further end event finds it false and does
                                                           // nothing.
                                                           if (_bursting) {
                                                               _bursting = false;
                                                               if (Effect* burst = _burst.get())
                                                                   burst->play("effect_2", true);
                                                           }
                                                       }),
                                                       .animation = "effect_1",
                                                       .autoRemove = false});
        _bursting = true;
        // A fine disciple is shown in full as it joins.
        const GoodsRow* row = config<GoodsRow>().find(args().goodsId);
        // This needs quality 4 or more and the disciples' store place. A disciple of quality 3, or
        // a product kept elsewhere, shows only its card.
        if (row && row->quality > 3 && row->storePlace == BagType::DISCIPLE)
            viewMgr().showUI(pop_sougod_person, {.goodsId = args().goodsId, .isTenActon = true});
        Text& amount = text("txtAmount");
        amount.setString("x" + std::to_string(args().amount));
        amount.setVisible(true);
        // The amount appears at 1.7 times its size and shrinks to normal within 0.1 seconds.
        amount.setScale(1.7F);
        amount.runAction(act::scaleTo(0.1, 1));
    }

    // The effect is parented to pnlCard and only watched from here, so the pointer is checked
    // before each use.
    Weak<Effect> _burst;
    PressLock _openLock{*this, "openLock", 0.4};
    bool _bursting = false;
};

}  // namespace

VIEW_CLASS(pop_card_shou_get, PopCardShouGet, {.desc = "合成获得", .wtype = VC::POPUP})

}  // namespace cloudstep
