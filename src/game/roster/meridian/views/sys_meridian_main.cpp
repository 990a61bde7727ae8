// The meridians of one disciple: the acupoints ahead, what the next costs and gives, the totals and the five skills;
// a node at a time (held, it repeats), or at once to the end of the meridian or of the level.
#include <array>

#include "engine/widgets/page_view.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/meridian_windows.h"
#include "game/base/windows/stars_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/roster/meridian/meridian_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace MeridianConst;

constexpr SystemId kUpMeridianSystem{1312};
constexpr SystemId kUpLevelSystem{1311};
constexpr int kMeridianMainBackgroundEffect = 5329;
constexpr int kNextNodeEffect = 5327;
constexpr int kSkillEffect = 5328;
// The strip's panels: the current node, the next one and two more ahead.
constexpr int kStripNodes = 4;
constexpr double kMeridianMainSlideSeconds = 0.1;
constexpr float kSlideOut = 102;
// Effects are found again under this child name, which lets a redraw reuse, hide or remove them.
constexpr std::string_view kEffectName = "fxLoop";

enum class OneKey { meridian = 1, level };

// The node after `node` with the chain taken as a ring.
int ringNext(int node) {
    // The last node has no next and an id without a row has none either; both lead to the first
    // node, so 50830 gives 10101.
    const MeridianNodeRow* row = MeridianModel::getNodeById(node);
    return row && row->nextNode ? *row->nextNode : BaseNode;
}

std::string attrTextMeridianMain(const AttrPair& attr) {
    return getAttrName(attr.attrType) + "+" + attrValueText(attr.attrType, attr.attrValue);
}

// May be called at every redraw: a holder that already has its effect is left as it is, so effects
// do not pile up.
void loopEffect(Widget& holder, int effectId, float scale = 1) {
    if (holder.getChildByName(kEffectName)) return;
    Effect& effect = holder.add<Effect>(effectId, false);
    effect.setName(std::string(kEffectName));
    effect.setScale(scale);
    effect.setPosition(holder.getContentSize().at(anchor::center));
    effect.play("effect", true);
}

// A press or hold on btnChongXue leads to attempt(), which asks the model and then the controller;
// EVENT_CHONGXUE_SUC brings nodeOpened(), which redraws, slides the strip and, while the button is
// held, sets a timer for the next attempt(). Drawing reads the model afresh each time, so the view
// keeps only the page, the hold and the strip's motion. `_position` counts from 1, the page view
// from 0.
class SysMeridianMain : public View<MeridianArgs> {
    void initWidget() override {
        _pageRole = child<PageView>("pageRole");
        auto& pages = child<PageView>("pageRole");
        // One disciple named by the opener is shown alone, without arrows, and the page view cannot turn.
        if (args().itemId) {
            _disciples = {args().itemId};
            pages.setTouchEnabled(false);
        } else {
            for (const LineupGrid& grid : model<LineupModel>().grids()) {
                if (grid.discItemId) _disciples.push_back(grid.discItemId);
            }
        }
        for (const ItemId disciple : _disciples) fillPage(pages.pushBackClone(widget("pnlRole")), disciple);
        // The opener's index counts from 1 and may lie outside the list. The inner max keeps the
        // upper bound at 1 for an empty list, as std::clamp must not get a lower bound above the
        // upper.
        _position = std::clamp(static_cast<int>(args().index.value()), 1, std::max<int>(1, std::ssize(_disciples)));
        if (!args().itemId && !_disciples.empty()) pages.setCurrentPageIndex(_position - 1);
        for (int at = 0; at < kStripNodes; ++at) {
            _strip[at] = &widget(fmt::format("pnlMeridianNode{}", at + 1));
            // The resting places are noted before anything moves; slide() brings the panels back
            // to exactly these, so no drift builds up.
            _homes[at] = _strip[at]->getPosition();
        }
        drawArrows();

        _pnlBG = widget("pnlBG");
    }

    void initEventFunc() override {
        button("btnChongXue").onTouch(guard([this](const TouchEvent& touch) {
            if (touch.began()) {
                _holding = true;
                // The first attempt does not look at `_holding`, so a tap shorter than the delay
                // still opens one node. Only the repeats in nodeOpened() depend on the hold.
                timerAfter(0.05, "chongxue", [this] { attempt(); });
            } else if (touch.released()) {
                _holding = false;
            }
        }));
        onClick("btnUpMeridian", [this] { oneKey(OneKey::meridian); });
        onClick("btnUpLevel", [this] { oneKey(OneKey::level); });
        onClick("pnlAttributes",
                [this] { viewMgr().showUI(pop_meridian_attributes, {.type = 1, .discItemId = shown()}); });
        onClick("btnLeft", [this] { switchTo(_pageRole->getCurrentPageIndex() - 1); });
        onClick("btnRight", [this] { switchTo(_pageRole->getCurrentPageIndex() + 1); });
        // The page view has already moved when it reports a turn, hence no scrolling here.
        child<PageView>("pageRole").onPageTurned(guard([this](int page) { switchTo(page, false); }));
        for (int position = 1; position <= kSkills; ++position) {
            onClick(fmt::format("pnlSkill{}", position), [this, position] { openSkill(position); });
        }
        onClick("btnRetreat", [this] {
            viewMgr().showUI(sys_stars_floor);
            close();
        });
        MeridianModel& meridians = model<MeridianModel>();
        refreshOn(meridians.EVENT_UPDATE_MERIDIAN, meridians.EVENT_UPDATE_SKILL);
        addModelEvent(meridians.EVENT_CHONGXUE_SUC, [this] { nodeOpened(); });
        addModelEvent(model<BagModel>().EVENT_USE_UP_LEVEL_ITEM, [this](const UpLevelItemUsed& used) {
            // The same event serves other uses of goods and other disciples, so both are compared
            // before the strip moves.
            if (used.useType == FastUseType::meridian && used.data.itemId == shown()) goodsUsed();
        });
        // A change of resources touches only the amount held, so the rest is not redrawn.
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawHeld(); });
    }

    void onEnter() override {
        loopEffect(*_pnlBG, kMeridianMainBackgroundEffect);
        // The opener can ask for a first attempt at once; it waits 0.2 seconds after the screen
        // has entered.
        if (args().isChongxue) timerAfter(0.2, [this] { attempt(); });
    }

    // An empty id when there is no disciple to show; attempt() stops on it.
    ItemId shown() const { return _disciples.empty() ? ItemId() : _disciples[static_cast<std::size_t>(_position - 1)]; }
    MeridianRecord record() const { return model<MeridianModel>().getMeridianInfoByDiscId(shown()); }
    int node() const { return static_cast<int>(record().node); }
    // Whether there is a next node is asked of the current row, which node and record are not
    // enough for: before any node is open, getCurNode() gives the first node's row, while
    // getNextNode(0) gives that first node itself as the next. After the last node the result is
    // null, and the buttons and the cost disappear with it.
    const MeridianNodeRow* nextNode() const {
        return model<MeridianModel>().getCurNode(shown()).nextNode ? MeridianModel::getNextNode(node()) : nullptr;
    }

    void fillPage(Widget& page, ItemId disciple) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(disciple);
        // A disciple that the bag does not hold keeps an unfilled page, so pages and `_disciples`
        // still match by index.
        if (!item) return;
        const int quality = model<BagModel>().getGoodsQuality(item->goodsId);
        image(page, "imgRole").loadTexture(getIconById(item->goodsId, MODEL_ICON_TYPE::PAINTING));
        image(page, "imgQuality").loadTexture(getQualityTag(quality));
        Text& name = text(page, "lblName");
        // The leading disciple bears the player's own name, the others the name in the goods
        // table.
        const bool leads = RoleModel::isLeadDiscipleByGoodsId(item->goodsId);
        name.setString(leads ? model<RoleModel>().getName() : config<GoodsRow>().at(item->goodsId).name);
        name.setTextColor(getColorByQuality(quality));
        page.onTouch(guard([this](const TouchEvent& touch) {
            // A touch that travelled farther than the drag limit was meant to turn the page and
            // opens nothing.
            if (touch.ended() && touch.travel().length() <= Widget::kDragLimit) {
                viewMgr().showUI(pop_meridian_attributes, {.type = 2, .discItemId = shown()});
            }
        }));
        // The page passes its touches on so that the page view beneath can still be dragged.
        page.setSwallowTouches(false);
    }

    void drawArrows() {
        const bool paged = !args().itemId;
        widget("btnLeft").setVisible(paged && _position > 1);
        widget("btnRight").setVisible(paged && _position < std::ssize(_disciples));
    }

    // `page` counts from 0.
    void switchTo(int page, bool scroll = true) {
        page = std::max(page, 0);
        // Below 0 the page becomes 0, beyond the last the call is ignored. A screen opened for one
        // disciple does not switch at all.
        if (args().itemId || page >= std::ssize(_disciples)) return;
        if (scroll) {
            timerAfter(0.02, [this, page] { child<PageView>("pageRole").scrollToPage(page, 0.2); });
        }
        // An arrow's scroll ends in a turned-page report for the page that is already shown; it
        // stops here instead of redrawing everything a second time.
        if (page + 1 == _position) return;
        _position = page + 1;
        // A hold belongs to the disciple it began on and must not go on opening nodes of the next
        // one.
        _holding = false;
        drawArrows();
        for (int position = 1; position <= kSkills; ++position)
            widget(fmt::format("pnlSkill{}", position)).setVisible(false);
        refresh();
    }

    void redraw() override { refresh(); }

    void refresh() {
        const MeridianRecord shownRecord = record();
        const MeridianNodeRow* next = nextNode();
        drawHeld();
        const OpenModel& openings = model<OpenModel>();
        for (const auto& [name, system] :
             {std::pair{"btnUpMeridian", kUpMeridianSystem}, {"btnUpLevel", kUpLevelSystem}}) {
            const bool visible = openings.isVisibleBtn(system);
            // A one-key button needs both its system to be visible and a node left to open.
            widget(name).setVisible(visible && next);
            widget(name).setTouchEnabled(visible);
        }
        widget("btnChongXue").setVisible(next);
        // The background effect is added in onEnter(), so it may be missing at an earlier redraw.
        if (Node* glow = widget("pnlBG").getChildByName(kEffectName)) glow->setVisible(next);

        const MeridianPlace place = MeridianModel::getMeridianStr(static_cast<int>(shownRecord.node));
        text("lblMeridianName").setString(fmt::format("{}·{}", place.levelName, place.meridianName));
        // Taken from the place, not from the node's own digits: after node 10130 this shows 0 of
        // the next meridian instead of 30 of the finished one.
        text("lblMeridianBar").setString(fmt::format("({}/{})", place.index, kNodes));

        drawSkills();
        drawCost(next);
        // While the panels are moving they are left alone; the end of the slide draws them from
        // the model's state at that time.
        if (!_sliding) drawStrip();
        drawTotals();
    }

    void drawHeld() {
        Widget& have = widget("pnlHave");
        image(have, "imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(XIU_WEI));
        text(have, "lblAmount").setString(model<RoleModel>().getResNum(XIU_WEI));
    }

    void drawCost(const MeridianNodeRow* next) {
        Widget& cost = widget("pnlConsume");
        cost.setVisible(next);
        if (!next) return;
        image(cost, "imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(XIU_WEI));
        text(cost, "lblAmount").setString(next->consume.amount);
        const GoodsId soul = MeridianModel::soulOf(shown());
        // The soul part appears only when the node asks for some and the disciple has soul goods;
        // for the leader it stays empty.
        text(cost, "lblChip")
            .setString(next->soul && soul ? fmt::format("{}*{}", config<GoodsRow>().at(soul).name, next->soul) : "");
    }

    void drawStrip() {
        // Without an opened node the strip begins at the last node, so that the ring puts the
        // first one, 10101, in the second slot, where the next node belongs. With a node open,
        // that node takes the first slot and its successors follow.
        int at = node() ? node() : MaxNode;
        for (int slot = 0; slot < kStripNodes; ++slot, at = ringNext(at)) {
            Widget& panel = *_strip[slot];
            const MeridianNodeRow* row = MeridianModel::getNodeById(at);
            text(panel, "lblNodeName").setString(row ? row->acupoint : "");
            image(panel, "imgDarkNode").setVisible(true);
            // Only the first slot can be lit, and not while it holds the last node as a mere
            // stand-by for a disciple with nothing open.
            image(panel, "imgBrightNode").setVisible(slot == 0 && node());
            // The mark of the next node stays with the slot, not with the panel: after a slide the
            // panels have changed places, so the one now in the second slot gets the effect and
            // the others lose theirs.
            if (slot == 1) {
                loopEffect(panel, kNextNodeEffect, 0.6F);
            } else if (Node* glow = panel.getChildByName(kEffectName)) {
                glow->removeFromParent();
            }
        }
        const bool atEnd = node() == MaxNode;
        widget("lblMaxTip").setVisible(atEnd);
        widget("pnlNodeAttr").setVisible(!atEnd);
        widget("pnlMeridianAttr").setVisible(!atEnd);
        const MeridianNodeRow* next = nextNode();
        if (atEnd || !next) return;
        Widget& gain = widget("pnlNodeAttr");
        const bool hasGain = !next->addAttrs.empty();
        text(gain, "lblNodeAttrName").setString(hasGain ? getAttrName(next->addAttrs.front().attrType) : "");
        text(gain, "lblNodeAttrValue").setString(hasGain ? fmt::format("+{}", next->addAttrs.front().attrValue) : "");
        // The reward shown is that of the meridian to which the next node belongs, so at the end
        // of one meridian it already names the following one.
        const MeridianRow* meridian = config<MeridianRow>().find(next->meridian);
        Widget& whole = widget("pnlMeridianAttr");
        text(whole, "lblMeridianAttrName").setString(fmt::format("打通{}可获得:", meridian ? meridian->name : ""));
        text(whole, "lblMeridianAttrValue")
            .setString(meridian && !meridian->unlockAddAttrs.empty()
                           ? attrTextMeridianMain(meridian->unlockAddAttrs.front())
                           : "");
    }

    void drawTotals() {
        const AttrSums sums = model<MeridianModel>().getAttributes(shown());
        const auto total = [&](int id) {
            const auto at = sums.find(id);
            // The fallback is spelled as std::int64_t to give both branches one type; an attribute
            // without a sum counts as 0.
            return at == sums.end() ? std::int64_t{0} : at->second;
        };
        Widget& totals = widget("pnlAttributes");
        text(totals, "lblAttack").setString(fmt::format("攻击 {}", total(101)));
        text(totals, "lblDefence").setString(fmt::format("防御 {}", total(102)));
        text(totals, "lblHpmax").setString(fmt::format("气血 {}", total(104)));
    }

    void drawSkills() {
        const MeridianModel& meridians = model<MeridianModel>();
        const MeridianRecord shownRecord = record();
        const int active = std::min<int>(std::ssize(shownRecord.skillList), kSkills);
        for (int position = 1; position <= kSkills; ++position) {
            Widget& panel = widget(fmt::format("pnlSkill{}", position));
            showRedDian(panel, false);
            // The learned skills and the one after them are visible. With two learned, positions 1
            // to 3 show; with all five, there is no sixth panel to reach.
            panel.setVisible(position <= active + 1);
            if (position > active + 1) continue;
            Image& icon = image(panel, "imgIcon");
            icon.loadTexture(SkillIcon(position));
            if (position <= active) {
                const int skillId = static_cast<int>(shownRecord.skillList[position - 1].skillId);
                const MeridianSkillRow* row = MeridianModel::getSKillConf(skillId);
                icon.setGray(false);
                loopEffect(icon, kSkillEffect, 0.4F);
                // The effect may exist but be hidden, because another disciple shown earlier had
                // not learned this skill. loopEffect() leaves an existing one untouched, so it is
                // made visible here.
                icon.getChildByName(kEffectName)->setVisible(true);
                text(panel, "lblSkillName").setString(row ? fmt::format("{}·{}层", row->name, row->level) : "");
                showRedDian(panel, MeridianModel::isSkillUpgrade(skillId), Vec2{0.9F, 0.9F});
            } else {
                const int skillId = SkillList[position - 1];
                const bool ready = meridians.activationSkill(shown(), skillId);
                // The skill next in line is in colour and marked as soon as it can be activated,
                // and grey until then.
                icon.setGray(!ready);
                if (Node* glow = icon.getChildByName(kEffectName)) glow->setVisible(false);
                text(panel, "lblSkillName").setString(MeridianModel::getSkillName(skillId));
                showRedDian(panel, ready, Vec2{0.9F, 0.9F});
            }
        }
    }

    void openSkill(int position) {
        const int active = static_cast<int>(record().skillList.size());
        const MeridianSkillArgs skill{.discItemId = shown(), .level = position};
        // With two skills learned, position 2 opens the upgrade and position 3 the activation.
        if (active < position) {
            viewMgr().showUI(pop_meridian_open, skill);
        } else {
            viewMgr().showUI(pop_meridian_skill_up, skill);
        }
    }

    // One try at the next node; a refusal of any kind ends a hold, since no opened node follows it.
    void attempt() {
        const MeridianNodeRow* next = nextNode();
        if (!next || !shown()) return;
        const MeridianCheck check = model<MeridianModel>().checkUpgrade(next->id, shown());
        // Nothing is drawn here; the screen changes when the model reports the opened node.
        if (check.able) return ctrl<MeridianCtrl>().chongMai(shown());
        _holding = false;
        // EXP stands for a role level that is too low, which no goods can mend, so a tip names the
        // level. For other shortages the sources of the goods open.
        if (check.lacking == ResType::EXP) {
            viewMgr().showTip(fillText("达到$1级可继续冲穴", next->needLevel));
        } else {
            viewMgr().showUI(pop_item_approach, {.goodsId = check.lacking});
        }
    }

    void nodeOpened() {
        refresh();
        // At the last node there is nothing to slide to, and the hold ends with it.
        if (node() == MaxNode) {
            _holding = false;
            return;
        }
        slide({});
        // A hold stops at the thirtieth node, so going on into the next meridian takes a new
        // press.
        if (nodeIndex(node()) == kNodes) {
            _holding = false;
        } else if (_holding) {
            // Slightly longer than the 0.1 seconds of the slide, so the strip has normally come to
            // rest before the next node opens. The hold is looked at again when the timer fires,
            // since the button may have been released meanwhile.
            timerAfter(0.11, "chongxue", [this] {
                if (_holding) attempt();
            });
        }
    }

    void goodsUsed() {
        refresh();
        slide(guard([this] {
            // The flare of a finished meridian waits for the slide, so it does not cover the strip
            // while that still moves.
            if (nodeIndex(node()) == kNodes) MeridianCtrl::showThrough(shown());
        }));
    }

    // The strip moves one node to the left: the first panel goes out and comes back as the last.
    void slide(Callback<> after) {
        // A second slide is not started over a running one, which would send the panels off from
        // places between their homes. The strip is drawn at once and the follow-up still runs.
        if (_sliding) {
            drawStrip();
            return after();
        }
        _sliding = true;
        for (int at = 1; at < kStripNodes; ++at)
            _strip[at]->runAction(act::moveTo(kMeridianMainSlideSeconds, _homes[at - 1]));
        _strip[0]->runAction(act::sequence({act::moveBy(kMeridianMainSlideSeconds, {-kSlideOut, 0}),
                                            act::place(_homes[kStripNodes - 1]), act::call(guard([this, after] {
                                                // The panel that went out now stands in the last
                                                // place, so the array is turned by one to match the
                                                // screen: panels 1 2 3 4 become 2 3 4 1. This has to
                                                // come before drawStrip(), which takes the array
                                                // index for the slot.
                                                std::rotate(_strip.begin(), _strip.begin() + 1, _strip.end());
                                                _sliding = false;
                                                drawStrip();
                                                after();
                                            }))}));
    }

    void oneKey(OneKey kind) {
        // A node that no row describes counts as none yet, as it does in the cost.
        const bool known = MeridianModel::getNodeById(node());
        int start = known ? node() : BaseNode;
        // On the last node of a meridian the step aims at the next one: from 10130 it is the
        // second meridian that is completed, and from 10830 the second level.
        if (known && nodeIndex(start) == kNodes) {
            if (const MeridianNodeRow* next = MeridianModel::getNextNode(start)) start = next->id;
        }
        const MeridianNodeRow& startRow = config<MeridianNodeRow>().at(start);
        const MeridianRow& meridian = config<MeridianRow>().at(startRow.meridian);
        const MeridianLevelRow& level = config<MeridianLevelRow>().at(meridian.level);
        // For a level the target is its last meridian; in both cases the step ends on the last
        // node of the target.
        const int targetMeridian = kind == OneKey::meridian ? meridian.id : level.nodes.back();
        const MeridianRow& target = config<MeridianRow>().at(targetMeridian);
        const int targetNode = target.nodes.back();
        const std::string title = kind == OneKey::meridian ? "一键升脉" : "一键升重";
        // Counts from the record's node, not from `start`, because the count leaves out its first
        // argument: with none open, passing 10101 would drop the price of that first node.
        const MeridianCost cost = MeridianModel::countAllConsume(node(), targetNode);
        MeridianUpgradeArgs confirm{
            .title = title,
            .desc = fillText("$1经脉属性提升至$2·$3·$4,是否进行$5", title, level.name, target.name,
                             config<MeridianNodeRow>().at(targetNode).acupoint, title),
            .consume1 = {XIU_WEI, cost.xiuwei},
            .func = guard([this, kind, targetNode] { upgrade(kind, targetNode); }),
        };
        // Left empty for the leader, which makes the popup hide its second cost.
        if (const GoodsId soul = MeridianModel::soulOf(shown())) confirm.consume2 = GoodsAmount{soul, cost.soul};
        viewMgr().showUI(pop_meridian_upgrade, confirm);
    }

    void upgrade(OneKey kind, int targetNode) {
        // Checked at the confirmation and not before the popup, so the price can be seen without
        // having the goods, and a change while it was open is taken into account.
        const MeridianCheck check = model<MeridianModel>().checkUpgrade(targetNode, shown());
        const std::string_view shortOf = kind == OneKey::meridian ? "$1不足以进行一键升脉" : "$1不足以进行一键升重";
        if (check.lacking == ResType::EXP) return viewMgr().showTip("角色等级不足");
        if (!check.able) {
            return viewMgr().showTip(fillText(shortOf, check.lacking == XIU_WEI ? "当前修为" : "道友魂魄"));
        }
        if (kind == OneKey::meridian) {
            const int meridian = config<MeridianNodeRow>().at(targetNode).meridian;
            ctrl<MeridianCtrl>().multipleUpMeridian({.discItemId = shown(), .meridian = meridian});
        } else {
            // The level is the leading digit of the node id: 20830 / 10000 gives 2.
            ctrl<MeridianCtrl>().multipleUpLevel({.discItemId = shown(), .level = targetNode / 10000});
        }
    }

    std::vector<ItemId> _disciples;
    int _position = 1;
    bool _holding = false;
    bool _sliding = false;
    std::array<Widget*, kStripNodes> _strip{};
    std::array<Vec2, kStripNodes> _homes{};

    Weak<PageView> _pageRole;

    Weak<Widget> _pnlBG;
};

}  // namespace

VIEW_CLASS(sys_meridian_main, SysMeridianMain, {.desc = "经脉", .wtype = VC::SYSTEM})

}  // namespace cloudstep
