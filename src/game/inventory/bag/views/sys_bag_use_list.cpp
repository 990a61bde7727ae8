// The disciples, equipment or daofa on which a level-up item may be spent.
#include "engine/widgets/loading_bar.h"
#include "game/base/attr/attr.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/attr_line.h"
#include "game/common/widgets/star_row.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/inventory/bag/fast_use.h"
#include "game/inventory/bag/views/fast_use_target.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kBagUseListRowGap = 16;

// equipZS falls under equipment here although its rows are backed by disciples, since what the
// player picks is their exclusive equipment.
std::string titleOfBagUseList(FastUseType kind) {
    if (kind == FastUseType::exp || kind == FastUseType::meridian) return "选择道友";
    return kind == FastUseType::daofa ? "选择道法" : "选择装备";
}

template <class AttrMap>
void appendBagUseList(std::vector<AttrPair>& pairs, const AttrMap& attrs) {
    for (const auto& [attrType, attr] : attrs) pairs.push_back({static_cast<int>(attrType), attr.attrValue});
}

void fillDisciple(TableViewCell& cell, const Item& disciple) {
    cell.text("txtDJNum").setString(*disciple.discipleData.level);
    cell.widget("imgState1").setVisible(DiscipleModel::getDiscipleIsBattle(disciple.itemId));
    cell.widget("imgState2").setVisible(static_cast<bool>(DiscipleModel::getDiscipleIsFate(disciple.itemId)));
}

void fillExp(TableViewCell& cell, const Item& disciple) {
    fillDisciple(cell, disciple);
    const DiscipleData& data = disciple.discipleData;
    const Amount needed = DiscipleModel::getDisCipleNeedExp(data.level, data.quality);
    cell.text("lblExp").setString(fillText("$1/$2", *data.exp, needed));
    // A need of 0 would divide by zero, so it shows a full bar instead. Otherwise 30 of 120 gives
    // 25; starting from 100.0 keeps the division in floating point.
    cell.get<LoadingBar>("barExp").setPercent(needed > 0 ? static_cast<float>(100.0 * data.exp / needed) : 100);
}

void fillMeridian(TableViewCell& cell, const Item& disciple) {
    fillDisciple(cell, disciple);
    const std::optional<MeridianNode> node = service<MeridianFacts>().current(disciple.itemId);
    // Without a current node the name reads as stage zero and the progress is blank. With one at
    // index 7 the progress reads (7/30).
    cell.text("txtJMName")
        .setString(node ? fillText("$1·$2·$3", node->levelName, node->meridianName, node->acupointName) : "0重");
    cell.text("txtJMBar").setString(node ? fillText("($1/$2)", node->index, MeridianNode::kNodes) : "");
}

// The mark and the text are both written whether or not there is a wearer, so a cell filled before
// for another item keeps nothing of it.
void fillWearer(TableViewCell& cell, Gear gear, const Item& item) {
    const std::string wearer = wearerText(gear, item.itemId);
    cell.widget("imgState").setVisible(!wearer.empty());
    cell.text("txtUser").setString(wearer);
}

void fillStrengthening(TableViewCell& cell, const Item& equip) {
    fillWearer(cell, Gear::equip, equip);
    cell.text("txtDJNum").setString(*equip.equipData.level);
    std::vector<AttrPair> attrs;
    appendBagUseList(attrs, equip.equipData.streAttrs);
    // The row has room for one attribute and takes the last in the map's order; the empty check
    // comes first because back on an empty vector is undefined.
    cell.text("txtQH").setString(attrs.empty() ? "" : getAttrName(attrs.back().attrType) + ":");
    cell.text("txtQHNum").setString(attrs.empty() ? "" : numberText(attrs.back().attrValue));
}

void fillStars(TableViewCell& cell, const Item& equip) {
    fillWearer(cell, Gear::equip, equip);
    // Borrows the preview's wording, so the star stage here reads the same as in the confirmation.
    cell.text("txtDJNum").setString(getFastUseStep(FastUseType::equipSX, equip).before);
    cell.get<StarRow>("pnlXingList").setStars(EquipModel::getStar(equip.goodsId, equip.equipData.starLv));
}

// The record is a disciple, but the row shows his exclusive equipment: the equipment id comes from
// his goods row, and its quench and recast levels from his own data. The icon set here replaces
// the disciple's, which fillRow put in the same cell just before.
void fillExclusive(TableViewCell& cell, const Item& disciple) {
    const DiscipleData& data = disciple.discipleData;
    const GoodsId equipId = config<GoodsRow>().at(disciple.goodsId).equipId;
    cell.get<ItemCell>("pnlIcon").showGoods(equipId);
    cell.text("txtDJNum").setString(*data.quenchLv);
    cell.text("fntNum").setString(*data.recastLv);
    cell.text("txtUser").setString(fillText("$1使用中", DiscipleModel::getDiscipleName(disciple.goodsId)));

    const ExclusiveAttrs quenched = DiscipleModel::getClAttrLst(data.quenchLv, equipId);
    // The equipment's starting attributes supply the types and their order, and each value is then
    // replaced by the one for the current quench level. The vector is a copy, so the config is
    // left alone; the quenched set must hold every type listed.
    std::vector<AttrPair> attrs = config<GoodsRow>().at(equipId).initQuenchingAttrs;
    for (AttrPair& attr : attrs) attr.attrValue = static_cast<std::int64_t>(quenched.at(attr.attrType));
    cell.get<AttrList>("vmTxt").setAttrs(attrs);
}

void fillDaofa(TableViewCell& cell, const Item& daofa) {
    const DaofaData& data = daofa.daofaData;
    fillWearer(cell, Gear::daofa, daofa);
    cell.text("txtDJNum").setString(*data.level);
    cell.text("lbl_refine").setString(fillText("$1阶", *data.refineLv));
    std::vector<AttrPair> attrs;
    appendBagUseList(attrs, data.streAttrs);
    appendBagUseList(attrs, data.refineAttrs);
    AttrList& lines = cell.get<AttrList>("pnlDaofa");
    // Lines are added one by one, so without this a cell filled a second time would keep the
    // earlier lines as well.
    lines.removeAllChildren();
    for (const AttrPair& attr : attrs) {
        lines.addLine(getAttrName(attr.attrType) + ":", attrValueText(attr.attrType, attr.attrValue));
    }
}

// Each kind has a row template of its own, so a filler may touch just the widgets found in the
// template for its kind.
void fillKind(TableViewCell& cell, FastUseType kind, const Item& target) {
    switch (kind) {
        case FastUseType::exp: return fillExp(cell, target);
        case FastUseType::meridian: return fillMeridian(cell, target);
        case FastUseType::equipQH: return fillStrengthening(cell, target);
        case FastUseType::equipSX: return fillStars(cell, target);
        case FastUseType::equipZS: return fillExclusive(cell, target);
        case FastUseType::daofa: return fillDaofa(cell, target);
    }
}

class SysBagUseList : public View<FastUseArgs> {
    void initWidget() override {
        const FastUseType kind = args().useType;
        text("txtTitle").setString(titleOfBagUseList(kind));
        std::vector<Item> targets;
        // The targets come as pointers to records, and the list outlives this call, so it is given
        // copies.
        for (const Item* target : getFastUseTargets(kind)) targets.push_back(*target);

        // The template's name ends in the numeric value of the kind, so the enum's numbers and the
        // names in the layout must change together.
        Widget& rowTemplate = widget(fillText("pnlTiao$1", static_cast<int>(kind)));
        _targets.create(*this, {.parent = &widget("pnlList"), .cell = &rowTemplate, .interval = kBagUseListRowGap},
                        [this](TableViewCell& cell, const Item& target, int) { fillRow(cell, target); });
        _targets.set(std::move(targets));
    }

    void fillRow(TableViewCell& cell, const Item& target) {
        // Common to all kinds, and it must run before fillKind, which may overwrite the icon.
        showFastUseTarget(cell.get<ItemCell>("pnlIcon"), cell.text("txtName1"), target.goodsId);
        fillKind(cell, args().useType, target);
        // The id is captured by value, as the handler runs long after the reference to the target
        // has gone out of scope.
        cell.onClick("btnSelect", [this, itemId = *target.itemId] {
            viewMgr().showUI(pop_bag_item_use_2, {args().useType, args().goodsId, itemId});
        });
    }

    ListOf<Item> _targets;  // As they were when the list opened.
};

}  // namespace

VIEW_CLASS(sys_bag_use_list, SysBagUseList, {.desc = "选择使用目标", .wtype = VC::SYSTEM})

}  // namespace cloudstep
