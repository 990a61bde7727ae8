// The confirmation before a run of the play tab or the other tab: what each enabled play will do and cost.
#include "engine/widgets/list_view.h"
#include "game/aide/assistant/aide_const.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The list takes the height of its rows, so that a run of one or two plays asks in a small frame.
constexpr float kAideExecuteLeastHeight = 120;
// Rows 300 high give a list of 300, while 90 is raised to 120 and 900 is cut to 560, where the
// list scrolls.
constexpr float kAideExecuteMostHeight = 560;

// A count that is unset or 0 is shown as one run.
Amount timesOf(const AideScheme& record) {
    return record.times > 0 ? *record.times : 1;
}

// Builds its rows once from the records as they stand on opening. Nothing redraws them, so they
// show that moment until the window closes.
class PopAideExecute : public View<AideTabArgs> {
    void initWidget() override {
        auto& list = child<ListView>("listItems");
        const AideModel& aide = model<AideModel>();
        for (const AideRow* play : AideModel::getConfs(args().index)) {
            const AideScheme record = aide.getScheme(play->id);
            if (!isSchemeOn(record)) continue;
            // Rows of the play tab appear for every play switched on, while those of the other tab
            // also need tries left. Any other tab index adds no row and leaves only the empty
            // notice.
            if (args().index == AideTab::Play) {
                Widget& row = list.pushBackClone(widget("pnlItem2"));
                text(row, "lblTitle").setString(play->desc);
                fillPlayRow(row, play->id, record);
            } else if (args().index == AideTab::Other) {
                const AidePlay* registered = aidePlays().find(play->id);
                // A play without registered tries gets a default AideTries. The dereference of
                // registered below relies on such a value having none left, so that the loop moves
                // on first.
                const AideTries tries = registered && registered->tries ? registered->tries() : AideTries{};
                if (!tries.left()) continue;
                Widget& row = list.pushBackClone(widget("pnlItem1"));
                text(row, "lblTitle").setString(play->desc);
                fillOtherRow(row, *registered, tries, record);
            }
        }
        widget("lblNone").setVisible(list.getItemCount() == 0);
        // The height is measured only after all the rows are in the list.
        list.setHeight(
            std::clamp(list.getInnerContainerSize().height, kAideExecuteLeastHeight, kAideExecuteMostHeight));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnDefine", [this] {
            // This only sends the request. The log popup is opened by the reply, after this window
            // has been told to close.
            ctrl<AideCtrl>().executeScheme(args().index);
            close();
        });
    }

    // Travel shows what its plan costs, and every other play shows just how many times it will
    // run.
    void fillPlayRow(Widget& row, int playId, const AideScheme& record) {
        const AideConst::PlayTexts* texts = AideConst::textsOf(playId);
        text(row, "lblTaskDesc").setString(std::string(texts ? texts->desc : ""));
        Image& first = image(row, "imgConsumeIcon1");
        Image& second = image(row, "imgConsumeIcon2");
        Text& yuanbao = text(row, "lblConsumeNum2");
        // The second icon and number start hidden, and only a travel plan with a YUANBAO cost
        // brings them back.
        second.setVisible(false);
        yuanbao.setVisible(false);
        if (playId != aideId(AideType::RSShezhi)) {
            text(row, "lblConsumeText").setString("本次欲执行次数:");
            first.setVisible(false);
            text(row, "lblConsumeNum1").setString(numberText(timesOf(record)));
            return;
        }
        text(row, "lblConsumeText").setString("本次欲执行消耗:");
        Amount spent = 0;
        Amount paid = 0;
        for (const M_Role::TravelPlan& entry : record.travelList) {
            // Each entry costs its way's rate times its time, added to one of two sums. An entry
            // of time 2 at 30 in another resource and one of time 3 at 10 YUANBAO give spent 60
            // and paid 30. Whatever is not YUANBAO is shown under the JINGLI icon.
            const GoodsAmount hourly = aidePlays().travel.wayCost(static_cast<int>(*entry.travelLv));
            (hourly.goodsId == ResType::YUANBAO ? paid : spent) += hourly.amount * *entry.time;
        }
        first.setVisible(true);
        first.loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JINGLI));
        text(row, "lblConsumeNum1").setString(numberText(spent));
        if (paid <= 0) return;
        second.setVisible(true);
        second.loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUANBAO));
        yuanbao.setVisible(true);
        yuanbao.setString(numberText(paid));
    }

    void fillOtherRow(Widget& row, const AidePlay& play, const AideTries& tries, const AideScheme& record) {
        const Amount times = timesOf(record);
        text(row, "lblHasExecute").setString(fillText("今日已执行次数: $1/$2", tries.done, tries.limit));
        text(row, "lblWantExecute").setString(fillText("本次欲执行次数:$1", times));
        // A play may register no cost. Then the three cost widgets are hidden and the return below
        // keeps the missing function from being called.
        const bool costs = static_cast<bool>(play.cost);
        widget(row, "lblConsumeText").setVisible(costs);
        widget(row, "lblConsumeNum").setVisible(costs);
        widget(row, "imgConsumeIcon").setVisible(costs);
        if (!costs) return;
        // The cost function receives the whole count and returns the total, so nothing is
        // multiplied here.
        text(row, "lblConsumeNum").setString(numberText(play.cost(times)));
        image(row, "imgConsumeIcon").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUANBAO));
    }
};

}  // namespace

VIEW_CLASS(pop_aide_execute, PopAideExecute, {.desc = "一键助手执行确认", .wtype = VC::POPUP})

}  // namespace cloudstep
