// The daily hub's god road: a carousel of cards, one for each page that the role's level opens, over the tasks and
// discounted goods of the chosen page, or a panel that says when it opens.
#include "engine/scene/action.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/god_road.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows a paged view driven by two pieces of loaded state, the config rows and the server's road
// data. A redraw loads both, brings the chosen card back into range, then builds the cards and
// fills the panel below them. A turn changes only the chosen card: it slides the existing cards,
// holds the arrows until they arrive, and fills the lower panel at once. A one-second tick
// rewrites just the time text on the cards. Claims go to the server and purchases to a confirm
// window, so neither changes a row here directly.
constexpr GoodsId kDailyGodRoadPainting{340001};
constexpr FunctionId kLevelUp{19};
constexpr double kDailyGodRoadMoveSeconds = 0.3;
constexpr float kSideScale = 0.7f;
// Slots are numbered from 1 and the number is part of the names: slot 2 is the widget
// pnlGoodsItem2 and the config fields reward2 and count2. Raising this needs matching widgets in
// the row layout.
constexpr int kDailyGodRoadRewardSlots = 4;

using DailyGodRoadKind = ActivityConst::FSZL_SUB_TYPE;

// Card numbers start at 1, while _road.pages and _cards are indexed from 0, so card 3 is element 2
// of both. Code that takes a card number has to subtract one before it indexes.
class UnitDailyGodRoad : public View<> {
    void initWidget() override {
        image("imgRole").loadTexture(ActivityModel::getDiscipleIcon(kDailyGodRoadPainting));
        // This widget is only the pattern that initTopUi clones, so it stays hidden itself; the
        // clones are made visible one by one.
        widget("pnlItem").setVisible(false);
        load();
        // Needs load() first, because it reads the pages and their config. The starting card is
        // chosen only here; later redraws keep the player's choice.
        _card = godRoadStartCard(_road.pages, _conf, model<RoleModel>().getLv());
    }

    void initEventFunc() override {
        onClick("btnLeft", [this] { turn(-1); });
        onClick("pnlLeft", [this] { turn(-1); });
        onClick("btnRight", [this] { turn(1); });
        onClick("pnlRight", [this] { turn(1); });
        onClick("btnGoToUp", [] { ctrl<JumpCtrl>().jumpToFunction(kLevelUp); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kGodRoad}));
    }

    // The chosen card stays, brought back within the cards when there are fewer.
    void redraw() override {
        load();
        // The inner max keeps the upper bound at 1 when there are no pages, since std::clamp
        // requires that the upper bound is not below the lower. With card 5 chosen and 3 pages
        // left, the result is 3.
        _card = std::clamp(_card, 1, std::max<int>(1, static_cast<int>(_road.pages.size())));
        setArrows();
        initTopUi();
        updateView();
    }

    // The two are refreshed together because pages and task states refer to config rows by sub id.
    void load() {
        _conf = model<ActivityModel>().getActConfigById(kGodRoad);
        _road = model<ActivityModel>().getGodRoadData();
    }

    // Gives null both for a card outside the pages and for a page without a config row, so callers
    // test one pointer for both cases.
    const ActivityConfRow* pageRow(int card) const {
        if (card < 1 || card > std::ssize(_road.pages)) return nullptr;
        return _conf.row(static_cast<int>(*_road.pages[static_cast<std::size_t>(card - 1)].subId));
    }
    // Does no range check of its own: call it only with a card for which pageRow gave a row. A
    // page without extra data ends at 0, which tickCards shows as finished.
    std::int64_t pageEnd(int card) const {
        const std::vector<std::int64_t>& extra = *_road.pages[static_cast<std::size_t>(card - 1)].extraData;
        return extra.empty() ? 0 : extra[0];
    }
    // The limit itself counts as reached: a page with limit 50 is open at level 50 and shut at 49.
    bool reached(const ActivityConfRow& page) const { return page.number("levelLimit") <= model<RoleModel>().getLv(); }

    void setArrows() { enableArrows(godRoadArrows(_card, static_cast<int>(_road.pages.size()))); }

    void enableArrows(GodRoadArrows arrows) {
        for (const auto& [name, on] : {std::pair("btnLeft", arrows.left), std::pair("pnlLeft", arrows.left),
                                       std::pair("btnRight", arrows.right), std::pair("pnlRight", arrows.right)}) {
            widget(name).setTouchEnabled(on);
        }
        get<Button>("btnLeft").setBright(arrows.left);
        get<Button>("btnRight").setBright(arrows.right);
    }

    // The cards are made again at every redraw, from the hidden one of the layout.
    void initTopUi() {
        Widget& strip = widget("pnlCustom");
        // The old cards belong to the strip, and _cards only watches them, so they must be taken
        // off the strip before the list is cleared; otherwise they would stay on screen under the
        // new ones.
        for (const Weak<Widget>& card : _cards) {
            if (Widget* made = card.get()) made->removeFromParent();
        }
        _cards.clear();
        for (int card = 1; card <= std::ssize(_road.pages); ++card) {
            const ActivityConfRow* page = pageRow(card);
            std::unique_ptr<Node> copy = widget("pnlItem").clone();
            // The clone comes back as a Node pointer, so ownership is released and wrapped again
            // as a Widget. The cast holds because the copied node is itself a Widget.
            Widget& made = strip.addChild(std::unique_ptr<Widget>(static_cast<Widget*>(copy.release())));
            made.setVisible(true);
            // Stored before the check for a missing row, so that a page without config still takes
            // its place and later cards keep the same position in _cards as in _road.pages.
            _cards.emplace_back(made);
            if (!page) continue;
            text(made, "lblTitle").setString(page->text("desc2"));
            image(made, "imgIcon").loadTexture(actIconPath("res/csbimages/main_icon/", (*page)["icon"], 6509));
            text(made, "lblC").setString(page->text("desc1"));
            text(made, "lblLevel").setString(numberText(page->number("levelLimit")));
        }
        // Fills the times once now, so the new cards do not show the layout's text until the timer
        // first fires.
        tickCards();
        timerRepeats(1, "_upDataTime", [this] { tickCards(); });
        // No callback is needed here: redraw has already set the arrows for the chosen card.
        topViewMove(_card, {});
    }

    void tickCards() {
        const std::int64_t now = serverTime().getTime();
        for (int card = 1; card <= std::ssize(_cards); ++card) {
            Widget* made = _cards[static_cast<std::size_t>(card - 1)].get();
            const ActivityConfRow* page = pageRow(card);
            if (!made || !page) continue;
            // A page whose hours have run out says so until the server's next state takes it away.
            const std::int64_t left = pageEnd(card) - now;
            // The level is tested first, so a page still shut to the role shows that even while
            // its time runs. For an open page ending at 1000, a clock of 940 leaves 60 to count
            // down, and a clock of 1000 leaves 0 and reads as finished.
            text(*made, "lblT").setString(!reached(*page) ? "等级不足" : left > 0 ? countdownText(left) : "已结束");
        }
    }

    // The chosen card in the middle, its neighbours at the quarters, the others hidden behind it.
    void topViewMove(int chosen, Callback<> done) {
        const Size size = widget("pnlCustom").getContentSize();
        int moving = 0;
        for (int card = 1; card <= std::ssize(_cards); ++card) {
            Widget* made = _cards[static_cast<std::size_t>(card - 1)].get();
            if (!made) continue;
            // With a strip 800 wide and card 3 of 5 chosen, card 2 goes to 200, card 3 to 400 and
            // card 4 to 600. Cards 1 and 5 keep the default 400 and are hidden.
            float x = size.width / 2;
            if (card == chosen - 1) x = size.width / 4;
            if (card == chosen + 1) x = size.width * 3 / 4;
            const bool centre = card == chosen;
            const bool near = std::abs(card - chosen) == 1;
            made->setAnchorPoint({0.5f, 0.5f});
            made->setLocalZOrder(centre ? 3 : near ? 2 : 1);
            // Those behind the chosen card would not be seen anyway.
            made->setVisible(centre || near);
            widget(*made, "imgBlack").setVisible(!centre);
            // Ends a slide still under way, together with the callback at its end, so two moves
            // never pull one card in different directions.
            made->stopAllActions();
            ++moving;
            // Hidden cards run the sequence too, so each live card reports its arrival through
            // done, and turn() can count them against the size of _cards.
            made->runAction(act::sequence(act::spawn(act::moveTo(kDailyGodRoadMoveSeconds, {x, size.height / 2}),
                                                     act::scaleTo(kDailyGodRoadMoveSeconds, centre ? 1.f : kSideScale)),
                                          act::call(guard([done] {
                                              if (done) done();
                                          }))));
        }
        // With no card to move, no sequence would ever call done, so it is called here.
        if (moving == 0 && done) done();
        // Needed here as well as in updateTableView, because a turn to a page that is still shut
        // never gets that far.
        _updateRedDot();
    }

    void turn(int step) {
        const int cards = static_cast<int>(_road.pages.size());
        const int next = _card + step;
        if (next < 1 || next > cards) return;
        _card = next;
        // Blocks further turns while the cards slide. The arrows come back in the callback below,
        // once the last card has arrived.
        enableArrows({});
        _arrived = 0;
        topViewMove(_card, guard([this, cards] {
                        // With 5 cards the first four arrivals stop here and the fifth restores
                        // the arrows.
                        if (++_arrived < std::ssize(_cards)) return;
                        enableArrows(godRoadArrows(_card, cards));
                    }));
        updateView();
    }

    // The dot is looked up by card number, not by the page's sub id. A dot that does not exist
    // counts as unlit.
    bool cardLit(int card) const {
        const RedDot* dot = redDots().getRedDotModel(subDotId(kGodRoadDot, card));
        return dot && dot->getVisible();
    }

    // Each arrow tells whether a lit card lies on its side. With cards 1 and 4 lit and card 2
    // chosen, both arrows are marked; with card 4 chosen, only the left one is, as the chosen card
    // counts for neither.
    void _updateRedDot() {
        bool before = false;
        bool after = false;
        for (int card = 1; card <= std::ssize(_road.pages); ++card) {
            if (!cardLit(card)) continue;
            before = before || card < _card;
            after = after || card > _card;
        }
        for (const auto& [name, lit] : {std::pair("btnLeft", before), std::pair("btnRight", after)}) {
            Widget& arrow = widget(name);
            showRedDian(arrow, lit, Vec2{arrow.getContentSize().width, arrow.getContentSize().height});
        }
    }

    void updateView() {
        if (_road.pages.empty()) {
            printErr("封神之路数据错误");
            widget("pnl_view").setVisible(false);
            widget("pnl_di").setVisible(false);
            return;
        }
        const ActivityConfRow* page = pageRow(_card);
        if (!page) return;
        const bool open = reached(*page);
        // The two panels exclude each other: one holds the opening level, the other the rows.
        widget("pnl_di").setVisible(!open);
        widget("pnl_view").setVisible(open);
        if (!open) return updatePnldi(*page);
        updateTableView(*page);
    }

    void updatePnldi(const ActivityConfRow& page) {
        text("lblSysName").setString(page.text("desc2"));
        text("lblDescribe").setString(page.text("desc3"));
        child<HTMLLabel>("lblTip").setString(
            fillText("达到<font color=#fe863e size=25>$1</font>级将开启", page.number("levelLimit")));
    }

    void updateTableView(const ActivityConfRow& page) {
        // Rows are kept as sub ids only. fillRow looks up config and state when a cell is filled,
        // so it reads what load() last stored.
        _rows = orderGodRoadRows(godRoadPageRows(page), _road.others, _conf);
        // The list is created the first time an open page is shown, and later pages only hand it
        // new rows.
        if (!_listMade) {
            _listMade = true;
            _list.create(*this,
                         {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao"), .interval = 6, .playAnim = false},
                         [this](TableViewCell& cell, const int& subId, int) { fillRow(cell, subId); });
        }
        _list.set(_rows);
        // Runs only when the role's level equals the page's limit: for a limit of 50 it runs at
        // level 50 but not at 51. It stands before the loop so that a change it makes at once is
        // seen by cardLit.
        if (page.number("levelLimit") == model<RoleModel>().getLv()) acDailyGodClearRd();
        for (int card = 1; card <= std::ssize(_cards); ++card) {
            Widget* made = _cards[static_cast<std::size_t>(card - 1)].get();
            if (!made) continue;
            const Size size = made->getContentSize();
            showRedDian(*made, cardLit(card), Vec2{size.width * 0.92f, size.height * 0.92f});
        }
        _updateRedDot();
    }

    void fillRow(TableViewCell& cell, int subId) {
        const ActivityConfRow* row = _conf.row(subId);
        const auto state = _road.others.find(subId);
        // Both branches below read the state, so a row needs its config and its state before
        // anything is filled.
        if (!row || state == _road.others.end()) return;
        // A cell may have held another row before, so the slots are emptied first and the branches
        // show only what they fill.
        for (int slot = 1; slot <= kDailyGodRoadRewardSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("pnlGoodsItem{}", slot));
            widget(holder, "imgSale").setVisible(false);
            widget(holder, "item").setVisible(false);
        }
        if (row->number("type") == static_cast<int>(DailyGodRoadKind::SALE))
            return initCell_Buy(cell, *row, state->second);
        initCell_Job(cell, *row, state->second);
    }

    void initCell_Job(TableViewCell& cell, const ActivityConfRow& row, const ActivitySubState& state) {
        // For a task row extraData is a task id; in a sale row the same field is a shop id.
        const TaskConditionRow* task = config<TaskConditionRow>().find(static_cast<int>(row.number("extraData")));
        cell.get<HTMLLabel>("pnlName").setString(
            fillText("<font color=#c76027 size=22>$1</font><font color=#000000 size=22>($2/$3)</font>",
                     escapeText(task ? task->desc : std::string()), *state.progress->num, *state.progress->targetNum));
        for (int slot = 1; slot <= kDailyGodRoadRewardSlots; ++slot) {
            const std::string reward = fmt::format("reward{}", slot);
            const std::string count = fmt::format("count{}", slot);
            // A slot is filled only when both its goods and its count are configured; otherwise it
            // stays hidden, as fillRow left it.
            if (!row.has(reward) || !row.has(count)) continue;
            ItemCell& item = child<ItemCell>(cell.widget(fmt::format("pnlGoodsItem{}", slot)), "item");
            item.setVisible(true);
            item.show({GoodsId(row.number(reward)), row.number(count)});
        }
        cell.widget("imgGold").setVisible(false);
        cell.widget("btn_Buy").setVisible(false);
        cell.text("lblUsed").setString("已领取");
        const bool complete = *state.complete;
        const bool claimed = *state.finish;
        // Exactly one of these three shows: the go button while the task is unfinished, the get
        // button once it is complete, and the used mark after the reward is claimed.
        cell.widget("imageUsed").setVisible(complete && claimed);
        cell.widget("btn_get").setVisible(complete && !claimed);
        cell.widget("btn_go").setVisible(!complete);
        // Plain ids are copied for the click handlers, so they hold no reference to a config row
        // that a later load() may replace.
        const int subId = static_cast<int>(row.id);
        const FunctionId jump = task ? task->jumpId : FunctionId{};
        cell.onClick("btn_get", [this, subId] { claim(subId); });
        cell.onClick("btn_go", [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
    }

    // Uses the same cell layout as a task row, so it sets the task buttons hidden just as
    // initCell_Job hides the price and the buy button.
    void initCell_Buy(TableViewCell& cell, const ActivityConfRow& row, const ActivitySubState& state) {
        const int shopId = static_cast<int>(row.number("extraData"));
        const ActShopRow* sold = config<ActShopRow>().find(shopId);
        Widget& first = cell.widget("pnlGoodsItem1");
        cell.get<HTMLLabel>("pnlName").setString(
            fillText("<font color=#c76027 size=22>$1</font>", escapeText(sold ? getGoodsName(sold->item) : "")));
        if (sold) {
            ItemCell& item = child<ItemCell>(first, "item");
            item.setVisible(true);
            item.show({sold->item, sold->num});
            widget(first, "imgSale").setVisible(sold->discount.has_value());
            // The discount is printed as configured, so 7 gives "7折", a price of seven tenths.
            if (sold->discount) text(first, "lblSaleOff").setString(numberText(*sold->discount) + "折");
            cell.text("lblPrice").setString(numberText(sold->nowPrice.value_or(0)));
            cell.image("imgCoin").loadTexture(iconMgr::getGoodsSmallIconPath(sold->moneyId));
        }
        const bool bought = *state.finish;
        cell.widget("btn_get").setVisible(false);
        cell.widget("btn_go").setVisible(false);
        cell.text("lblUsed").setString("已购买");
        cell.widget("imageUsed").setVisible(bought);
        // Without a shop row there is nothing to price, so neither the button nor the coin panel
        // appears, whatever the purchase state.
        cell.widget("btn_Buy").setVisible(!bought && sold);
        cell.widget("imgGold").setVisible(!bought && sold);
        const int subId = static_cast<int>(row.id);
        cell.onClick("btn_Buy",
                     [shopId, subId] { viewMgr().showUI(pop_godroad_confirm, {.shopId = shopId, .subId = subId}); });
    }

    // The rows change when the server's new state comes.
    void claim(int subId) {
        // One lock serves the claim buttons of all rows; a press that cannot take it sends
        // nothing.
        if (!_claimLock.take()) return;
        ctrl<ActivityCtrl>().reqOperate({.actId = kGodRoad, .subId = subId});
    }

    ActConfView _conf;
    GodRoadData _road;
    int _card = 1;
    // Cards that have finished the current slide; turn() sets it back to 0 before each move.
    int _arrived = 0;
    // Weak because the strip owns the cards; an entry may come back null and is checked before
    // use.
    std::vector<Weak<Widget>> _cards;
    std::vector<int> _rows;
    ListOf<int> _list;
    bool _listMade = false;
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_god_road, UnitDailyGodRoad, {.desc = "封神之路"})

}  // namespace cloudstep
