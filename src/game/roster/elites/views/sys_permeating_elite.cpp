// The elite collection: a tab for each kind of elite, and in it the rows of disciples to gather, with what each gives.
#include <algorithm>

#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/elites/elites_ctrl.h"
#include "game/roster/elites/elites_windows.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/badges.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kPermeatingEliteTabs = 4;
constexpr int kGoodsCells = 5;
constexpr int kPermeatingEliteRewardCells = 4;
// The first row shows two figures instead of item cells and has its own height.
constexpr float kFirstRowHeight = 275;
constexpr int kPermeatingEliteOpeningEffect = 5019;
constexpr std::array<std::string_view, 2> kFrameMasks{"res/csbimages/elites/unpack/sanjiejingying_0015.png",
                                                      "res/csbimages/elites/unpack/sanjiejingying_0016.png"};
constexpr std::array<int, kPermeatingEliteTabs> kTabRedDots{3012, 3013, 3014, 3067};  // By tab id.

// The search goes on from the newline just written, so each tag is replaced once and the text
// between stays as it is.
std::string withBreaks(std::string text) {
    for (size_t at = text.find("<br/>"); at != std::string::npos; at = text.find("<br/>", at))
        text.replace(at, 5, "\n");
    return text;
}

using EliteRewardList = ListOf<const SjjyRewardRow*>;

// Tabs are known here by position, counted from 1, and the model turns a position into a tab id.
// The list of a position is built when it is first chosen and then kept hidden or shown. Each row
// opens a shared panel, filled by fillMore, from which a reward is claimed.
class SysPermeatingElite : public View<> {
    void initWidget() override {
        // This call also builds the tab order in the model, which getTitleIdByIndex reads below,
        // so it has to come first.
        _names = model<ElitesModel>().getSjjyConfig();
        TabBar& bar = child<TabBar>("nodeTopBar");
        bar.setBtnStr(_names);
        for (int position = 1; position <= kPermeatingEliteTabs && position <= std::ssize(_names); ++position) {
            const int tabId = model<ElitesModel>().getTitleIdByIndex(position);
            // The dot goes by tab id, not by position: with tab 4 in front, position 1 takes the
            // fourth entry. An id outside the table gets no dot.
            if (tabId >= 1 && tabId <= kPermeatingEliteTabs)
                addRedDot(bar.tab(position), RedDotId(kTabRedDots[tabId - 1]));
        }
        bar.setBtnCB(guard([this](int position) { choose(position); }));
        // The framed row is the one that choose later gives to the lists as their cell, so the
        // frames must be in place before the first list is created.
        frameFigures(widget("pnlRow"));
    }

    // The two disciples of the first row stand in frames whose masks cut away what lies under them.
    void frameFigures(Widget& row) {
        for (int slot = 1; slot <= 2; ++slot) {
            auto& painting = child<DiscipleFigure>(row, fillText("figure$1", slot));
            auto& moving = child<DiscipleFigure>(row, fillText("model$1", slot));
            // The holder is read while the painting still hangs in it; after the detach below, the
            // painting's parent is the frame.
            Node& holder = *painting.getParent();
            auto& frame = holder.add<StencilNode>();
            frame.setName(fillText("frame$1", slot));
            frame.setContentSize(holder.getContentSize());
            Node& mask = frame.makeStencil<Sprite>(kFrameMasks[slot - 1]);
            mask.setPosition(holder.getContentSize().center());
            mask.setScale(0.9F);
            frame.setAlphaThreshold(0.5F);
            // Inverted, the mask hides the figures where it is solid and lets them show elsewhere.
            frame.setInverted(true);
            frame.addChild(painting.detach());
            frame.addChild(moving.detach());
        }
    }

    void initEventFunc() override {
        ElitesModel& elites = model<ElitesModel>();
        addModelEvent(elites.UPDATE_UPDATEUI, [this] {
            // Only the list on show is refreshed. The others take fresh rows from the model when
            // choose brings them back.
            if (EliteRewardList* list = listAt(_chosen)) list->set(rowsOf(_chosen), true);
        });
        addModelEvent(elites.UPDATE_SUCCEED_REWARDS, [this](int rewardId) { claimed(rewardId); });
    }

    void onEnter() override {
        guide().checkAppointUiGuide(getConfName());
        choose(1);
        if (variables().getUserVar("eliteGuide").isNull() || guide().isInGuideInterval()) {
            // The call to choose above may have started this timer, so it is cancelled afterwards.
            // The first row then does not open by itself while the guide is running or the first
            // claim is still to come.
            cancelTimer("expand");
            removeRedDots();
            // A guide that led here for a badge no longer shown has nothing left to point at.
            const RedDot* badge = redDots().getRedDotModelByUIName("sys_main", "btnHaoJie");
            if (!badge || !badge->getVisible()) timerAfter(0.1, [] { guide().endGuide(); });
        }
    }

    static std::vector<const SjjyRewardRow*> rowsOf(int position) {
        return model<ElitesModel>().getTitleConfByIndex(position).rows;
    }

    // Null for a tab not yet chosen. It uses find because the index operator would leave an empty
    // entry behind.
    EliteRewardList* listAt(int position) {
        const auto found = _lists.find(position);
        return found == _lists.end() ? nullptr : found->second.get();
    }

    void choose(int position) {
        // The old list is hidden before _chosen moves on, since _chosen is the only record of
        // which one is visible.
        if (EliteRewardList* shown = listAt(_chosen)) (*shown)->setVisible(false);
        _chosen = position;
        if (EliteRewardList* list = listAt(position)) {
            (*list)->setVisible(true);
            // The rows are set again because updates that came while this list was hidden did not
            // reach it.
            list->set(rowsOf(position));
            (*list)->showMore(0);
            return;
        }
        playOpening(position);
        // A claim can move this list to another position, so its rows and its timer hold the list, not a position.
        EliteRewardList& list = *_lists.emplace(position, std::make_unique<EliteRewardList>()).first->second;
        list.create(*this,
                    {.parent = &widget("pnlList"),
                     .cell = &widget("pnlRow"),
                     .interval = 5,
                     .specialH = {{1, kFirstRowHeight}},
                     .more = &widget("pnlMore"),
                     .moreCB = guard([this, &list](Widget& panel, int index, int) {
                         // The panel is filled only for an index that the list has at that moment;
                         // any other is ignored.
                         if (index >= 0 && index < std::ssize(list)) fillMore(panel, *list[index], index == 0);
                     })},
                    [this, &list](TableViewCell& row, const SjjyRewardRow* reward, int index) {
                        fillRow(list, row, *reward, index);
                    });
        list.set(rowsOf(position));
        // After a second the first row opens by itself, unless another tab is on show by then. The
        // list is compared by address, which stays the same when a claim moves it.
        timerAfter(1, "expand", [this, &list] {
            if (listAt(_chosen) == &list) list->showMore(0);
        });
    }

    void playOpening(int position) {
        const int tabId = model<ElitesModel>().getTitleIdByIndex(position);
        const std::string_view action = ElitesConst::Effect(tabId);
        const std::string key = fillText("elite_effect_$1", position);
        // An opening plays only for a tab that has an action and until its variable is set. That
        // happens when the effect ends, so one that never reached its end plays again.
        if (action.empty() || !variables().getUserVar(key).isNull()) return;
        widget("pnlEffect").setVisible(true);
        playEffect(kPermeatingEliteOpeningEffect, {.parent = &widget("pnlEffect"),
                                                   .onEnd = guard([this, key] {
                                                       widget("pnlEffect").setVisible(false);
                                                       variables().setUserVar(key, true);
                                                   }),
                                                   .animation = std::string(action)});
    }

    // The first row shows up to two disciples of its first group as figures; the other rows show
    // all groups as item cells. Each branch sets both the shown and the hidden state, so nothing
    // is left over from an earlier fill.
    void fillRow(EliteRewardList& list, TableViewCell& row, const SjjyRewardRow& reward, int index) {
        const M_SJJY::Reward* record = model<ElitesModel>().rewardOf(reward.id);
        row.text("txtTitle").setString(reward.title);
        row.text("txtPercent").setString(fillText("$1%", record ? *record->progress : 0));
        const bool first = index == 0;
        row.widget("pnlPaint").setVisible(first);
        row.widget("pnlGoods").setVisible(!first);
        const ElitesModel& elites = model<ElitesModel>();
        if (first) {
            // A disciple held moves; one still to find stands grey in its painting.
            for (int slot = 1; slot <= 2; ++slot) {
                auto& painting = row.get<DiscipleFigure>(fillText("figure$1", slot));
                auto& moving = row.get<DiscipleFigure>(fillText("model$1", slot));
                const bool shown = slot <= std::ssize(reward.combine[0]);
                const GoodsId goodsId = shown ? reward.combine[0][slot - 1] : GoodsId();
                // False for an empty slot too, so a group of one disciple hides both figures of
                // the second slot.
                const bool held = shown && elites.checkDiscipleInfoByGoodsId(goodsId);
                painting.setVisible(shown && !held);
                moving.setVisible(held);
                if (held) {
                    showHeld(moving, goodsId);
                } else if (shown) {
                    painting.showGoods(goodsId);
                    painting.setGray(true, true);
                }
            }
        } else {
            // The groups are laid out in one line, each disciple with its group number. Groups of
            // two and one become 0, 0, 1, so the plus appears before the third cell. Disciples
            // beyond the fifth cell are not drawn.
            std::vector<std::pair<GoodsId, int>> cells;
            for (int group = 0; group < 3; ++group) {
                for (const GoodsId goodsId : reward.combine[group]) cells.emplace_back(goodsId, group);
            }
            for (int slot = 1; slot <= kGoodsCells; ++slot) {
                auto& cell = row.get<ItemCell>(fillText("cell$1", slot));
                const bool shown = slot <= std::ssize(cells);
                // The first cell has no neighbour to its left and so no plus. The check also keeps
                // the look at the cell before within the list.
                if (slot > 1) {
                    row.widget(fillText("pnlCell$1", slot)).setVisible(shown);
                    // A plus stands where the next group begins.
                    row.widget(fillText("txtPlus$1", slot))
                        .setVisible(shown && cells[slot - 1].second != cells[slot - 2].second);
                }
                cell.setVisible(shown);
                if (!shown) continue;
                const GoodsId goodsId = cells[slot - 1].first;
                cell.updateData({.goodsId = goodsId, .amount = 1});
                cell.setGray(!elites.checkDiscipleInfoByGoodsId(goodsId), true);
                cell.setTouchHandler(guard([goodsId] { viewMgr().showUI(pop_soul_details, {.goodsId = goodsId}); }));
            }
        }
        // A guide hides the claim dots and marks the second row instead. Both are worked out at
        // each fill, so a later fill without a guide takes the mark away.
        const bool guided = guide().isInGuideInterval();
        row.widget("imgDot").setVisible(!guided && record && ElitesModel::isClaimable(*record));
        markGuideTarget(row, guided && index == 1);
        row.onClick([this, &list, index] {
            // A tap made within the first second cancels the automatic opening, which would
            // otherwise replace the player's choice with the first row.
            cancelTimer("expand");
            list->showMore(index);
        });
    }

    // A held disciple's model is loaded before it stands in its frame; a frame that shows it already keeps it.
    void showHeld(DiscipleFigure& figure, GoodsId goodsId) {
        const int modelId = getModelIdByGoodsId(goodsId);
        // The tag alone is not enough, because it is set before the model has loaded. Without an
        // armature the load is asked for again.
        if (figure.getTag() == modelId && figure.armature()) return;
        figure.clear();
        // The tag names the model the figure now waits for. If the row is filled with another
        // disciple before the load ends, the ids differ and the late result is dropped; the weak
        // pointer covers a figure that is gone.
        figure.setTag(modelId);
        getDiscipleResSync(modelId, guard([target = Weak<DiscipleFigure>(figure), goodsId](int loaded) {
                               DiscipleFigure* frame = target.get();
                               if (frame && frame->getTag() == loaded) frame->showGoods(goodsId);
                           }));
    }

    // During a guide the second row's content carries a plain panel for the finger to point at.
    static void markGuideTarget(TableViewCell& row, bool marked) {
        auto* inner = dynamic_cast<Widget*>(row.getChildByName("pnlRow"));
        Widget& content = inner ? *inner : row;
        // The panel is found by name, so filling a row again neither adds a second one nor leaves
        // one on a row no longer marked.
        Node* tag = content.getChildByName("pnlGuideTag");
        if (!marked) {
            if (tag) tag->removeFromParent();
            return;
        }
        if (tag) return;
        Widget& panel = content.add<Widget>();
        panel.setName("pnlGuideTag");
        panel.setAnchorPoint({0, 0});
        panel.setContentSize(content.getContentSize());
        // Touch is off so that the panel does not take the taps meant for the row.
        panel.setTouchEnabled(false);
    }

    void fillMore(Widget& panel, const SjjyRewardRow& reward, bool first) {
        const M_SJJY::Reward* record = model<ElitesModel>().rewardOf(reward.id);
        text(panel, "txtDesc").setVisible(!first);
        text(panel, "txtDesc").setString(fillText("阵容特性:$1\n$2", reward.desc, withBreaks(reward.name)));
        text(panel, "txtCaption").setVisible(first);
        text(panel, "txtCaption").setString(withBreaks(reward.name));
        for (int slot = 1; slot <= kPermeatingEliteRewardCells; ++slot) {
            auto& cell = child<ItemCell>(panel, fillText("reward$1", slot));
            const bool shown = slot <= std::ssize(reward.rewardItem);
            cell.setVisible(shown);
            if (shown) cell.show(reward.rewardItem[slot - 1]);
        }
        // Exactly one of three states shows: finished gives the mark, unfinished at 100 the
        // button, and all else the progress. A row without a record counts as 0 percent.
        const bool done = record && record->finish;
        const bool claimable = record && ElitesModel::isClaimable(*record);
        widget(panel, "imgChoosed").setVisible(done);
        widget(panel, "btnCell").setVisible(claimable);
        widget(panel, "pnlProgress").setVisible(!done && !claimable);
        text(panel, "txtProgress").setString(fillText("完成进度:$1%", record ? *record->progress : 0));
        // The id is copied, so the button claims the row of its latest fill without holding on to
        // the row data.
        onClick(panel, "btnCell", [this, id = reward.id] { claim(id); });
        guide().doGuideCB();
    }

    void claim(int rewardId) {
        // A press that the lock refuses sends no request and does not move the guide on.
        if (!_claimLock.take()) return;
        ctrl<ElitesCtrl>().getRewards(rewardId);
        guide().doGuideCB();
        // The rest runs at the first claim only. Once the variable is set, onEnter takes its guide
        // branch only while a guide is in its interval.
        if (!variables().getUserVar("eliteGuide").isNull()) return;
        variables().setUserVar("eliteGuide", 1);
        // From level 11 the claim skips the step that would point at the claim button again.
        if (model<RoleModel>().getLv() >= 11) guide().skipGuideSteps(2);
    }

    // The tabs may change places; each list keeps to its tab.
    void claimed(int rewardId) {
        if (const SjjyRewardRow* reward = ElitesModel::getSjjyRewardCfgById(rewardId)) {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = reward->rewardItem});
        }
        // The name is read before the tabs are ordered again, since afterwards the old position
        // may stand for another tab.
        const std::string name = _names.at(_chosen - 1);
        _names = model<ElitesModel>().getSjjyConfig();
        const int moved = static_cast<int>(std::find(_names.begin(), _names.end(), name) - _names.begin()) + 1;
        TabBar& bar = child<TabBar>("nodeTopBar");
        bar.setBtnStr(_names);
        if (moved != _chosen) {
            std::unique_ptr<EliteRewardList> mine = std::move(_lists[_chosen]);
            std::unique_ptr<EliteRewardList> theirs = std::move(_lists[moved]);
            // The index operator above may have made empty entries, and a moved pointer leaves one
            // as well. They must go, because choose uses emplace, which would keep an empty entry
            // instead of storing a new list.
            _lists.erase(_chosen);
            _lists.erase(moved);
            if (mine) _lists[moved] = std::move(mine);
            if (theirs) _lists[_chosen] = std::move(theirs);
        }
        // Set before the bar is told, so that a choice coming back from it finds the list at its
        // new position.
        _chosen = moved;
        bar.chooseBtn(moved);
    }

    std::vector<std::string> _names;
    // Keyed by position. The callbacks and the timer of a list hold a reference to it, which stays
    // valid when entries move because only the owning pointer changes place.
    std::map<int, std::unique_ptr<EliteRewardList>> _lists;
    PressLock _claimLock{*this, "claimLock", 0.5};
    int _chosen = 1;
};

}  // namespace

VIEW_CLASS(sys_permeating_elite, SysPermeatingElite, {.desc = "三界精英", .wtype = VC::SYSTEM})

}  // namespace cloudstep
