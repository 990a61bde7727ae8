// The card forge, the pill pavilion's second tab: the two draws with their costs, and the ways to melting,
// compounding, the card box, the card shop and the card catalogue; a jump to the card shop opens it from here.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/jump_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kForgeEffect = 5354;
constexpr SystemId kForgeHelp{1058};
constexpr std::string_view kAlchemy = "sys_alchemy";
constexpr std::string_view kComposite = "sys_card_composite";
constexpr std::string_view kWarehouse = "pop_card_warehouse";

class SysCardMain : public View<> {
    void initWidget() override {
        // The alchemy tab leads to the pavilion's first screen once that is in the game.
        std::vector<std::string> captions{"灵丹阁", "炼卡"};
        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setTabs(captions, guard([this](int tab) { chooseTab(tab); }), 2);
        for (int tab = 1; tab <= 2; ++tab)
            addRedDot(tabs.tab(tab), RedDotId(DanDotCfg.at(static_cast<size_t>(tab - 1))));
        updateRedDot();
        _effect =
            &playEffect(kForgeEffect,
                        {.parent = &widget("nodeEffect"), .loop = true, .animation = "effect_1", .autoRemove = false});
        if (const SearchCardRow* costs = config<SearchCardRow>().find(1)) {
            showCost(costs->oneCost.goodsId, costs->oneCost.amount, "1");
            showCost(costs->tenCost.goodsId, costs->tenCost.amount, "5");
        }
    }

    void initEventFunc() override {
        onClick("btnMakeCard", [this] { draw(1); });
        onClick("btnMakeCard5", [this] { draw(5); });
        onClick("btnMelting", [] { viewMgr().showUI(sys_card_melting); });
        onClick("btnComposite", [] { viewMgr().showUI(kComposite); });
        onClick("btnCardBox", [] { viewMgr().showUI(kWarehouse); });
        onClick("btnCardShop", [this] { openShop(); });
        onClick("btnPreview", [] { viewMgr().showUI(pop_card_preview); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kForgeHelp}); });
        // A ways-to-get row of the card shop lands here and goes on to the shop.
        addModelEvent(model<JumpModel>().EVENT_JUMP_SECOND, [this](const SecondJump& jump) {
            if (!JumpModel::ifMineJunpEvent(jump.functionId, getUiName())) return;
            if (JumpModel::getBtnName(jump.functionId) == "btnCardShop") openShop();
        });
        onUpdate<CardDrawing>([this](CardDrawing drawing) {
            if (Effect* effect = _effect.get()) effect->play(drawing.shown ? "effect_2" : "effect_1", !drawing.shown);
        });
    }

    void openShop() {
        if (_shopLock.take()) ctrl<CardCtrl>().getSellGoodsList();
    }

    void chooseTab(int tab) {
        if (tab != 1) return;
        viewMgr().showUI(kAlchemy);
        close();
    }

    void showCost(GoodsId goodsId, Amount amount, std::string_view which) {
        image(fmt::format("imgCost{}", which)).loadTexture(iconMgr::getGoodsSmallIconPath(goodsId));
        text(fmt::format("txtCost{}", which)).setString(std::to_string(amount));
    }

    void draw(int count) {
        if (_waiting) return;
        if (model<BagModel>().checkIsExceedBag(BagType::CARD)) {
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，卡箱已经无法增加卡片啦，请整理卡箱后再试哦。",
                                           .title = "提示",
                                           .btnStr = {"去合成", "去熔炼"},
                                           .cb1 = [] { viewMgr().showUI(kComposite); },
                                           .cb2 = [] { viewMgr().showUI(sys_card_melting); },
                                           .isMask = true,
                                           .textWidth = 400});
            return;
        }
        // One draw at a time: the next waits for the server's answer to this one.
        _waiting = true;
        ctrl<CardCtrl>().searchCard(count, guard([this] { _waiting = false; }));
    }

    Weak<Effect> _effect;
    bool _waiting = false;
    PressLock _shopLock{*this, "shopLock", 1};
};

}  // namespace

VIEW_CLASS(sys_card_main, SysCardMain, {.desc = "炼卡", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
