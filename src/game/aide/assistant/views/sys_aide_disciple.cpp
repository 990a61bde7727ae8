// The disciples that the homeland wish play may name; choosing one hands it back to the wish settings.
#include "game/aide/assistant/aide_windows.h"
#include "game/aide/plays/aide_plays.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// A candidate as it was when the page opened.
struct AideDiscipleCandidate {
    // Names the single disciple in the bag: the battle and fate marks and the choice itself go by
    // it.
    ItemId itemId;
    // Names the kind of disciple: name, quality, soul count and icon go by it.
    GoodsId goodsId;
};

class SysAideDisciple : public View<> {
    void initWidget() override {
        // Copies the two ids out of the items, so the rows do not rely on the pointers staying
        // valid while the page is open. The order is the one wishCandidates() returns, and its
        // default returns an empty list, which shows pnlNull.
        for (const Item* item : aidePlays().wishCandidates()) _candidates.push_back({*item->itemId, *item->goodsId});
        widget("pnlNull").setVisible(_candidates.empty());
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const AideDiscipleCandidate& candidate, int) { fill(row, candidate); });
        _rows.set(_candidates);
    }

    void fill(TableViewCell& row, const AideDiscipleCandidate& candidate) {
        if (!getDiscipleAttrConf(candidate.goodsId)) {
            log4ui.debug("道友缺少配置~~~~~~ {}", candidate.goodsId);
            return;
        }
        Widget& icon = row.widget("pnlIcon");
        // A row may be filled more than once, so the earlier icon goes first; without this the
        // cells would stack.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = candidate.goodsId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.text("txtName1");
        name.setString(getGoodsName(candidate.goodsId));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(candidate.goodsId)));
        row.text("txtDJNum1").setString(numberText(DiscipleModel::getDiscipleSoul(candidate.goodsId)));
        row.widget("imgState1").setVisible(DiscipleModel::getDiscipleIsBattle(candidate.itemId));
        row.widget("imgState2").setVisible(static_cast<bool>(DiscipleModel::getDiscipleIsFate(candidate.itemId)));
        // The id is captured by value, because the handler runs long after this call and must not
        // hold on to the candidate reference.
        row.onClick("btnAdd", [this, itemId = candidate.itemId] { choose(itemId); });
    }

    // Nothing is saved until the player confirms in the wish settings.
    void choose(ItemId itemId) {
        // The order of these three calls matters. The wish window has to be open before the
        // message is sent to it by name, and its initWidget() first loads the saved disciple,
        // which the message then replaces. itemId is a copy, so it stays usable after close().
        close();
        viewMgr().showUI(pop_aide_wish, {.id = aideId(AideType::XJQingyuan)});
        viewMgr().updateData(pop_aide_wish.name, AideWishPerson{itemId});
    }

    // Filled once when the page opens; later changes to the bag do not alter the list.
    std::vector<AideDiscipleCandidate> _candidates;
    ListOf<AideDiscipleCandidate> _rows;
};

}  // namespace

VIEW_CLASS(sys_aide_disciple, SysAideDisciple, {.desc = "选择许愿道友", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
