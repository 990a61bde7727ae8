// The player's own attributes, seen from the lineup.
#include "game/base/attr/attr.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills the attribute popup once, in initWidget, for the companion at args().index, and leaves it
// unfilled when that place is empty. fillGroup writes the values from the place's grid and makes
// each row open a shared description panel through explain. A tap on that panel hides it again.
class PopLineupRole : public View<LineupPlaceArgs> {
    void initWidget() override {
        // Taken before the early return, because the click handler set in initEventFunc uses it
        // even when the place is empty.
        _pnlMainDesc = widget("pnlMainDesc");
        const Item* disciple = discipleAt(args().index);
        if (!disciple) return;
        child<ItemCell>("imgIcon").showGoods(disciple->goodsId);
        text("txtName").setString(DiscipleModel::getDiscipleName(disciple->goodsId));
        text("txtName").setTextColor(getColorByQuality(disciple->discipleData.quality));
        const auto godName = args().index == LineupPlace(1) ? model<RoleModel>().getXianMingIconPath() : std::nullopt;
        image("imgXia").setVisible(godName.has_value());
        if (godName) image("imgXia").loadTexture(*godName);

        text("txtOne1").setString(grid().fightPoint);
        // Numbering starts at 2 because txtOne1 holds the fight point: attack goes to txtOne2 and
        // neili to txtOne5.
        fillGroup("txtOne", {"attack", "hpmax", "defence", "neili"}, 2);
        fillGroup("txtBase", {"attackBase", "attackRatio", "defenceBase", "defenceRatio", "hpmaxBase", "hpmaxRatio"});
        fillGroup("txtSec", {"crit", "hit", "poZhao", "kangBao", "miss", "zhaoJia"});
        fillGroup("txtSenior", {"zhengShang", "lianJiLv", "fanTanLv", "baoJiSH", "zhaoJiaJS", "jianShang", "fanJiLv",
                                "fanTanSH", "baoJiManS"});
    }

    void initEventFunc() override {
        onClick("pnlMainDesc", [this] { _pnlMainDesc->setVisible(false); });
        text("txtTips").runAction(act::repeatForever(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1))));
    }

    // The result of gridAt is dereferenced unchecked, so call this only once the place is known to
    // be occupied, as initWidget does.
    const LineupGrid& grid() const { return *model<LineupModel>().gridAt(args().index); }

    void fillGroup(std::string_view prefix, std::initializer_list<std::string_view> enumNames, int number = 1) {
        for (const std::string_view enumName : enumNames) {
            const int attrType = getAttrIdByEnumName(enumName);
            // Widget numbers follow the order of the names, so reordering a list moves its values
            // to other rows: in txtSec, crit is 1 and zhaoJia is 6.
            Text& value = text(fmt::format("{}{}", prefix, number++));
            // An attribute that is absent from the grid's list is shown as 0.
            value.setString(attrValueText(attrType, getAttrValue(attrType, grid().attrList).value_or(0)));
            // The handler sits on the text's parent, so the row around the value reacts too.
            onClick(static_cast<Widget&>(*value.getParent()), [this, attrType] { explain(attrType); });
        }
    }

    void explain(int attrType) {
        const AttrDefineRow& attr = config<AttrDefineRow>().at(attrType);
        text(widget("imgTitleBg"), "txtTitle").setString(attr.name);
        text("txtDes").setString(attr.attrDesc);
        widget("pnlMainDesc").setVisible(true);
    }

    Weak<Widget> _pnlMainDesc;
};

}  // namespace

VIEW_CLASS(pop_lineup_role, PopLineupRole, {.desc = "道友属性", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
