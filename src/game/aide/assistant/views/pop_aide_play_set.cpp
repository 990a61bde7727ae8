// The settings of the play tab: a row for each settable play with its count and refill, the travel play with its plan.
#include "game/aide/assistant/aide_const.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/views/aide_set_popup.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The row is expected to have the panels pnlPiece1 to pnlPiece5. Raising this number needs more
// panels in the layout, and plan entries beyond it are not shown.
constexpr int kPieces = 5;

class PopAidePlaySet : public AideSetPopup {
public:
    PopAidePlaySet()
        : AideSetPopup(AideTab::Play, "pnlItemList", aideId(AideType::RSShezhi),
                       [] { viewMgr().showUI(pop_one_key_xiu); }) {}

private:
    void fill(Widget& row, const AideRow& play) override {
        const AideScheme record = model<AideModel>().getScheme(play.id);
        text(row, "lblItenTitle").setString(play.desc);
        // A record without a count reads as unset and leaves the value blank.
        const bool timed = record.times.has();
        text(row, "lblTaskText").setString(timed ? "扫荡次数:" : "暂未设置");
        text(row, "lblTaskValue").setString(timed ? numberText(*record.times) : "");
        const AideConst::PlayTexts* texts = AideConst::textsOf(play.id);
        // A play may have no texts, or texts without a consume part; the tip below then holds the
        // verb alone.
        const std::string_view item = texts && texts->consume ? texts->consume->item : "";
        text(row, "lblConsumeTip").setString(fillText("$1$2", record.flag ? "消耗" : "不消耗", item));
        const bool travel = play.id == aideId(AideType::RSShezhi);
        const auto& plan = *record.travelList;
        // A plan shows in its pieces, and the texts above move up.
        widget(row, "pnlTask").setVisible(!travel || plan.empty());
        // Has to follow the lines that wrote the count above, because it blanks them for a travel
        // play with a plan.
        if (travel && !plan.empty()) {
            text(row, "lblTaskText").setString("");
            text(row, "lblTaskValue").setString("");
        }
        // Goes over all the panels and not over the plan, so that panels beyond its end are
        // hidden: with two entries, pieces 1 and 2 show and 3 to 5 do not.
        for (int piece = 1; piece <= kPieces; ++piece) {
            Widget& shown = row.get(fillText("pnlPiece$1", piece));
            const bool used = travel && piece <= std::ssize(plan);
            shown.setVisible(used);
            // Panels count from 1 and the plan from 0; the check in used keeps the index inside
            // the plan.
            if (used) fillPiece(shown, plan[static_cast<size_t>(piece - 1)]);
        }
        widget(row, "pnlPieces").setVisible(travel && !plan.empty());
    }

    // Chapter and way are stored as numbers, and their names come from the functions in
    // aidePlays().travel, which return empty text until the travel feature replaces them.
    void fillPiece(Widget& piece, const M_Role::TravelPlan& entry) {
        const AideTravel& travel = aidePlays().travel;
        text(piece, "lblTask").setString(travel.chapterName(static_cast<int>(*entry.chapterId)));
        Text& name = text(piece, "lblName");
        const Item* disciple = model<BagModel>().getGoodsInfoByItemId(entry.itemId);
        name.setString(disciple ? getGoodsName(disciple->goodsId) : "");
        // When the bag has no such disciple the name is blank, so its colour is left alone.
        if (disciple) name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(disciple->goodsId)));
        text(piece, "lblTime").setString(fillText("$1小时", *entry.time));
        text(piece, "lblLevel").setString(travel.wayName(static_cast<int>(*entry.travelLv)));
    }
};

}  // namespace

VIEW_CLASS(pop_aide_play_set, PopAidePlaySet, {.desc = "一键助手玩法设置", .wtype = VC::POPUP})

}  // namespace cloudstep
