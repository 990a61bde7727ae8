// The disciples a wish may name, those in the lineup and the fate lineup first; choosing one takes it to the well.
#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/wish_model.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A disciple of the list, as it was when the picker opened.
struct Listed {
    // Names the one owned disciple: the battle, fate and aid marks are looked up by it.
    ItemId itemId;
    // Names the kind of disciple: soul count, name and quality go by it, and it is all that a
    // choice hands on.
    GoodsId goodsId;
};

class SysWishDisciple : public View<> {
    void initWidget() override {
        for (const Item* item : model<WishModel>().getDiscipleList(true)) {
            // The ids are copied out, so the rows hold no pointer to a bag item while the picker
            // stays open.
            _listed.push_back({*item->itemId, *item->goodsId});
        }
        widget("pnlNull").setVisible(_listed.empty());
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const Listed& listed, int index) { fill(row, listed, index); });
        _rows.set(_listed);
    }

    // Writes each part of the row anew, since the same row may be filled again for another
    // disciple.
    void fill(TableViewCell& row, const Listed& listed, int index) {
        // The guide points at the first row's button by its own name.
        Node* add = row.findByName("btnAdd1");
        if (!add) add = &row.widget("btnAdd");
        // A row renamed for the guide gets its plain name back when it is filled at another index,
        // so that one row at most answers to "btnAdd1".
        add->setName(index == 0 ? "btnAdd1" : "btnAdd");
        if (!getDiscipleAttrConf(listed.goodsId)) {
            log4ui.debug("道友缺少配置~~~~~~ {}", listed.goodsId);
            return;
        }
        row.text("txtDJNum1").setString(numberText(DiscipleModel::getDiscipleSoul(listed.goodsId)));
        Text& name = row.text("txtName1");
        name.setString(getGoodsName(listed.goodsId));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(listed.goodsId)));
        const LineupModel& lineup = model<LineupModel>();
        const bool aid = lineup.getDiscipleIsYuanFormItemId(listed.itemId);
        // An aid disciple shows the aid mark alone, even when it also counts as in battle.
        row.widget("imgState1").setVisible(DiscipleModel::getDiscipleIsBattle(listed.itemId) && !aid);
        row.widget("imgState2").setVisible(static_cast<bool>(DiscipleModel::getDiscipleIsFate(listed.itemId)));
        row.widget("imgState3").setVisible(aid);
        Widget& icon = row.widget("pnlIcon");
        // Without this a second fill would stack another icon on the first.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = listed.goodsId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        if (auto* button = dynamic_cast<Widget*>(add)) {
            // The id is captured by value, as the tap comes long after this call and its reference
            // to the entry have ended.
            onClick(*button, [this, goodsId = listed.goodsId] { choose(goodsId); });
        }
    }

    // The main window is shown before the update is sent, because the update is addressed to that
    // window by name. The well takes WishPersonChosen in its onUpdate handler and passes the id to
    // choosePerson.
    void choose(GoodsId goodsId) {
        close();
        viewMgr().showUI(sys_god_main, {});
        viewMgr().updateData(sys_god_main.name, WishPersonChosen{goodsId});
    }

    std::vector<Listed> _listed;
    ListOf<Listed> _rows;
};

}  // namespace

VIEW_CLASS(sys_wish_disciple, SysWishDisciple, {.desc = "选择请愿道友", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
