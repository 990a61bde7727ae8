// The homeland's plays with the uses left today, and the steward who does them across the friends' homelands.
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the plays open at the player's level with their uses left; page 2 turns the same list into
// the steward's, narrowed to the plays it can do and with a button to run each. redraw picks and
// sorts the config rows and the list has fillRow draw them. A change in the number store runs
// redraw again, so counts and buttons keep up with use.
constexpr int kThiefRow = 107;

class PopXuanJingWanFa : public View<WanFaArgs> {
    void initWidget() override {
        const bool steward = args().page == 2;
        text("txtUp").setString(steward ? "小管家" : "玩法次数");
        // Set on the row template before the list is created from it; the narrower size goes with
        // the page whose rows carry a button.
        widget("pnlTiao1").get("txtMiaoShu").setContentSize(steward ? Size{320, 80} : Size{460, 80});
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao1"), .interval = 2},
                     [this](TableViewCell& row, const HomelandTimesRow* play, int) { fillRow(row, *play); });
    }

    void initEventFunc() override { refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER); }

    void redraw() override {
        const int level = model<RoleModel>().getLv();
        std::vector<const HomelandTimesRow*> plays;
        for (const HomelandTimesRow& row : config<HomelandTimesRow>()) {
            if (row.openLv > level || (args().page == 2 && !row.keeperIndex)) continue;
            plays.push_back(&row);
        }
        // Rows stand in order of id, whatever order the table yields them in.
        std::ranges::stable_sort(plays, {}, &HomelandTimesRow::id);
        _rows.set(std::move(plays), true);
    }

    void fillRow(TableViewCell& row, const HomelandTimesRow& play) {
        const Amount left = model<NumberModel>().getCurCountByType(play.numberId);
        row.text("txtTitle").setString(fillText("$1：$2", play.timesTitle, left));
        row.text("txtMiaoShu").setString(play.timesDesc);
        row.text("txtName").setString(play.timesName);
        row.image("imgIcon").loadTexture(XuanJingConst::IconPath(play.timesIcon));
        const bool steward = args().page == 2;
        // On the steward's page exactly one of mark and button shows: 0 left gives the mark, 2
        // left the button. The other page shows neither.
        row.widget("img_done").setVisible(steward && left <= 0);
        Button& key = row.button("btnKey");
        key.setTitleText(play.buttonDesc);
        key.setVisible(steward && left > 0);
        // The handler captures only this copied number, so it does not depend on the row reference
        // after fillRow returns.
        const int id = play.id;
        onClick(key, [id] {
            // This play needs a target chosen first, so it opens a window instead of running at
            // once. The trailing void() discards the result of showUI, so the handler returns
            // nothing on either path.
            if (id == kThiefRow) return viewMgr().showUI(pop_xuanjing_choose_thief), void();
            // A play with no one-key type does nothing when tapped.
            if (const auto type = XuanJingConst::OneKeyType(id)) ctrl<XuanJingCtrl>().oneKeyOperate(*type);
        });
    }

    ListOf<const HomelandTimesRow*> _rows;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_wanfa, PopXuanJingWanFa, {.desc = "玄境玩法", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
