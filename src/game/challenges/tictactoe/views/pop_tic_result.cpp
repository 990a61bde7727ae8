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
    void initWidget() override {
        _head1 = child<HeadCell>("head1");
        _head2 = child<HeadCell>("head2");
        _modelReward = widget("modelReward");
        _vwReward1 = widget("vwReward1");
        _vwReward2 = widget("vwReward2");
        _tip1 = widget("tip_1");
        _tip2 = widget("tip_2");
        _imgResult = image("imgResult");
        _nodeEffect = widget("nodeEffect");
    }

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
    Weak<HeadCell> _head1;
    Weak<HeadCell> _head2;
    Weak<Widget> _modelReward;
    Weak<Widget> _vwReward1;
    Weak<Widget> _vwReward2;
    Weak<Widget> _tip1;
    Weak<Widget> _tip2;
    Weak<Image> _imgResult;
    Weak<Widget> _nodeEffect;
};

VIEW_CLASS(pop_tic_result, PopTicResult, {.desc = "对局结果", .wtype = VC::POPUP})

}  // namespace cloudstep
