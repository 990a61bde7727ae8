// The list that a recycling page fills its pedestals from: tick several to resolve, or pick one.
#include <algorithm>

#include "engine/widgets/check_box.h"
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kChooseTickSound = 6001;
// As many as the quality popup has boxes for.
constexpr size_t kMostQualities = 5;
// The labels txtLine1 to txtLine5 of a row. Further lines are dropped: a daofa that shows its
// level and a strengthening attribute has room for three refining ones.
constexpr int kInfoLines = 5;

// Runes have no case of their own and take the default.
const char* templateOf(ChooseCellType kind) {
    switch (kind) {
        case ChooseCellType::DiscipleResolve: return "pnlDiscipleResolveCell";
        case ChooseCellType::DiscipleRebirth: return "pnlDiscipleRebirthCell";
        case ChooseCellType::EquipResolve: return "pnlEquipResolveCell";
        case ChooseCellType::EquipRebirth: return "pnlEquipRebirthCell";
        case ChooseCellType::DaofaResolve: return "pnlDaofaResolveCell";
        case ChooseCellType::DaofaRebirth: return "pnlDaofaRebirthCell";
        case ChooseCellType::ExclusiveUpgrade: return "pnlEquipCell";
        default: return "pnlRunesRebirthCell";
    }
}

// Splits the screen into its two modes: resolving ticks several records and confirms them
// together, while every other kind picks one record and closes.
bool ticksSeveral(ChooseCellType kind) {
    return kind == ChooseCellType::DiscipleResolve || kind == ChooseCellType::EquipResolve ||
           kind == ChooseCellType::DaofaResolve;
}

std::string attrTextRecycleChoose(const Attr& attr) {
    return getAttrName(static_cast<int>(attr.attrType)) + ":" +
           attrValueText(static_cast<int>(attr.attrType), attr.attrValue);
}

// Rebirth shows two lines, the level and the refining level; resolving shows three, which tell
// what has been invested in the disciple.
std::vector<std::string> discipleLines(const Item& disciple, ChooseCellType kind) {
    const DiscipleData& data = disciple.discipleData;
    std::vector<std::string> lines{fillText("等级: $1", data.level)};
    if (kind == ChooseCellType::DiscipleRebirth) {
        lines.push_back(fillText("$1重", data.refineLv));
        return lines;
    }
    // Both values must be 0 to count as untouched: level 0 with some experience already reads as
    // 0级.
    const std::string quench = data.quenchLv == 0 && data.quenchExp == 0 ? "未淬炼" : fillText("$1级", data.quenchLv);
    lines.push_back(
        fillText("$1  $2  $3", data.refineLv == 0 ? "未修炼" : "已修炼", data.isNew ? "未培养" : "已培养", quench));
    lines.push_back(
        fillText("$1  $2", data.recastLv == 0 ? "未重铸" : "已重铸", data.drugs.empty() ? "未服用" : "已服用"));
    return lines;
}

// Equipment is told from daofa by its data being present, not by the cell type, so anything
// without equipment data is read as daofa.
std::vector<std::string> gearLines(const Item& item) {
    std::vector<std::string> lines;
    if (item.equipData.has()) {
        lines.push_back(fillText("$1级", item.equipData.level));
        if (!item.equipData.streAttrs.empty())
            lines.push_back(attrTextRecycleChoose(item.equipData.streAttrs->rbegin()->second));
        return lines;
    }
    const DaofaData& data = item.daofaData;
    lines.push_back(fillText("$1级  $2阶", data.level, data.refineLv));
    if (!data.streAttrs.empty()) lines.push_back(attrTextRecycleChoose(data.streAttrs->rbegin()->second));
    for (const auto& [type, attr] : *data.refineAttrs) lines.push_back(attrTextRecycleChoose(attr));
    return lines;
}

std::vector<std::string> runeLines(const Item& rune) {
    if (!rune.runeData.has()) return {};
    const GoodsRow& row = config<GoodsRow>().at(rune.goodsId);
    std::vector<std::string> lines{fillText("等级: $1", rune.runeData.level)};
    // All three lists are read through front() below, so an empty one ends here with the level
    // line alone.
    if (row.symbolAddAttrs.empty() || row.symbolAddAttrs.front().attrs.empty() || row.initSymbolAttrs.empty())
        return lines;
    const AttrPair& step = row.symbolAddAttrs.front().attrs.front();
    // The initial value belongs to level 1, hence the minus one: starting at 100 with a step of
    // 20, level 4 gives 100 + 20 * 3 = 160. The name comes from the step, so the first entries of
    // both lists have to describe the same attribute.
    const std::int64_t value = row.initSymbolAttrs.front().attrValue + step.attrValue * (rune.runeData.level - 1);
    lines.push_back(getAttrName(step.attrType) + ":" + attrValueText(step.attrType, value));
    return lines;
}

// Keeps the records on offer apart from those chosen. The chosen ones are held twice, as a vector
// for their order and as a set for looking up a row's tick, and both must change together. Results
// leave through the model's setSelectedDisciples, with the cell type beside them.
class SysRecycleChoose : public View<RecycleChooseArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().titleStr);
        // Records the bag no longer holds are left out.
        for (const ItemId itemId : args().dataList) {
            if (model<BagModel>().getGoodsInfoByItemId(itemId)) _records.push_back(itemId);
        }
        // Earlier choices are restored in list order, and one that has since become busy is
        // dropped without a tip.
        for (const ItemId itemId : _records) {
            if (args().selectedList.contains(itemId) && !refusal(itemId)) join(itemId);
        }
        const bool several = ticksSeveral(args().cellType);
        widget("pnlBar").setVisible(several);
        widget("btnSortCell")
            .setVisible(args().cellType == ChooseCellType::DiscipleResolve &&
                        model<OpenModel>().functionIsOpen(
                            model<FunctionOpenModel>().getBtnFunctionId("btnSortCell", "sys_recycle_choose")));
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget(templateOf(args().cellType))},
                     [this](TableViewCell& row, const ItemId& itemId, int index) { fillRow(row, itemId, index); });
        _list.set(_records);
        drawCount();
        // A guide that would tick five disciples cannot go on with fewer.
        if (args().cellType == ChooseCellType::DiscipleResolve && guide().isInGuideInterval() && _records.size() < 5) {
            guide().endGuide();
        }
    }

    void initEventFunc() override {
        onClick("btnCell", [this] {
            // An empty selection is sent too, so unticking everything and confirming hands back an
            // empty list.
            model<RecycleModel>().setSelectedDisciples({_selection, args().cellType});
            close();
        });
        onClick("btnSortCell", [this] { openQualities(); });
        addModelEvent(model<RecycleModel>().UPDATE_SORT,
                      [this](const std::vector<int>& qualities) { tickQualities(qualities); });
    }

    // Only disciples are ever busy elsewhere.
    static std::optional<RecycleBusy> refusal(ItemId itemId) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        return item && item->discipleData.has() ? recycleBusyOf(itemId) : std::nullopt;
    }

    // Joining twice is harmless: the vector is searched first, so a record keeps its first place
    // and is counted once.
    void join(ItemId itemId) {
        if (std::find(_selection.begin(), _selection.end(), itemId) == _selection.end()) _selection.push_back(itemId);
        _ticked.insert(itemId);
    }

    void leave(ItemId itemId) {
        std::erase(_selection, itemId);
        _ticked.erase(itemId);
    }

    void tick(CheckBox& box, ItemId itemId, bool ticked) {
        if (!ticked) {
            leave(itemId);
        } else if (const auto busy = refusal(itemId)) {
            viewMgr().showTip(std::string(busy->refusal));
            // The box has already ticked itself by now, so a refused record must be unticked by
            // hand; the selection was never touched.
            box.setSelected(false);
        } else {
            audio().playSound(kChooseTickSound);
            join(itemId);
        }
        drawCount();
    }

    void pick(ItemId itemId) {
        if (const auto busy = refusal(itemId)) return viewMgr().showTip(std::string(busy->refusal));
        // Sends a list of one in the same form as the confirm button, so both modes answer through
        // one call.
        model<RecycleModel>().setSelectedDisciples({{itemId}, args().cellType});
        close();
    }

    // Collects the distinct qualities in order of first appearance: records of quality 3, 5, 3, 4
    // offer 3, 5, 4. It stops once the popup's boxes are full, so a sixth quality is not offered.
    void openQualities() {
        std::vector<int> qualities;
        for (const ItemId itemId : _records) {
            const int quality = goodsQualityOf(itemId);
            if (std::find(qualities.begin(), qualities.end(), quality) == qualities.end()) qualities.push_back(quality);
            if (qualities.size() == kMostQualities) break;
        }
        viewMgr().showUI(pop_recycle_quality_sort, {.qualities = qualities});
    }

    // Every record of the chosen qualities that may go, and nothing else.
    void tickQualities(const std::vector<int>& qualities) {
        // The choice replaces whatever was ticked before, ticks made by hand included.
        _selection.clear();
        _ticked.clear();
        // Qualities form the outer loop, so the selection is grouped by them: for chosen 4, 3 and
        // records A(3), B(4), C(3), the order becomes B, A, C.
        for (const int quality : qualities) {
            for (const ItemId itemId : _records) {
                if (goodsQualityOf(itemId) == quality && !refusal(itemId)) join(itemId);
            }
        }
        drawCount();
        // Rows on show read their tick only when filled, so they have to be filled again.
        _list.refresh();
    }

    // A record that has left the bag since the list was built counts as quality 0.
    static int goodsQualityOf(ItemId itemId) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        return item ? model<BagModel>().getGoodsQuality(item->goodsId) : 0;
    }

    void drawCount() { text("txtCount").setString(fillText("已选择: $1", _selection.size())); }

    void fillRow(TableViewCell& row, ItemId itemId, int index) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        // The bag may have changed since the records were gathered. Visibility is set both ways
        // before leaving, so a row hidden for a missing record shows again when it is filled with
        // one that exists.
        row.rowView().setVisible(item);
        if (!item) return;
        const ChooseCellType kind = args().cellType;
        const GoodsRow& goods = config<GoodsRow>().at(item->goodsId);
        const bool isRune = kind == ChooseCellType::RunesRebirth;
        row.widget("itemView").setVisible(!isRune);
        row.widget("runeView").setVisible(isRune);
        if (isRune) {
            row.get<RuneCell>("runeView").updateData({.goodsId = item->goodsId});
        } else {
            row.get<ItemCell>("itemView").show({item->goodsId, item->count});
        }
        // Has to come before the switch, because drawDisciple writes its own name, and at times
        // its own colour, over this one.
        showGoodsName(row.text("txtName"), item->goodsId);

        std::vector<std::string> lines;
        switch (kind) {
            case ChooseCellType::DiscipleResolve:
            case ChooseCellType::DiscipleRebirth: lines = drawDisciple(row, *item); break;
            case ChooseCellType::ExclusiveUpgrade: break;
            case ChooseCellType::RunesRebirth: lines = runeLines(*item); break;
            default: lines = gearLines(*item);
        }
        // Every label is visited, not just those with text, so that a row refilled with a shorter
        // record keeps no old lines.
        for (int line = 1; line <= kInfoLines; ++line) {
            Text& label = row.text(fmt::format("txtLine{}", line));
            label.setVisible(line <= std::ssize(lines));
            if (line <= std::ssize(lines)) label.setString(lines[line - 1]);
        }
        // Only the first good returned is shown, and the panel stays hidden when there is none.
        row.widget("pnlReturn").setVisible(kind == ChooseCellType::ExclusiveUpgrade && !goods.resolve.empty());
        if (kind == ChooseCellType::ExclusiveUpgrade && !goods.resolve.empty()) {
            row.image("imgReturn").loadTexture(iconMgr::getGoodsIconPath(goods.resolve.front().goodsId));
            row.text("txtReturn").setString(fillText("x$1", goods.resolve.front().amount));
        }

        const bool several = ticksSeveral(kind);
        row.widget("btnSure").setVisible(!several);
        // The guide points at a disciple's box by its row.
        auto& box = static_cast<CheckBox&>(*row.widget("pnlChk").getChildren().front());
        row.widget("pnlChk").setVisible(several);
        if (several) {
            box.setName(kind == ChooseCellType::DiscipleResolve ? fmt::format("chk{}", index + 1) : "chk");
            // The tick is taken from the set, not from the box, since the same box may have served
            // another record before.
            box.setSelected(_ticked.contains(itemId));
            box.onEvent(guard([this, &box, itemId](bool ticked) { tick(box, itemId, ticked); }));
        } else {
            row.onClick("btnSure", [this, itemId] { pick(itemId); });
        }
    }

    std::vector<std::string> drawDisciple(TableViewCell& row, const Item& disciple) {
        const DiscipleData& data = disciple.discipleData;
        Text& name = row.text("txtName");
        // In a rebirth the lead disciple goes by the player's name; when resolving, the goods name
        // is used. The role's quality colours a lead in both cases.
        const bool leads = RoleModel::isLeadDiscipleByGoodsId(disciple.goodsId);
        std::string shown = leads && args().cellType == ChooseCellType::DiscipleRebirth
                                ? model<RoleModel>().getName()
                                : getGoodsName(disciple.goodsId);
        // A break level of 3 adds +3 to the name; level 0 adds nothing.
        if (data.breakLv > 0) shown += fillText("+$1", data.breakLv);
        name.setString(shown);
        if (leads) name.setTextColor(QualityNoOutlineColor(model<RoleModel>().getRoleQuality()));
        // The same check that refuses a tick or pick, so a tagged row is exactly one that cannot
        // be chosen.
        const auto busy = refusal(disciple.itemId);
        row.text("txtTag").setVisible(busy.has_value());
        if (busy) row.text("txtTag").setString(std::string(busy->tag));
        return discipleLines(disciple, args().cellType);
    }

    // Fixed once the screen is built; a record that leaves the bag later stays here and its row is
    // hidden.
    std::vector<ItemId> _records;
    // In the order of joining, and handed over in that order.
    std::vector<ItemId> _selection;
    // The same ids as the selection; only join, leave and tickQualities change either.
    std::set<ItemId> _ticked;
    ListOf<ItemId> _list;
};

}  // namespace

VIEW_CLASS(sys_recycle_choose, SysRecycleChoose, {.desc = "选择回收", .wtype = VC::SYSTEM})

}  // namespace cloudstep
