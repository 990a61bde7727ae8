// A daofa and one of its fragments, on two pages: the fragment's description, count and sources, and the daofa's
// quality, bone, attributes with their growth, fate disciples and description; and where the daofa comes from.
#include "game/base/attr/attr_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/challenges/canzhang/canzhang_model.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The fate disciples can be scrolled only when there are more than this many.
constexpr size_t kScrollingFates = 4;

// Ratios are kept in hundredths of a percent: 1250 becomes 12.5 with a percent sign. Without an
// attribute row the number is printed as it is.
std::string valueText(const AttrDefineRow* attr, std::int64_t value) {
    if (!attr || !attr->isRatio) return numberText(value);
    return numberText(static_cast<double>(value) / 100) + "%";
}

// A missing attribute blanks both labels, so no layout text is left behind. With `ratioAware`, a
// ratio of 1250 growing by 50 reads 12.5% and 0.5% a level; without it the same pair reads 1250
// and 50, even for a ratio attribute.
void attrLineCanzhangMsg(Text& key, Text& value, const AttrPair* base, std::int64_t growth, bool ratioAware) {
    if (!base) {
        key.setString("");
        value.setString("");
        return;
    }
    const AttrDefineRow* attr = config<AttrDefineRow>().find(base->attrType);
    key.setString((attr ? attr->name : std::string()) + "：");
    const AttrDefineRow* shown = ratioAware ? attr : nullptr;
    value.setString(fillText("$1(每级+$2)", valueText(shown, base->attrValue), valueText(shown, growth)));
}

// Opens on either a fragment or a daofa. initWidget works out the other of the pair and fills both
// pages at once, so the tabs only switch which page is visible.
class PopCanZhangMsg : public View<GoodsId> {
    void initWidget() override {
        const GoodsRow* goods = config<GoodsRow>().find(args());
        // Unknown goods close the window before either page is filled.
        if (!goods) return close();
        // A fragment is told by `compound`, which names the daofa it belongs to; goods without it
        // are taken as the daofa itself.
        const bool fragment = static_cast<bool>(goods->compound);
        _daofa = fragment ? goods->compound : goods->id;
        const GoodsRow* daofa = config<GoodsRow>().find(_daofa);
        // Opened on a daofa, the fragment page shows the first of its fragments, or stays unfilled
        // when it lists none.
        _fragment =
            fragment ? goods->id : (daofa && !daofa->lackchapList.empty() ? daofa->lackchapList.front() : GoodsId());
        // A daofa shows the attribute block. A fragment shows it only when its daofa has initial
        // `initStreAttrs`, and goods of another type do not show it.
        const bool attributes = goods->goodsType == GoodsType::DAOFA ||
                                (goods->goodsType == GoodsType::LACKCHAPTER && daofa && !daofa->initStreAttrs.empty());
        if (daofa) fillDaofa(*daofa, attributes);
        // The first page shown matches what was opened: the fragment's for a fragment, otherwise
        // the daofa's.
        showPage(fragment);
        fillFragment();
    }

    void initEventFunc() override {
        for (const char* tab : {"btnCanZhang", "txtBtnCanZhang"}) onClick(tab, [this] { showPage(true); });
        for (const char* tab : {"btnDaoFa", "txtBtnDaoFa"}) onClick(tab, [this] { showPage(false); });
        onClick("btnHuoQu", [this] { viewMgr().showUI(pop_canzhang_gain, _daofa); });
    }

    void destroy() override { guide().checkHasGuide(); }

    void showPage(bool fragment) {
        _pnlCanZhang->setVisible(fragment);
        _pnlDaoFa->setVisible(!fragment);
        // The button of the page on show is disabled and the other enabled, so a tap always leads
        // to the other page.
        _btnCanZhang->setEnabled(!fragment);
        _btnDaoFa->setEnabled(fragment);
        // `pressable` is false for the label of the page on show, which gets the darker outline.
        const auto paint = [](Text& label, bool pressable) {
            label.setTextColor(Color::hex(pressable ? 0xC07737 : 0xEB7C33));
            label.enableOutline(Color::hex(pressable ? 0xFFF2C5 : 0x783703), 3);
        };
        paint((*_txtBtnCanZhang), !fragment);
        paint((*_txtBtnDaoFa), fragment);
        _txtUp->setString(fragment ? "残篇详情" : "道法详情");
    }

    void fillDaofa(const GoodsRow& daofa, bool attributes) {
        image("imgDFIcon").loadTexture(iconMgr::getGoodsIconPath(daofa.id, true));
        image("imgSSR").loadTexture(getQualityTag(daofa.quality));
        const Color colour = getColorByQuality(daofa.quality);
        Text& name = text("txtDFName");
        name.setString(daofa.name);
        name.setTextColor(colour);
        text("txtJinGuName").setTextColor(colour);
        text("txtJinGu").setTextColor(colour);
        text("txtJinGu").setString(daofa.bone);
        text("txtDFJianJie").setString(daofa.desc);
        Widget& page = *_pnlDaoFa;
        // Two panels share this place and exactly one is visible. Without attributes the method
        // ends here, and the lines and fate disciples below are not filled.
        widget(page, "imgDown").setVisible(attributes);
        widget(page, "imgDown2").setVisible(!attributes);
        if (!attributes) return;
        // The growth comes from the first level row alone, matched by position to the initial
        // attribute. A missing row or position gives 0, shown as a growth of 0.
        const auto growth = [](const std::vector<LevelAttrs>& rows, size_t attr) -> std::int64_t {
            if (rows.empty() || rows.front().attrs.size() <= attr) return 0;
            return rows.front().attrs[attr].attrValue;
        };
        // Takes the list by reference because it returns a pointer into it; a copy would be gone
        // by the time the line is written. Past the end it gives null, which blanks the line.
        const auto base = [](const std::vector<AttrPair>& attrs, size_t index) {
            return index < attrs.size() ? &attrs[index] : nullptr;
        };
        // This line prints plain numbers, while the two refine lines below turn ratios into
        // percentages.
        attrLineCanzhangMsg(text("txtDFDunWuK"), text("txtDFDunWuV"), base(daofa.initStreAttrs, 0),
                            growth(daofa.streAddAttrs, 0), false);
        attrLineCanzhangMsg(text("txtDFJinYanK1"), text("txtDFJinYanV1"), base(daofa.initRefineAttrs, 0),
                            growth(daofa.refineAddAttrs, 0), true);
        attrLineCanzhangMsg(text("txtDFJinYanK2"), text("txtDFJinYanV2"), base(daofa.initRefineAttrs, 1),
                            growth(daofa.refineAddAttrs, 1), true);
        Widget& fates = widget("pnlFates");
        fates.removeAllChildren();
        // Four disciples leave the view fixed; a fifth makes it scroll.
        widget("vwYuanFen").setTouchEnabled(daofa.yfDisciple.size() > kScrollingFates);
        for (const GoodsId disciple : daofa.yfDisciple) {
            auto& cell = fates.add<ItemCell>();
            cell.setContentSize({88, 88});
            // The lead disciple stands for the player's own leader, so the cell shows the goods of
            // the leader now in the line-up, in the quality that the daofa's row gives. If the bag
            // has no such item, the listed disciple is shown.
            if (RoleModel::isLeadDiscipleByGoodsId(disciple)) {
                const Item* leader = model<BagModel>().getGoodsInfoByItemId(model<LineupModel>().getLeaderItemId());
                cell.updateData(
                    {.goodsId = leader ? *leader->goodsId : disciple, .amount = 0, .quality = daofa.qualityRole});
            } else {
                cell.updateData({.goodsId = disciple, .amount = 0});
            }
            cell.setCountVisible(false);
            cell.setTouchEnabled(false);
            cell.showGoodsName({.fontSize = 20});
        }
    }

    void fillFragment() {
        // Empty when the daofa lists no fragments; the page then keeps its layout contents.
        if (!_fragment) return;
        Widget& page = *_pnlCanZhang;
        auto& cell = child<ItemCell>(widget(page, "imgCZItem"), "cell");
        cell.showGoods(_fragment);
        cell.setCountVisible(false);
        const GoodsRow* fragment = config<GoodsRow>().find(_fragment);
        Text& name = text("txtCZName");
        name.setString(getGoodsName(_fragment));
        // A fragment without a config row gets the colour of quality 1 and an empty description.
        name.setTextColor(getColorByQuality(fragment ? fragment->quality : 1));
        text("txtCZMsg").setString(fragment ? fragment->desc : std::string());
        // The count comes from the raids' own model. When the fragment is not held there, the
        // label keeps the layout's text.
        if (const std::optional<Amount> held = model<CanZhangModel>().heldOf(_fragment))
            text("txtCZNum").setString(*held);
        // The fragment's sources are a view of their own, placed inside this page.
        createUnitView(unit_jump_view, widget(page, "imgDown"), {.goodsId = _fragment});
    }

    // Both ids are set in initWidget before the pages are filled, and the button for the daofa's
    // sources reads `_daofa` later.
    GoodsId _daofa;
    GoodsId _fragment;
    Found<Widget> _pnlCanZhang{this, "pnlCanZhang"};
    Found<Widget> _pnlDaoFa{this, "pnlDaoFa"};
    Found<Button> _btnCanZhang{this, "btnCanZhang"};
    Found<Button> _btnDaoFa{this, "btnDaoFa"};
    Found<Text> _txtBtnCanZhang{this, "txtBtnCanZhang"};
    Found<Text> _txtBtnDaoFa{this, "txtBtnDaoFa"};
    Found<Text> _txtUp{this, "txtUp"};
};

// Where a daofa comes from, with its name and count; the message window above opens it with the
// daofa's id, even when it was itself opened on a fragment.
class PopCanZhangGain : public View<GoodsId> {
    void initWidget() override {
        auto& cell = child<ItemCell>(widget("imgCZItem"), "cell");
        cell.showGoods(args());
        Text& name = text("txtCZName");
        name.setString(getGoodsName(args()));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(args())));
        Amount held = 0;
        // The goods may lie in several stacks, so their counts are added up: stacks of 1, 1 and 3
        // show 5, and no stack shows 0.
        for (const Item* item : model<BagModel>().getGoodsById(args())) held += *item->count;
        text("txtCZNum").setString(held);
        createUnitView(unit_jump_view, widget("imgDown"), {.goodsId = args()});
    }
};

}  // namespace

VIEW_CLASS(pop_canzhang_msg, PopCanZhangMsg, {.desc = "残篇详情", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})
VIEW_CLASS(pop_canzhang_gain, PopCanZhangGain,
           {.desc = "道法获取", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
