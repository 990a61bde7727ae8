// The rewards of each rank band of the sea treasure's three rankings, as configured.
#include "game/activities/sea/sea_rules.h"
#include "game/activities/sea/sea_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/reward_cells.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows configuration only: switching tabs reads the rows handed over in args() and sends no
// request.
class PopTrackRank : public View<TrackRankArgs> {
    void initWidget() override {
        _rows = readSeaRows(args().actId);
        // Kept as the template, since show() writes the filled text over the same label.
        _desc = text("txtDesc").getString();
        // The list stores pointers to the band rows passed in through args().conf, which must stay
        // alive while the window is open.
        _bands.create(
            *this, {.parent = &widget("pnlList"), .cell = &widget("pnlRewardRow"), .interval = 6},
            [this](TableViewCell& row, const ActivityConfRow* band, int index) { fillBand(row, *band, index); });
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { show(tab); }));
    }

    void onEnter() override { _tabs->select(1); }

    // The tab number itself is the ranking type, both for the bands and for the threshold.
    void show(int type) {
        const auto found = args().conf.find(type);
        // A type without bands sets an empty list, so the rows of the previous tab don't stay on
        // screen.
        _bands.set(found == args().conf.end() ? std::vector<const ActivityConfRow*>{} : found->second);
        text("txtDesc").setString(fillMarkers(_desc, {_rows.threshold(type)}));
    }

    void fillBand(TableViewCell& row, const ActivityConfRow& band, int index) {
        const bool medal = index < 3;
        row.image("imgMedal").setVisible(medal);
        // The index starts at 0, so the first three bands load lunjian-0026.png to
        // lunjian-0028.png; from index 3 on, the band's own text takes the picture's place.
        if (medal) row.image("imgMedal").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 26 + index));
        row.text("txtPlaces").setVisible(!medal);
        row.text("txtPlaces").setString(band.text("desc"));
        showRewardCells(row, band.rewardColumns(4), 4, RewardCaption::qualityName);
    }

    SeaRows _rows;
    std::string _desc;
    ListOf<const ActivityConfRow*> _bands;
    Weak<TabStrip> _tabs;
};

}  // namespace

VIEW_CLASS(pop_track_rank, PopTrackRank, {.desc = "东海秘宝排名奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
