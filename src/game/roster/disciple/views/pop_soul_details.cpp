// A soul's details: what it gives and whose it is.
#include <set>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/disciple/views/growth_page.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

using DiscipleConst::SelectType;

// Runs a four-tab popup about one companion: its soul, itself, its exclusive equipment and its
// fates. Opening turns the given id into a soul id and a companion id, greys the tabs that have
// nothing to show and chooses the first page. A page is built the first time it is chosen and
// after that only shown or hidden. Both ids must therefore be settled before any page is chosen.
constexpr std::array kTitles{"魂魄详情", "道友详情", "专属详情", "缘分详情"};
constexpr Color kBodyColor = Color::hex(0x4F616C);
// buildFates looks up this many numbered labels by name, so the layout must hold all of them.
constexpr size_t kFateLabels = 6;

// Pages count from 1 while titles, tabs and content panels count from 0, so page 1 is index 0.
size_t indexOfPage(SelectType page) {
    return static_cast<size_t>(page) - 1;
}

// The pop view is closed first, so the sources window does not open on top of it. The id comes by
// value, so nothing here depends on the details view still being there.
void showSourcesAlone(GoodsId goodsId) {
    viewMgr().closePopView();
    viewMgr().showUI(pop_item_approach, {.goodsId = goodsId});
}

class PopSoulDetails : public View<SoulDetailArgs> {
    void initWidget() override {
        const GoodsRow* named = DiscipleModel::getDiscipleCfg(args().goodsId);
        // The opener may pass a companion or a soul. An id with a companion row gives that row's
        // soulId; an id without one is taken to be the soul itself.
        _soulId = named ? named->soulId : args().goodsId;
        // The leader has no soul.
        _discipleId = _soulId ? config<GoodsRow>().at(_soulId).compound : args().goodsId;
        for (size_t index = 0; index < kTitles.size(); ++index) {
            onClick(numbered("img", index), [this, index] { choose(static_cast<SelectType>(index + 1)); });
        }
        if (!_soulId) disableTab(SelectType::soul);
        // This reads the companion's row through kind(), so it has to come after _discipleId is
        // set.
        if (!kind().equipId) disableTab(SelectType::exclusive);
        // Someone without a soul who is opened on the soul page lands on the companion page
        // instead, since buildSoul needs a row for _soulId.
        choose(args().selectType == SelectType::soul && !_soulId ? SelectType::disciple : args().selectType);
    }

    const GoodsRow& kind() const { return config<GoodsRow>().at(_discipleId); }

    // This stops clicks only. choose() can still be called for the page, as when the opener asks
    // for the exclusive page of a companion without equipment, and buildExclusive copes with that.
    void disableTab(SelectType page) {
        Button& tab = button(numbered("img", indexOfPage(page)));
        tab.setTitleColor(Color::hex(0x727681));
        tab.setEnabled(false);
    }

    void choose(SelectType page) {
        for (size_t index = 0; index < kTitles.size(); ++index) {
            button(numbered("img", index)).setSelected(index == indexOfPage(page));
            widget(numbered("pnlContent", index)).setVisible(index == indexOfPage(page));
        }
        text("lblTile").setString(kTitles.at(indexOfPage(page)));
        // The insert fails for a page that is already built, and the visit ends here. Building
        // again would append a second set of panels and rows to its list.
        if (!_built.insert(page).second) return;
        Widget& content = widget(numbered("pnlContent", indexOfPage(page)));
        switch (page) {
            case SelectType::soul: return buildSoul(content);
            case SelectType::disciple: return buildDisciple(content);
            case SelectType::exclusive: return buildExclusive(content);
            case SelectType::fate: return buildFates(content);
        }
    }

    void buildSoul(Widget& content) {
        const GoodsRow& soul = config<GoodsRow>().at(_soulId);
        content.get<ItemCell>("pnlIcon").showGoods(_soulId);
        showGoodsName(text(content, "txtName"), _soulId);
        text(content, "txtDesc").setString(soul.desc);
        // What the bag holds over what one companion needs: 30 owned with 80 needed reads 30/80.
        text(content, "txtSL")
            .setString(fmt::format("{}/{}", model<BagModel>().getGoodsCountById(_soulId), soul.compdNeed));
        createUnitView(unit_jump_view, content.get("imgInfoBg"), {.goodsId = _soulId});
    }

    // Serves both the companion and the equipment page, so each of them must have children with
    // these names.
    void showHead(Widget& content, const GoodsRow& goods) {
        showGoodsName(text(content, "lblName"), goods.id);
        image(content, "imgDiscipleRank").loadTexture(ImgQualityTagNotBlank(goods.quality));
        text(content, "txtGen").setString(fmt::format("根骨：{}", goods.bone));
        text(content, "txtGen").setTextColor(QualityNoOutlineColor(goods.quality));
    }

    // Returns the copy that now stands in the list, not the template, so callers may fill it
    // freely. Panels appear in the order in which they are added.
    Widget& addPanel(Widget& content, std::string_view name) {
        return content.get<ListView>("vwCenter").pushBackClone(widget(widget("pnlTemplates"), name));
    }

    void addLine(Widget& panel, std::string markup, Color color = kBodyColor) {
        auto& line = static_cast<RichText&>(widget("txtLine").cloneInto(panel.get("pnlLines")));
        // The clone drops the template's name, so a later lookup of txtLine cannot land on a line
        // that was already added.
        line.setName("txtDesc");
        line.setTextColor(color);
        line.setString(std::move(markup));
    }

    void addTraits(Widget& panel, const std::vector<TraitLine>& lines) {
        for (const TraitLine& line : lines) addLine(panel, line.markup, line.color);
        // A panel without lines is hidden whole, so that no heading stands over nothing.
        panel.setVisible(!lines.empty());
    }

    void buildDisciple(Widget& content) {
        content.get<ItemCell>("pnlIcon").showGoods(_discipleId);
        showHead(content, kind());
        onClick(content, "btnGet", [this] { viewMgr().showUI(pop_item_approach, {.goodsId = _discipleId}); });
        // Without a spirit skill the lookup gives null and the panel is never added.
        if (const SkillRow* skill = config<SkillRow>().find(spiritSkillOf(_discipleId, nullptr))) {
            fillSkill(addPanel(content, "pnlZs"), *skill);
        }
        addCombination(content);
        addTraits(addPanel(content, "pnlYuan"), fateLines(_discipleId));
        addTraits(addPanel(content, "pnlTu"), giftLines(_discipleId));
        addLine(addPanel(content, "pnlBrief"), kind().desc);
    }

    void fillSkill(Widget& panel, const SkillRow& skill) {
        text(widget(panel, "pnlSkillHead"), "txtName").setString(skill.name);
        text(panel, "txtFanDesc").setString(skill.rangeDesc);
        text(panel, "txtWeiDesc").setString(skill.power);
        addLine(panel, skill.des);
        // Each buff the skill mentions gets its own line after the skill's description.
        for (const int buffId : skill.buffDescId) addLine(panel, config<BuffDescRow>().at(buffId).desc);
    }

    void addCombination(Widget& content) {
        const std::vector<GoodsId> partners = LineupModel::getCombineTips(_discipleId);
        const SkillRow* skill = config<SkillRow>().find(combinationSkillOf(_discipleId, nullptr));
        // Checked before the panel is added, because partners without a skill, or a skill without
        // partners, would leave it half filled.
        if (partners.empty() || !skill) return;
        Widget& panel = addPanel(content, "pnlHb");
        fillSkill(panel, *skill);
        image(panel, "imgType").loadTexture(combineTypeImage(*skill));
        showGoodsName(text(widget(panel, "vmText"), "txtName"), partners.front());
        for (size_t index = 0; index < partners.size(); ++index) {
            Widget* slot = panel.find(numbered("pnlGoods", index));
            // The template has a fixed row of slots. Partners beyond the last one are left out:
            // with three slots, a fourth partner is not shown.
            if (!slot) break;
            slot->setVisible(true);
            slot->get<ItemCell>("cell").showGoods(partners[index]);
            // Only the first partner, the one also named in the panel's text, carries this mark.
            slot->get("imgYF").setVisible(index == 0);
            showGoodsName(text(*slot, "txtName"), partners[index]);
        }
    }

    void buildExclusive(Widget& content) {
        const GoodsRow* equip = getGoodsCfgById(kind().equipId);
        // The pointer doubles as the flag: without equipment the top part is hidden and the page
        // stays otherwise empty.
        content.get("pnlTop").setVisible(equip);
        if (!equip) return;
        image(content, "imgEquip").loadTexture(iconMgr::getGoodsIconPath(equip->id, true));
        showHead(content, *equip);
        onClick(content, "btnGet", [id = equip->id] { showSourcesAlone(id); });
        Widget& recasts = addPanel(content, "pnlCZEx");
        const std::vector<int>& ids = equip->recastLvIds;
        // The ids are read as a range, using only the first and last entry: {101, 105} visits 101
        // to 105. The condition tests for an empty list again because back() may not be called on
        // one.
        for (int id = ids.empty() ? 0 : ids.front(); !ids.empty() && id <= ids.back(); ++id) {
            const ExclusiveRecastRow* row = config<ExclusiveRecastRow>().find(id);
            // Gaps in the range and rows at recast level 0 or below give no line.
            if (!row || row->recastLv <= 0) continue;
            addLine(recasts, fillText("[重铸$1级]: $2", row->recastLv, row->unLockDesc), Color::hex(0x545454));
        }
        addLine(addPanel(content, "pnlBriefEx"), equip->desc);
    }

    void buildFates(Widget& content) {
        content.get<ItemCell>("pnlIcon").showGoods(_discipleId);
        showGoodsName(text(content, "txtName"), _discipleId);
        const std::vector<int> fates = getGoodfate(_discipleId, kind().quality);
        for (size_t index = 0; index < kFateLabels; ++index) {
            Text& label = text(content, numbered("txtDesc", index));
            // With four fates the last two labels are hidden, and the visibility test below keeps
            // the index inside the vector. Fates beyond the labels still get their rows in the
            // list.
            label.setVisible(index < fates.size());
            if (label.isVisible()) label.setString(YuanFenModel::getYuanFenName(fates[index]));
        }
        for (const int fateId : fates) {
            // One row for each item of each fate, so an item that belongs to two fates appears
            // twice, each time with that fate's text.
            for (const GoodsId goodsId : YuanFenModel::getfateItem(fateId)) {
                Widget& row =
                    content.get<ListView>("vwList").pushBackClone(widget(widget("pnlTemplates"), "pnlTiaoTemp"));
                row.get<ItemCell>("img_bg3").showGoods(goodsId);
                showGoodsName(text(row, "lbl_path"), goodsId);
                text(row, "lbl_pathDes")
                    .setString(HTMLLabel({.text = fateText(fateId, kBodyColor)}).getContentString());
                onClick(row, "btn_ahead", [goodsId] { showSourcesAlone(goodsId); });
            }
        }
    }

    // Empty for the leader; the soul tab is then disabled.
    GoodsId _soulId;
    GoodsId _discipleId;
    // Pages whose content has been built; choose() adds to it.
    std::set<SelectType> _built;
};

}  // namespace

VIEW_CLASS(pop_soul_details, PopSoulDetails, {.desc = "魂魄详情", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
