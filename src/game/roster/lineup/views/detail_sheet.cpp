/*
 * Fills the shared parts of a disciple popup: the pages, name and buttons at the top, and the
 * panels of the list vmContent below. The sheet keeps nothing but a reference to the popup, and
 * works by cloning templates from the popup's layout and filling the clones. Panels appear in the
 * order in which the add methods are called, so the caller decides the layout, and clear() comes
 * first when the list is filled again. Click handlers copy the ids they need, open the next window
 * and then close the popup.
 */
#include "game/roster/lineup/views/detail_sheet.h"

#include <algorithm>

#include "engine/widgets/page_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/base/windows/brewery_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/transmigration.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

constexpr int kDetailSheetEntranceEffect = 5066;
constexpr int kLeastDrinkerQuality = 4;
// In the order of the buttons btnCZ1 to btnCZ5, which bindGrowth() pairs with these pages by
// counting.
constexpr std::array kGrowthPages{DisciplePage::levelUp, DisciplePage::breakThrough, DisciplePage::training,
                                  DisciplePage::pills, DisciplePage::soulRefine};

// The system is looked up by button and window name together, so renaming a button in the layout
// changes which system is asked for.
bool isOpen(std::string_view button, std::string_view window) {
    return model<OpenModel>().systemIsOpen(systemOf(button, window));
}

void showSheetGoodsName(Text& label, GoodsId goodsId) {
    label.setString(DiscipleModel::getDiscipleName(goodsId));
    label.setTextColor(getColorByGoodsId(goodsId));
}

}  // namespace

Widget& DetailSheet::addPage(GoodsId goodsId, std::int64_t quality) {
    Widget& page = addEmptyPage();
    showFigure(page, goodsId, quality);
    return page;
}

Widget& DetailSheet::addEmptyPage() {
    auto& pages = _popup.child<PageView>("vwPage");
    Widget& page = pages.pushBackClone(_popup.widget("pnlPage"));
    // The count is read after the clone has gone in, so the first page of an empty view is
    // pnlPage1.
    page.setName(fmt::format("pnlPage{}", pages.getItemCount()));
    const auto [x, y] = commonConfig<std::pair<float, float>>("detailsModelOffset");
    // Applied once to a fresh clone. A figure shown later by showFigure() finds its place already
    // shifted.
    page.get<DiscipleFigure>("imgHero").shiftFromPlace({x, y});
    return page;
}

void DetailSheet::showFigure(Widget& page, GoodsId goodsId, std::int64_t quality) {
    page.get<DiscipleFigure>("imgHero").showModel(model<BagModel>().getGoodsModel(goodsId), static_cast<int>(quality));
}

void DetailSheet::showName(const std::string& name, std::int64_t quality, const std::optional<std::string>& rankImage) {
    _popup.text("lblName").setString(name);
    _popup.text("lblName").setTextColor(getColorByQuality(quality));
    _popup.image("imgDiscipleRank").loadTexture(rankImage.value_or(ImgQualityTagNotBlank(quality)));
    // Set in both cases, so that a name shown after one with its own rank image returns to the
    // normal size.
    _popup.image("imgDiscipleRank").setLayoutScale(rankImage ? 1.3F : 1);
}

// Fills txt1 to txt3 with the attack, defence and hpmax potentials in that order, and 0 for one
// that the disciple's base attributes lack. The bone has its own quality, which colours both its
// number and its label.
void DetailSheet::showPotentials(const Item& disciple, int bone, std::int64_t boneQuality) {
    Widget& box = _popup.widget("pnlPotentials");
    box.setVisible(true);
    int number = 0;
    for (const int attrType : {getAttackPtlId(), getDefencePtlId(), getHpmaxPtlId()}) {
        const std::int64_t value = getAttrValue(attrType, disciple.discipleData.baseAttrList).value_or(0);
        text(box, fmt::format("txt{}", ++number)).setString(value);
    }
    text(box, "txtGen").setString(bone);
    for (const char* name : {"txtGen", "txtGenDesc"}) text(box, name).setTextColor(getColorByQuality(boneQuality));
}

void DetailSheet::playEntrance(Widget& page) {
    constexpr Vec2 rise{0, 160};
    Widget& figure = page.get("imgHero");
    // Starts the figure 160 lower, so the relative moveBy ends exactly where the layout had it.
    // The position is read as it is now, so call this while the figure is at rest.
    figure.setPosition(figure.getPosition() - rise);
    figure.setScale(0.8F);
    figure.setOpacity(0);
    const auto flash = [this] {
        Widget& ground = _popup.widget("imgTopBg");
        auto& light = ground.add<Effect>(kDetailSheetEntranceEffect);
        light.setPosition(ground.getContentSize().center());
        light.play();
    };
    // The spawn lasts as long as its longest part, 0.2 s, in which the figure rises, appears and
    // overshoots to 1.2; it then settles to 1 in 0.15 s, and the light flashes at about 0.35 s.
    // The guard is there because the popup may close before that.
    figure.runAction(act::sequence(act::spawn(act::moveBy(0.2, rise), act::fadeIn(0.2), act::scaleTo(0.15, 1.2F)),
                                   act::scaleTo(0.15, 1), act::call(guard(flash))));
}

void DetailSheet::offerTreats(const Item& disciple, LineupPlace place, bool mayDrink) {
    Widget& pills = _popup.widget("btnDy");
    pills.setVisible(isOpen("btnDy", sys_disciple_detailed));
    // Takes the id by value, since the handler runs long after the disciple reference was passed
    // in.
    pills.setClickFunc(guard([this, itemId = *disciple.itemId] {
        viewMgr().showUI(sys_disciple_detailed, {.itemId = itemId, .btnIndex = DisciplePage::pills});
        _popup.close();
    }));
    Widget& drink = _popup.widget("btnDrink");
    // Three conditions must hold together: a disciple of quality 3 gets no drink button even where
    // the system is open.
    drink.setVisible(mayDrink && disciple.discipleData.quality >= kLeastDrinkerQuality &&
                     isOpen("btnDrink", sys_niangjiu_drink));
    drink.setClickFunc(guard([this, place, goodsId = *disciple.goodsId] {
        viewMgr().showUI(sys_niangjiu_drink, {.index = place});
        // Sent after showUI(), so that the window is there to receive the selection. Closing the
        // popup comes last because this handler belongs to one of its buttons.
        viewMgr().updateData(sys_niangjiu_drink, DrinkerSelected{goodsId});
        _popup.close();
    }));
}

void DetailSheet::clear() {
    auto& list = _popup.child<ListView>("vmContent");
    list.removeAllItems();
    // Without this, new content could appear scrolled to where the old content was left.
    list.jumpToTop();
}

Widget& DetailSheet::addPanel(std::string_view templateName) {
    return _popup.child<ListView>("vmContent").pushBackClone(widget(_popup.widget("pnlTemplates"), templateName));
}

void DetailSheet::addLine(Widget& panel, std::string markup, Color color) {
    auto& line = static_cast<RichText&>(_popup.widget("txtLine").cloneInto(panel.get("pnlLines")));
    line.setName("txtDesc");
    line.setTextColor(color);
    line.setString(std::move(markup));
}

// Writes the level to txt1 and the three attributes to txt2 to txt4. With a place, the values are
// those of the grid, and without one the disciple's base attributes. An empty place does not equal
// place 1, so such a disciple is not treated as the leader.
void DetailSheet::addAttributes(const Item& disciple, LineupPlace place) {
    Widget& panel = addPanel("pnlSx");
    text(panel, "txt1").setString(disciple.discipleData.level);
    int number = 1;
    for (const char* name : {"attack", "defence", "hpmax"}) {
        const std::int64_t base = getAttrValueByEnumName(name, disciple.discipleData.baseAttrList).value_or(0);
        text(panel, fmt::format("txt{}", ++number)).setString(place ? gridAttr(place, name) : base);
    }
    bindGrowth(panel, disciple.itemId, place == LineupPlace(1));
}

void DetailSheet::bindGrowth(Widget& panel, ItemId itemId, bool isLeader) {
    int number = 0;
    for (const DisciplePage page : kGrowthPages) {
        Widget& button = panel.get(fmt::format("btnCZ{}", ++number));
        const SystemId system = systemOf(button.getName(), sys_disciple);
        // Dims the button of a closed system but leaves it clickable; the click then goes through
        // OpenCtrl::isFuncOpen().
        button.setBright(model<OpenModel>().systemIsOpen(system));
        // The leader has the role's level.
        if (isLeader && page == DisciplePage::levelUp) button.setEnabled(false);
        button.setClickFunc(guard([this, itemId, page, system] {
            // A refusal returns before close(), so the popup stays open.
            if (refuseTransmigrating(itemId)) return;
            if (ctrl<OpenCtrl>().isFuncOpen(system)) {
                viewMgr().showUI(sys_disciple_detailed, {.itemId = itemId, .btnIndex = page});
            }
            _popup.close();
        }));
    }
}

// Needs a skill whose row is set; the callers check that before they add a panel, so no empty
// panel is left in the list. The skill's own text comes first, then one line for each buff it
// names.
void DetailSheet::fillSkill(Widget& panel, const ShownSkill& skill) {
    text(widget(panel, "pnlSkillHead"), "txtName").setString(skill.row->name);
    text(panel, "txtFanDesc").setString(skill.rangeDesc);
    text(panel, "txtWeiDesc").setString(skill.row->power);
    addLine(panel, highlightSkillNames(skill.des));
    for (const int buffId : skill.row->buffDescId) {
        addLine(panel, highlightSkillNames(config<BuffDescRow>().at(buffId).desc));
    }
}

void DetailSheet::addMainSkill() {
    const ShownSkill skill = shownSkill(lineupHooks().superSkillId());
    if (!skill.row) return;
    Widget& panel = addPanel("pnlMainSkill");
    fillSkill(panel, skill);
    panel.get("btnXq").setClickFunc(guard([this] {
        viewMgr().showUI("sys_chengxian_theurgy");
        _popup.close();
    }));
}

void DetailSheet::addSpiritSkill(const ShownSkill& skill) {
    if (skill.row) fillSkill(addPanel("pnlZs"), skill);
}

void DetailSheet::addCombine(GoodsId goodsId, bool withRecast) {
    const std::vector<GoodsId> members = LineupModel::getCombineTips(goodsId);
    if (members.empty()) return;
    // The first member casts it, so it is that one's recasting which counts.
    const Item* caster = withRecast ? fieldedDisciple(members.front()) : nullptr;
    const int raised = caster ? combinationSkillOf(members.front(), caster) : 0;
    // A raised skill of 0 means that there is no caster to go by or no skill for it, and the
    // kind's own skill without a disciple is shown instead.
    const ShownSkill skill = shownSkill(raised ? raised : combinationSkillOf(goodsId, nullptr));
    if (!skill.row) return;

    Widget& panel = addPanel("pnlHb");
    fillSkill(panel, skill);
    image(panel, "imgType").loadTexture(combineTypeImage(*skill.row));
    showSheetGoodsName(text(widget(panel, "vmText"), "txtName"), members.front());
    for (size_t index = 0; index < members.size(); ++index) {
        Widget* slot = panel.find(fmt::format("pnlGoods{}", index + 1));
        // The panel has a fixed set of slots; members beyond the last one are left out.
        if (!slot) break;
        slot->setVisible(true);
        slot->get<ItemCell>("cell").showGoods(members[index]);
        showSheetGoodsName(text(*slot, "txtName"), members[index]);
        slot->get("imgYF").setVisible(model<LineupModel>().isDiscipleBattleByGoodsId(members[index]));
    }
}

void DetailSheet::addSoulRefine(const Item& disciple) {
    Widget& panel = addPanel("pnlXl");
    const std::int64_t level = disciple.discipleData.refineLv;
    text(panel, "txt").setString(refineLevelName(level));
    const SoulRefineRow* row = level > 0 ? DiscipleModel::getSoulRefineConf(level) : nullptr;
    for (size_t index = 0; index < 3; ++index) {
        // A level of 0 has no row, and a row may list fewer than three attributes; the places left
        // over show 0. Values are in hundredths of a percent, so 250 becomes 2.5 before it is put
        // into the text.
        const std::int64_t value = row && index < row->addAttrs.size() ? row->addAttrs[index].attrValue : 0;
        text(panel, fmt::format("txt{}", index + 1)).setString(fillText("+$1%", static_cast<double>(value) / 100));
    }
}

void DetailSheet::addFates(GoodsId goodsId) {
    Widget& panel = addPanel("pnlYuan");
    const std::vector<TraitLine> fates = fateLines(goodsId);
    // The largest member count sets the icon width for all rows, so that their texts begin at the
    // same x: with at most 4 members, each row keeps 4 * 38 = 152. Starting from 1 keeps the width
    // above zero.
    size_t most = 1;
    for (const TraitLine& fate : fates) most = std::max(most, YuanFenModel::getfateItem(fate.id).size());

    int number = 0;
    for (const TraitLine& fate : fates) {
        constexpr float side = 38;
        Widget& row = _popup.widget("pnlFateLine").cloneInto(panel.get("pnlLines"));
        row.setName(fmt::format("pnlFate{}", ++number));
        Widget& icons = row.get("pnlMembers");
        icons.setWidth(side * static_cast<float>(most));
        for (const GoodsId member : YuanFenModel::getfateItem(fate.id)) {
            auto& cell = icons.add<ItemCell>(ItemCellData{.goodsId = member, .amount = 0, .notEffect = true});
            // The row number is part of the name because the same member can belong to several
            // fates: goods 1001 in the second row is 1001_2.
            cell.setName(fmt::format("{}_{}", member.value(), number));
            cell.setContentSize({side, side});
            cell.setTouchEnabled(false);
            // An inactive fate is still listed, with its icons greyed.
            cell.setGray(!fate.active);
        }
        auto& line = row.get<RichText>("txtDesc");
        line.setTextColor(fate.color);
        line.setString(fate.markup);
    }
}

void DetailSheet::addBreakthrough(GoodsId goodsId) {
    if (!getDiscipleAttrConf(goodsId)) return;
    Widget& panel = addPanel("pnlTu");
    for (const TraitLine& gift : giftLines(goodsId)) addLine(panel, gift.markup, gift.color);
}

void DetailSheet::addBrief(GoodsId goodsId) {
    addLine(addPanel("pnlBrief"), config<GoodsRow>().at(goodsId).desc);
}

// Works from the goods id alone: the null disciple and the false for recasting keep any owned
// disciple's progress out of the skills shown.
void DetailSheet::addKind(GoodsId goodsId) {
    addSpiritSkill(shownSkill(spiritSkillOf(goodsId, nullptr)));
    addCombine(goodsId, false);
    addFates(goodsId);
    addBreakthrough(goodsId);
    addBrief(goodsId);
}

}  // namespace cloudstep
