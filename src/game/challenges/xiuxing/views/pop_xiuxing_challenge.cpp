// One guard level of a chapter: the guard's portrait and tale, what beating it brings, and the fight.
#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/windows/lineup_windows.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills the popup once from the tables of the level in its arguments: the drops in a row, the tale
// as rich text and the portrait fitted to its holder. It keeps no state of its own and listens to
// no model. The fight button hands the level id to the controller and closes, while the lineup
// button opens its window over this one.
constexpr float kDropStep = 130;

class PopXiuXingChallenge : public View<XiuXingLevelArgs> {
    void initWidget() override {
        const int levelId = args().levelId;
        // Stops before the lookups below, which all need a level that exists.
        if (!XiuXingModel::levelConf(levelId)) return;
        showDrops(getDropGoods(XiuXingModel::getDropsId(levelId)));
        Widget& tale = widget("pnlDes");
        auto& label = tale.add<HTMLLabel>(RichTextParams{.text = fillMarkup(XiuXingModel::getLevelDes(levelId)),
                                                         .textWidth = tale.getContentSize().width + 50,
                                                         .fontSize = 22,
                                                         .space = 5});
        // Anchored by its top left corner at the top of the holder, so the text runs downwards
        // whatever its length.
        label.setAnchorPoint({0, 1});
        label.setPosition({0, tale.getContentSize().height});
        Widget& holder = widget("pnlPerson");
        auto& portrait = holder.add<Image>(iconMgr::getPortraitIconPath(XiuXingModel::getGain(levelId)));
        portrait.setFlippedX(true);
        const Size room = holder.getContentSize();
        const Size drawn = portrait.getContentSize();
        // Only ever shrinks: a picture 800 high in a holder of 400 is scaled by 0.5, one of 200
        // keeps its size. A height of zero is skipped, as it cannot be divided by.
        if (drawn.height > 0) portrait.setScale(std::min(1.0F, room.height / drawn.height));
        portrait.setPosition(room.at({0.5F, 0.5F}));
    }

    void initEventFunc() override {
        onClick("btnGo", [this] {
            ctrl<XiuXingCtrl>().challenge(args().levelId);
            close();
        });
        onClick("btnEmbattle", [] { viewMgr().showUI(pop_lineup_embattle, {}); });
    }

    // The tale is the table's own markup.
    static std::string fillMarkup(const std::string& text) {
        // The outer tag gives white text with a dark outline to whatever the tale's own tags leave
        // unstyled.
        return "<font color=#ffffff outline=#211d29,2 >" + text + "</font>";
    }

    void showDrops(const GoodsAmounts& drops) {
        Widget& row = widget("pnlGood");
        row.removeAllChildren();
        const float middle = row.getContentSize().height / 2 + 12;
        // Cells are placed by their middles, so the first stands half a step in: 65, then 195,
        // then 325. The row starts at the left whatever the number of drops.
        float x = kDropStep / 2;
        for (const GoodsAmount& goods : drops) {
            auto& cell = row.add<ItemCell>();
            cell.show(goods);
            cell.showGoodsName({.fontSize = 22});
            cell.setPosition({x, middle});
            x += kDropStep;
        }
    }
};

}  // namespace

VIEW_CLASS(pop_xiuxing_challenge, PopXiuXingChallenge, {.desc = "驻守道友", .wtype = VC::POPUP})

}  // namespace cloudstep
