// The news that a piece has gained a star, with its attributes before and after.
#include "game/base/windows/equip_windows.h"
#include "game/common/widgets/star_row.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Compares two levels within the star group upstarId. They need not be neighbours: for a climb
// from level 4 to 7 the columns show rows 4 and 7.
class PopEquipWakeUpgrade : public View<StarReachedArgs> {
    void initWidget() override {
        const auto rowAt = [this](int starLv) { return EquipModel::getEquipStarConf(starLv, args().upstarId); };
        const EquipUpStarRow* before = rowAt(args().starLv);
        const EquipUpStarRow* reached = rowAt(args().newStarLv);
        // Both rows are dereferenced below, so a missing one has to stop here.
        if (!before || !reached)
            fail("no star levels {} and {} in group {}", args().starLv, args().newStarLv, args().upstarId);
        child<StarRow>("pnlStar").setStars(reached->star);
        showStarColumns(widget("pnlAttr"), *before, reached);
        // The unlock text comes from the row just below the reached one: row 6 for level 7.
        // Without such a row the label is emptied.
        const EquipUpStarRow* lastStep = rowAt(args().newStarLv - 1);
        text("txtDes1").setString(lastStep ? lastStep->unlockDesc : "");
    }
};

}  // namespace

VIEW_CLASS(pop_equip_wake_upgrade, PopEquipWakeUpgrade,
           {.desc = "升星成功", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
