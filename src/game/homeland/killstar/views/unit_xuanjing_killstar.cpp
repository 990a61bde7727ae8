// The kill-star boss over the homeland it stands in: the damage ranking, the player's place and damage, the bonus,
// the challenge cooldown and the cost of the next challenge or the challenges left.
#include "engine/scene/action.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Holds no copy of the boss's record: refresh and tickCooldown each read the one in KillstarModel,
// so a tick sees a newer record without being told. The flow is active, then the request, then
// refresh on its reply, which fills the panel and starts the once-a-second cooldown.
class UnitXuanjingKillstar : public View<> {
    void initWidget() override {
        widget("pnlInfo").setVisible(false);
        widget("checkBoxHidding").setVisible(false);
        _rowTemplate = widget("pnlModel");
    }

    void initEventFunc() override {
        onClick("btnHelp", [this] {
            Widget& help = widget("pnlHelp");
            // A tap during the fade starts the help afresh. Without the stop, two sequences would
            // drive the same opacity at once.
            help.stopAllActions();
            // One second in, one held and one out, so the help goes away by itself after three
            // seconds.
            help.runAction(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1)));
        });
        // The homeland screen has no way back of its own in special mode: this leads back to the boss screen.
        onClick("btnBack", [] { viewMgr().closeUI(sys_xuanjing.name); });
        refreshOn(model<XuanJingModel>().EVENT_VISIT_CHANGED);
    }

    // Each time the homeland shows in special mode, the boss's record is asked for again.
    void active(bool show) override {
        View::active(show);
        showBack();
        if (!show || !model<XuanJingModel>().getSpecialMode()) return;
        // The reply comes later, so the refresh is wrapped in guard instead of capturing the view
        // bare. The record handed to the reply is ignored, as refresh takes it from the model.
        const Callback<> fresh = guard([this] { refresh(); });
        ctrl<KillstarCtrl>().reqOpenSysData([fresh](const KillStarRecord&) { fresh(); });
    }

    void redraw() override { showBack(); }

    void showBack() {
        // Needs both: special mode, and a boss screen that is open underneath, since the button
        // only closes the homeland and uncovers what lies below.
        widget("btnBack").setVisible(model<XuanJingModel>().getSpecialMode() &&
                                     viewMgr().findUI(sys_killstar_main.name) != nullptr);
    }

    void refresh() {
        // Asked again here because the mode may have changed between the request and its reply.
        if (!model<XuanJingModel>().getSpecialMode()) return;
        const auto& record = model<KillstarModel>().getKSData();
        Widget& info = widget("pnlInfo");
        // The boss counts as gone without a record, without an end time, or once that time is
        // reached. An eTime of 1000 at server time 1000 already hides the panel.
        if (!record || !record->eTime.has() || *record->eTime <= serverTime().getTime()) {
            widget("checkBoxHidding").setVisible(false);
            info.setVisible(false);
            return;
        }
        info.setVisible(true);
        auto& list = child<ListView>("ListView_1");
        // Every reply runs through here, so the old rows must go or the ranking would be listed
        // twice.
        list.removeAllItems();
        int place = 0;
        for (const M_Homeland::KillStarRank& entry : *record->roleRankList) {
            Widget& row = list.pushBackClone(*_rowTemplate);
            row.setVisible(true);
            const std::string name = entry.playerData.has() ? entry.playerData->nickname.orElse("") : "";
            // Places follow the order of roleRankList, with no sorting here. The count is raised
            // before use, so the first entry reads "1.name".
            row.get<Text>("lbl1").setString(fillText("$1.$2", ++place, name));
            row.get<Text>("lbl2").setString(numberText(entry.sortKey.orElse(0)));
        }
        text("lbl2_title1").setString(record->myRank.has() ? fillText("第$1名", *record->myRank) : "未上榜");
        text("lbl2_number").setString(numberText(record->myHurt.orElse(0)));
        // hurtRatio is in hundredths: 250 becomes 2.5. The cast comes before the division, which
        // would otherwise drop the fraction and give 2.
        text("lbl3_number").setString(numberText(static_cast<double>(record->hurtRatio.orElse(0)) / 100));
        // Hidden first, as only the branch that counts the challenges left shows it again. Where
        // goods are paid it stays hidden.
        widget("lblChallenge").setVisible(false);
        widget("lblChallengeCD").removeAllChildren();
        // Set up before the branches below, so that the one for no challenges left can cancel it
        // by name and clear what it has drawn.
        timerRepeats(
            1, "cooldown", [this] { tickCooldown(); }, 0, true);
        Widget& goods = widget("imgGoods");
        goods.setVisible(false);
        if (record->openType == 1) {
            // From here each early return leaves imgGoods hidden, so an icon or count from an
            // earlier refresh never stays on show without a known cost.
            if (!record->costId.has()) return;
            const auto cost =
                KillstarModel::getConstGoodsAndCount(static_cast<int>(*record->costId), record->chalTimes.orElse(0));
            if (!cost) return;
            image("imgGoods").loadTexture(iconMgr::getGoodsSmallIconPath(cost->goodsId));
            goods.get<Text>("lblCount").setString(numberText(cost->amount));
            goods.setVisible(true);
            return;
        }
        const Amount left = model<NumberModel>().getCurCountByType(KillstarModel::challengeCounter());
        Text& challenge = text("lblChallenge");
        challenge.setVisible(true);
        challenge.setString(fillText("剩余挑战次数:$1", left));
        // With nothing left to spend the cooldown has no meaning, so both its timer and its label
        // go.
        if (left <= 0) {
            cancelTimer("cooldown");
            widget("lblChallengeCD").removeAllChildren();
        }
    }

    // Redraws the cooldown and cancels its own timer once there is nothing more to count.
    void tickCooldown() {
        const auto& record = model<KillstarModel>().getKSData();
        if (!record) return cancelTimer("cooldown");
        // These are the values for a boss that can be challenged now. They stand when chalCDTime
        // is absent or past, and only time remaining replaces them.
        std::string value = "可挑战";
        std::string colour = "#FFFFFF";
        bool stop = true;
        if (record->chalCDTime.has()) {
            // With chalCDTime 1030 the label reads "30秒" in red at server time 1000. At 1030 the
            // rest is 0, so it turns to the white ready text and the timer ends.
            const std::int64_t rest = *record->chalCDTime - serverTime().getTime();
            if (rest > 0) {
                value = fillText("$1秒", rest);
                colour = "#FF0000";
                stop = false;
            }
        }
        Widget& holder = widget("lblChallengeCD");
        // Found by name so that each tick rewrites one label. After refresh has emptied the holder
        // the search fails, and the next tick makes a new one.
        HTMLLabel* label = dynamic_cast<HTMLLabel*>(holder.getChildByName("HtmlLabel"));
        if (!label) {
            label = &holder.add<HTMLLabel>(RichTextParams{.fontSize = 22, .align = HAlign::Center});
            label->setName("HtmlLabel");
            label->setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        label->setString(fillText("<font color=#FFFFFF >挑战冷却:</font><font color=$1 >$2</font>", colour, value));
        if (stop) cancelTimer("cooldown");
    }

    Weak<Widget> _rowTemplate;
};

}  // namespace

VIEW_CLASS(unit_xuanjing_killstar, UnitXuanjingKillstar, {.desc = "玄境煞星"})

}  // namespace cloudstep
