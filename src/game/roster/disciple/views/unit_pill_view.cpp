// The pills page of a companion.
#include <algorithm>
#include <cmath>

#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/pill_model.h"
#include "game/roster/disciple/views/growth_page.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

constexpr float kPillRowInterval = 10;
constexpr int kPillViewSlideTag = 1;

// Multiplies before formatting, so a value of 20 taken 3 times is formatted as 60.
std::string gainText(const AttrPair& attr, Amount count) {
    return fmt::format("{}+{}", getAttrName(attr.attrType), attrValueText(attr.attrType, attr.attrValue * count));
}

// Joins a list of pills with a panel that slides over the figure. Taking a pill goes from choose
// to the window, whose callback fills _taking, and on to the bag event that shows the gain. The
// panel's place is _y, from _lowest at rest to 0 when fully raised, and both slide and dragPanel
// change it through movePanel.
class UnitPillView : public GrowthPage {
    void initWidget() override {
        // At rest the panel leaves the disciple above it in sight.
        _full = widget("pnlMain").getContentSize().height;
        _lowest = -widget("pnlFigureRoom").getContentSize().height;
        movePanel(_lowest);
        _pills.create(*this,
                      {.parent = &widget("pnlTableView"), .cell = &widget("pnlCell"), .interval = kPillRowInterval},
                      [this](TableViewCell& row, const Pill& pill, int) { fillRow(row, pill); });
        freshenTableView();
    }

    void initEventFunc() override {
        onClick("btnAttribute", [this] { viewMgr().showUI(pop_pill_attribute, {.itemId = args().itemId}); });
        onClick("btnMove", [this] { slide(); });
        widget("pnlTouch").onTouch(guard([this](const TouchEvent& touch) { dragPanel(touch); }), false, false);
        // Lets touches through to what lies beneath, so the list can scroll while dragPanel
        // follows the same finger.
        widget("pnlTouch").setSwallowTouches(false);
        onUpdate<DiscipleSwitched>([this](const DiscipleSwitched& update) {
            // The id must change before the refresh; the windows opened from this page read it
            // from here as well.
            args().itemId = update.itemId;
            freshenTableView();
        });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange& change) {
            // Only a bag change that carries drugsOf uses up _taking. Other changes leave it
            // waiting and just refresh the list, and emptying it keeps the tip from showing twice.
            if (change.drugsOf && _taking) showAddedAttr(*std::exchange(_taking, {}));
            freshenTableView();
        });
    }

    void freshenTableView() { _pills.set(PillModel::getPillData(data())); }

    void fillRow(TableViewCell& row, const Pill& pill) {
        const GoodsId goodsId = pill.row->id;
        showGoodsName(row.text("lblName"), goodsId);
        row.text("lblNumber").setString(fmt::format("({}/{})", pill.used, pill.limit));
        row.text("lblEffect").setString(pill.row->addAttrs.empty() ? "" : gainText(pill.row->addAttrs.front(), 1));
        row.get<ItemCell>("pnlGoodsItem").show({goodsId, pill.count});
        // Exactly one of the three buttons shows: btnCell3 at the limit, otherwise btnCell2 when
        // no pill is owned and btnCell1 when one is.
        const bool full = pill.residueDrugs() == 0;
        row.widget("btnCell1").setVisible(!full && !pill.isNotOwn());
        row.widget("btnCell2").setVisible(!full && pill.isNotOwn());
        row.widget("btnCell3").setVisible(full);
        row.onClick("btnCell1", [this, goodsId] { choose(goodsId, PillUse::take); });
        row.onClick("btnCell2", [this, goodsId] { choose(goodsId, PillUse::obtain); });
    }

    void choose(GoodsId goodsId, PillUse use) {
        const auto remember = [this, goodsId](Amount count) { _taking = {goodsId, count}; };
        viewMgr().showUI(pop_pill_use,
                         {.goodsId = goodsId, .uiType = use, .discipleId = args().itemId, .cbk = guard(remember)});
    }

    void showAddedAttr(const GoodsAmount& taken) {
        const GoodsRow& pill = PillModel::getPillCfgById(taken.goodsId);
        text("lbl1").setString(fmt::format("服用{}颗{}", taken.amount, pill.name));
        for (size_t index = 0; index < 2; ++index) {
            Text& line = text(numbered("lbl", index + 1));
            // A pill with a single attribute hides the second line, which may still hold the text
            // of an earlier pill.
            line.setVisible(index < pill.addAttrs.size());
            if (line.isVisible()) line.setString(gainText(pill.addAttrs[index], taken.amount));
        }
        playAnimation("showAddedTips");
    }

    // The panel keeps its foot at the page's, its frame and the end of its list in sight: it rises by growing.
    void movePanel(float y) {
        _y = y;
        // With a full height of 1000 and a _lowest of -400, the panel is 600 high at rest and 1000
        // when raised.
        widget("pnlMain").setHeight(_full + y);
    }

    void turnHandle(bool raised) { widget("btnMove").setRotation(raised ? 180 : 360); }

    void slide() {
        // Only a fully raised panel goes down; one left partway by a drag goes up.
        const float goal = _y == 0 ? _lowest : 0;
        turnHandle(goal == 0);
        // The start is captured once, since _y changes at every step. At a share of 1 std::lerp
        // gives exactly the goal, which the comparisons of _y with 0 and _lowest depend on.
        const auto step = [this, from = _y, goal](float share) { movePanel(std::lerp(from, goal, share)); };
        stopActionByTag(kPillViewSlideTag);
        runAction(act::tween(0.5, guard(step)), kPillViewSlideTag);
    }

    void dragPanel(const TouchEvent& touch) {
        // The finger's place is stored for every event, before any return, so the first move is
        // measured from where the touch began.
        const float travel = touch.position.y - std::exchange(_fingerY, touch.position.y);
        if (!touch.moved() || travel == 0) return;
        const bool listAtTop = _pills->getContentOffset().y <= _pills->minContainerOffset().y + 1;
        // Pulling down belongs to the list until it has reached its top, with one unit of
        // tolerance. Pulling up moves the panel regardless.
        if (travel < 0 && !listAtTop) return;
        stopActionByTag(kPillViewSlideTag);
        // The clamp lands exactly on the ends: from -50 a travel of 80 gives 0, and the handle
        // turns.
        movePanel(std::clamp(_y + travel, _lowest, 0.0F));
        if (_y == 0 || _y == _lowest) turnHandle(_y == 0);
    }

    ListOf<Pill> _pills;
    std::optional<GoodsAmount> _taking;
    float _full = 0;
    float _lowest = 0;
    float _y = 0;
    float _fingerY = 0;
};

}  // namespace

VIEW_CLASS(unit_pill_view, UnitPillView, {.desc = "道友丹药"})

}  // namespace cloudstep
