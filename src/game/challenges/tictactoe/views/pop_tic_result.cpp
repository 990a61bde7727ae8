// The end of a board game: both heads, the outcome and the rewards. Closing it brings the board back to matching;
// its confirm also starts the next match.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/head_cell.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kOutcome = 5388;
constexpr int kFirstRow = 2;

}  // namespace

class PopTicResult : public View<> {
    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            _again = true;
            close();
        });
    }

    void onEnter() override {
        const std::optional<TicOver>& over = model<TictactoeModel>().getOverData();
        const bool won = over && over->won();
        _head1->showRole();
        if (over) _head2->updateData({.iconId = over->eheadInfo.icon, .quality = over->eheadInfo.quality});
        const GoodsAmounts rewards = over ? over->rewards : GoodsAmounts{};
        for (size_t at = 0; at < rewards.size(); ++at) {
            Widget& entry = _modelReward->cloneInto(at < kFirstRow ? *_vwReward1 : *_vwReward2);
            entry.setVisible(true);
            text(entry, "txtDesc").setString(fillText("获得$1:", getGoodsName(rewards[at].goodsId)));
            image(entry, "imgReward").loadTexture(iconMgr::getGoodsSmallIconPath(rewards[at].goodsId));
            text(entry, "txtCount").setString(rewards[at].amount);
        }
        _vwReward2->setVisible(rewards.size() > kFirstRow);
        _tip1->setVisible(!rewards.empty());
        // The second title heads the second row only.
        _tip2->setVisible(rewards.size() > kFirstRow);
        _imgResult->loadTexture(won ? "res/csbimages/tictactoe/syjz_0026.png"
                                    : "res/csbimages/tictactoe/syjz_0027.png");
        const std::string first = won ? "effect_1" : "effect_3";
        const std::string looping = won ? "effect_2" : "effect_4";
        playEffect(kOutcome, {.parent = &*_nodeEffect,
                              .onEnd = guard([this, looping] {
                                  playEffect(kOutcome, {.parent = &*_nodeEffect, .loop = true, .animation = looping});
                              }),
                              .animation = first});
    }

    // The board hears that the end has been read and goes back to matching; after the confirm it matches again.
    void destroy() override {
        ctrl<TictactoeCtrl>().closeResult();
        if (_again) viewMgr().updateData(sys_tictactoe.name, TicMatchAgain{});
    }

    bool _again = false;
    Found<HeadCell> _head1{this, "head1"};
    Found<HeadCell> _head2{this, "head2"};
    Found<Widget> _modelReward{this, "modelReward"};
    Found<Widget> _vwReward1{this, "vwReward1"};
    Found<Widget> _vwReward2{this, "vwReward2"};
    Found<Widget> _tip1{this, "tip_1"};
    Found<Widget> _tip2{this, "tip_2"};
    Found<Image> _imgResult{this, "imgResult"};
    Found<Widget> _nodeEffect{this, "nodeEffect"};
};

VIEW_CLASS(pop_tic_result, PopTicResult, {.desc = "对局结果", .wtype = VC::POPUP})

}  // namespace cloudstep
